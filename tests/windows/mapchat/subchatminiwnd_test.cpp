// The two-button window beside the chat window: its size, its flags and its place.
#include "windows/mapchat/subchatminiwnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/shell/messagenumbers.h"
#include "support/ui_harness.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"

namespace {

class SubChatMini : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    window = dynamic_cast<UISubChatMiniWnd*>(Manager().CreateWindowById(kWindowIdSubChatMini));
    ASSERT_NE(window, nullptr);
  }
  UISubChatMiniWnd* window = nullptr;
};

TEST_F(SubChatMini, TwoButtonsWideAndClicksToggleTheirFlags) {
  EXPECT_EQ((std::vector<int>{window->GetWidth(), window->GetHeight()}), (std::vector<int>{64, 32}));
  struct Case {
    int x;
    bool first, second;
  };
  // From both off: x 1 and 32 are the first button, 0 and 33 the second.
  const Case cases[] = {{1, true, false}, {32, false, false}, {33, false, true}, {0, false, false}, {10, true, false}};
  for (const Case& c : cases) {
    window->OnLButtonDown(c.x, 5);
    EXPECT_EQ(UISubChatMiniWnd::FirstOn(), c.first) << c.x;
    EXPECT_EQ(UISubChatMiniWnd::SecondOn(), c.second) << c.x;
  }
  EXPECT_EQ(Manager().GetRectInfo("ONSTSUBCHAT").value, 1);
  // Command 185 presses by number; a number beyond the two does nothing.
  window->HandleMessage(nullptr, kWndMsgCommand, UISubChatMiniWnd::kCmdPress, 1, 0, 0);
  EXPECT_TRUE(UISubChatMiniWnd::SecondOn());
  window->HandleMessage(nullptr, kWndMsgCommand, UISubChatMiniWnd::kCmdPress, 2, 0, 0);
  EXPECT_TRUE(UISubChatMiniWnd::FirstOn());
  EXPECT_TRUE(UISubChatMiniWnd::SecondOn());
}

TEST_F(SubChatMini, StandsBesideTheChatWindowsBottomRightEdge) {
  window->HandleMessage(nullptr, kWndMsgCommand, UISubChatMiniWnd::kCmdPlace, 600, 700, 0);
  EXPECT_EQ(window->GetX(), 600);
  EXPECT_EQ(window->GetY(), 668);
}

}  // namespace
