#pragma once

#include "os.h"

/// Shows a cursor over all of the program's windows while it lives.
class ScreenCursor {
public:
    explicit ScreenCursor(Qt::CursorShape shape);
    /// Shows the cursor installed under `number`, or the arrow when there is none.
    explicit ScreenCursor(int number);
    ~ScreenCursor();
    Q_DISABLE_COPY_MOVE(ScreenCursor)

    /// Replaces and releases what was installed under `number`.
    static void install(int number, std::unique_ptr<os::Cursor> cursor);
};
