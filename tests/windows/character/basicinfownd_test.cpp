// The basic information window: the experience percentage on 64-bit values, the low-vital colour,
// the money and weight texts, the saved record's check, the layouts with the base bar at the last
// level, and the close-all command.
#include "windows/character/basicinfownd.h"
#include "context/levelcaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/datahooks.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/uistatictext.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/menuiconwnd.h"

namespace {

using Basic = UIBasicInfoWnd;

TEST(BasicInfoRules, ExperiencePercentOnSixtyFourBits) {
  struct Case {
    int64_t exp, next;
    bool atMax;
    double percent;
  };
  const Case cases[] = {
      {50, 200, false, 25.0}, {-7, 200, false, 0.0},
      {50, 0, false, 98.0},   // 50 / 51 is 980 per mille
      {50, -3, false, 98.0},  // so is a negative next value
      {1, 3, false, 33.3},    // truncated, never rounded up
      {50, 200, true, 100.0}, {3'000'000'000'000LL, 4'000'000'000'000LL, false, 75.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Basic::ExperiencePercent(c.exp, c.next, c.atMax), c.percent, 1e-9) << c.exp << " / " << c.next;
  }
}

TEST(BasicInfoRules, LowVitalsAndPercentagesDoNotOverflow) {
  struct Case {
    int32_t current, maximum;
    bool low;
    int64_t percent;
  };
  const Case cases[] = {
      {24, 100, true, 24},
      {25, 100, false, 25},
      {0, 0, false, 0},
      {490'000'000, 2'000'000'000, true, 24},  // x 100 would not fit in 32 bits
      {2'000'000'000, 2'000'000'000, false, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Basic::IsLow(c.current, c.maximum), c.low) << c.current << " of " << c.maximum;
    EXPECT_EQ(Basic::Percent(c.current, c.maximum), c.percent) << c.current << " of " << c.maximum;
  }
}

TEST(BasicInfoRules, MoneyWeightAndVitalTexts) {
  EXPECT_EQ(Basic::RaruText(1234567), "Raru : 1,234,567");
  EXPECT_EQ(Basic::RaruText(0), "Raru : 0");
  EXPECT_EQ(Basic::WeightBalloon(500, 0), "Weight 0%");
  EXPECT_EQ(Basic::WeightBalloon(1500, 2000), "Weight 75%");
  EXPECT_TRUE(Basic::IsOverweight(5, 0, 50)) << "a maximum of 0 counts as 1";
  EXPECT_FALSE(Basic::IsOverweight(49, 100, 50));
  EXPECT_TRUE(Basic::IsOverweight(50, 100, 50));
  EXPECT_FALSE(Basic::IsOverweight(0, 0, 0)) << "no threshold told yet";
  EXPECT_EQ(Basic::VitalText("HP", 24, 100, false), "HP. 24 / 100");
  EXPECT_EQ(Basic::VitalText("SP", 1, 9, true), "SP 1 / 9");
}

TEST(BasicInfoRules, TheCompactLineAndItsShortAndPortugueseForms) {
  BasicInfoValues v;
  v.jobName = "Novice";
  v.baseLevel = 7;
  v.jobLevel = 3;
  v.baseExp = 50;
  v.baseExpNext = 200;
  EXPECT_EQ(Basic::CompactFirstLine(v, 0, false), "Lv. 7 / Novice / Lv. 3 / Exp. 25.0 %");
  EXPECT_EQ(Basic::CompactFirstLine(v, 0, true), "Lv 7 / Novice / Lv 3 / Exp25.0%");
  EXPECT_EQ(Basic::CompactFirstLine(v, 12, false), "Nv.  7 / Novice / Nv.  3 / Exp. 25 %");
  v.atMaxBaseLevel = true;
  EXPECT_EQ(Basic::CompactFirstLine(v, 0, false), "Lv. 7 / Novice / Lv. 3 / Exp. 100.0 %");
}

class BasicInfoWindow : public kestest::UiHarness {
 protected:
  Basic* Open() { return dynamic_cast<Basic*>(Manager().CreateWindowById(Basic::kWindowId)); }
  UIRectInfo& Record() { return Manager().GetRectInfo("BASICINFOWNDINFO"); }
  kestest::ScopedClientContext context;
};

TEST_F(BasicInfoWindow, TheSavedRecordPlacesItOrFallsBackToTheFullLayoutAtTheCorner) {
  struct Case {
    UIRectInfo record;
    int x, y, height;
  };
  auto rect = [](int x, int y, int w, int h) {
    UIRectInfo r;
    r.x = x, r.y = y, r.width = w, r.height = h;
    return r;
  };
  const Case cases[] = {
      {rect(30, 40, 220, 55), 30, 40, 55}, {rect(30, 40, 220, 134), 30, 40, 134},
      {rect(30, 40, 200, 55), 0, 0, 134},   // a width other than 220
      {rect(30, 40, 220, 90), 0, 0, 134},   // a height of neither layout
      {rect(700, 40, 220, 55), 0, 0, 134},  // off the 800-pixel screen
      {rect(-1, 40, 220, 55), 0, 0, 134},
  };
  for (const Case& c : cases) {
    Manager().CloseWindowById(Basic::kWindowId);
    Frame();
    Record() = c.record;
    Basic* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetX(), c.x) << c.record.x << "," << c.record.width << "x" << c.record.height;
    EXPECT_EQ(w->GetY(), c.y);
    EXPECT_EQ(w->GetHeight(), c.height);
    EXPECT_EQ(w->IsCompact(), c.height == Basic::kCompactHeight);
  }
}

TEST_F(BasicInfoWindow, TheLayoutToggleMovesTheBarsAndTheLastLevelHidesTheBaseBar) {
  Record() = UIRectInfo{};
  Basic* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->GetHeight(), Basic::kFullHeight);
  EXPECT_EQ(w->HpGauge()->GetX(), 35);
  EXPECT_EQ(w->HpGauge()->GetY(), 53);
  EXPECT_EQ(w->BaseExperienceBar()->GetX(), 85);
  EXPECT_EQ(w->BaseExperienceBar()->GetY(), 89);
  w->HandleMessage(nullptr, kWndMsgCommand, Basic::kCmdLayout, 0, 0, 0);
  EXPECT_EQ(w->GetHeight(), Basic::kCompactHeight);
  EXPECT_EQ(w->HpGauge()->GetX(), -100);
  EXPECT_EQ(w->BaseExperienceBar()->GetY(), -100);
  EXPECT_EQ(w->NameText()->GetX(), 17);
  EXPECT_EQ(w->NameText()->GetY(), 3);
  context->m_baseLevel = GetMaxBaseLevelForJob(*context, context->GetPlayerDisplayJob());
  w->HandleMessage(nullptr, kWndMsgCommand, Basic::kCmdLayout, 0, 0, 0);
  EXPECT_EQ(w->GetHeight(), Basic::kFullHeight);
  EXPECT_EQ(w->BaseExperienceBar()->GetX(), -200);
  EXPECT_EQ(w->BaseExperienceBar()->GetY(), 78);
  w->SaveLayout();
  EXPECT_EQ(Record().height, Basic::kFullHeight);
}

TEST_F(BasicInfoWindow, CloseAllClosesTheListInOrderAndLeavesItselfCompact) {
  Record() = UIRectInfo{};
  Basic* w = Open();
  ASSERT_NE(w, nullptr);
  const std::vector<int> order = {11, 13, 8, 321, 10, 69, 27, 30, 37, 38, 88, 86, 87, 40, 59};
  // Opened in another order, so that the log shows the order of closing.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    AddWindowOfId(*it, "w" + std::to_string(*it), 300, 300, 20, 20);
  }
  log.Clear();
  w->HandleMessage(nullptr, kWndMsgCommand, Basic::kCmdCloseAll, 0, 0, 0);
  Frame();
  std::vector<std::string> expected;
  for (int id : order) {
    // 69 and 59 stand for windows of other ids (the messenger's mode, the guild's saved tab), which
    // their own close steps find.
    if (id != 69 && id != 59) expected.push_back("w" + std::to_string(id) + " Destroyed");
  }
  std::vector<std::string> destroyed;
  for (const std::string& line : log.lines) {
    if (line.find(" Destroyed") != std::string::npos) destroyed.push_back(line);
  }
  EXPECT_EQ(destroyed, expected);
  EXPECT_EQ(Manager().FindWindowById(Basic::kWindowId), w);
  EXPECT_TRUE(w->IsCompact());
}

TEST_F(BasicInfoWindow, TheStatusCommandTogglesTheStatusWindowAndItsOpeningIsTraced) {
  Record() = UIRectInfo{};
  Basic* w = Open();
  ASSERT_NE(w, nullptr);
  const bool tracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture capture;
  w->HandleMessage(nullptr, kWndMsgCommand, Basic::kCmdStatus, 0, 0, 0);
  plat::SetTraceEnabled(tracing);
  EXPECT_NE(Manager().FindWindowById(kWindowIdStatus), nullptr);
  std::vector<std::string> traced;
  for (const plat::LogLine& line : capture.Lines()) {
    if (line.level == plat::LogLevel::kTrace && line.text.rfind("game: window 11 ", 0) == 0)
      traced.push_back(line.text);
  }
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[0], "game: window 11 opened");
  EXPECT_EQ(traced[1].rfind("game: window 11 at ", 0), 0u);
  w->HandleMessage(nullptr, kWndMsgCommand, Basic::kCmdStatus, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdStatus), nullptr);
}

// The button bar and the launcher both hang below the basic window: the launcher goes below the bar
// while the bar shows, so that neither covers the other on a 1024 x 768 screen.
constexpr const char* kBasicBarScript = R"lua(
function GetWindowInfo(id)
  if id == 182 then return 208, 24, 0, 134 end
  return 0, 0, 0, 0
end
)lua";

class BasicInfoCompanions : public BasicInfoWindow {
 protected:
  void SetUp() override {
    BasicInfoWindow::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kBasicBarScript));
    GetDataHooks().dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
    Manager().SetScreenSize(1024, 768);
  }
  void TearDown() override {
    ResetDataHooks();
    BasicInfoWindow::TearDown();
  }
  static bool Overlap(const UIWindow& a, const UIWindow& b) {
    return a.GetX() < b.GetX() + b.GetWidth() && b.GetX() < a.GetX() + a.GetWidth() &&
           a.GetY() < b.GetY() + b.GetHeight() && b.GetY() < a.GetY() + a.GetHeight();
  }
};

TEST_F(BasicInfoCompanions, TheLauncherStandsBelowTheShownBarAndNeverUnderIt) {
  struct Case {
    int height;
    int32_t sideFlag;
    bool barShown;
  };
  const Case cases[] = {
      {Basic::kFullHeight, 0, true}, {Basic::kCompactHeight, 1, true}, {Basic::kCompactHeight, 0, false}};
  for (const Case& c : cases) {
    Manager().CloseWindowById(Basic::kWindowId);
    Frame();
    UIRectInfo record;
    record.x = 40, record.y = 60, record.width = 220, record.height = c.height, record.isShow = c.sideFlag;
    Record() = record;
    Basic* basic = Open();
    ASSERT_NE(basic, nullptr);
    const UIWindow* bar = Manager().FindWindowById(kWindowIdButtonsOfBasic);
    const UIWindow* icons = Manager().FindWindowById(kWindowIdMenuIcon);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(bar->GetShow() != 0, c.barShown) << c.height;
    EXPECT_EQ(bar->GetY(), basic->GetY() + basic->GetHeight());
    EXPECT_EQ(icons->GetX(), basic->GetX());
    // Without the bar the launcher reaches over the basic window's lower edge by its overlap.
    EXPECT_EQ(icons->GetY(), c.barShown ? bar->GetY() + bar->GetHeight()
                                        : basic->GetY() + basic->GetHeight() - UIMenuIconWnd::kAnchorOverlap);
    if (c.barShown) {
      EXPECT_FALSE(Overlap(*bar, *icons)) << c.height;
    }
    // Dragged along, and on a layout switch, the two keep apart.
    basic->HandleMessage(nullptr, kWndMsgCommand, Basic::kCmdLayout, 0, 0, 0);
    if (bar->GetShow()) {
      EXPECT_FALSE(Overlap(*bar, *icons)) << c.height << " switched";
    }
    EXPECT_GE(icons->GetY(), basic->GetY() + basic->GetHeight() - UIMenuIconWnd::kAnchorOverlap);
  }
}

}  // namespace
