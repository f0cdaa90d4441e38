#pragma once

#include <QApplication>

/// The application object: the program's look, its translations, and the two services that span all windows,
/// the long hint and the forms' activation, focus and key preview.
class Application : public QApplication {
    Q_OBJECT

public:
    /// The `title` is the caption of the plain message boxes and of the error box.
    Application(int& argc, char** argv, QString title);

    static Application& instance() { return *static_cast<Application*>(QApplication::instance()); }

    const QString& title() const { return title_; }
    void setHintDelay(int milliseconds) { hintDelay_ = milliseconds; }
    int hintDelay() const { return hintDelay_; }

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    /// The status tip of the control under the mouse, in any window, or of the nearest container that has one.
    void hintChanged(const QString& hint);

private:
    QString title_;
    int hintDelay_ = 500;
};
