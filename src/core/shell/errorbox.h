#pragma once
// The "Error" boxes of fatal and load errors.
#include "platform/wintypes.h"

// Returns the display to the desktop, then shows the text in a box titled "Error". Called on another
// thread, the box is queued for the main thread and the answer is IDOK.
int ShowErrorBox(const char* text, UINT style = MB_OK);
// The same with the number as text ("%d\n").
int ShowNumberErrorBox(int number);
