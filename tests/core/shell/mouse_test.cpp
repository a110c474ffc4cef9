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
  // A message as the system sends it: at the pointer's place.
  void Send(UINT message, WPARAM wparam = 0) {
    mouse.OnMessage(nullptr, message, wparam, MAKELPARAM(window.cursor.x, window.cursor.y));
  }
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

// A click and a move away within one frame: the frames that show the press and the release show
// them where they were made, so that they reach what was under the pointer then; the move comes
// after them.
TEST_F(MouseTest, AClickIsSeenWhereItWasMadeBeforeThePointerMovedOn) {
  struct Seen {
    uint32_t left, right;
    int x, y;
    bool operator==(const Seen&) const = default;
  };
  const struct {
    const char* name;
    UINT down, up;
    std::vector<Seen> frames;
  } cases[] = {
      {"left",
       WM_LBUTTONDOWN,
       WM_LBUTTONUP,
       {{CMouse::BUTTON_PRESSED, CMouse::BUTTON_UP, 100, 50},
        {CMouse::BUTTON_RELEASED, CMouse::BUTTON_UP, 100, 50},
        {CMouse::BUTTON_UP, CMouse::BUTTON_UP, 300, 200}}},
      {"right",
       WM_RBUTTONDOWN,
       WM_RBUTTONUP,
       {{CMouse::BUTTON_UP, CMouse::BUTTON_PRESSED, 100, 50},
        {CMouse::BUTTON_UP, CMouse::BUTTON_RELEASED, 100, 50},
        {CMouse::BUTTON_UP, CMouse::BUTTON_UP, 300, 200}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mouse = CMouse();
    MoveTo(10, 10);
    Frame(1000);
    MoveTo(100, 50);
    Send(c.down);
    Send(c.up);
    MoveTo(300, 200);
    std::vector<Seen> seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      Frame();
      seen.push_back({mouse.GetLButton(), mouse.GetRButton(), mouse.GetXPos(), mouse.GetYPos()});
    }
    EXPECT_EQ(seen, c.frames);
    // The jump to the place of the click counts as the frame's movement.
    EXPECT_EQ(mouse.GetXDelta(), 200);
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

// The second press of a case comes gap ms after the first, which the timer shows at start + 1016:
// the last cases press twice shortly before the timer wraps.
TEST_F(MouseTest, DoubleClickNeedsStillnessAndTime) {
  constexpr uint32_t kBeforeTheWrap = 0xFFFFFFFFu - 1465;  // the first press 450 ms before the wrap
  struct Case {
    bool moveBetween;
    uint32_t gap;
    uint32_t second;
    uint32_t start;
  } cases[] = {{false, 400, CMouse::BUTTON_DOUBLECLICK, 0},
               {true, 400, CMouse::BUTTON_PRESSED, 0},
               {false, 600, CMouse::BUTTON_PRESSED, 0},
               {false, 400, CMouse::BUTTON_DOUBLECLICK, kBeforeTheWrap},
               {true, 400, CMouse::BUTTON_PRESSED, kBeforeTheWrap},
               {false, 600, CMouse::BUTTON_PRESSED, kBeforeTheWrap}};
  for (const Case& c : cases) {
    mouse = CMouse();
    clock.Set(c.start);
    Frame(1000);
    Send(WM_RBUTTONDOWN);
    Frame();
    EXPECT_EQ(mouse.GetRButton(), CMouse::BUTTON_PRESSED);
    Send(WM_RBUTTONUP);
    Frame();
    if (c.moveBetween) MoveTo(window.cursor.x + 5, 5);
    Send(WM_RBUTTONDOWN);
    Frame(c.gap - 16);
    EXPECT_EQ(mouse.GetRButton(), c.second) << "move " << c.moveBetween << " gap " << c.gap << " start " << c.start;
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
