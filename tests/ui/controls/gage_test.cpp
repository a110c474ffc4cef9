// Gauges and bar graphs: colours, defaults, bindings and the percentage rules their drawing reads.
#include "ui/controls/gage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "3dlib/dc.h"

#include "support/ui_harness.h"
#include "ui/controls/bargraph.h"

namespace {

TEST(Gage, DefaultColoursAndTheMonstersOwn) {
  UIPcGage pc;
  EXPECT_EQ(pc.m_frameColor, 0x9B1914u);
  EXPECT_EQ(pc.m_emptyColor, 0x444444u);
  EXPECT_EQ(pc.m_bar1Color, 0x25EA16u);
  EXPECT_EQ(pc.m_bar2Color, 0xDB651Du);
  EXPECT_EQ(pc.m_bar1LowColor, 0x1616EAu);
  EXPECT_EQ(pc.m_bar3Color, 0xE1E4FFu);
  EXPECT_EQ(pc.m_bar3LowColor, 0x1616EAu);
  EXPECT_EQ(pc.m_twoBars + pc.m_bar1Current + pc.m_bar1Max + pc.m_bar2Current + pc.m_bar2Max, 0);
  UIMonsterGage monster;
  EXPECT_EQ(monster.m_frameColor, 0x9C1810u);
  EXPECT_EQ(monster.m_emptyColor, 0x424142u);
  EXPECT_EQ(monster.m_bar1Color, 0xE700FFu);
  EXPECT_EQ(monster.m_bar1LowColor, 0x00FFFFu);
  EXPECT_EQ(monster.m_bar2Color, 0xDB651Du);
  EXPECT_EQ(monster.m_lowPercent, 25);
  EXPECT_EQ(monster.m_twoBars, 1);
  UIRechargeGage recharge;
  EXPECT_EQ(recharge.m_max, 100);
  EXPECT_FALSE(recharge.IsPickable());
  UIBarGraph2 graph;
  EXPECT_EQ(graph.m_backRed + graph.m_backGreen + graph.m_backBlue, 3 * 142);
  EXPECT_EQ(graph.m_barBlue, 143);
}

struct PcCase {
  int32_t current, maximum;
  bool drawn;
  int32_t width;  // of a 100-pixel gauge
  bool low;
};

class PcGageBars : public ::testing::TestWithParam<PcCase> {};

TEST_P(PcGageBars, WidthAndColourFollowThePercentage) {
  UIPcGage gage;
  gage.Create(100, 10);
  gage.m_bar1Current = GetParam().current;
  gage.m_bar1Max = GetParam().maximum;
  const GageBar bar = gage.Bar1();
  EXPECT_EQ(bar.drawn, GetParam().drawn);
  if (!bar.drawn) return;
  EXPECT_EQ(bar.width, GetParam().width);
  EXPECT_EQ(bar.color, GetParam().low ? gage.m_bar1LowColor : gage.m_bar1Color);
}

INSTANTIATE_TEST_SUITE_P(Percentages, PcGageBars,
                         ::testing::Values(PcCase{24, 100, true, 22, true}, PcCase{25, 100, true, 23, false},
                                           PcCase{5, 0, false, 0, false}, PcCase{0, 100, false, 0, false},
                                           PcCase{1, 200, false, 0, false}, PcCase{100, 100, true, 98, false},
                                           // A server's value past its maximum draws a full bar, never a
                                           // wrapped product of the width.
                                           PcCase{1000000000, 100, true, 98, false},
                                           PcCase{2147483647, 1, true, 98, false},
                                           PcCase{-1000000000, 100, false, 0, false}));

TEST(Gage, APcGageKeepsItsValueWithinZeroAndItsMaximum) {
  struct Case {
    int32_t current, maximum, kept;
  };
  for (const Case& c : {Case{40, 80, 40}, Case{1000000000, 100, 100}, Case{-7, 100, 0}, Case{5, -3, 0}}) {
    UIPcGage gage;
    gage.Create(60, 10);
    gage.SetValues(c.current, c.maximum);
    gage.SetSecondValues(c.current, c.maximum);
    EXPECT_EQ(gage.m_bar1Current, c.kept) << c.current << " of " << c.maximum;
    EXPECT_EQ(gage.m_bar2Current, c.kept) << c.current << " of " << c.maximum;
    EXPECT_EQ(gage.m_bar1Max, c.maximum);
  }
}

TEST(Gage, MonsterPercentIsReal) {
  UIMonsterGage gage;
  gage.Create(102, 5);
  gage.m_bar1Max = 200;
  gage.m_bar1Current = 1;  // 0.5 %: drawn, though the integer percentage would be 0
  GageBar bar = gage.Bar1();
  EXPECT_TRUE(bar.drawn);
  EXPECT_EQ(bar.width, 0);
  EXPECT_EQ(bar.color, gage.m_bar1LowColor);
  gage.m_lowPercent = 0;
  EXPECT_EQ(gage.Bar1().color, gage.m_bar1Color);
  gage.m_bar1Max = -5;
  EXPECT_FALSE(gage.Bar1().drawn);
  gage.m_bar1Max = 100;
  gage.m_bar1Current = 1000000000;
  EXPECT_EQ(gage.Bar1().width, 100);  // held to a full bar
}

TEST(Gage, PlayerGageNeverPassesAFullBarAndNeedsItsBindings) {
  UIPlayerGage gage;
  gage.Create(100, 12);
  EXPECT_TRUE(gage.WantsDataRefresh());
  int32_t current = 150, maximum = 100, sp = 5, spMax = 0;
  gage.m_current1 = &current;
  gage.m_max1 = &maximum;
  EXPECT_FALSE(gage.Bar(0).drawn);  // bar 2's bindings are missing
  gage.m_current2 = &sp;
  gage.m_max2 = &spMax;
  EXPECT_EQ(gage.Bar(0).width, 98);
  EXPECT_EQ(gage.Bar(1).width, 98);  // a maximum of 0 counts as 1, the current value as the maximum
  EXPECT_FALSE(gage.Bar(2).drawn);
  gage.m_layoutKind = UIPlayerGage::kLayoutThreeBars;
  EXPECT_FALSE(gage.Bar(0).drawn);
  int32_t third = 20, thirdMax = 100;
  gage.m_current3 = &third;
  gage.m_max3 = &thirdMax;
  EXPECT_EQ(gage.Bar(2).color, gage.m_bar3LowColor);
  gage.m_layoutKind = UIPlayerGage::kLayoutBar3Only;
  EXPECT_FALSE(gage.Bar(0).drawn);
  EXPECT_TRUE(gage.Bar(2).drawn);
}

TEST(BarGraph, BoundBarsShowNothingAboveTheirMaximum) {
  UIBarGraphPlayer player;
  EXPECT_FALSE(player.IsValid());
  int32_t current = 101, maximum = 100;
  player.m_current = &current;
  player.m_max = &maximum;
  EXPECT_FALSE(player.IsValid());
  current = 100;
  EXPECT_TRUE(player.IsValid());

  UIBarGraph4 bar;
  bar.m_current = &current;
  bar.m_max = &maximum;
  current = 33;
  EXPECT_DOUBLE_EQ(bar.Ratio(), 0.33);
  EXPECT_EQ(BarRatioText(bar.Ratio()), "33.0 %");
  EXPECT_EQ(BarRatioText(2.0 / 3.0), "66.6 %");

  UIINT64BarGraph big;
  big.SetValues(0, 1, 0, 2);
  EXPECT_EQ(big.Current(), int64_t{1} << 32);
  EXPECT_TRUE(big.IsValid());
  big.SetValues(0, 3, 0, 2);
  EXPECT_FALSE(big.IsValid());

  UIBarGraph graph;
  graph.Create(108, 10);
  graph.m_percent = 24;
  EXPECT_STREQ(UIBarGraph::ColorWord(graph.m_percent), "red");
  EXPECT_STREQ(UIBarGraph::ColorWord(25), "blue");
  EXPECT_EQ(graph.MiddlePieces(), 24);
}

class GageClickTest : public kestest::UiHarness {};

TEST_F(GageClickTest, AClickOnAGaugeReachesTheWindowBeneath) {
  auto* window = AddWindow("status", 100, 100, 200, 100);
  auto* gage = new UIPcGage;
  gage->Create(100, 10);
  gage->Move(10, 10);
  window->AddChild(gage);
  auto* graph = new UIBarGraph2;
  graph->Create(100, 10);
  graph->Move(10, 30);
  window->AddChild(graph);
  Click(150, 115);
  Click(150, 135);
  EXPECT_TRUE(log.Has("status OnLButtonDown 50 15"));
  EXPECT_TRUE(log.Has("status OnLButtonDown 50 35"));
}

}  // namespace

namespace {

// Gauges drawn into their own surfaces.
class GageDrawing : public kestest::UiHarness {
 protected:
  // The pixel in the drawing order of the colours, 0x00BBGGRR.
  static uint32_t At(const UIWindow& w, int x, int y) {
    const uint32_t rgb = w.GetSurface()->GetPixel(x, y);
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }
  static void Draw(UIWindow& w) {
    w.ClearDC(UIWindow::kColorKey);
    w.OnDraw();
  }
  // The first column of row y (from x 1) that no longer has the colour; the row's end when all do.
  static int EndOfRun(const UIWindow& w, int y, uint32_t colour) {
    int x = 1;
    while (x < w.GetWidth() && At(w, x, y) == colour) ++x;
    return x;
  }
};

struct PcDrawCase {
  int32_t current, maximum;
  bool low;
  int end;  // first column after the bar (1 when none is drawn)
};

class PcGageDrawing : public GageDrawing, public testing::WithParamInterface<PcDrawCase> {};

TEST_P(PcGageDrawing, FrameTrackAndBar) {
  UIPcGage gage;
  gage.Create(100, 10);
  gage.SetValues(GetParam().current, GetParam().maximum);
  Draw(gage);
  const uint32_t colour = GetParam().low ? gage.m_bar1LowColor : gage.m_bar1Color;
  EXPECT_EQ(At(gage, 0, 0), gage.m_frameColor);
  EXPECT_EQ(At(gage, 99, 9), gage.m_frameColor);
  EXPECT_EQ(EndOfRun(gage, 5, colour), GetParam().end);
  EXPECT_EQ(At(gage, GetParam().end, 5), gage.m_emptyColor);
  EXPECT_EQ(At(gage, 98, 8), gage.m_emptyColor);
}

INSTANTIATE_TEST_SUITE_P(Percentages, PcGageDrawing,
                         testing::Values(PcDrawCase{24, 100, true, 23}, PcDrawCase{25, 100, false, 24},
                                         PcDrawCase{50, 0, false, 1}, PcDrawCase{0, 100, false, 1}));

TEST_F(GageDrawing, TwoBarsOfAPcGageStopWhenEitherMaximumIsZero) {
  UIPcGage gage;
  gage.Create(100, 11);
  gage.SetTwoBars(1);
  gage.SetValues(50, 100);
  gage.SetSecondValues(10, 100);
  Draw(gage);
  // Bars of (11 - 3) / 2 = 4 rows at y 1 and 11 / 2 + 1 = 6; the second never takes the low colour.
  EXPECT_EQ(EndOfRun(gage, 1, gage.m_bar1Color), 49);
  EXPECT_EQ(EndOfRun(gage, 4, gage.m_bar1Color), 49);
  EXPECT_EQ(At(gage, 10, 5), gage.m_frameColor);
  EXPECT_EQ(EndOfRun(gage, 6, gage.m_bar2Color), 9);
  EXPECT_EQ(At(gage, 5, 9), gage.m_bar2Color);
  gage.SetSecondValues(10, 0);
  Draw(gage);
  EXPECT_EQ(At(gage, 1, 1), gage.m_emptyColor);
  EXPECT_EQ(At(gage, 1, 6), gage.m_emptyColor);
}

TEST_F(GageDrawing, MonsterGageComparesTheRealFraction) {
  UIMonsterGage gage;
  gage.Create(102, 5);
  gage.SetValues(49, 200);  // 24.5 %
  Draw(gage);
  EXPECT_EQ(At(gage, 1, 2), gage.m_bar1LowColor);
  EXPECT_EQ(EndOfRun(gage, 2, gage.m_bar1LowColor), 1 + 24);  // (102 - 2) x 24.5 / 100
  gage.SetValues(50, 200);
  Draw(gage);
  EXPECT_EQ(EndOfRun(gage, 2, gage.m_bar1Color), 1 + 25);
}

TEST_F(GageDrawing, PlayerGageAboveItsMaximumDrawsFull) {
  UIPlayerGage gage;
  gage.Create(60, 9);
  int32_t hp = 900, hpMax = 500, sp = 0, spMax = 10;
  gage.BindValues(&hp, &hpMax);
  gage.BindSecondValues(&sp, &spMax);
  Draw(gage);
  EXPECT_EQ(EndOfRun(gage, 1, gage.m_bar1Color), 59);  // 60 x 100 / 100 - 2 from x 1
  EXPECT_EQ(At(gage, 59, 1), gage.m_frameColor);
  EXPECT_EQ(At(gage, 1, 5), gage.m_emptyColor);
}

TEST_F(GageDrawing, CompanionGageHasThreeBarsOfThreeRows) {
  UIPlayerGage gage;
  gage.Create(60, 13);
  gage.m_layoutKind = UIPlayerGage::kLayoutThreeBars;
  int32_t hp = 60, hpMax = 60, sp = 30, spMax = 60, third = 6, thirdMax = 60;
  gage.BindValues(&hp, &hpMax);
  gage.BindSecondValues(&sp, &spMax);
  Draw(gage);
  EXPECT_EQ(At(gage, 0, 0), UIWindow::kColorKey & 0xFFFFFF);  // no third binding: nothing at all
  gage.BindThirdValues(&third, &thirdMax);
  Draw(gage);
  const uint32_t rows[13] = {gage.m_frameColor, gage.m_bar1Color,    gage.m_bar1Color,    gage.m_bar1Color,
                             gage.m_frameColor, gage.m_bar2Color,    gage.m_bar2Color,    gage.m_bar2Color,
                             gage.m_frameColor, gage.m_bar3LowColor, gage.m_bar3LowColor, gage.m_bar3LowColor,
                             gage.m_frameColor};
  for (int y = 0; y < 13; ++y) EXPECT_EQ(At(gage, 2, y), rows[y]) << "row " << y;
  EXPECT_EQ(EndOfRun(gage, 9, gage.m_bar3LowColor), 5);  // 10 % of 60 - 2 = 4 columns
}

TEST_F(GageDrawing, OnlyTheThirdPairShowsInKindSeven) {
  UIPlayerGage gage;
  gage.Create(60, 5);
  gage.m_layoutKind = UIPlayerGage::kLayoutBar3Only;
  int32_t third = 30, thirdMax = 60;
  gage.BindThirdValues(&third, &thirdMax);
  Draw(gage);
  EXPECT_EQ(At(gage, 1, 1), gage.m_bar3Color);
  EXPECT_EQ(At(gage, 1, 3), gage.m_bar3Color);
  EXPECT_EQ(EndOfRun(gage, 3, gage.m_bar3Color), 29);
}

TEST_F(GageDrawing, RechargeGageFillsOneTrack) {
  UIRechargeGage gage;
  gage.Create(60, 6);
  gage.SetValues(50, 100);
  Draw(gage);
  EXPECT_EQ(EndOfRun(gage, 3, gage.m_bar1Color), 29);
  gage.SetValues(50, 0);
  Draw(gage);
  EXPECT_EQ(At(gage, 1, 3), gage.m_emptyColor);
}

// A recharge gauge given a cast's time at every tick redraws only when its bar moves: after each
// step the surface it holds equals that of a gauge drawn afresh with the same values.
TEST_F(GageDrawing, ARechargeGageRedrawsOnlyWhenItsBarMoves) {
  struct KeptGage : UIRechargeGage {
    using UIWindow::ClearDirtyMark;
  };
  KeptGage gage;
  gage.Create(60, 6);
  Draw(gage);
  gage.ClearDirtyMark();
  constexpr int32_t kCast = 3000;
  std::vector<std::pair<int32_t, int32_t>> steps;
  for (int32_t elapsed = 0; elapsed <= kCast; elapsed += 7) steps.emplace_back(elapsed, kCast);
  // The bar's end, another cast at the same place, and one without a time.
  for (const auto& step : {std::pair{kCast, kCast}, std::pair{750, 1500}, std::pair{50, 0}, std::pair{20, 100}}) {
    steps.push_back(step);
  }
  int redraws = 0;
  for (const auto& [current, maximum] : steps) {
    gage.SetValues(current, maximum);
    if (gage.IsDirty()) {
      Draw(gage);
      gage.ClearDirtyMark();
      ++redraws;
    }
    UIRechargeGage fresh;
    fresh.Create(60, 6);
    fresh.SetValues(current, maximum);
    Draw(fresh);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 60; ++x) {
        ASSERT_EQ(At(gage, x, y), At(fresh, x, y)) << current << " of " << maximum << " at " << x << " " << y;
      }
    }
  }
  // The bar moved, by far less often than it was given a time.
  EXPECT_GT(redraws, 10);
  EXPECT_LT(redraws, static_cast<int>(steps.size()) / 3);
}

}  // namespace
