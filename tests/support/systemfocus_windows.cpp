/*
 * Reads and sets the calling thread's active window through the Win32 API.
 */
#include "systemfocus.h"

#include <windows.h>

WId systemFocus()
{
    return reinterpret_cast<WId>(GetActiveWindow());
}

void setSystemFocus(WId window)
{
    SetActiveWindow(reinterpret_cast<HWND>(window));
}
