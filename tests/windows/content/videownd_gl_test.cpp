// The video window composed by OpenGL (under Xvfb in CI): after its first frame the picture fills
// the window, not the black behind it.
#include <gtest/gtest.h>

#include <memory>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "platform/gfx_device.h"
#include "support/gl_window_fixture.h"
#include "support/image_writers.h"
#include "support/temp_dir.h"
#include "support/test_videos.h"
#include "ui/uiwindowmgr.h"
#include "windows/content/videownd.h"

namespace {

constexpr uint32_t kVideoGlWidth = 1024;
constexpr uint32_t kVideoGlHeight = 768;

class VideoWindowGl : public kestest::GlWindowTest {
 protected:
  void SetUp() override {
    if (!OpenGlWindow("video", kVideoGlWidth, kVideoGlHeight) || !CreateGraphicsDevice(6)) return;
    InstanceUIWindowMgr()->Reset();
    InstanceUIWindowMgr()->SetScreenSize(kVideoGlWidth, kVideoGlHeight);
  }
  void TearDown() override {
    InstanceUIWindowMgr()->Reset();
    GlWindowTest::TearDown();
  }
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
};

TEST_F(VideoWindowGl, ThePictureCoversTheWindow) {
  if (!m_renderer) GTEST_SKIP() << "no OpenGL window";
  kestest::WriteDataFile(dir.Path(), "video\\clip.bik", kestest::TestVideo("clip.avi"));
  auto* w = new UIVideoWnd();
  w->Create(static_cast<int>(kVideoGlWidth), static_cast<int>(kVideoGlHeight));
  InstanceUIWindowMgr()->AddWindow(w);
  w->HandleMessage(nullptr, UIVideoWnd::kMsgOpen, reinterpret_cast<intptr_t>("video\\clip.bik"), 0, 0, 0);
  w->OnProcess();
  m_renderer->SetClearColor(0xFF000000);
  m_renderer->Clear();
  InstanceUIWindowMgr()->Render();
  ASSERT_TRUE(m_renderer->DrawScene());
  gfx::Surface frame(kVideoGlWidth, kVideoGlHeight, gfx::kFormatX8R8G8B8);
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));
  // The test picture's bars are bright at the top middle.
  int lit = 0;
  for (uint32_t x = 16; x < 480; x += 32) lit += (frame.ReadPixel(0, x, 64) & 0xFFFFFF) != 0 ? 1 : 0;
  EXPECT_GT(lit, 8) << std::hex << frame.ReadPixel(0, 240, 64);
}

}  // namespace
