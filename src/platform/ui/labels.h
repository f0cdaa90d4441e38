#pragma once

#include <QLabel>

/// A label that opens a web address in the browser.
class TOvcURL : public QLabel {
    Q_OBJECT

public:
    explicit TOvcURL(QWidget* parent = nullptr);

    void setAddress(const QString& address);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString address_;
};

/// Colours a label's text. On a dark desktop the colour is lightened, so that it can still be read.
void setTextColour(QLabel& label, QColor colour);
