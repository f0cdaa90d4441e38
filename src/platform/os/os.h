#pragma once

// Everything that differs between Windows and Linux, except the way to the printer (report/printing.cpp).

#include <QImage>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace os {

/// Takes the user's lock called `name` for the life of the process. When another process holds it, asks that one
/// (known by `title`) to restore itself and returns false. A lock that cannot be made at all counts as taken.
/// Needs no application object.
bool claimSingleInstance(const QString& name, const QString& title);

/// Runs `restore` for every later start of the program, from the event loop.
void onSecondStart(const QString& title, std::function<void()> restore);

/// Has Qt take the display system that suits the program best, unless the user has named one.
/// To be called before the application object is made.
void chooseDisplaySystem();

/// Where the database engine would log its errors.
QString engineErrorLogPath();

void beep();
void bringToForeground(QWidget& window);

/// Starts the help viewer on a page of a compiled help file; on its default page when `page` is empty.
void openHelp(const QWidget& parent, const QString& file, const QString& page);
/// Returns whether the browser could be started.
bool openInBrowser(const QWidget& parent, const QString& address);

/// A mouse cursor that the system animates, so it keeps moving while the program is busy.
class Cursor {
public:
    struct Frame {
        QImage image;
        QPoint hotSpot;
        std::chrono::milliseconds duration;
    };

    /// Makes the cursor of an ".ani" file; a system that cannot read one uses the file's `frames`.
    /// Null when the system refuses it.
    static std::unique_ptr<Cursor> load(const QString& file, const QList<Frame>& frames);

    virtual ~Cursor() = default;

    /// Shows it in place of Qt's override cursor, until that is restored.
    virtual void replaceOverrideCursor() const = 0;
};

} // namespace os
