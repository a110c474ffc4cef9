// The window action table and the windows the data scripts place.
#include <gtest/gtest.h>

#include <ostream>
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

// Sizes and places from the scripts are kept on the screen: a negative size is none, a larger one
// the screen's, and a place whose scaling would overflow, or that lies off the screen, is moved to
// its nearest edge.
struct LuaPlaceCase {
  const char* name;
  const char* results;  // width, height, x, y as the script returns them
  int width, height, x, y;
};

void PrintTo(const LuaPlaceCase& c, std::ostream* out) { *out << c.name; }

class LuaWindowPlaces : public kestest::UiHarness, public testing::WithParamInterface<LuaPlaceCase> {};

TEST_P(LuaWindowPlaces, StayOnTheScreen) {
  const LuaPlaceCase& c = GetParam();
  const std::string script = std::string("function GetWindowInfo(id) return ") + c.results + " end";
  ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), script.c_str()));
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdQuikSlot, [this] { return new FakeWindow("quickslot", &log); });
  UIWindow* w = Manager().CreateWindowById(kWindowIdQuikSlot);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetWidth(), c.width);
  EXPECT_EQ(w->GetHeight(), c.height);
  EXPECT_EQ(w->GetX(), c.x);
  EXPECT_EQ(w->GetY(), c.y);
}

// A script that answers for every id describes the windows it has no size for with none.
class LuaWindowSizes : public kestest::UiHarness {};

TEST_F(LuaWindowSizes, AScriptThatGivesAWindowNoSizeAtAllMakesNone) {
  struct Case {
    const char* results;
    bool made;
  };
  const Case cases[] = {{"0, 0, 10, 10", false}, {"-1, -5, 10, 10", false}, {"0, 5, 10, 10", true}};
  for (const Case& c : cases) {
    const std::string script = std::string("function GetWindowInfo(id) return ") + c.results + " end";
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), script.c_str()));
    kestest::ScopedWindowMakers makers;
    makers.Set(kWindowIdQuikSlot, [this] { return new FakeWindow("quickslot", &log); });
    EXPECT_EQ(Manager().CreateWindowById(kWindowIdQuikSlot) != nullptr, c.made) << c.results;
    Manager().CloseWindowById(kWindowIdQuikSlot);
  }
}

INSTANTIATE_TEST_SUITE_P(Hostile, LuaWindowPlaces,
                         testing::Values(LuaPlaceCase{"NegativeHeight", "200, -50, 512, 384", 200, 0, 400, 300},
                                         LuaPlaceCase{"NegativeWidth", "-10, 20, 512, 384", 0, 20, 400, 300},
                                         LuaPlaceCase{"WiderThanTheScreen", "5000, 34, 512, 384", 800, 34, 0, 300},
                                         LuaPlaceCase{"ScalingWouldOverflow", "200, 34, 2000000000, 2000000000", 200,
                                                      34, 600, 566},
                                         LuaPlaceCase{"FarLeftAndAbove", "200, 34, -2000000000, -5", 200, 34, 0, 0},
                                         LuaPlaceCase{"PartlyOffTheRight", "200, 34, 1000, 384", 200, 34, 600, 300}),
                         [](const testing::TestParamInfo<LuaPlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
