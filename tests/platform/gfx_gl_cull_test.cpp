// Back-face culling of the OpenGL device (under Xvfb in CI): the cull modes name the winding as the
// triangle appears on the screen (y down), as Direct3D does; the ground pass culls clockwise faces.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display.h"
#include "platform/gfx_device.h"
#include "platform/window.h"
#include "support/gl_window_fixture.h"

namespace {

constexpr uint32_t kCullWidth = 96;
constexpr uint32_t kCullHeight = 48;

class GlCulling : public testing::Test {
 protected:
  void SetUp() override {
    if (!plat::HasDisplay()) GTEST_SKIP() << "no display: the OpenGL culling test runs under xvfb-run";
    m_windows = plat::CreateSdlWindowService(true);
    plat::SetWindowService(m_windows.get());
    plat::WindowDesc desc;
    desc.title = "kestrune culling test";
    desc.clientWidth = kCullWidth;
    desc.clientHeight = kCullHeight;
    desc.procedure = kestest::NoWindowProcedure;
    m_window = m_windows->CreateMainWindow(desc);
    if (!m_window) GTEST_SKIP() << "no OpenGL window could be opened on this display";
    m_device = gfx::CreateGlDevice();
    gfx::DisplayRequest request;
    request.window = m_window;
    request.width = kCullWidth;
    request.height = kCullHeight;
    request.bitsPerPixel = 32;
    if (m_device->Open(request) != gfx::OpenError::None) GTEST_SKIP() << "no OpenGL 3.3 core context";
    m_device->SetRenderState(gfx::RS_ZENABLE, 0);
    m_device->SetRenderState(gfx::RS_LIGHTING, 0);
  }

  void TearDown() override {
    if (m_device) m_device->Close();
    m_device.reset();
    if (m_window) m_windows->DestroyWindow(m_window);
    plat::SetWindowService(nullptr);
    m_windows.reset();
  }

  // Two white triangles: on the left counter-clockwise on the screen (right, then up), on the right
  // clockwise (right, then down). Which of them show under the cull mode.
  std::pair<bool, bool> Shown(uint32_t cullMode) {
    const RECT area{0, 0, static_cast<LONG>(kCullWidth), static_cast<LONG>(kCullHeight)};
    EXPECT_TRUE(m_device->BeginScene());
    m_device->Clear(area, gfx::CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    m_device->SetRenderState(gfx::RS_CULLMODE, cullMode);
    m_device->SetTexture(0, nullptr);
    const uint32_t white = 0xFFFFFFFF;
    const gfx::ScreenVertex v[6] = {
        {4, 40, 0.5f, 1.0f, white, 0xFF000000, 0, 0}, {40, 40, 0.5f, 1.0f, white, 0xFF000000, 0, 0},
        {4, 4, 0.5f, 1.0f, white, 0xFF000000, 0, 0},  {52, 4, 0.5f, 1.0f, white, 0xFF000000, 0, 0},
        {88, 4, 0.5f, 1.0f, white, 0xFF000000, 0, 0}, {52, 40, 0.5f, 1.0f, white, 0xFF000000, 0, 0},
    };
    m_device->DrawPrimitive(gfx::PT_TRIANGLELIST, gfx::kFvfScreen, v, 6);
    m_device->EndScene();
    gfx::Surface frame(kCullWidth, kCullHeight, gfx::kFormatX8R8G8B8);
    EXPECT_TRUE(m_device->ReadRenderTarget(frame));
    const auto lit = [&](uint32_t x, uint32_t y) { return (frame.ReadPixel(0, x, y) & 0xFFFFFF) != 0; };
    return {lit(12, 30), lit(60, 12)};
  }

  std::unique_ptr<plat::IWindowService> m_windows;
  HWND m_window = nullptr;
  std::unique_ptr<gfx::IDevice> m_device;
};

TEST_F(GlCulling, CullModesNameTheWindingOnTheScreen) {
  EXPECT_EQ(Shown(gfx::CULL_NONE), std::make_pair(true, true));
  EXPECT_EQ(Shown(gfx::CULL_CW), std::make_pair(true, false));
  EXPECT_EQ(Shown(gfx::CULL_CCW), std::make_pair(false, true));
}

}  // namespace
