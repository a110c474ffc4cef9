#pragma once
// The "Error" boxes of fatal and load errors.
#include "platform/wintypes.h"

// Returns the display to the desktop, then shows the text in a box titled "Error". Called on another
// thread, the box is queued for the main thread and the answer is IDOK.
int ShowErrorBox(const char* text, UINT style = MB_OK);
// The same with the number as text ("%d\n").
int ShowNumberErrorBox(int number);

// While one lives on a thread, the error boxes of that thread become lines of the log instead: a
// load tried again after it failed has shown its box already, once is enough in a run.
class ErrorBoxesAsLogLines {
 public:
  ErrorBoxesAsLogLines();
  ~ErrorBoxesAsLogLines();
  ErrorBoxesAsLogLines(const ErrorBoxesAsLogLines&) = delete;
  ErrorBoxesAsLogLines& operator=(const ErrorBoxesAsLogLines&) = delete;
};
