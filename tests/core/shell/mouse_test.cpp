#include "core/shell/mouse.h"

#include <gtest/gtest.h>

#include "support/platform_fixture.h"

namespace {

class MouseTest : public kestest::PlatformTest {
 protected:
  void Send(UINT message, WPARAM wparam = 0) { mouse.OnMessage(nullptr, message, wparam, 0); }
  void MoveTo(int x, int y) {
    window.cursor = {x, y};
    Send(WM_MOUSEMOVE);
  }
  // One frame: time passes, then the mode reads the state.
  void Frame(uint32_t ms = 16) {
    clock.Advance(ms);
    mouse.Update();
  }
  CMouse mouse;
};

TEST_F(MouseTest, PressAndReleaseInOneFrameIsLost) {
  Send(WM_LBUTTONDOWN);
  Send(WM_LBUTTONUP);
  Frame();
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_UP);
}

TEST_F(MouseTest, PressHeldAndReleasedAcrossFrames) {
  Send(WM_LBUTTONDOWN);
  EXPECT_TRUE(window.captured);
  Frame();
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_PRESSED);
  Frame();
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_HELD);
  Send(WM_LBUTTONUP);
  EXPECT_FALSE(window.captured);
  Frame();
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_RELEASED);
  Frame();
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_UP);
}

TEST_F(MouseTest, DoubleClickNeedsStillnessAndTime) {
  struct Case {
    bool moveBetween;
    uint32_t gap;
    uint32_t second;
  } cases[] = {{false, 400, CMouse::BUTTON_DOUBLECLICK}, {true, 400, CMouse::BUTTON_PRESSED},
               {false, 600, CMouse::BUTTON_PRESSED}};
  for (const Case& c : cases) {
    mouse = CMouse();
    Frame(1000);
    Send(WM_RBUTTONDOWN);
    Frame();
    EXPECT_EQ(mouse.GetRButton(), CMouse::BUTTON_PRESSED);
    Send(WM_RBUTTONUP);
    Frame();
    if (c.moveBetween) MoveTo(5, 5);
    Send(WM_RBUTTONDOWN);
    Frame(c.gap - 16);
    EXPECT_EQ(mouse.GetRButton(), c.second) << "move " << c.moveBetween << " gap " << c.gap;
    Send(WM_RBUTTONUP);
    Frame();
  }
}

TEST_F(MouseTest, PressRightAfterDoubleClickStartsANewClick) {
  Send(WM_LBUTTONDOWN);
  Frame();
  Send(WM_LBUTTONUP);
  Frame();
  Send(WM_LBUTTONDOWN);
  Frame();
  ASSERT_EQ(mouse.GetLButton(), CMouse::BUTTON_DOUBLECLICK);
  Send(WM_LBUTTONUP);
  Frame();
  Send(WM_LBUTTONDOWN);
  Frame(100);
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_PRESSED);
}

TEST_F(MouseTest, PositionMovementAndWheel) {
  MoveTo(100, 50);
  Frame();
  MoveTo(130, 40);
  Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120));
  Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -240));  // the last message before Update counts
  Frame();
  EXPECT_EQ(mouse.GetXPos(), 130);
  EXPECT_EQ(mouse.GetYPos(), 40);
  EXPECT_EQ(mouse.GetXDelta(), 30);
  EXPECT_EQ(mouse.GetYDelta(), -10);
  EXPECT_EQ(mouse.GetWheel(), -240);
  Frame();
  EXPECT_EQ(mouse.GetWheel(), 0);
}

TEST_F(MouseTest, InactiveMouseIgnoresUpdatesAndComesBackClean) {
  Send(WM_LBUTTONDOWN);
  Frame();
  mouse.SetActive(0);
  Frame();
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_PRESSED);  // frozen
  Send(WM_MOUSEMOVE);  // a message makes it live again with the buttons cleared
  Frame();
  EXPECT_EQ(mouse.GetLButton(), CMouse::BUTTON_UP);
}

}  // namespace
