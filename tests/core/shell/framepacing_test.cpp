// The frame timer on a fake clock: the ticks that fell due with the remainder carried, across the
// wrap of the millisecond clock, with frame skip off, after a stall and after a modal box.
#include "core/shell/framepacing.h"

#include <gtest/gtest.h>

#include "app/wiring.h"
#include "core/shell/moderunner.h"
#include "platform/clock.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "world/worldstate.h"

namespace {

class FrameTimer : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    SetFrameRate(60);
  }
  // The pacing is the process's: a test that ends without a period (or on its fake clock's time)
  // would leave every later loop of the program sleeping its longest wait a frame. Set again once
  // the harness has put the real clock back.
  void TearDown() override {
    UiHarness::TearDown();
    SetFrameRate(60);
  }
  // Moves the clock and asks for the ticks of a frame.
  int32_t After(uint32_t ms) {
    clock.Advance(ms);
    return GetDueLogicTicks(WorldState.g_frameSkipEnabled != 0);
  }
};

TEST_F(FrameTimer, ASecondRunsSixtyTwoTicksAndCarriesTheRemainder) {
  ResetFrameClock();
  EXPECT_EQ(After(1000), 62);
  EXPECT_EQ(After(8), 1) << "the 8 ms left over and 8 more make one period";
  EXPECT_EQ(After(15), 0);
  EXPECT_EQ(After(1), 1);
}

TEST_F(FrameTimer, TheUnsignedDifferenceCountsAcrossTheClocksWrap) {
  clock.Set(0xFFFFFFFFu - 15);
  EXPECT_EQ(ResetFrameClock(), 0xFFFFFFFFu - 15);
  EXPECT_EQ(After(32), 2);
}

TEST_F(FrameTimer, FrameSkipOffRunsOneTickButTheBaseStillAdvances) {
  WorldState.g_frameSkipEnabled = 0;
  ResetFrameClock();
  EXPECT_EQ(After(1000), 1);
  EXPECT_EQ(After(0), 1) << "one tick a frame, due or not";
  WorldState.g_frameSkipEnabled = 1;
  EXPECT_EQ(After(8), 1) << "the base moved by 992 ms: 16 ms are due, not 1,008";
}

TEST_F(FrameTimer, AStallRunsAtMostTenSecondsOfTicksAndDropsTheRest) {
  ResetFrameClock();
  EXPECT_EQ(After(60000), kMaxLogicTicksPerFrame);
  EXPECT_EQ(After(0), 0) << "the minute is not caught up on later frames";
}

// The game loop waits for its next tick: to the end of the period under way, or less when a message
// comes, which the next frame takes at once; without a period it yields a millisecond.
TEST_F(FrameTimer, TheGameLoopWaitsForTheNextTickOrAMessage) {
  const uint32_t start = ResetFrameClock();
  EXPECT_EQ(After(5), 0);
  WaitForNextLogicTick();
  EXPECT_EQ(timeGetTime() - start, 16u);
  EXPECT_EQ(GetDueLogicTicks(true), 1);
  WaitForNextLogicTick();
  EXPECT_EQ(timeGetTime() - start, 32u);
  window.whenWaiting = [this](kestest::FakeWindowService&, uint32_t timeoutMs) {
    EXPECT_EQ(timeoutMs, 15u);
    clock.Advance(3);
    return true;
  };
  EXPECT_EQ(After(1), 1);
  WaitForNextLogicTick();
  EXPECT_EQ(timeGetTime() - start, 36u) << "the message came 3 ms into the wait";
  EXPECT_EQ(GetDueLogicTicks(true), 0);
  window.whenWaiting = nullptr;
  SetFrameRate(0);
  const uint32_t before = timeGetTime();
  WaitForNextLogicTick();
  EXPECT_EQ(timeGetTime() - before, 1u);
}

TEST_F(FrameTimer, TheRenderGateOpensOnEveryFrame) {
  ResetFrameClock();
  EXPECT_EQ(IsFrameRenderDue(), 1);
  After(0);
  EXPECT_EQ(IsFrameRenderDue(), 1);
}

// A box that stays open for a minute while its frames ask for no ticks (as a modal loop of a mode
// other than the game does): the first frame after it runs at most one tick.
TEST_F(FrameTimer, AModalBoxLeavesNoBurstOfTicks) {
  InstallGetUIHooks();
  ResetFrameClock();
  kestest::RunInMode(
      kModeLogin, [&] { Manager().MessageBox("wait", 0, 0, 0, 0, "caption", 280, 120, 0); },
      [&](int) {
        clock.Advance(60000);
        Manager().m_modalResult = kBtnOk;
      });
  EXPECT_LE(After(0), 1);
}

}  // namespace
