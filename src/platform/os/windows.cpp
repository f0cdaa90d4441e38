/*
 * Implements the system layer on the Windows API. A named mutex tells whether the program already
 * runs, and a hidden window with the application title receives the wish of a second start. That
 * start shows the window, whose procedure turns this into a call of restoreProgram. Help and
 * browser both go through shellOpen.
 */
#include "os.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

#include <windows.h>

#include <shellapi.h>

namespace os {
namespace {

// Global because a window procedure is a plain function and cannot capture it.
std::function<void()> restoreProgram;

const wchar_t* wide(const QString& text)
{
    // The pointer lives only as long as the unchanged string. A temporary argument lasts until the
    // end of the calling expression, which is enough for the calls here.
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

HWND handleOf(const QWidget& widget)
{
    return reinterpret_cast<HWND>(widget.window()->winId());
}

/// The window that carries the application title only stands for the program: asked to show itself, it stays
/// hidden and has the main window restored.
LRESULT CALLBACK titleWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // This message comes before the change, and edits to its flags take effect.
    if (message == WM_WINDOWPOSCHANGING) {
        UINT& flags = reinterpret_cast<WINDOWPOS*>(lParam)->flags;
        if (flags & SWP_SHOWWINDOW) {
            flags = (flags & ~SWP_SHOWWINDOW) | SWP_NOACTIVATE;
            // Deferred to the event loop, so that the message is answered before the main window
            // is touched.
            QTimer::singleShot(0, restoreProgram);
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool shellOpen(const QWidget& parent, const QString& file, const QString& parameters, int show)
{
    const HINSTANCE result = ShellExecuteW(handleOf(parent), L"open", wide(file),
                                           parameters.isEmpty() ? nullptr : wide(parameters), nullptr, show);
    // ShellExecuteW reports success by a value above 32; the handle type is only historical.
    constexpr INT_PTR highestErrorCode = 32;
    return reinterpret_cast<INT_PTR>(result) > highestErrorCode;
}

class SystemCursor final : public Cursor {
public:
    // Takes over the handle, which must therefore not be a shared system cursor.
    explicit SystemCursor(HCURSOR handle) : handle_(handle) {}
    ~SystemCursor() override { DestroyCursor(handle_); }

    void replaceOverrideCursor() const override { SetCursor(handle_); }

private:
    HCURSOR handle_;
};

} // namespace

bool claimSingleInstance(const QString& name, const QString& title)
{
    // Looked up before the mutex is made, because another API call in between could overwrite the
    // error code that is tested next.
    const HWND running = FindWindowW(nullptr, wide(title));
    // The handle is deliberately left open: the mutex exists until the process ends, when Windows
    // closes it.
    CreateMutexW(nullptr, FALSE, wide(name));
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        return true;
    // Without a window yet in the first process there is nothing to restore, but this start still
    // gives way.
    if (running)
        ShowWindow(running, SW_RESTORE);
    return false;
}

void onSecondStart(const QString& title, std::function<void()> restore)
{
    // Set before the window exists, since its procedure may need it from then on.
    restoreProgram = std::move(restore);
    WNDCLASSW type{};
    type.lpfnWndProc = titleWindowProcedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"OrvalenApplication";
    RegisterClassW(&type);
    CreateWindowExW(WS_EX_TOOLWINDOW, type.lpszClassName, wide(title), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                    type.hInstance, nullptr);
}

void chooseDisplaySystem()
{
    // Windows has only one.
}

QString engineErrorLogPath()
{
    return "C:\\ADS_ERR.DBF";
}

void beep()
{
    MessageBeep(MB_OK);
}

void bringToForeground(QWidget& window)
{
    SetForegroundWindow(handleOf(window));
}

void openHelp(const QWidget& parent, const QString& file, const QString& page)
{
    // The viewer takes all of its command line as the address, so a path with blanks goes unquoted.
    const QString path = QDir::toNativeSeparators(file);
    // For a page x.htm the address reads C:\some folder\help.chm::/x.htm.
    shellOpen(parent, "hh.exe", page.isEmpty() ? path : path + "::/" + page, SW_SHOWMAXIMIZED);
}

bool openInBrowser(const QWidget& parent, const QString& address)
{
    return shellOpen(parent, address, {}, SW_SHOWNORMAL);
}

std::unique_ptr<Cursor> Cursor::load(const QString& file, const QList<Frame>& /*frames*/)
{
    // Loaded without LR_SHARED, so the cursor belongs to the caller and SystemCursor may destroy
    // it.
    const HANDLE handle =
        LoadImageW(nullptr, wide(QDir::toNativeSeparators(file)), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    return handle ? std::make_unique<SystemCursor>(static_cast<HCURSOR>(handle)) : nullptr;
}

} // namespace os
