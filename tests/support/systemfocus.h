#pragma once

#include <QtGui/qwindowdefs.h>

/// The top-level window to which the system sends the keys.
WId systemFocus();
/// Moves that focus as a window manager does, without Qt being asked.
void setSystemFocus(WId window);
