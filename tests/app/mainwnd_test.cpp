#include "app/mainwnd.h"

#include <gtest/gtest.h>

#include "context/clientcontext.h"
#include "context/screenstate.h"
#include "core/shell/messagepump.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

// The screen state starts at its defaults: a client area of 1024 x 768.
class MainWindowTest : public kestest::PlatformTest {
 protected:
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return MainWndProc(window.Handle(), message, wparam, lparam);
  }
};

TEST_F(MainWindowTest, WindowIsCentredOrPlacedWhereItWasSaved) {
  struct Case {
    int oldWidth, x, y;
    int expectX, expectY;
  } cases[] = {
      {0, 10, 20, 448, 156},        // saved for another size: centred
      {1024, 10, 20, 10, 20},       // saved for this size: where it was
      {1024, 1500, 20, 448, 20},    // off the right edge: centred
      {1024, -40, -5, 0, 0},        // negative: 0
  };
  for (const Case& c : cases) {
    ScreenState.g_oldScreenWidth = c.oldWidth;
    ScreenState.g_oldScreenHeight = 768;
    // The saved position as the option file leaves it in the data scripts.
    const std::string script = "OptionInfoList = { Window_XPos = " + std::to_string(c.x) +
                               ", Window_YPos = " + std::to_string(c.y) +
                               " }\n"
                               "function l_GetOptionValue(name) return OptionInfoList[name] or -1 end";
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), script.c_str()));
    ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
    EXPECT_EQ(window.desc.x, c.expectX);
    EXPECT_EQ(window.desc.y, c.expectY);
    EXPECT_EQ(window.desc.title, "Kestrune");
    EXPECT_EQ(window.desc.clientWidth, 1024);
    EXPECT_FALSE(ShellState.CurrentDirectory.empty());
  }
}

TEST_F(MainWindowTest, CreationFailureShowsItsBox) {
  window.failCreation = true;
  EXPECT_FALSE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes[0].text, "Window Creation Failed");
}

TEST_F(MainWindowTest, CloseOnlyAsksToQuit) {
  ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  EXPECT_EQ(Send(WM_CLOSE), 0);
  EXPECT_TRUE(ShellState.QuitRequested);
  EXPECT_FALSE(window.destroyed);
}

TEST_F(MainWindowTest, SystemCommandsInAWindow) {
  ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  struct {
    WPARAM command;
    LPARAM lparam;
    bool passedOn;
  } cases[] = {
      {SC_CLOSE, 0, true},       {SC_KEYMENU, 0x20, true},  {SC_KEYMENU, 0, false},  {SC_MOVE, 0, true},
      {SC_MINIMIZE, 0, true},    {SC_RESTORE | 2, 0, true}, {SC_MAXIMIZE, 0, false}, {SC_SIZE, 0, false},
      {SC_SCREENSAVE, 0, false},
  };
  for (const auto& c : cases) {
    window.defaultHandled.clear();
    EXPECT_EQ(Send(WM_SYSCOMMAND, c.command, c.lparam), 0);
    EXPECT_EQ(!window.defaultHandled.empty(), c.passedOn) << std::hex << c.command << " " << c.lparam;
  }
}

TEST_F(MainWindowTest, SystemCursorHiddenOnlyOverTheClientArea) {
  ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  Send(WM_SETCURSOR, 0, MAKELPARAM(HTCAPTION, WM_MOUSEMOVE));
  EXPECT_TRUE(window.systemCursorVisible);
  EXPECT_EQ(ShellState.Mouse.GetXPos(), -100);
  EXPECT_EQ(ShellState.Mouse.GetYPos(), -100);
  Send(WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_FALSE(window.systemCursorVisible);
}

TEST_F(MainWindowTest, ActivationFollowsFocus) {
  ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  InstanceCClientContext()->m_bLockMouse = 1;
  Send(WM_NCACTIVATE, 0);
  EXPECT_EQ(ShellState.AppActive, 0);
  Send(WM_ACTIVATE, WA_INACTIVE);
  EXPECT_EQ(ShellState.Mouse.IsActive(), 0);
  EXPECT_EQ(ShellState.RestoreSurfacesPending, 0);
  Send(WM_NCACTIVATE, 1);
  EXPECT_EQ(ShellState.AppActive, 1);
  EXPECT_TRUE(window.clipped);
  EXPECT_EQ(Send(WM_ACTIVATE, WA_CLICKACTIVE), 1);
  EXPECT_EQ(ShellState.Mouse.IsActive(), 1);
  EXPECT_EQ(ShellState.RestoreSurfacesPending, 1);
  InstanceCClientContext()->m_bLockMouse = 0;
}

TEST_F(MainWindowTest, MessagesGoingToTheSystem) {
  ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  window.defaultHandled.clear();
  Send(WM_IME_SETCONTEXT, 0, 0x1234);
  ASSERT_EQ(window.defaultHandled.size(), 1u);
  EXPECT_EQ(window.defaultHandled[0].wParam, 1u);
  EXPECT_EQ(window.defaultHandled[0].lParam, 0);
  EXPECT_EQ(Send(WM_ERASEBKGND), 1);
  EXPECT_EQ(Send(WM_PAINT), 0);
}

TEST_F(MainWindowTest, PumpDispatchesEveryQueuedMessage) {
  ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  window.cursor = {40, 30};
  window.Queue(WM_MOUSEMOVE);
  window.Queue(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 30));
  window.Queue(WM_CLOSE);
  PumpMessages();
  EXPECT_TRUE(window.queue.empty());
  EXPECT_TRUE(ShellState.QuitRequested);
  ShellState.Mouse.Update();
  EXPECT_EQ(ShellState.Mouse.GetXPos(), 40);
  EXPECT_EQ(ShellState.Mouse.GetLButton(), CMouse::BUTTON_PRESSED);
}

}  // namespace
