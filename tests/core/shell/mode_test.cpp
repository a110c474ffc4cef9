#include "core/shell/mode.h"

#include <gtest/gtest.h>

#include <vector>

#include "3dlib/renderer.h"
#include "core/shell/mouse.h"
#include "core/shell/shelldisplay.h"
#include "support/platform_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindowmgr.h"

namespace {

class ModeTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    auto* renderer = new CFrameRenderer(nullptr);
    renderer->SetScreenSize(800, 600);
    CFrameRenderer::AdoptInstanceForTest(renderer);
  }
};

TEST(CursorAnimation, MotionPeriodsByKind) {
  // Milliseconds per motion: kind 5 480, kind 13 48, kind 0 96.
  struct {
    int kind;
    uint32_t msPerMotion;
  } cases[] = {{5, 480}, {7, 240}, {10, 144}, {11, 72}, {13, 48}, {0, 96}, {3, 96}, {9, 24}};
  for (const auto& c : cases) {
    bool restart = false;
    uint32_t ticksPerMotion = c.msPerMotion / 24;
    EXPECT_EQ(CMode::CursorFrame(c.kind, ticksPerMotion - 1, 10, 1, restart), 0) << c.kind;
    EXPECT_EQ(CMode::CursorFrame(c.kind, ticksPerMotion, 10, 1, restart), 1) << c.kind;
    // Kind 9 plays once while the button is down; the others loop.
    EXPECT_EQ(CMode::CursorFrame(c.kind, ticksPerMotion * 12, 10, 1, restart), c.kind == 9 ? 9 : 2) << c.kind;
  }
}

TEST(CursorAnimation, PlayOnceKinds) {
  bool restart = false;
  // Kind 1 plays once and holds the last motion.
  EXPECT_EQ(CMode::CursorFrame(1, 4 * 7, 5, 0, restart), 4);
  // Kind 2 plays once while the button is down, and starts over when it is up.
  EXPECT_EQ(CMode::CursorFrame(2, 4 * 3, 5, CMouse::BUTTON_HELD, restart), 3);
  EXPECT_FALSE(restart);
  EXPECT_EQ(CMode::CursorFrame(2, 4 * 30, 5, CMouse::BUTTON_HELD, restart), 4);
  EXPECT_EQ(CMode::CursorFrame(2, 4 * 30, 5, CMouse::BUTTON_UP, restart), 0);
  EXPECT_TRUE(restart);
  // No motions at all counts as one.
  EXPECT_EQ(CMode::CursorFrame(0, 1000, 0, 0, restart), 0);
}

TEST_F(ModeTest, SetCursorRestartsOnlyForAnotherKind) {
  CMode mode;
  mode.SetCursor(5);
  uint32_t start = mode.m_cursorStartTime;
  EXPECT_EQ(InstanceUIWindowMgr()->LastCursorKind(), 5);
  clock.Advance(1000);
  mode.SetCursor(5);
  EXPECT_EQ(mode.m_cursorStartTime, start);
  mode.SetCursor(6);
  EXPECT_EQ(mode.m_cursorStartTime, start + 1000);
  EXPECT_EQ(mode.m_cursorFrame, 0);
}

TEST_F(ModeTest, BalloonIsPlacedOnScreenAndExpires) {
  CMode mode;
  ASSERT_EQ(mode.ShowBalloonNotice("", 0, 0, 0, 0), 0);
  ASSERT_EQ(mode.ShowBalloonNotice("hello_world", -50, 700, 0x112233, 1), 1);
  UITransBalloonText* balloon = mode.m_balloon;
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->Text(), "hello world");
  EXPECT_EQ(balloon->m_textColor, 0x332211u);
  UIBackPanel panel;
  ASSERT_TRUE(balloon->GetBackPanel(panel));
  EXPECT_EQ(panel.color, 0x88000000u);
  EXPECT_EQ(balloon->GetX(), -3);
  // The balloon is laid out round its line before it is placed.
  EXPECT_GT(balloon->GetHeight(), 8);
  EXPECT_EQ(balloon->GetY(), 600 - balloon->GetHeight() + 3);

  // Shown again every frame it stays; left alone it goes 100 ms after the last show.
  for (int i = 0; i < 10; ++i) {
    clock.Advance(50);
    mode.ShowBalloonNotice("again", 10, 10, 0, 0);
    mode.ExpireBalloonNotice();
    ASSERT_EQ(mode.m_balloon, balloon);
  }
  clock.Advance(99);
  mode.ExpireBalloonNotice();
  EXPECT_EQ(mode.m_balloon, balloon);
  clock.Advance(1);
  mode.ExpireBalloonNotice();
  EXPECT_EQ(mode.m_balloon, nullptr);
  InstanceUIWindowMgr()->DeletePendingWindows();
  EXPECT_TRUE(InstanceUIWindowMgr()->Windows().empty());
}

TEST_F(ModeTest, ScreenshotRequestCarriesItsPrefix) {
  CMode mode;
  mode.HandleMessage(kModeMsgScreenshot, reinterpret_cast<intptr_t>("shot"), 0, 0, 0);
  EXPECT_EQ(mode.m_screenshotRequested, 1);
  EXPECT_EQ(mode.m_text, "shot");
}

// The fade-out runs on its own loop until 255 ms have passed; on a device that does not wait for the
// vertical blank, and with nothing else moving the clock, it must still come to an end.
TEST_F(ModeTest, FadeOutEndsOnADeviceThatDoesNotWait) {
  CMode mode;
  const uint32_t start = timeGetTime();
  mode.FadeOut(false);
  EXPECT_GE(timeGetTime() - start, 255u);
}

// A display that draws nothing and records the rectangles it is asked for; it is the display while
// it lives.
class RecordingDisplay final : public IShellDisplay {
 public:
  RecordingDisplay() : m_replaced(SetShellDisplay(this)) {}
  ~RecordingDisplay() override { SetShellDisplay(m_replaced); }
  void DeviceSize(int& width, int& height) override { width = 1024, height = 768; }
  bool RendererSize(int& width, int& height) override {
    width = 640, height = 480;
    return true;
  }
  void FlipToGdi() override {}
  void SaveFrame() override {}
  void RestoreFrame() override {}
  void PresentScene() override {}
  void DrawFilledRect(int x, int y, int width, int height, uint32_t argb) override {
    rects.push_back({x, y, width, height, argb});
  }
  void DrawText(int, int, const char*, uint32_t) override {}
  void DrawActFrame(int, int, const CActRes*, const CSprRes*, int, int, float, float, uint32_t, uint32_t) override {}
  void SaveScreenshotJpeg(const char*, CBitmapRes*) override {}

  struct Rect {
    int x, y, width, height;
    uint32_t argb;
    bool operator==(const Rect&) const = default;
  };
  std::vector<Rect> rects;
  IShellDisplay* const m_replaced;
};

// The mode shell and the mouse reach the screen only through the display core was given.
TEST_F(ModeTest, DrawsThroughTheDisplayItIsGiven) {
  RecordingDisplay display;
  ASSERT_NE(display.m_replaced, nullptr) << "the renderer gives its display before main";
  CMode mode;
  mode.m_fadeIn = 1;
  mode.DrawFadeIn();  // the fade starts now: the whole screen black
  EXPECT_EQ(display.rects, (std::vector<RecordingDisplay::Rect>{{0, 0, 640, 480, 0xFF000000u}}));
  CMouse mouse;
  mouse.Init();  // in the middle of the device
  EXPECT_EQ(mouse.GetXPos(), 512);
  EXPECT_EQ(mouse.GetYPos(), 384);
}

}  // namespace
