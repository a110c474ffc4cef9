#pragma once
// The values of the window system that are the process's rather than one window's: the serial
// counter of windows and the flags that windows of several kinds read.
#include <cstdint>

struct UIStateData {
  // The serial of the window made last; a fresh process starts at 0, so the first window is 1.
  int32_t WindowSerialCounter = 0;
  // Set while the navigation windows wait for a route search; shared by all of them.
  uint8_t NavigationSearchPending = 0;
  // Set while a message box of the login screens is up: a second one answers at once.
  uint8_t LoginBoxOpen = 0;

  // Back to the state of a fresh process.
  void Reset() { *this = UIStateData(); }
};
extern UIStateData UIState;
