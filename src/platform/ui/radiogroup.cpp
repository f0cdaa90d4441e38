#include "radiogroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 2, 8, 2);
    column->setSpacing(0);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int /*id*/, bool checked) {
        if (checked)
            emit itemSelected();
    });
}

QStringList TRadioGroup::items() const
{
    QStringList texts;
    for (const QAbstractButton* button : buttons_.buttons())
        texts.append(button->text());
    return texts;
}

void TRadioGroup::setItems(const QStringList& texts)
{
    for (int index = 0; index < texts.size(); ++index) {
        auto* button = new QRadioButton(texts[index], this);
        button->setObjectName(objectName() + "Item" + QString::number(index));
        layout()->addWidget(button);
        buttons_.addButton(button, index);
    }
}

void TRadioGroup::setItemIndex(int index)
{
    const QSignalBlocker blocker(buttons_);
    buttons_.setExclusive(false); // An exclusive group cannot go back to no selection.
    for (QAbstractButton* button : buttons_.buttons())
        button->setChecked(buttons_.id(button) == index);
    buttons_.setExclusive(true);
}

void TRadioGroup::focusSelection()
{
    buttons_.button(std::max(itemIndex(), 0))->setFocus();
}
