#include "core/shell/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/shell/shellstate.h"
#include "platform/inputinjection.h"
#include "support/platform_fixture.h"
#include "support/sdl_main_window.h"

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

// A click shorter than a frame is not lost: each press and release is seen, one per frame, in the
// order the messages gave them.
TEST_F(MouseTest, PressesAndReleasesWithinOneFrameAreSeenInTurn) {
  const struct {
    std::vector<UINT> messages;
    std::vector<uint32_t> states;
  } cases[] = {
      {{WM_LBUTTONDOWN, WM_LBUTTONUP}, {CMouse::BUTTON_PRESSED, CMouse::BUTTON_RELEASED, CMouse::BUTTON_UP}},
      {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP},
       {CMouse::BUTTON_PRESSED, CMouse::BUTTON_RELEASED, CMouse::BUTTON_DOUBLECLICK, CMouse::BUTTON_RELEASED,
        CMouse::BUTTON_UP}},
      {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN},
       {CMouse::BUTTON_PRESSED, CMouse::BUTTON_RELEASED, CMouse::BUTTON_DOUBLECLICK, CMouse::BUTTON_HELD}},
  };
  for (const auto& c : cases) {
    mouse = CMouse();
    Frame(1000);
    for (UINT m : c.messages) Send(m);
    std::vector<uint32_t> seen;
    for (size_t i = 0; i < c.states.size(); ++i) {
      Frame();
      seen.push_back(mouse.GetLButton());
    }
    EXPECT_EQ(seen, c.states) << c.messages.size() << " messages";
  }
}

TEST_F(MouseTest, AReleaseAndPressWithinOneFrameAreSeenInTurn) {
  Send(WM_RBUTTONDOWN);
  Frame();
  Frame();
  ASSERT_EQ(mouse.GetRButton(), CMouse::BUTTON_HELD);
  Send(WM_RBUTTONUP);
  Send(WM_RBUTTONDOWN);
  Frame(600);
  EXPECT_EQ(mouse.GetRButton(), CMouse::BUTTON_RELEASED);
  Frame();
  EXPECT_EQ(mouse.GetRButton(), CMouse::BUTTON_PRESSED);
  Frame();
  EXPECT_EQ(mouse.GetRButton(), CMouse::BUTTON_HELD);
}

// The same through the system's event queue and the window procedure, as a quick tap on a slow
// frame reaches the client.
TEST_F(MouseTest, AQuickTapBetweenTwoFramesIsAClick) {
  kestest::SdlMainWindow sdl;
  if (!sdl.Open(window)) GTEST_SKIP() << "the dummy video driver gave no window";
  CMouse& shared = ShellState.Mouse;
  clock.Advance(1000);
  shared.Update();
  ASSERT_TRUE(plat::InjectMouseButton(1, true, 10, 10));
  ASSERT_TRUE(plat::InjectMouseButton(1, false, 10, 10));
  sdl.Drain();
  std::vector<uint32_t> seen;
  for (int frame = 0; frame < 3; ++frame) {
    clock.Advance(16);
    shared.Update();
    seen.push_back(shared.GetLButton());
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{CMouse::BUTTON_PRESSED, CMouse::BUTTON_RELEASED, CMouse::BUTTON_UP}));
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
