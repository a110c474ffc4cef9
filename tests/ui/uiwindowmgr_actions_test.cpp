// The window action table and the windows the data scripts place.
#include <gtest/gtest.h>

#include <string>

#include "context/clientcontext.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uiwindowmgr.h"

namespace {

using kestest::FakeWindow;

class ActionTable : public kestest::UiHarness {
 protected:
  void TearDown() override {
    ShellState.ReplayPlaybackActive = false;
    UiHarness::TearDown();
  }
};

TEST_F(ActionTable, OperatingIsAllowedInPlayOnlyForListedWindowsInPlayback) {
  EXPECT_EQ(Manager().IsActionAllowed(kActionOperateInPlayback, 22), 1);
  EXPECT_EQ(Manager().IsActionAllowed(kActionOperateInPlayback, 400), 1);
  ShellState.ReplayPlaybackActive = true;
  EXPECT_EQ(Manager().IsActionAllowed(kActionOperateInPlayback, 22), 0);
  EXPECT_EQ(Manager().IsActionAllowed(kActionOperateInPlayback, 400), 0);
  EXPECT_EQ(Manager().IsActionAllowed(kActionOperateInPlayback, 21), 1);
}

TEST_F(ActionTable, KindsAndIdsOutsideTheTableAreRefused) {
  EXPECT_EQ(Manager().IsActionAllowed(8, 1), 0);
  EXPECT_EQ(Manager().IsActionAllowed(0, 8), 0);
  EXPECT_EQ(Manager().IsActionAllowed(-1, 8), 0);
  EXPECT_EQ(Manager().IsActionAllowed(kActionRecordEditTexts, -1), 0);
  EXPECT_EQ(Manager().IsActionAllowed(kActionRecordEditTexts, 341), 0);
}

TEST_F(ActionTable, TheRecordingKindsHoldTheirListedWindows) {
  EXPECT_EQ(Manager().IsActionAllowed(kActionRecordItemEvents, 8), 1);
  EXPECT_EQ(Manager().IsActionAllowed(kActionRecordItemEvents, 9), 0);
  EXPECT_EQ(Manager().IsActionAllowed(kActionRecordEditTexts, 203), 1);
  EXPECT_EQ(Manager().IsActionAllowed(kActionRecordState, 322), 1);
  EXPECT_EQ(Manager().IsActionAllowed(kActionRecordState, 340), 0);
}

class LuaWindows : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                          "function GetWindowInfo(id) if id == 159 then return 200, 34, 512, 384 end "
                                          "error('no window') end"));
    makers.Set(kWindowIdQuikSlot, [this] { return new FakeWindow("quickslot", &log); });
  }
  kestest::ScopedWindowMakers makers;
};

TEST_F(LuaWindows, ThePositionIsScaledFrom1024By768) {
  UIWindow* w = Manager().CreateWindowById(kWindowIdQuikSlot);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetX(), 400);  // on 800 x 600
  EXPECT_EQ(w->GetY(), 300);
  EXPECT_EQ(w->GetWidth(), 200);
  EXPECT_EQ(w->GetHeight(), 34);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdQuikSlot), w);
}

TEST_F(LuaWindows, AFailingDescriptionOpensNothing) {
  makers.Set(182, [this] { return new FakeWindow("buttons", &log); });
  EXPECT_EQ(Manager().CreateWindowById(182), nullptr);
  EXPECT_TRUE(Manager().Windows().empty());
}

TEST_F(LuaWindows, AWindowReopensWhereItWasClosed) {
  UIWindow* w = Manager().CreateWindowById(kWindowIdQuikSlot);
  ASSERT_NE(w, nullptr);
  w->Move(10, 20);
  Manager().CloseWindowById(kWindowIdQuikSlot);
  UIWindow* again = Manager().CreateWindowById(kWindowIdQuikSlot);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetX(), 10);
  EXPECT_EQ(again->GetY(), 20);
}

TEST_F(LuaWindows, ARememberedPlacePartlyOffTheScreenGivesTheScriptsPlace) {
  UIWindow* w = Manager().CreateWindowById(kWindowIdQuikSlot);
  ASSERT_NE(w, nullptr);
  w->Move(kScreenWidth - 150, 20);  // 200 wide
  Manager().CloseWindowById(kWindowIdQuikSlot);
  UIWindow* again = Manager().CreateWindowById(kWindowIdQuikSlot);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetX(), 400);
  EXPECT_EQ(again->GetY(), 300);
}

}  // namespace
