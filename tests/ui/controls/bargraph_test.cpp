// Bar graphs drawn into their surfaces from solid test bitmaps and the test colour chip, and the
// percentage balloon of the colour-chip bars.
#include "ui/controls/bargraph.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "3dlib/dc.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/modetypes.h"
#include "support/scripted_mode.h"
#include "support/ui_bitmaps.h"
#include "support/ui_harness.h"

namespace {

using kestest::ScopedUiBitmaps;

constexpr uint32_t kBarKey = 0xFF00FF;
constexpr uint32_t kBack = 0x101010, kRedBar = 0xC01010, kBlueBar = 0x1010C0, kCap = 0x202020;

class BarGraphs : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    bitmaps = std::make_unique<ScopedUiBitmaps>(dir.Path());
    bitmaps->AddColorChip();
    bitmaps->Add("basic_interface\\gze_bg.bmp", 108, 12, kBack);
    bitmaps->Add("basic_interface\\gze_bg1.bmp", 108, 12, kBack + 1);
    for (const char* word : {"red", "blue"}) {
      const uint32_t colour = std::string(word) == "red" ? kRedBar : kBlueBar;
      bitmaps->Add(std::string("basic_interface\\gze") + word + "_left.bmp", 4, 12, kCap);
      bitmaps->Add(std::string("basic_interface\\gze") + word + "_mid.bmp", 1, 12, colour);
      bitmaps->Add(std::string("basic_interface\\gze") + word + "_right.bmp", 4, 12, kCap);
    }
  }
  void TearDown() override {
    bitmaps.reset();
    UiHarness::TearDown();
  }
  static uint32_t At(const UIWindow& w, int x, int y) { return w.GetSurface()->GetPixel(x, y) & 0xFFFFFF; }
  static void Draw(UIWindow& w) {
    w.ClearDC(UIWindow::kColorKey);
    w.OnDraw();
  }
  static bool AllKey(const UIWindow& w) {
    for (int y = 0; y < w.GetHeight(); ++y) {
      for (int x = 0; x < w.GetWidth(); ++x) {
        if (At(w, x, y) != kBarKey) return false;
      }
    }
    return true;
  }
  std::unique_ptr<ScopedUiBitmaps> bitmaps;
};

struct HomunCase {
  int32_t current, maximum;
  uint32_t middle;  // the colour at x 5, or the background, or the key for nothing
  int lastMiddleX;  // the last column of the middle pieces, -1 for none
};

class HomunBars : public BarGraphs, public testing::WithParamInterface<HomunCase> {};

TEST_P(HomunBars, ColourAndLengthFollowTheRatio) {
  UIBarGraphHomun bar;
  bar.Create(108, 12);
  int32_t current = GetParam().current, maximum = GetParam().maximum;
  bar.BindValues(&current, &maximum);
  Draw(bar);
  EXPECT_EQ(At(bar, 5, 6), GetParam().middle);
  if (GetParam().lastMiddleX >= 0) {
    EXPECT_EQ(At(bar, GetParam().lastMiddleX, 11), GetParam().middle);
    EXPECT_EQ(At(bar, GetParam().lastMiddleX + 1, 11), kCap);  // the right cap follows
  }
}

// (108 - 8) x ratio middle columns from x 4.
INSTANTIATE_TEST_SUITE_P(Ratios, HomunBars,
                         testing::Values(HomunCase{24, 100, kRedBar, 27}, HomunCase{25, 100, kBlueBar, 28},
                                         HomunCase{100, 100, kBlueBar, 103}, HomunCase{0, 100, kBack, -1},
                                         HomunCase{5, 0, kBarKey, -1},  // above the maximum: nothing at all
                                         HomunCase{101, 100, kBarKey, -1}));

TEST_F(BarGraphs, HomunBarWithoutBindingsOrAboveItsMaximumDrawsNothing) {
  UIBarGraphHomun bar;
  bar.Create(108, 12);
  Draw(bar);
  EXPECT_TRUE(AllKey(bar));
  int32_t current = 101, maximum = 100;
  bar.BindValues(&current, &maximum);
  Draw(bar);
  EXPECT_TRUE(AllKey(bar));
  UIBarGraphPlayer player;
  player.Create(108, 12);
  current = 50;
  player.BindValues(&current, &maximum);
  Draw(player);
  EXPECT_EQ(At(player, 106, 0), kBack + 1);  // its own background
}

TEST_F(BarGraphs, SixtyFourBitBarFillsHalfForTwoToTheThirtyTwoOfTwoToTheThirtyThree) {
  UIINT64BarGraph bar;
  bar.Create(102, 10);
  bar.SetValues(0, 1, 0, 2);
  Draw(bar);
  EXPECT_EQ(At(bar, 0, 0), ScopedUiBitmaps::ChipRgb(26, 2));
  EXPECT_EQ(At(bar, 50, 5), ScopedUiBitmaps::ChipRgb(2, 6));
  EXPECT_EQ(At(bar, 51, 5), ScopedUiBitmaps::ChipRgb(30, 2));
  bar.SetValues(0, 3, 0, 2);  // above the maximum
  Draw(bar);
  EXPECT_TRUE(AllKey(bar));
}

TEST_F(BarGraphs, SixtyFourBitBarIsRedrawnOnlyWhenItsValuesChange) {
  UIINT64BarGraph bar;
  bar.Create(102, 10);
  bar.SetValues(1, 0, 4, 0);
  bar.Render(false);  // drawn and clean
  ASSERT_FALSE(bar.IsDirty());
  bar.SetValues(1, 0, 4, 0);
  EXPECT_FALSE(bar.IsDirty()) << "the same values keep the drawing";
  bar.SetValues(2, 0, 4, 0);
  EXPECT_TRUE(bar.IsDirty()) << "an experience gain reaches the screen";
}

TEST_F(BarGraphs, BoundChipBarTurnsRedBelowAQuarterUnlessToldToKeepItsColour) {
  UIBarGraph4 bar;
  bar.Create(102, 10);
  int32_t current = 1, maximum = 100;
  bar.BindValues(&current, &maximum);
  Draw(bar);
  EXPECT_EQ(At(bar, 1, 5), 0xFF0000u);
  bar.m_keepColor = 1;
  Draw(bar);
  EXPECT_EQ(At(bar, 1, 5), ScopedUiBitmaps::ChipRgb(2, 6));
  current = 0;
  Draw(bar);
  EXPECT_EQ(At(bar, 1, 5), ScopedUiBitmaps::ChipRgb(30, 2));
}

TEST(BarGraph2, PercentTextIsTruncatedAndRightAligned) {
  EXPECT_EQ(UIBarGraph2::PercentText(7.9f), "  7%");
  EXPECT_EQ(UIBarGraph2::PercentText(100.0f), "100%");
  EXPECT_EQ(UIBarGraph2::PercentText(0.0f), "  0%");
}

TEST_F(BarGraphs, SolidBarFillsByPercentAndTheVerticalOneGrowsUpward) {
  UIBarGraph2 bar;
  bar.Create(102, 20);
  bar.SetPercent(50);
  Draw(bar);
  EXPECT_EQ(At(bar, 0, 0), 0x00FFFFu);  // the frame: RGB (0, 255, 255)
  EXPECT_EQ(At(bar, 2, 1), 0x2A4B8Fu);  // the bar (42, 75, 143)
  EXPECT_EQ(At(bar, 100, 1), 0x8E8E8Eu);
  bar.m_vertical = 1;
  bar.SetPercent(25);
  Draw(bar);
  EXPECT_EQ(At(bar, 50, 14), 0x8E8E8Eu);
  EXPECT_EQ(At(bar, 50, 15), 0x2A4B8Fu);  // 20 x 25 / 100 = 5 rows from the bottom
}

TEST_F(BarGraphs, PetBarDrawsItsBackgroundAndABlueFillByPercent) {
  bitmaps->Add("basic_interface\\gze_bg_left.bmp", 3, 8, kCap);
  bitmaps->Add("basic_interface\\gze_bg_mid.bmp", 1, 8, kBack);
  bitmaps->Add("basic_interface\\gze_bg_right.bmp", 3, 8, kCap);
  bitmaps->Add("basic_interface\\gzeblue_left.bmp", 2, 8, kCap);
  bitmaps->Add("basic_interface\\gzeblue_mid.bmp", 1, 8, kBlueBar);
  bitmaps->Add("basic_interface\\gzeblue_right.bmp", 2, 8, kCap);
  UIPetInfoBarGraph bar;
  bar.Create(104, 8);
  Draw(bar);
  EXPECT_EQ(At(bar, 50, 4), kBack);
  EXPECT_EQ(At(bar, 103, 4), kCap);
  bar.SetPercent(50);  // (104 - 2 - 2) x 50 / 100 = 50 middles from x 2
  Draw(bar);
  EXPECT_EQ(At(bar, 51, 4), kBlueBar);
  EXPECT_EQ(At(bar, 52, 4), kCap);
  EXPECT_EQ(At(bar, 54, 4), kBack);
  // A percentage past 100 fills the track and no more (4e9 once meant 4e9 middles drawn).
  bar.SetPercent(4000000000u);
  Draw(bar);
  EXPECT_EQ(At(bar, 101, 4), kBlueBar);
  EXPECT_EQ(At(bar, 102, 4), kCap);
}

TEST(BarGraph2, PercentagesAreKeptWithinZeroAndAHundred) {
  UIBarGraph2 bar;
  struct Case {
    float given, kept;
  };
  for (const Case& c : {Case{50, 50}, Case{250, 100}, Case{-3, 0}, Case{1e30f, 100},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    bar.SetPercent(c.given);
    EXPECT_EQ(bar.m_percent, c.kept) << c.given;
  }
}

TEST_F(BarGraphs, RestingOnAChipBarShowsItsPercentageTruncatedToOneDecimal) {
  struct Shown {
    std::string text;
    int x, y;
  };
  std::vector<Shown> shown;
  const auto saved = Hooks().showBalloonNotice;
  Hooks().showBalloonNotice = [&](CMode&, const char* text, int x, int y, uint32_t, uint8_t) {
    shown.push_back({text, x, y});
  };
  auto* window = AddWindow("status", 100, 100, 200, 100);
  auto* bar = new UIBarGraph4();
  bar->Create(100, 10);
  bar->Move(10, 30);
  window->AddChild(bar);
  int32_t current = 2, maximum = 3;
  bar->BindValues(&current, &maximum);
  kestest::RunInMode(
      kModeLogin,
      [&] {
        MoveTo(150, 135);
        Frame();
        Frame();
      },
      nullptr);
  Hooks().showBalloonNotice = saved;
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().text, "66.6 %");
  EXPECT_EQ(shown.back().x, 110);
  EXPECT_EQ(shown.back().y, 130 - 16);
}

}  // namespace
