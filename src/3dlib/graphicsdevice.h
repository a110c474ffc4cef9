#pragma once
// The graphics device: display mode, frame presentation and the one frame renderer.
//
// Minimal form: remembers the display mode and opens no surface of its own.
#include <cstdint>

#include "platform/wintypes.h"

class CFrameRenderer;

struct DisplayMode {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t refreshRate = 0;
};

class CGraphicsDevice {
 public:
  int32_t Create(HWND window, const uint8_t* driverGuid, const uint8_t* deviceGuid, const DisplayMode* mode, uint32_t flags);
  int32_t Destroy();
  int32_t Present(bool waitForVerticalBlank);
  void Clear(uint32_t color) { (void)color; }
  void SaveFrame() {}
  void RestoreFrame() {}
  void RestoreAllSurfaces() {}
  void FlipToGdi() {}
  CFrameRenderer* CreateFrameRenderer();
  void DeleteFrameRenderer(CFrameRenderer* renderer);

  bool IsFullScreen() const { return (m_flags & 1) != 0; }
  uint32_t Width() const { return m_width; }
  uint32_t Height() const { return m_height; }

 private:
  HWND m_window = nullptr;
  uint32_t m_flags = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
};

CGraphicsDevice* InstanceCGraphicsDevice();
