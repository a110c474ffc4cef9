// The achievement window on the real window manager: the category tree's layout, hits and sub-tab
// scrolling, the list's order under both filters, the gauge's shares, the detail pane's condition
// lines and reward button, pinning to the tracker, the tracker's passes and place, and the jumps
// to an achievement's page.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context/achievementprogress.h"
#include "context/achievementsummary.h"
#include "core/shell/messagenumbers.h"
#include "data/achievementmgr.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/context_fakes.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/content/achievementlist.h"
#include "windows/content/achievementwnd.h"
#include "windows/content/achtracingwnd.h"

namespace {

class AchievementWindowTest : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    // The demo's table, when a context made it, comes back after the test.
    if (CAchievementMgr* kept = InstanceCAchievementMgr()) {
      saved = std::make_unique<CAchievementMgr>(*kept);
      *kept = CAchievementMgr();
    } else {
      ASSERT_TRUE(CSingleton<CAchievementMgr>::CreateInstance());
    }
    AchievementTotals.Reset();
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdAchTracing);
    Manager().CloseWindowById(kWindowIdAchievement);
    Frame();
    AchievementTotals.Reset();
    if (saved) *InstanceCAchievementMgr() = *saved;
    else CSingleton<CAchievementMgr>::DestroyInstance();
    DialogWindowTest::TearDown();
  }
  static CAchievementMgr& Table() { return *InstanceCAchievementMgr(); }
  // An achievement of that tab with conditions of the kind, each needing `required`.
  static void Add(int32_t id, int main, int sub, int32_t kind = 1, int conditions = 1, int32_t required = 5) {
    Table().InsertInfo(id, "ach " + std::to_string(id), "summary", "description", 10);
    for (int i = 0; i < conditions; ++i) Table().InsertResource(id, "step " + std::to_string(i), required, -1);
    Table().SetUIType(id, kind, "");
    Table().AddIdToTab(id, main, sub);
  }
  void State(int32_t id, uint8_t completed, uint32_t key, std::vector<uint32_t> counts = {}, uint8_t taken = 0) {
    AchievementStateEntry entry;
    entry.id = static_cast<uint32_t>(id);
    entry.completed = completed;
    entry.completedAt = key;
    entry.rewardTaken = taken;
    for (size_t i = 0; i < counts.size() && i < 10; ++i) entry.counts[i] = counts[i];
    context->m_achievements.UpdateAchievementState(entry);
  }
  UIAchievementWnd* OpenWindow() { return Open<UIAchievementWnd>(kWindowIdAchievement); }

  std::unique_ptr<CAchievementMgr> saved;
};

TEST_F(AchievementWindowTest, TheTreeIsLaidOutAndHitsTheSelectedTabsBand) {
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  UIAchTab* tree = w->Tree();
  EXPECT_EQ(tree->GetHeight(), 697);
  EXPECT_EQ(w->CurrentMain(), 0);
  EXPECT_EQ(tree->SubCount(2), 6);
  tree->SetSelectionQuiet(2, -1);  // band from 120 to 198
  struct HitCase {
    int x, y, main, sub;
  };
  const HitCase cases[] = {
      {5, 121, 2, 0},   {5, 147, 2, 1},    {5, 197, 2, 2},
      {5, 120, 1, -1},  // the band's top edge counts below it: 120 - 78 lies in main tab 1
      {5, 198, 3, -1},  // the band's bottom edge and below: shifted up by the band
      {5, 0, 0, -1},    {102, 300, 5, -1}, {-1, 5, -1, -1},
      {103, 5, -1, -1}, {5, 696, -1, -1},  // below the last main tab
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const UIAchTab::Hit hit = tree->HitTestTab(c.x, c.y);
    EXPECT_EQ(hit.main, c.main);
    EXPECT_EQ(hit.sub, c.sub);
  }
  // Six sub tabs, three shown: the offset scrolls up to three.
  EXPECT_TRUE(tree->Scrollable());
  EXPECT_EQ(tree->HandleMessage(nullptr, kWndMsgScrollVertical, 5, 0, 0, 0), 3);
  EXPECT_EQ(tree->HitTestTab(5, 121).sub, 3);
  EXPECT_EQ(tree->HandleMessage(nullptr, kWndMsgScrollUp, 0, 0, 0, 0), -2);
  EXPECT_EQ(tree->ScrollOffset(), 1);
  tree->SetSelectionQuiet(1, -1);
  EXPECT_FALSE(tree->Scrollable());
  EXPECT_EQ(tree->ScrollOffset(), 0);
}

TEST_F(AchievementWindowTest, AClickOnAMainTabShowsItsPageWithTheTabText) {
  Add(11, 1, 0);
  Add(12, 1, 2);
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Summary()->GetShow(), 1);
  EXPECT_EQ(w->List()->GetShow(), 0);
  EXPECT_FALSE(w->Header()->IsListPage());
  // Main tab 1 lies 40 to 80 pixels down the tree while main 0 (no subs) is selected.
  Click(w->GetX() + 20, w->GetY() + 63 + 50);
  EXPECT_EQ(w->CurrentMain(), 1);
  EXPECT_EQ(w->CurrentSub(), -1);
  EXPECT_EQ(w->Summary()->GetShow(), 0);
  EXPECT_EQ(w->List()->GetShow(), 1);
  EXPECT_EQ(w->Header()->Title(), w->Tree()->GetItemText(1, -1));
  EXPECT_EQ(w->List()->Ids(), (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(w->Detail()->ShownId(), 11);
}

TEST_F(AchievementWindowTest, TheFiltersOrderCompletedByKeyThenOpenOnesById) {
  Table().InsertInfo(99, "other tab", "", "", 1);
  Table().AddIdToTab(99, 2, 0);
  for (int32_t id : {5, 3, 7, 2, 9, 4, 6}) Add(id, 1, 0);
  for (int32_t id : {5, 7, 4}) Table().SetRewardItem(id, 501);
  State(5, 1, 300);
  State(3, 1, 100);         // no reward
  State(7, 1, 200, {}, 1);  // its reward taken
  State(4, 1, 50);
  State(2, 0, 0);
  // 6 has no state: open; 9 likewise.
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  w->ShowPage(1, 0);
  EXPECT_EQ(w->List()->Ids(), (std::vector<int32_t>{4, 3, 7, 5, 2, 6, 9}));
  // The "not completed" radio: rewards still waiting first, then the open ones.
  w->Header()->HandleMessage(w->Header()->Radio(1), kWndMsgCommand, UIRadioBtn::kWindowId, 1, 0, 0);
  EXPECT_EQ(w->Header()->Filter(), UIAchUpperWnd::kFilterNotCompleted);
  EXPECT_EQ(w->Header()->Radio(1)->IsChecked(), 1);
  EXPECT_EQ(w->Header()->Radio(0)->IsChecked(), 0);
  EXPECT_EQ(w->List()->Ids(), (std::vector<int32_t>{4, 5, 2, 6, 9}));
  EXPECT_EQ(w->Detail()->ShownId(), 4);
  EXPECT_TRUE(UIAchListWnd::OrderedIds(w->PageRecords(), 2).empty());
  // The counts of the page and of the header.
  EXPECT_EQ(w->Header()->PageCompleted(), 4);
  EXPECT_EQ(w->Header()->PageTotal(), 7);
}

TEST_F(AchievementWindowTest, ScrollingAndTrackButtonsFollowTheListedIds) {
  for (int32_t id = 1; id <= 8; ++id) Add(id, 1, 1);
  for (int32_t id = 1; id <= 5; ++id) State(id, 1, static_cast<uint32_t>(id));  // completed, no reward
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  w->ShowPage(1, 1);
  UIAchListWnd* list = w->List();
  EXPECT_EQ(list->RowHeight(), 81);
  EXPECT_TRUE(list->Scrollable());
  EXPECT_EQ(list->HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0), 3);  // 8 - 5 at most
  EXPECT_EQ(list->TrackButton(4)->m_disabled, 0);
  // Not completed: only the three open ones, and nothing to scroll.
  w->Header()->HandleMessage(nullptr, kWndMsgCommand, UIRadioBtn::kWindowId, 1, 0, 0);
  EXPECT_EQ(list->Ids().size(), 3u);
  EXPECT_FALSE(list->Scrollable());
  EXPECT_EQ(list->Offset(), 0);
  EXPECT_EQ(list->TrackButton(2)->m_disabled, 0);
  EXPECT_EQ(list->TrackButton(3)->m_disabled, 1);
  // A press on the fourth row selects nothing: it holds no id.
  list->OnLButtonDown(100, 3 * 81 + 40);
  EXPECT_EQ(list->Selected(), 0);
  list->OnLButtonDown(100, 2 * 81 + 40);
  list->OnLButtonUp(100, 2 * 81 + 40);
  EXPECT_EQ(list->Selected(), 2);
  EXPECT_EQ(w->Detail()->ShownId(), 8);
}

TEST_F(AchievementWindowTest, TheGaugeFillsItsShareAndDrawsOnlyItsFrameWithoutAMaximum) {
  struct GaugeCase {
    int width;
    int32_t value, maximum;
    int fill;
  };
  const GaugeCase cases[] = {
      {100, 0, 0, 0},
      {100, 5, 0, 0},
      {100, 0, -3, 0},  // no share of a maximum of 0 or below
      {100, -1, 10, UICustomGageBar::kDrawsNothing},
      {100, 11, 10, UICustomGageBar::kDrawsNothing},
      {100, 0, 10, 0},
      {100, 5, 10, 50},
      {254, 1, 3, 83},
      {254, 3, 3, 254},
  };
  for (const GaugeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.maximum));
    EXPECT_EQ(UICustomGageBar::FillWidth(c.width, c.value, c.maximum), c.fill);
  }
}

TEST_F(AchievementWindowTest, ConditionLinesTakeTheirColoursPlacesAndGauges) {
  Add(20, 1, 0, 1, 3, 5);  // counted
  State(20, 0, 0, {0, 2, 5});
  Add(21, 1, 0, 0, 12, 1);  // a checklist of twelve
  State(21, 0, 0, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  w->SelectAchievement(20);
  UIAchViewWnd* detail = w->Detail();
  ASSERT_EQ(detail->ShownId(), 20);
  const uint32_t counted[] = {UIAchViewWnd::kConditionOpen, UIAchViewWnd::kConditionProgress,
                              UIAchViewWnd::kConditionMet};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    UIAchTV* line = detail->Condition(i);
    EXPECT_EQ(line->GetShow(), 1);
    EXPECT_EQ(line->m_rowColour, counted[i]);
    EXPECT_EQ(line->m_strike, i == 2);
    EXPECT_EQ(line->GetY(), 105 + 36 * i);
    ASSERT_FALSE(line->GetRows().empty());
    EXPECT_EQ(line->GetRows()[0], "step " + std::to_string(i) + " ( " +
                                      std::to_string(i == 0   ? 0
                                                     : i == 1 ? 2
                                                              : 5) +
                                      " / 5 )");
    EXPECT_EQ(detail->ConditionGauge(i)->GetShow(), 1);
    EXPECT_EQ(detail->ConditionGauge(i)->GetY(), 123 + 36 * i);
    EXPECT_EQ(detail->ConditionGauge(i)->m_maximum, 5);
  }
  EXPECT_EQ(detail->Condition(3)->GetShow(), 0);
  w->SelectAchievement(21);
  ASSERT_EQ(detail->ShownId(), 21);
  for (int i = 0; i < UIAchViewWnd::kMaxConditions; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(detail->Condition(i)->GetShow(), 1);
    EXPECT_EQ(detail->Condition(i)->GetY(), 97 + 19 * i);
    EXPECT_EQ(detail->Condition(i)->m_strike, i % 2 == 1);
    EXPECT_EQ(detail->Condition(i)->m_rowColour,
              i % 2 == 1 ? UIAchViewWnd::kConditionMet : UIAchViewWnd::kConditionOpen);
    EXPECT_EQ(detail->ConditionGauge(i)->GetShow(), 0);
  }
}

TEST_F(AchievementWindowTest, TheReceiveButtonAsksForTheRewardOnlyOnceCompleted) {
  Add(30, 1, 0);
  Table().SetRewardItem(30, 501);
  Add(31, 1, 0);  // no reward
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  UIAchViewWnd* detail = w->Detail();
  struct RewardCase {
    int32_t id;
    uint8_t completed, taken;
    bool shown, enabled;
  };
  const RewardCase cases[] = {
      {30, 0, 0, true, false}, {30, 1, 0, true, true}, {30, 1, 1, false, false}, {31, 1, 0, false, false}};
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.completed) + std::to_string(c.taken));
    State(c.id, c.completed, 10, {}, c.taken);
    sent.clear();
    w->SelectAchievement(c.id);
    EXPECT_EQ(detail->ReceiveButton()->GetShow() == 1, c.shown);
    EXPECT_EQ(detail->ReceiveButton()->m_disabled == 0, c.enabled);
    detail->HandleMessage(nullptr, kWndMsgCommand, UIAchViewWnd::kCmdReceive, 0, 0, 0);
    if (c.enabled) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x25, 0x0A, 30, 0, 0, 0}));
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
  // The item reward's icon carries the item.
  w->SelectAchievement(30);
  EXPECT_EQ(detail->Reward(UIAchViewWnd::kRewardItem)->GetShow(), 1);
  EXPECT_EQ(detail->Reward(UIAchViewWnd::kRewardItem)->ItemId(), 501);
  EXPECT_EQ(detail->Reward(UIAchViewWnd::kRewardTitle)->GetShow(), 0);
}

TEST_F(AchievementWindowTest, PinningOpensTheTrackerAndAFourthPinIsRefused) {
  kestest::WindowNoticeSpy notices;
  SetMsgStringForTest(kMsgTrackerFull, "no more");
  for (int32_t id = 40; id < 44; ++id) Add(id, 1, 0);
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  w->ShowPage(1, 0);
  UIAchListWnd* list = w->List();
  list->HandleMessage(nullptr, kWndMsgCommand, 0, 0, 0, 0);
  EXPECT_NE(Manager().FindWindowById(kWindowIdAchTracing), nullptr);
  list->HandleMessage(nullptr, kWndMsgCommand, 1, 0, 0, 0);
  list->HandleMessage(nullptr, kWndMsgCommand, 2, 0, 0, 0);
  list->HandleMessage(nullptr, kWndMsgCommand, 3, 0, 0, 0);
  EXPECT_FALSE(context->m_achievements.IsAchievementTracked(43));
  ASSERT_EQ(notices.managerMessages.size(), 1u);
  EXPECT_EQ(notices.managerMessages[0].text, "no more");
  SetMsgStringForTest(kMsgTrackerFull, nullptr);
}

TEST_F(AchievementWindowTest, TheTrackerDrawsCompletedEntriesLastAndFoldsByItsNameButton) {
  Add(50, 1, 0, 1, 3);
  Add(51, 1, 1, 1, 1);
  Add(52, 1, 0, 0, 2);
  State(51, 1, 5);
  for (int32_t id : {51, 50, 52}) ASSERT_TRUE(context->m_achievements.ToggleTrackedAchievement(id));
  auto* tracker = Open<UIAchTracingWnd>(kWindowIdAchTracing);
  ASSERT_NE(tracker, nullptr);
  auto ids = [&] {
    std::vector<std::pair<int32_t, int>> rows;
    for (const UIAchTracingWnd::Row& row : tracker->Arrange()) rows.emplace_back(row.id, row.y);
    return rows;
  };
  // Folded: a row of 15 and a gap of 5 each; the completed one (listed first) comes last.
  EXPECT_EQ(ids(), (std::vector<std::pair<int32_t, int>>{{50, 10}, {52, 30}, {51, 50}}));
  EXPECT_EQ(tracker->NameButton(1)->m_caption, "\xA1\xDC [ach 50]");
  EXPECT_EQ(tracker->NameButton(1)->m_textUserValue, 50);
  EXPECT_EQ(tracker->ArrowButton(1)->GetX(), UIAchTracingWnd::kWidth - 20);
  // Unfolding 50 moves the others down by its three lines.
  tracker->HandleMessage(nullptr, kWndMsgTextLeftClick, UIAchTracingWnd::kCmdName, 50, 0, 0);
  EXPECT_EQ(ids(), (std::vector<std::pair<int32_t, int>>{{50, 10}, {52, 75}, {51, 95}}));
  tracker->HandleMessage(nullptr, kWndMsgTextLeftClick, UIAchTracingWnd::kCmdName, 50, 0, 0);
  EXPECT_EQ(ids()[1].second, 30);
  // The arrow opens the achievement window on the achievement's page.
  tracker->HandleMessage(nullptr, kWndMsgTextLeftClick, UIAchTracingWnd::kCmdArrow, 51, 0, 0);
  auto* w = dynamic_cast<UIAchievementWnd*>(Manager().FindWindowById(kWindowIdAchievement));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->CurrentMain(), 1);
  EXPECT_EQ(w->CurrentSub(), 1);
  EXPECT_EQ(w->Detail()->ShownId(), 51);
}

TEST_F(AchievementWindowTest, AnOffScreenTrackerRecordGoesToTheRightEdge) {
  Add(60, 1, 0);
  ASSERT_TRUE(context->m_achievements.ToggleTrackedAchievement(60));
  struct PlaceCase {
    int x, y, wantX, wantY;
  };
  const PlaceCase cases[] = {{100, 120, 100, 120},
                             {5000, 120, kScreenWidth - 350, (kScreenHeight - 150) / 2},
                             {100, 0, kScreenWidth - 350, (kScreenHeight - 150) / 2},
                             {kScreenWidth - 300, kScreenHeight - 150, kScreenWidth - 300, kScreenHeight - 150}};
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    UIRectInfo& record = Manager().GetRectInfo("ACHTRACINGWNDINFO");
    record.x = c.x;
    record.y = c.y;
    UIWindow* tracker = Manager().CreateWindowById(kWindowIdAchTracing);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->GetX(), c.wantX);
    EXPECT_EQ(tracker->GetY(), c.wantY);
    EXPECT_TRUE(tracker->IsClickThrough());
    Manager().CloseWindowById(kWindowIdAchTracing);
    Frame();
  }
}

TEST_F(AchievementWindowTest, SelectingAnAchievementScrollsItsPageToIt) {
  for (int32_t id = 70; id < 78; ++id) Add(id, 4, 1);
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  w->SelectAchievement(76);
  EXPECT_EQ(w->CurrentMain(), 4);
  EXPECT_EQ(w->CurrentSub(), 1);
  EXPECT_EQ(w->List()->Selected(), 6);
  EXPECT_EQ(w->List()->Offset(), 3);
  EXPECT_EQ(w->Detail()->ShownId(), 76);
  // An id in no tab changes nothing.
  w->SelectAchievement(5);
  EXPECT_EQ(w->CurrentMain(), 4);
  EXPECT_EQ(w->Detail()->ShownId(), 76);
  // A condition that links to an achievement jumps there.
  Table().InsertInfo(80, "linked", "", "", 1);
  Table().InsertResource(80, "do 70 first", 1, 70);
  Table().AddIdToTab(80, 5, 0);
  w->SelectAchievement(80);
  w->Detail()->Condition(0)->OnLButtonDown(3, 3);
  EXPECT_EQ(w->CurrentMain(), 4);
  EXPECT_EQ(w->Detail()->ShownId(), 70);
}

TEST_F(AchievementWindowTest, AnEmptyTabCountsNothingAndTheOverviewShowsTheTwoLatest) {
  Add(90, 1, 0);
  Add(91, 2, 0);
  Add(92, 3, 0);
  UIAchievementWnd* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Summary()->Recent().empty());
  EXPECT_TRUE(w->Summary()->Caption(0)->m_caption.empty());
  w->ShowPage(6, -1);
  EXPECT_EQ(w->Header()->PageCompleted(), 0);
  EXPECT_EQ(w->Header()->PageTotal(), 0);
  EXPECT_EQ(w->Detail()->ShownId(), -1);
  State(90, 1, 30);
  State(91, 1, 10);
  State(92, 1, 20);
  w->ShowPage(0, -1);
  ASSERT_EQ(w->Summary()->Recent().size(), 2u);
  EXPECT_EQ(w->Summary()->Recent()[0].first, 92);
  EXPECT_EQ(w->Summary()->Caption(0)->m_caption, "ach 90");  // the latest on the left
  EXPECT_EQ(w->Summary()->Caption(1)->m_caption, "ach 92");
  EXPECT_EQ(w->Summary()->Gauge(0)->m_value, 3);
  EXPECT_EQ(w->Summary()->Gauge(0)->m_maximum, 3);
  EXPECT_EQ(w->Summary()->Gauge(2)->m_maximum, 1);
  // A caption's click leads to its achievement.
  w->Summary()->HandleMessage(w->Summary()->Caption(1), kWndMsgTextLeftClick, -1, 92, 0, 0);
  EXPECT_EQ(w->CurrentMain(), 3);
  EXPECT_EQ(w->Detail()->ShownId(), 92);
}

}  // namespace
