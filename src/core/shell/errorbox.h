#pragma once
// The "Error" boxes of fatal and load errors.
#include "platform/wintypes.h"

// Returns the display to the desktop, then shows the text in a box titled "Error". Called on another
// thread, the box is queued for the main thread and the answer is IDOK.
int ShowErrorBox(const char* text, UINT style = MB_OK);
// The same with the number as text ("%d\n").
int ShowNumberErrorBox(int number);

// While one lives on a thread, the error boxes of that thread become trace lines instead (seen with
// KESTRUNE_TRACE=1): a load tried again after it failed has shown its box already, and once is
// enough in a run; a file asked for every frame (a cursor) is tried every keep time for as long as
// the client runs, and would otherwise say the same every time.
class ErrorBoxesAsLogLines {
 public:
  ErrorBoxesAsLogLines();
  ~ErrorBoxesAsLogLines();
  ErrorBoxesAsLogLines(const ErrorBoxesAsLogLines&) = delete;
  ErrorBoxesAsLogLines& operator=(const ErrorBoxesAsLogLines&) = delete;
};
