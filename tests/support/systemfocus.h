#pragma once

#include <QtGui/qwindowdefs.h>

/// The top-level window to which the system sends the keys.
WId systemFocus();
