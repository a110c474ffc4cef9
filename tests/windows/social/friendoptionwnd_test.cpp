// The friend options on the real window manager: each box shows and sets its own option, the
// saved record places the window, and the close button closes it.
#include <gtest/gtest.h>

#include <cstdint>

#include "context/chatstate.h"
#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/social/friendoptionwnd.h"

namespace {

class FriendOptionWindow : public kestest::UiHarness {
 protected:
  UIFriendOptionWnd* OpenOptions() {
    return dynamic_cast<UIFriendOptionWnd*>(Manager().CreateWindowById(kWindowIdFriendOption));
  }
  kestest::ScopedClientContext context;
};

using FriendOptionMember = int32_t ChatState::*;
constexpr FriendOptionMember kFriendOptionMembers[UIFriendOptionWnd::kBoxCount] = {
    &ChatState::m_isShowWhisperWnd, &ChatState::m_isShowWhisperWnd_Friend, &ChatState::m_isPlayWhisperOpenSound};

TEST_F(FriendOptionWindow, EachBoxStartsAsItsOptionAndSetsOnlyIt) {
  for (int pressed = 0; pressed < UIFriendOptionWnd::kBoxCount; ++pressed) {
    SCOPED_TRACE(pressed);
    ChatState* chat = ContextChat();
    // Options 0 and 2 on, 1 off, before the window opens.
    for (int i = 0; i < UIFriendOptionWnd::kBoxCount; ++i) chat->*kFriendOptionMembers[i] = i == 1 ? 0 : 1;
    UIFriendOptionWnd* w = OpenOptions();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < UIFriendOptionWnd::kBoxCount; ++i) EXPECT_EQ(w->Box(i)->IsChecked(), i == 1 ? 0 : 1) << i;
    w->Box(pressed)->OnLButtonDown(1, 1);
    for (int i = 0; i < UIFriendOptionWnd::kBoxCount; ++i) {
      const int32_t before = i == 1 ? 0 : 1;
      EXPECT_EQ(chat->*kFriendOptionMembers[i], i == pressed ? 1 - before : before) << i;
    }
    w->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdFriendOption), nullptr);
    Frame();
  }
}

TEST_F(FriendOptionWindow, TheSavedRecordPlacesItAndTakesItsPlaceBack) {
  UIRectInfo& record = Manager().GetRectInfo("FRIENDOPTIONWNDINFO");
  // The record's check wants the size the saved layout has always held for this window.
  record = UIRectInfo{.x = 150, .y = 90, .width = 280, .height = 120};
  UIFriendOptionWnd* w = OpenOptions();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetX(), 150);
  EXPECT_EQ(w->GetY(), 90);
  w->Move(40, 60);
  w->SaveLayout();
  EXPECT_EQ(record.x, 40);
  EXPECT_EQ(record.y, 60);
  EXPECT_EQ(record.width, w->GetWidth());
}

}  // namespace
