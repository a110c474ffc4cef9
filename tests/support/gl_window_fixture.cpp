#include "support/gl_window_fixture.h"

#include <sstream>
#include <string>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "platform/display.h"

namespace kestest {

LRESULT NoWindowProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }

namespace {

// Marks the running test skipped for the reason; false, for the set-up step to answer.
bool Skip(const std::string& reason) {
  [&reason] { GTEST_SKIP() << reason; }();
  return false;
}

}  // namespace

bool GlWindowTest::OpenGlWindow(const char* what, uint32_t width, uint32_t height) {
  m_what = what;
  m_width = width;
  m_height = height;
  if (!plat::HasDisplay()) return Skip(std::string("no display: the OpenGL ") + what + " test runs under xvfb-run");
  m_windows = plat::CreateSdlWindowService(true);
  plat::SetWindowService(m_windows.get());
  plat::WindowDesc desc;
  desc.title = std::string("kestrune ") + what + " test";
  desc.clientWidth = static_cast<int>(width);
  desc.clientHeight = static_cast<int>(height);
  desc.procedure = NoWindowProcedure;
  m_window = m_windows->CreateMainWindow(desc);
  if (!m_window) return Skip("no OpenGL window could be opened on this display");
  m_device = gfx::CreateGlDevice();
  return true;
}

bool GlWindowTest::OpenDevice() {
  gfx::DisplayRequest request;
  request.window = m_window;
  request.width = m_width;
  request.height = m_height;
  request.bitsPerPixel = 32;
  m_deviceOpened = true;
  return m_device->Open(request) == gfx::OpenError::None || Skip("no OpenGL 3.3 core context");
}

bool GlWindowTest::CreateGraphicsDevice(int32_t flags) {
  gfx::SetDevice(m_device.get());
  m_graphicsDeviceMade = true;
  static const uint8_t guid[16] = {};
  DisplayMode mode{m_width, m_height, 32, 0};
  const int32_t result = InstanceCGraphicsDevice()->Create(m_window, nullptr, guid, &mode, flags);
  if (result < 0) {
    std::ostringstream reason;
    reason << "no OpenGL 3.3 core context (device code " << std::hex << result << ")";
    return Skip(reason.str());
  }
  CFrameRenderer::CreateInstance();
  m_renderer = InstanceCFrameRenderer();
  return true;
}

void GlWindowTest::TearDown() {
  if (m_graphicsDeviceMade) {
    CFrameRenderer::DestroyInstance();
    m_renderer = nullptr;
    InstanceCGraphicsDevice()->Destroy();
    gfx::SetDevice(nullptr);
  }
  if (m_deviceOpened && m_device) m_device->Close();
  m_device.reset();
  if (m_window) m_windows->DestroyWindow(m_window);
  m_window = nullptr;
  if (m_windows) plat::SetWindowService(nullptr);
  m_windows.reset();
}

}  // namespace kestest
