/*
 * Builds a column of radio buttons that behaves as one control. A QButtonGroup holds the
 * selection, with each button's id equal to its position from 0, and the event filter turns arrow
 * keys into selections. The tab stop follows the selection, so markTabStop() has to run after
 * whatever changes either of them.
 */
#include "radiogroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 2, 8, 2);
    column->setSpacing(0);
    // A change of selection toggles two buttons, one off and one on; only the second is reported.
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
        button->installEventFilter(this);
    }
    markTabStop();
}

void TRadioGroup::setItemIndex(int index)
{
    // With the group's signals blocked, a selection made by the program emits no itemSelected().
    const QSignalBlocker blocker(buttons_);
    buttons_.setExclusive(false); // An exclusive group cannot go back to no selection.
    for (QAbstractButton* button : buttons_.buttons())
        button->setChecked(buttons_.id(button) == index);
    // An index of -1 matches no id, so the loop has cleared every button.
    buttons_.setExclusive(true);
    markTabStop();
}

void TRadioGroup::focusSelection()
{
    tabStop()->setFocus();
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) // Qt has made the focused item the tab stop, selected or not.
        markTabStop();
    if (event->type() != QEvent::KeyPress)
        return false;

    // The filter is installed on the radio buttons alone, so the cast holds.
    const int focused = buttons_.id(static_cast<QAbstractButton*>(watched));
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        select(focused - 1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        select(focused + 1);
        return true;
    default:
        return false;
    }
}

QAbstractButton* TRadioGroup::tabStop() const
{
    // With nothing selected, -1 becomes 0. A group without items has no button to return, so
    // setItems() must come before focusSelection().
    return buttons_.button(std::max(itemIndex(), 0));
}

void TRadioGroup::markTabStop()
{
    for (QAbstractButton* button : buttons_.buttons())
        button->setFocusPolicy(button == tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::select(int index)
{
    // The ends do not wrap: with two items, Down on item 1 asks for 2 and gets 1, which is already
    // checked and so emits nothing.
    buttons_.button(std::clamp(index, 0, int(buttons_.buttons().size()) - 1))->setChecked(true);
    focusSelection();
}
