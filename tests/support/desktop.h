#pragma once

// Drives the real windows, as a user would.

#include "application.h"
#include "pictures.h"
#include "program.h"
#include "untDM.h"
#include "untEscolhaLeitura.h"
#include "untLeitura.h"
#include "untPesquisa.h"

#include <QTest>
#include <QTimer>

#include <deque>

#define WINDOW_TEST_MAIN(Tests)                                                                                        \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        Application::setAttribute(Qt::AA_DontUseNativeDialogs);                                                        \
        const Application application(argc, argv, applicationTitle);                                                   \
        loadPictures();                                                                                                \
        Tests tests;                                                                                                   \
        return QTest::qExec(&tests, argc, argv);                                                                       \
    }

/// The program's main window and data module over an installation, shown and active.
class RunningProgram {
public:
    explicit RunningProgram(const QString& folder, const QStringList& parameters = {"/ns"});

private:
    TDM dataModule_;
    TfrmMain mainWindow_;
};

/// While it lives, it deals with each modal window that becomes active: by the next step that was planned, or else,
/// for a message box, by noting its text and pressing Esc.
class Dialogs {
public:
    Dialogs();

    void then(std::function<void(QWidget& dialog)> step) { steps_.push_back(std::move(step)); }
    bool allStepsTaken() const { return steps_.empty(); }
    /// "caption: text" of the messages since the last call.
    QStringList takeMessages() { return std::exchange(messages_, {}); }

private:
    void poll();

    std::deque<std::function<void(QWidget&)>> steps_;
    QList<QWidget*> inHand_;
    QStringList messages_;
    QTimer timer_;
};

/// A message under the application's title, as Dialogs notes it.
QStringList titled(const QString& text);

/// Ends the test program when the condition does not come true: nothing after it could mean anything.
void waitUntil(const char* what, const std::function<bool()>& condition);
/// Active for the system too: Qt calls a window active as soon as the window manager has been asked.
bool isInFront(const QWidget* window);
void waitUntilActive(const QWidget* window);

/// To whatever has the keyboard.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const QString& text);
void click(QWidget* control);
void clickTitleBar(QMdiSubWindow* child);
void turnTo(QWidget* page);
/// Through the dropped-down list.
void pick(QComboBox* list, int index);

template <class Control = QWidget>
Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        qFatal("no control is called %s", name);
    return found;
}

void openChooserByKey();
void choose(int book, int chapter, int verse = 1);
/// Opens a passage through the chooser.
void readByChapter(int book, int chapter);
void readByVerse(int book, int chapter, int verse);
void search(const QString& text, Testament testament, bool wholeWord = false);

QString clipboardText();
/// The ticked entries of the "Janelas" menu.
QList<QAction*> tickedEntries();
