// The roulette manager: a fresh instance, the prize table and its look-ups, the highlight square,
// the laps of a spin on a fake clock down to the won slot, spins off the board, and the reset.
#include "windows/shop/roullettemgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "context/screenstate.h"
#include "platform/clock.h"

namespace {

class RoulletteMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hadInstance = InstanceCRoulletteMgr() != nullptr;
    if (hadInstance) CRoulletteMgr::DestroyInstance();
    ASSERT_TRUE(CRoulletteMgr::CreateInstance());
    plat::SetClock(&clock);
    savedWidth = ScreenState.g_screenWidth;
    savedHeight = ScreenState.g_screenHeight;
    ScreenState.g_screenWidth = 1024;
    ScreenState.g_screenHeight = 768;
  }
  void TearDown() override {
    ScreenState.g_screenWidth = savedWidth;
    ScreenState.g_screenHeight = savedHeight;
    plat::SetClock(nullptr);
    CRoulletteMgr::DestroyInstance();
    if (hadInstance) CRoulletteMgr::CreateInstance();
  }
  static CRoulletteMgr& Roulette() { return *InstanceCRoulletteMgr(); }
  // A prize list as the server sends it: stage by stage, slot by slot, item 1000 + cell index.
  static void AddBoard(CRoulletteMgr& roulette, int32_t numberBase) {
    int32_t index = 0;
    for (int16_t stage = 0; stage < CRoulletteMgr::kStageCount; ++stage) {
      for (int16_t slot = 0; slot <= CRoulletteMgr::kLastCell - stage; ++slot, ++index) {
        roulette.AddPrize(stage, slot, numberBase + index, static_cast<uint16_t>(1 + index));
      }
    }
  }
  static bool AllZero(const gfx::ScreenVertex (&vertices)[CRoulletteMgr::kVertexCount]) {
    gfx::ScreenVertex zero[CRoulletteMgr::kVertexCount];
    std::memset(zero, 0, sizeof zero);
    return std::memcmp(vertices, zero, sizeof zero) == 0;
  }
  // The square's left edge and top on the screen.
  static float Left() { return Roulette().m_shown[0].x; }
  // Runs frames 1 ms apart until the spin ends; counts the steps and notes every interval used.
  int RunSpin(std::vector<uint32_t>& intervals, int frameLimit = 100000) {
    int frames = 0;
    while (Roulette().m_spinning && frames < frameLimit) {
      if (intervals.empty() || intervals.back() != Roulette().m_stepInterval) {
        intervals.push_back(Roulette().m_stepInterval);
      }
      Roulette().StepAndDraw();
      clock.Advance(1);
      ++frames;
    }
    return frames;
  }

  plat::FakeClock clock{5000};
  bool hadInstance = false;
  int32_t savedWidth = 0, savedHeight = 0;
};

TEST_F(RoulletteMgrTest, AFreshInstanceIsEmptyAndZeroed) {
  const CRoulletteMgr& r = Roulette();
  EXPECT_EQ(r.m_created, 1);
  EXPECT_TRUE(AllZero(r.m_shown));
  EXPECT_TRUE(AllZero(r.m_start));
  EXPECT_TRUE(AllZero(r.m_stop));
  EXPECT_TRUE(r.Prizes().empty());
  EXPECT_EQ(r.m_resultItem.m_count, 0);
  EXPECT_EQ(r.m_selectedItem.m_count, 0);
  EXPECT_EQ(r.m_openValue + r.m_lastStepTime + r.m_stepInterval + r.m_resultSlot, 0u);
  EXPECT_EQ(r.m_stepCount | r.m_lapCount | r.m_stage | r.m_selectedItemNumber, 0);
  EXPECT_EQ(r.m_counters[0] | r.m_counters[1] | r.m_counters[2], 0);
  EXPECT_EQ(r.m_spinning | r.m_resultHeld | r.m_finalResult, 0);
  EXPECT_FALSE(CRoulletteMgr::CreateInstance()) << "a second instance is refused";
}

TEST_F(RoulletteMgrTest, TwoListsKeepEveryEntryInKeyOrder) {
  AddBoard(Roulette(), 1000);
  AddBoard(Roulette(), 2000);
  ASSERT_EQ(Roulette().Prizes().size(), 84u);
  CRoulletteMgr::PrizeKey last{-1, -1};
  int sameKeyRun = 0;
  for (const auto& [key, prize] : Roulette().Prizes()) {
    EXPECT_LE(last, key);
    sameKeyRun = key == last ? sameKeyRun + 1 : 0;
    EXPECT_EQ(prize.item.GetItemNumber(), prize.itemNumber);
    EXPECT_EQ(prize.item.m_isIdentified, 1);
    // Of two equal keys the first list's entry comes first.
    EXPECT_EQ(prize.itemNumber / 1000, sameKeyRun == 0 ? 1 : 2);
    last = key;
  }
  // Stage 1 slot 2 is the 12th cell: 9 of stage 0, then slots 0, 1, 2.
  Roulette().m_stage = 1;
  Roulette().SetResult(2, true, false);
  EXPECT_EQ(Roulette().m_resultItem.GetItemNumber(), 2011) << "the last entry of the key wins";
  Roulette().SelectPrize(1011);
  EXPECT_EQ(Roulette().m_selectedItem.GetItemNumber(), 1011);
  EXPECT_EQ(Roulette().m_selectedItem.m_count, 12);
}

TEST_F(RoulletteMgrTest, SelectionAndResultKeepTheirRecordWithoutAMatch) {
  AddBoard(Roulette(), 1000);
  Roulette().SelectPrize(1005);
  Roulette().SelectPrize(777);
  EXPECT_EQ(Roulette().m_selectedItemNumber, 777);
  EXPECT_EQ(Roulette().m_selectedItem.GetItemNumber(), 1005);
  Roulette().SelectPrize(-1);
  EXPECT_EQ(Roulette().m_selectedItemNumber, 777) << "-1 clears only the record";
  EXPECT_EQ(Roulette().m_selectedItem.m_count, 0);
  Roulette().SetResult(3, true, true);
  Roulette().SetResult(40, false, false);
  EXPECT_EQ(Roulette().m_resultSlot, 40u);
  EXPECT_EQ(Roulette().m_resultItem.GetItemNumber(), 1003);
}

TEST_F(RoulletteMgrTest, TheSpinLaysAWhiteSquareOnTheStagesLastSlot) {
  struct Case {
    int32_t width, height, stage;
    float top;
  };
  // 1024 x 768: offsets 192, 144; 800 x 600: 80, 60 and 3 + 3 lower.
  const Case cases[] = {{1024, 768, 0, 341 + 144 - 1}, {1024, 768, 2, 261 + 144 - 1}, {800, 600, 0, 341 + 60 + 6 - 1}};
  for (const Case& c : cases) {
    ScreenState.g_screenWidth = c.width;
    ScreenState.g_screenHeight = c.height;
    Roulette().m_stage = c.stage;
    Roulette().StartSpin(CRoulletteMgr::kSpinStartX, 341 - 40 * c.stage, CRoulletteMgr::ScreenOffsetX(),
                         CRoulletteMgr::ScreenOffsetY());
    const float left = static_cast<float>(461 + CRoulletteMgr::ScreenOffsetX() - 18);
    const float expected[6][2] = {{left, c.top + 36}, {left + 36, c.top + 36}, {left + 36, c.top},
                                  {left, c.top + 36}, {left + 36, c.top},      {left, c.top}};
    for (int i = 0; i < CRoulletteMgr::kVertexCount; ++i) {
      const gfx::ScreenVertex& v = Roulette().m_shown[i];
      EXPECT_FLOAT_EQ(v.x, expected[i][0]) << c.width << " vertex " << i;
      EXPECT_FLOAT_EQ(v.y, expected[i][1]) << c.width << " vertex " << i;
      EXPECT_FLOAT_EQ(v.z, 1e-6f);
      EXPECT_FLOAT_EQ(v.rhw, 0.999999f);
      EXPECT_EQ(v.diffuse, 0x44FFFFFFu);
      EXPECT_EQ(v.specular, 0u);
      EXPECT_FLOAT_EQ(Roulette().m_stop[i].x, v.x - static_cast<float>((8 - c.stage) * 36));
    }
    EXPECT_EQ(Roulette().m_stepInterval, 35u);
    EXPECT_EQ(Roulette().m_lastStepTime, clock.Milliseconds());
    EXPECT_EQ(Roulette().m_spinning, 1);
    Roulette().Reset();
  }
}

TEST_F(RoulletteMgrTest, ASpinRunsSevenSlowingLapsAndStopsOnTheWonSlot) {
  struct Case {
    int32_t stage;
    uint16_t slot;
  };
  const Case cases[] = {{0, 0}, {0, 8}, {2, 3}, {6, 0}, {6, 2}};
  for (const Case& c : cases) {
    Roulette().Reset();
    Roulette().m_stage = c.stage;
    Roulette().SetResult(c.slot, false, false);
    Roulette().StartSpin(CRoulletteMgr::kSpinStartX, 341 - 40 * c.stage, 0, 0);
    const float firstLeft = Left();
    std::vector<uint32_t> intervals;
    RunSpin(intervals);
    ASSERT_EQ(Roulette().m_spinning, 0) << "stage " << c.stage;
    EXPECT_EQ(Roulette().m_lapCount, 7);
    EXPECT_EQ(Roulette().m_stepCount, 8 - (c.stage + c.slot));
    EXPECT_EQ(Roulette().m_resultHeld, 1);
    const std::vector<uint32_t> expected = {35, 46, 61, 81, 108, 144, 192, 257};
    EXPECT_EQ(intervals, expected);
    // Laid on the result cell: x = (stage + slot) * 36 + 173, in the first square's row.
    EXPECT_FLOAT_EQ(Left(), static_cast<float>((c.stage + c.slot) * 36 + 173 - 18 + CRoulletteMgr::ScreenOffsetX()));
    EXPECT_FLOAT_EQ(firstLeft - static_cast<float>((8 - c.stage - c.slot) * 36),
                    Left() - CRoulletteMgr::ScreenOffsetX());
  }
}

TEST_F(RoulletteMgrTest, AStepWaitsForItsIntervalAcrossTheClockWrap) {
  clock.Set(0xFFFFFFF0u);
  Roulette().StartSpin(CRoulletteMgr::kSpinStartX, 341, 0, 0);
  const float start = Left();
  clock.Advance(34);  // wraps past 0
  Roulette().StepAndDraw();
  EXPECT_FLOAT_EQ(Left(), start);
  clock.Advance(1);
  Roulette().StepAndDraw();
  EXPECT_FLOAT_EQ(Left(), start - 36);
  EXPECT_EQ(Roulette().m_stepCount, 1);
}

TEST_F(RoulletteMgrTest, ASpinOffTheBoardHoldsItsResultAtOnce) {
  struct Case {
    int32_t stage;
    uint16_t slot;
  };
  const Case cases[] = {{9, 0}, {-1, 0}, {7, 0}, {3, 6}, {0, 9}};
  for (const Case& c : cases) {
    Roulette().Reset();
    Roulette().m_resultHeld = 0;
    Roulette().m_stage = c.stage;
    Roulette().SetResult(c.slot, false, false);
    Roulette().StartSpin(CRoulletteMgr::kSpinStartX, 341, 0, 0);
    EXPECT_EQ(Roulette().m_spinning, 0) << c.stage << "/" << c.slot;
    EXPECT_EQ(Roulette().m_resultHeld, 1);
    EXPECT_TRUE(AllZero(Roulette().m_shown));
  }
}

TEST_F(RoulletteMgrTest, ResetEndsTheSpinAndKeepsTheResult) {
  AddBoard(Roulette(), 1000);
  Roulette().m_stage = 1;
  Roulette().m_counters[1] = 12;
  Roulette().m_openValue = 9;
  Roulette().SetResult(4, false, true);
  Roulette().SelectPrize(1003);
  Roulette().StartSpin(CRoulletteMgr::kSpinStartX, 301, 0, 0);
  std::vector<uint32_t> intervals;
  RunSpin(intervals);
  Roulette().Reset();
  EXPECT_TRUE(AllZero(Roulette().m_shown));
  EXPECT_TRUE(AllZero(Roulette().m_start));
  EXPECT_TRUE(AllZero(Roulette().m_stop));
  EXPECT_EQ(Roulette().m_stepCount | Roulette().m_lapCount | Roulette().m_stage, 0);
  EXPECT_EQ(Roulette().m_lastStepTime + Roulette().m_stepInterval, 0u);
  EXPECT_EQ(Roulette().m_resultHeld, 1);
  EXPECT_EQ(Roulette().m_finalResult, 1);
  EXPECT_EQ(Roulette().m_resultSlot, 4u);
  EXPECT_EQ(Roulette().m_resultItem.GetItemNumber(), 1013);
  EXPECT_EQ(Roulette().m_selectedItem.GetItemNumber(), 1003);
  EXPECT_EQ(Roulette().m_counters[1], 12);
  EXPECT_EQ(Roulette().m_openValue, 9u);
  EXPECT_EQ(Roulette().Prizes().size(), 42u);
  CRoulletteMgr::DestroyInstance();
  EXPECT_EQ(InstanceCRoulletteMgr(), nullptr);
  ASSERT_TRUE(CRoulletteMgr::CreateInstance());
  EXPECT_TRUE(Roulette().Prizes().empty());
  EXPECT_EQ(Roulette().m_resultHeld, 0);
}

}  // namespace
