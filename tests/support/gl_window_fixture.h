#pragma once
// A window with an OpenGL device on the display (Xvfb under xvfb-run in CI), for the tests that
// draw with OpenGL and read the pixels back. Without a display, a window or an OpenGL 3.3 core
// context the test is skipped, not failed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/gfx_device.h"
#include "platform/window.h"

class CFrameRenderer;

namespace kestest {

// A window procedure that handles nothing, for windows made only to draw into.
LRESULT NoWindowProcedure(HWND, UINT, WPARAM, LPARAM);

class GlWindowTest : public testing::Test {
 protected:
  // Opens a window with a client area of the size and makes an OpenGL device for it (not yet
  // opened). False, with the test skipped, without a display or a window; `what` names the test in
  // the skip message and the window title.
  bool OpenGlWindow(const char* what, uint32_t width, uint32_t height);
  // Opens the device itself on the window at 32 bits per pixel (false, skipped, without a context).
  bool OpenDevice();
  // Makes the client's graphics device on the window in the mode flags, over the OpenGL device, and
  // the frame renderer (false, skipped, without a context).
  bool CreateGraphicsDevice(int32_t flags);
  // Ends what was made, the last made first. A test fixture's own TearDown calls it last.
  void TearDown() override;

  std::unique_ptr<plat::IWindowService> m_windows;
  HWND m_window = nullptr;
  std::unique_ptr<gfx::IDevice> m_device;
  CFrameRenderer* m_renderer = nullptr;  // with CreateGraphicsDevice

 private:
  const char* m_what = "";
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  bool m_deviceOpened = false;
  bool m_graphicsDeviceMade = false;
};

}  // namespace kestest
