#pragma once

#include <QButtonGroup>
#include <QGroupBox>

/// A group box of radio buttons, of which one or none is selected. It is one tab stop, and its arrow keys select.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList items() const;
    /// Adds a button for each text. Meant to be called once.
    void setItems(const QStringList& texts);

    /// The selected item, or -1.
    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);

    /// Gives the keyboard focus to the selected item, or to the first, without selecting it.
    void focusSelection();

signals:
    /// The user has selected an item, by mouse or keyboard.
    void itemSelected();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The selected item, or the first.
    QAbstractButton* tabStop() const;
    void markTabStop();
    void select(int index);

    QButtonGroup buttons_;
};
