// The login mode's frame runs the window manager's input, per-frame and render steps.
#include <gtest/gtest.h>

#include "core/shell/messagepump.h"
#include "modes/login/loginmode.h"
#include "support/ui_harness.h"

namespace {

using kestest::FakeWindow;

class LoginFrame : public kestest::UiHarness {};

TEST_F(LoginFrame, WindowsAreRoutedSteppedAndDrawnEachFrame) {
  FakeWindow* window = AddWindow("window", 10, 10, 20, 20);
  FakeWindow* gone = AddWindow("gone", 50, 50, 10, 10);
  Manager().PostDeleteWindow(gone);
  CLoginMode mode;
  MoveTo(15, 15);
  PressLeft();
  graphics->device.ClearTrace();
  PumpMessages();  // as the mode's loop does before each frame
  mode.UpdateFrame();
  EXPECT_TRUE(log.Has("gone Destroyed"));
  EXPECT_TRUE(log.Has("window OnLButtonDown 5 5"));
  EXPECT_EQ(window->processCount, 1);
  EXPECT_EQ(window->drawCount, 1);
  const auto draws = kestest::ReplayDraws(graphics->device);
  EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](const kestest::DrawState& d) {
    return !d.vertices.empty() && d.vertices[0].x == 10.0f && d.vertices[0].y == 10.0f;
  }));
}

}  // namespace
