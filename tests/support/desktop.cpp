/*
 * Drives the program's windows with simulated keys and mouse clicks, and waits for windows to come
 * to the front. The passage and search helpers are built from press(), type(), click() and pick(),
 * whose keys go to whatever has the keyboard, so the right window must be in front first. Dialogs
 * works beside them on a timer and answers modal windows that open while such a call is still
 * under way. A wait that runs out ends the process, so callers have no result to check.
 */
#include "desktop.h"

#include "systemfocus.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QRadioButton>

namespace {

QWidget* keyboardTarget()
{
    // A popup takes the keys while it is open, although another window stays active, so it is
    // asked for first.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    // Between two windows there can be a moment when none is active. Waiting it out keeps the
    // result from being null.
    waitUntil("an active window", [] { return QApplication::activeWindow() != nullptr; });
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

void select(const TRadioGroup* group, Testament testament)
{
    click(group->findChildren<QRadioButton*>().at(testament == Testament::Old ? 0 : 1));
}

} // namespace

// The data module is declared before the main window, so it exists first and is destroyed last.
// Show() can return before the window system has acted, hence the waits.
RunningProgram::RunningProgram(const QString& folder, const QStringList& parameters)
    : mainWindow_(folder, parameters, {openChooser, raiseReadingWindow, openSearchWindow})
{
    mainWindow_.Show();
    waitUntilActive(&mainWindow_);
    waitUntil("the main window to be maximised", [this] { return mainWindow_.width() > 1000; });
}

Dialogs::Dialogs()
{
    // Queued, so that the timer goes on while a step waits in a dialog of its own.
    QObject::connect(
        &timer_, &QTimer::timeout, &timer_, [this] { poll(); }, Qt::QueuedConnection);
    timer_.start(5);
}

void Dialogs::poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    // A step may run an event loop, and poll() then comes round again. The dialog in hand is
    // passed over, but another one opened on top of it is dealt with.
    if (!dialog || !isInFront(dialog) || inHand_.contains(dialog))
        return;
    inHand_.append(dialog);
    if (!steps_.empty()) {
        // The step leaves the queue before it runs, so that a nested poll() finds the following
        // step at the front.
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        step(*dialog);
        // A failed check only returns from the step. The dialog would stay open and hold up the
        // code that waits for it.
        if (QTest::currentTestFailed())
            qFatal("a step failed with its dialog open");
    } else if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
        messages_.append(box->windowTitle() + ": " + box->text());
        press(Qt::Key_Escape);
    }
    // A dialog that is still open can now be taken by a later step. The pointer is only compared
    // here, since the dialog may already be destroyed.
    inHand_.removeOne(dialog);
}

QStringList titled(const QString& text)
{
    return {applicationTitle + (": " + text)};
}

void waitUntil(const char* what, const std::function<bool()>& condition)
{
    // Events are processed during the wait, so timers, and with them Dialogs, go on working.
    if (!QTest::qWaitFor(condition, 60'000))
        qFatal("gave up waiting for %s", what);
}

bool isInFront(const QWidget* window)
{
    return window == QApplication::activeWindow() && systemFocus() == window->winId();
}

void waitUntilActive(const QWidget* window)
{
    waitUntil(qPrintable(window->objectName()), [window] { return isInFront(window); });
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Not keyClick: the press may well destroy the widget that would get the release.
    const QPointer target(keyboardTarget());
    QTest::simulateEvent(target, true, key, modifiers, key == Qt::Key_Space ? " " : "", false);
    if (target)
        QTest::simulateEvent(target, false, key, modifiers, {}, false);
}

void type(const QString& text)
{
    // The target is looked up for each character, as typing may move the focus. The key code is
    // that of the capital: "a" goes out as key 0x41 with the text "a".
    for (const QChar character : text)
        QTest::simulateEvent(keyboardTarget(), true, character.toUpper().unicode(), {}, character, false);
}

void click(QWidget* control)
{
    if (!control->isVisible())
        qFatal("%s is not on the screen", qPrintable(control->objectName()));
    // The click lands near the left edge because a check box or radio button can be wider than the
    // part that responds, and its centre would then miss.
    QTest::mouseClick(control, Qt::LeftButton, {}, {10, control->height() / 2});
}

void clickTitleBar(QMdiSubWindow* child)
{
    QTest::mouseClick(child, Qt::LeftButton, {}, {40, 10});
}

void turnTo(QWidget* page)
{
    QTabBar* tabs = frmLeitura->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(frmLeitura->PageControl1->indexOf(page)).center());
}

void pick(QComboBox* list, int index)
{
    if (list->currentIndex() == index)
        return;
    // F4 needs the focus on the box. The list it drops becomes the active popup, so
    // keyboardTarget() sends it the Return that takes the entry.
    list->setFocus();
    press(Qt::Key_F4);
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    press(Qt::Key_Return);
}

void openChooserByKey()
{
    press(Qt::Key_O, Qt::ControlModifier);
    waitUntilActive(frmEscolhaLeitura);
}

void choose(int book, int chapter, int verse)
{
    // The testament is selected first because the book's entry is counted from that testament's
    // first book. Entries start at 0, so chapter 3 is entry 2.
    const Testament testament = book < firstNewTestamentBook ? Testament::Old : Testament::New;
    select(frmEscolhaLeitura->rdgTestLeitu, testament);
    pick(frmEscolhaLeitura->cbxIndicesLeitu, book - firstBookOf(testament));
    pick(frmEscolhaLeitura->cbxCapLeitu, chapter - 1);
    pick(frmEscolhaLeitura->cbxVvLeitu, verse - 1);
}

void readByChapter(int book, int chapter)
{
    openChooserByKey();
    choose(book, chapter);
    click(frmEscolhaLeitura->spbLerCap);
    // The next keys belong to the main window, so the call returns only once that is in front
    // again.
    waitUntilActive(frmMain);
}

void readByVerse(int book, int chapter, int verse)
{
    openChooserByKey();
    choose(book, chapter, verse);
    click(frmEscolhaLeitura->spbLerVv);
    waitUntilActive(frmMain);
}

void search(const QString& text, Testament testament, bool wholeWord)
{
    press(Qt::Key_I, Qt::ControlModifier);
    select(frmPesquisa->rdgTestam, testament);
    // A click toggles the box, so it is made only when the state differs from the one wanted.
    if (frmPesquisa->CheckBox1->isChecked() != wholeWord)
        click(frmPesquisa->CheckBox1);
    QTest::mouseDClick(frmPesquisa->edtPesquisa, Qt::LeftButton);
    type(text);
    press(Qt::Key_Return);
}

QString clipboardText()
{
    return QApplication::clipboard()->text();
}

QList<QAction*> tickedEntries()
{
    QList<QAction*> entries = frmMain->Janelas1->actions();
    entries.removeIf([](const QAction* entry) { return !entry->isChecked(); });
    return entries;
}
