#include "os.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Last, because X11's macros clash with Qt's names.
#include <X11/Xcursor/Xcursor.h>

namespace os {
namespace {

/// A named pipe that is both the lock and the way by which a second start reaches the first.
/// The kernel releases the lock however the process ends.
int instancePipe = -1;

/// The connection to the X server, or null under another display system.
Display* x11Display()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

class X11Cursor final : public Cursor {
public:
    explicit X11Cursor(const QList<Frame>& frames)
    {
        XcursorImages* images = XcursorImagesCreate(int(frames.size()));
        const qreal scale = qGuiApp->devicePixelRatio();
        for (const Frame& frame : frames) {
            const QImage pixels =
                frame.image.scaled(frame.image.size() * scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            XcursorImage* image = XcursorImageCreate(pixels.width(), pixels.height());
            image->xhot = std::min(int(frame.hotSpot.x() * scale), pixels.width() - 1);
            image->yhot = std::min(int(frame.hotSpot.y() * scale), pixels.height() - 1);
            image->delay = XcursorUInt(frame.duration.count());
            std::memcpy(image->pixels, pixels.constBits(), pixels.sizeInBytes());
            images->images[images->nimage++] = image;
        }
        handle_ = XcursorImagesLoadCursor(x11Display(), images);
        XcursorImagesDestroy(images);
    }

    ~X11Cursor() override
    {
        if (Display* display = x11Display(); display && handle_)
            XFreeCursor(display, handle_);
    }

    void replaceOverrideCursor() const override
    {
        for (const QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible())
                XDefineCursor(x11Display(), window->winId(), handle_);
        }
        XFlush(x11Display());
    }

private:
    ::Cursor handle_;
};

class StillCursor final : public Cursor {
public:
    explicit StillCursor(Frame frame) : frame_(std::move(frame)) {}

    void replaceOverrideCursor() const override
    {
        QGuiApplication::changeOverrideCursor(
            QCursor(QPixmap::fromImage(frame_.image), frame_.hotSpot.x(), frame_.hotSpot.y()));
    }

private:
    Frame frame_;
};

} // namespace

bool claimSingleInstance(const QString& name, const QString& /*title*/)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return true;
    const QByteArray path = QFile::encodeName(folder + '/' + name);
    mkfifo(path.constData(), S_IRUSR | S_IWUSR);
    // The help viewer and the browser must not inherit the lock.
    instancePipe = open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (instancePipe < 0 || flock(instancePipe, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return true;
    [[maybe_unused]] const ssize_t sent = write(instancePipe, "!", 1);
    return false;
}

void onSecondStart(const QString& /*title*/, std::function<void()> restore)
{
    if (instancePipe < 0)
        return;
    auto* notifier = new QSocketNotifier(instancePipe, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, restore = std::move(restore)] {
        std::array<char, 64> requests{};
        const ssize_t count = read(instancePipe, requests.data(), requests.size());
        if (count > 0)
            restore();
        else if (count == 0) // Not a pipe: an ordinary file stands under the lock's name.
            notifier->setEnabled(false);
    });
}

void chooseDisplaySystem()
{
    constexpr const char* variable = "QT_QPA_PLATFORM"; // Qt's -platform option overrides it.
    if (!qEnvironmentVariableIsEmpty(variable))
        return;
    // X11 first, if only as XWayland: under Wayland a program can neither place its windows nor activate them.
    qputenv(variable, "xcb;wayland");
    // Runs once the application object has read it. The help viewer and the browser must not inherit it.
    qAddPreRoutine([] { qunsetenv(variable); });
}

QString engineErrorLogPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/orvalen/ADS_ERR.DBF";
}

void beep()
{
    QApplication::beep();
}

void bringToForeground(QWidget& window)
{
    window.raise();
    if (!window.isActiveWindow())
        window.activateWindow();
}

void openHelp(const QWidget& /*parent*/, const QString& file, const QString& page)
{
    const QString escaped = QString(file).replace('%', "%25").replace('#', "%23");
    QProcess::startDetached("xchm", {page.isEmpty() ? file : "file:" + escaped + "#xchm:/" + page});
}

bool openInBrowser(const QWidget& /*parent*/, const QString& address)
{
    return QProcess::startDetached("xdg-open", {address});
}

std::unique_ptr<Cursor> Cursor::load(const QString& /*file*/, const QList<Frame>& frames)
{
    if (frames.isEmpty())
        return nullptr;
    if (x11Display())
        return std::make_unique<X11Cursor>(frames);
    return std::make_unique<StillCursor>(frames.first());
}

} // namespace os
