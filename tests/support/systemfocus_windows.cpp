#include "systemfocus.h"

#include <windows.h>

WId systemFocus()
{
    return reinterpret_cast<WId>(GetActiveWindow());
}
