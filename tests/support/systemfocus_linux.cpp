#include "systemfocus.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

WId systemFocus()
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(), &focus, &revertTo);
    return focus;
}
