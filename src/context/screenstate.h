#pragma once
// The display and camera settings of the option file and the main window's client size, which
// start-up, the main window, the camera and the client context share.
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
  int32_t g_deviceCount = 0;
  int32_t g_modeCount = 0;
  int32_t g_spriteMode = 2;   // 0 halves sprites both ways, 1 only their height, others neither
  int32_t g_textureMode = 2;  // 0 quarter-size textures, 1 half-size, others full size
  // The camera's angles and distances, indoors and outdoors, and its limits (the outdoor maximum
  // grows with the zoom option).
  static constexpr float kMinViewDistance = 230.0f;
  static constexpr float kMaxIndoorViewDistance = 300.0f;
  static constexpr float kMaxOutdoorViewDistance = 400.0f;
  static constexpr float kZoomedOutdoorViewDistance = 480.0f;
  float g_outdoorViewLatitude = -45.0f;
  float g_outdoorViewDistance = 300.0f;
  float g_indoorViewLatitude = -45.0f;
  float g_indoorViewDistance = 300.0f;
  float g_maxOutdoorViewDistance = kMaxOutdoorViewDistance;
  // The main window's client size.
  int32_t g_clientWidth = 1024;
  int32_t g_clientHeight = 768;

  // Back to the values before the option file is read.
  void Reset() { *this = ScreenStateData(); }
};
extern ScreenStateData ScreenState;
