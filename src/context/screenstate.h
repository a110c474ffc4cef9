#pragma once
// The display settings of the option file, the main window's client size and the client's status
// value, which start-up, the main window and the client context share.
#include <cstdint>

struct ScreenStateData {
  // Display settings of the option file.
  int32_t g_isFullScreenMode = 0;
  int32_t g_screenWidth = 1024;
  int32_t g_screenHeight = 768;
  int32_t g_oldScreenWidth = 0;  // the client size the saved window position belongs to
  int32_t g_oldScreenHeight = 0;
  int32_t g_bitPerPixel = 16;
  int32_t g_trilinearFilter = 0;
  // The main window's client size.
  int32_t g_clientWidth = 1024;
  int32_t g_clientHeight = 768;
  // A status value of the client's state; a replay recording starts with the status packet while
  // it is above 0.
  int32_t ClientStatusValue = 0;

  // Back to the values before the option file is read.
  void Reset() { *this = ScreenStateData(); }
};
extern ScreenStateData ScreenState;
