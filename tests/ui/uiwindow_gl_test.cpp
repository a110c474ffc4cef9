// A texture-mode window composed by OpenGL (under Xvfb in CI) and drawn over the frame: its
// background, a queued quad and a surface-mode child land where the window put them, the right way
// up, and stay in the texture while nothing changes.
#include <gtest/gtest.h>

#include <memory>

#include "3dlib/dc.h"
#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "platform/gfx_device.h"
#include "support/gl_window_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr uint32_t kWindowGlWidth = 128;
constexpr uint32_t kWindowGlHeight = 96;

// Red all over, a green quarter at the top left.
class Preview : public UIWindow {
 public:
  Preview() : UIWindow(kTextureMode) {}
  void OnDraw() override {
    ++draws;
    ResetTextureDraws(m_w, m_h, 0xFFFF0000);
    QueueColourQuad(0, 0, m_w / 2, m_h / 2, 0xFF00FF00);
  }
  int draws = 0;
};

// Blue.
class Badge : public UIWindow {
 public:
  void OnDraw() override { m_dc->Fill(nullptr, 0xFFFF0000); }
};

class GlComposition : public kestest::GlWindowTest {
 protected:
  void SetUp() override {
    if (!OpenGlWindow("composition", kWindowGlWidth, kWindowGlHeight) || !CreateGraphicsDevice(6)) return;
    InstanceUIWindowMgr()->Reset();
    InstanceUIWindowMgr()->SetScreenSize(kWindowGlWidth, kWindowGlHeight);
  }

  void TearDown() override {
    InstanceUIWindowMgr()->Reset();
    GlWindowTest::TearDown();
  }

  // One frame of the windows over black; the frame read back.
  std::unique_ptr<gfx::Surface> DrawFrame() {
    m_renderer->SetClearColor(0xFF000000);
    m_renderer->Clear();
    InstanceUIWindowMgr()->Render();
    EXPECT_TRUE(m_renderer->DrawScene());
    auto frame = std::make_unique<gfx::Surface>(kWindowGlWidth, kWindowGlHeight, gfx::kFormatX8R8G8B8);
    EXPECT_TRUE(m_device->ReadRenderTarget(*frame));
    return frame;
  }
};

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

void ExpectNear(const gfx::Surface& frame, int x, int y, uint32_t rgb, const char* what) {
  const uint32_t got = frame.ReadPixel(0, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) & 0xFFFFFF;
  for (int shift : {16, 8, 0}) {
    EXPECT_NEAR(Channel(got, shift), Channel(rgb, shift), 8)
        << what << " at (" << x << ", " << y << "): got 0x" << std::hex << got;
  }
}

TEST_F(GlComposition, ComposedWindowShowsItsQueueAndChildrenTheRightWayUp) {
  auto* preview = new Preview();
  preview->Create(64, 32);
  preview->Move(16, 24);
  auto* badge = new Badge();
  badge->Create(16, 16);
  badge->Move(48, 16);
  preview->AddChild(badge);
  InstanceUIWindowMgr()->AddWindow(preview);

  struct Sample {
    int x, y;
    uint32_t rgb;
    const char* what;
  } samples[] = {
      {20, 28, 0x00FF00, "queued quad, top left"},   {70, 28, 0xFF0000, "background, top right"},
      {20, 50, 0xFF0000, "background, bottom left"}, {70, 50, 0x0000F8, "child, bottom right"},
      {8, 8, 0x000000, "outside the window"},
  };
  std::unique_ptr<gfx::Surface> frame = DrawFrame();
  for (const Sample& s : samples) ExpectNear(*frame, s.x, s.y, s.rgb, s.what);
  // Nothing changed: no composition, and the texture keeps what was composed into it.
  frame = DrawFrame();
  EXPECT_EQ(preview->draws, 1);
  for (const Sample& s : samples) ExpectNear(*frame, s.x, s.y, s.rgb, s.what);
}

}  // namespace
