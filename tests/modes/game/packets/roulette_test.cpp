// The roulette packets: the marker by slot, stage and display size, the prize table requested
// before the window opens, a table of any length, spins and their refusals, claims and points.
#include "windows/shop/roullettemgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "context/screenstate.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/shop/roullettewnd.h"

namespace {

using kestest::PutLE;

std::vector<uint8_t> RouletteOpen(uint8_t result, uint8_t stage, uint8_t slot, uint32_t prize) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketRouletteOpen, 2);
  PutLE(p, result, 1);
  PutLE(p, 77, 4);
  PutLE(p, stage, 1);
  PutLE(p, slot, 1);
  PutLE(p, prize, 4);
  for (uint32_t points : {10u, 20u, 30u}) PutLE(p, points, 4);
  return p;
}

std::vector<uint8_t> PrizeTable(size_t length) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketRoulettePrizeTable, 2);
  PutLE(p, length, 2);
  PutLE(p, 0, 4);
  for (uint16_t i = 0; p.size() + 12 <= length; ++i) {
    PutLE(p, i / 7, 2);  // stage
    PutLE(p, i % 7, 2);  // slot
    PutLE(p, 500 + i, 4);
    PutLE(p, 1 + i, 2);
    PutLE(p, 0, 2);
  }
  p.resize(length);
  return p;
}

std::vector<uint8_t> Spin(uint8_t result, uint16_t stage, uint16_t slot, uint32_t prize) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketRouletteSpin, 2);
  PutLE(p, result, 1);
  PutLE(p, stage, 2);
  PutLE(p, slot, 2);
  PutLE(p, prize, 4);
  for (uint32_t points : {1u, 2u, 3u}) PutLE(p, points, 4);
  return p;
}

class RoulettePackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCRoulletteMgr()) madeRoulette = CRoulletteMgr::CreateInstance();
    Roulette().Reset();
    savedWidth = ScreenState.g_screenWidth;
    savedHeight = ScreenState.g_screenHeight;
    ScreenState.g_screenWidth = 1024;
    ScreenState.g_screenHeight = 768;
    for (const auto& [id, text] : kRouletteTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kRouletteTexts) SetMsgStringForTest(id, nullptr);
    ScreenState.g_screenWidth = savedWidth;
    ScreenState.g_screenHeight = savedHeight;
    Roulette().Reset();
    if (madeRoulette) CRoulletteMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  static CRoulletteMgr& Roulette() { return *InstanceCRoulletteMgr(); }
  static UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  static constexpr std::pair<int, const char*> kRouletteTexts[] = {
      {2632, "cannot open"}, {2634, "no points"}, {2635, "spin busy"}, {2693, "bag full"},
      {2700, "too heavy"},   {2636, "claim one"}, {2637, "claim two"}, {2638, "claim three"}};
  bool madeRoulette = false;
  int32_t savedWidth = 0, savedHeight = 0;
};

TEST_F(RoulettePackets, TheHeldResultStandsBySlotAndStageOnTheDisplay) {
  Feed(PrizeTable(200));
  Feed(RouletteOpen(0, 1, 2, 503));
  // Slot 2 of stage 1: cell 3, x 173 + 108 and y 341 - 40, on the 192, 144 origin.
  EXPECT_FLOAT_EQ(Roulette().m_shown[0].x, 281 + 192 - 18);
  EXPECT_FLOAT_EQ(Roulette().m_shown[5].y, 301 + 144 - 1);
  EXPECT_EQ(Roulette().m_spinning, 0);
  EXPECT_EQ(Roulette().m_openValue, 77u);
  EXPECT_EQ(Roulette().m_counters[2], 30);
  EXPECT_EQ(Roulette().m_selectedItem.GetItemNumber(), 503);
  EXPECT_EQ(Roulette().m_resultHeld, 1);
  EXPECT_EQ(Roulette().m_resultItem.GetItemNumber(), 509) << "stage 1, slot 2: the table's tenth prize";
  ScreenState.g_screenWidth = 800;
  ScreenState.g_screenHeight = 600;
  Feed(RouletteOpen(0, 1, 2, 503));
  EXPECT_FLOAT_EQ(Roulette().m_shown[0].x, 281 + 80 - 18);
  EXPECT_FLOAT_EQ(Roulette().m_shown[5].y, 301 + 60 + 6 - 1) << "6 pixels lower at 800 x 600";
}

TEST_F(RoulettePackets, NoPrizeSlotPlacesNoHighlight) {
  Feed(PrizeTable(200));
  Feed(RouletteOpen(0, 1, 0xFF, 0));
  EXPECT_FLOAT_EQ(Roulette().m_shown[0].x, 0.0f);
  EXPECT_EQ(Roulette().m_resultSlot, 0xFFu);
  EXPECT_EQ(Roulette().m_resultHeld, 0);
  EXPECT_EQ(Roulette().m_finalResult, 0);
}

TEST_F(RoulettePackets, WithoutATableTheTableIsAskedForFirst) {
  std::vector<uint8_t> request;
  PutLE(request, kPacketRoulettePrizeListRequest, 2);
  kestest::ExpectSentBeforeMarker(
      {request}, {0xC0, 0x01}, [&] { Feed(RouletteOpen(0, 0, 1, 0)); },
      [] { InstanceCKesConnection()->SendIdOnly(0x01C0); });
  EXPECT_EQ(Windows().FindWindowById(kWindowIdRoullette), nullptr);
  Feed(PrizeTable(512));
  EXPECT_EQ(Roulette().Prizes().size(), 42u);
  EXPECT_NE(Windows().FindWindowById(kWindowIdRoullette), nullptr) << "the table opens the window";
  EXPECT_EQ(Roulette().m_resultHeld, 1) << "the remembered result is set again";
  Windows().CloseWindowById(kWindowIdRoullette);
}

TEST_F(RoulettePackets, ATableTakesTheWholeEntriesThatArrived) {
  for (const std::pair<size_t, size_t>& c : {std::pair<size_t, size_t>{200, 16}, {8, 0}, {19, 0}, {20, 1}}) {
    // The table only grows: a fresh manager for each case.
    CRoulletteMgr::DestroyInstance();
    ASSERT_TRUE(CRoulletteMgr::CreateInstance());
    Feed(PrizeTable(c.first));
    EXPECT_EQ(Roulette().Prizes().size(), c.second) << c.first;
  }
  Windows().CloseWindowById(kWindowIdRoullette);
}

TEST_F(RoulettePackets, SpinsStartTheWheelAndRefusalsSayWhy) {
  Feed(PrizeTable(512));
  auto* wheel = dynamic_cast<UIRoulletteWnd*>(Windows().FindWindowById(kWindowIdRoullette));
  ASSERT_NE(wheel, nullptr);
  for (uint8_t result : {0, 3}) {
    wheel->m_canSpin = 1;
    Feed(Spin(result, 2, 4, 510));
    EXPECT_EQ(Roulette().m_spinning, 1);
    EXPECT_EQ(Roulette().m_stepInterval, CRoulletteMgr::kFirstStepInterval);
    EXPECT_FLOAT_EQ(Roulette().m_shown[0].x, 461 + 192 - 18);
    EXPECT_FLOAT_EQ(Roulette().m_shown[5].y, 341 - 80 + 144 - 1);
    EXPECT_EQ(Roulette().m_finalResult, result == 3 ? 1 : 0) << +result;
    EXPECT_EQ(Roulette().m_resultItem.GetItemNumber(), 518);
    EXPECT_EQ(wheel->m_canSpin, 0);
  }
  const std::pair<uint8_t, const char*> refusals[] = {
      {1, "no points"}, {2, "spin busy"}, {4, "bag full"}, {5, "too heavy"}};
  for (const auto& [result, line] : refusals) {
    wheel->m_canSpin = 0;
    Feed(Spin(result, 0, 0, 0));
    ASSERT_FALSE(Windows().ChatLines().empty());
    EXPECT_EQ(Windows().ChatLines().back(), line);
    EXPECT_EQ(Windows().ChatLineColors().back(), 0x64FFFFu);
    EXPECT_EQ(wheel->m_canSpin, 1);
  }
  const size_t lines = Windows().ChatLines().size();
  Feed(Spin(6, 0, 0, 0));
  EXPECT_EQ(Windows().ChatLines().size(), lines);
  Windows().CloseWindowById(kWindowIdRoullette);
}

TEST_F(RoulettePackets, PointsClaimsAndClosing) {
  Feed(PrizeTable(200));
  std::vector<uint8_t> points;
  PutLE(points, kPacketRoulettePoints, 2);
  PutLE(points, 1, 1);
  PutLE(points, 999, 4);
  Feed(points);
  EXPECT_EQ(Roulette().m_counters[1], 999);
  points[2] = 3;
  Feed(points);
  EXPECT_EQ(Roulette().m_counters[1], 999);
  for (uint8_t result : {1, 2, 3}) {
    std::vector<uint8_t> claim;
    PutLE(claim, kPacketRoulettePrizeClaim, 2);
    PutLE(claim, result, 1);
    PutLE(claim, 503, 4);
    Feed(claim);
    EXPECT_EQ(Windows().ChatLineColors().back(), 0x6464FFu);
  }
  EXPECT_EQ(Windows().ChatLines().back(), "claim three");
  EXPECT_TRUE(Roulette().HasPrizeTable());
  std::vector<uint8_t> claimed;
  PutLE(claimed, kPacketRoulettePrizeClaim, 2);
  PutLE(claimed, 0, 1);
  PutLE(claimed, 503, 4);
  Feed(claimed);
  EXPECT_TRUE(Roulette().HasPrizeTable()) << "the table outlives a claimed prize";
  EXPECT_EQ(Roulette().m_resultHeld, 0);
  EXPECT_EQ(Roulette().m_stage, 0);
  std::vector<uint8_t> close;
  PutLE(close, kPacketRouletteClose, 2);
  PutLE(close, 0, 1);
  Feed(close);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdRoullette), nullptr);
}

}  // namespace
