/*
 * Asks the X server itself for the input focus, or moves it, over the connection that Qt has open.
 */
#include "systemfocus.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace {

Display* display()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
}

} // namespace

WId systemFocus()
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display(), &focus, &revertTo);
    return focus;
}

void setSystemFocus(WId window)
{
    XSetInputFocus(display(), window, RevertToParent, CurrentTime);
    // Sends the buffered request and waits until the server has processed it.
    XSync(display(), False);
}
