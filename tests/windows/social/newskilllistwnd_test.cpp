// The skill tree on the real window manager: planning raises with their prerequisites and applying
// them, the refusals that leave the plan as it was, the tree's hit test, the list's height steps,
// the tabs and the use-level arrows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/dc.h"
#include "context/optionstate.h"
#include "context/playerstate.h"
#include "context/shortcutstate.h"
#include "context/skillstate.h"
#include "context/snapshotstate.h"
#include "context/uiresourcemgr.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/sprite_writers.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/social/newskilllistwnd.h"

namespace {

constexpr const char* kSkillTreeScript = R"lua(
function JobSkillTab_GetTabName(job)
  if job == 0 then return "Novice", "Second", "Third" end
  return "Own", nil, nil
end
function IsLevelUseSkill(id) return id == 7 end
function GetSkillName(id) return "skill" .. id end
)lua";
constexpr int kSkillTreePointsTag = 1020;
constexpr int kSkillTreeCannotLearn = 3531;
constexpr const char* kSkillTreeCannotLearnText = "cannot learn %s";
constexpr int kSkillTreeApplyQuestion = 1377;
constexpr int kSkillTreeUseValues = 5237;
constexpr int32_t kSkillTreeUseLevelsKey = 7;

struct SkillTreeNeed {
  int32_t id;
  int32_t level;
};

SkillInfoRecord TreeSkill(int32_t id, int32_t grid, int32_t level, int32_t maxLevel, int32_t learnable,
                          std::vector<SkillTreeNeed> needs = {}) {
  SkillInfoRecord r;
  r.known = 1;
  r.id = id;
  r.type = 1;
  r.level = level;
  r.upgradable = 1;
  r.name = "skill" + std::to_string(id);
  r.pageSlot = grid;
  r.treeValue = maxLevel;
  r.pageFlag = learnable;
  for (const SkillTreeNeed& n : needs) r.AddNeedSkill(n.id, n.level);
  return r;
}

// Records the chat lines the window manager hands the chat window.
class SkillTreeChatSink : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgAddChatLine) lines.emplace_back(reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2));
    return 0;
  }
  std::vector<std::pair<std::string, uint32_t>> lines;
};

class SkillTreeWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kSkillTreeScript));
    GetDataHooks().dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
    SetMsgStringForTest(kSkillTreeCannotLearn, kSkillTreeCannotLearnText);
    SetMsgStringForTest(kSkillTreeApplyQuestion, "apply?");
    ContextSkills()->m_skillUseValues.assign(kSkillTreeUseValues, 0);
    chat = new SkillTreeChatSink();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    SetMsgStringForTest(kSkillTreeCannotLearn, nullptr);
    SetMsgStringForTest(kSkillTreeApplyQuestion, nullptr);
    ResetDataHooks();
    DialogWindowTest::TearDown();
  }
  static void SetPoints(int32_t points) { ContextSnapshot()->PlayerValue(kSkillTreePointsTag) = points; }
  static std::vector<SkillInfoRecord>& List(int n) { return ContextSkills()->m_skillTreeLists[n]; }
  UINewSkillListWnd* OpenSkills(bool listLayout) {
    ContextOptions()->m_isSimpleSkillWnd = listLayout ? 1 : 0;
    return Open<UINewSkillListWnd>(kWindowIdNewSkillList);
  }
  // A point inside the cell of a grid position (scroll position 0).
  static std::pair<int, int> CellPoint(int grid) { return {76 + 68 * (grid % 7) + 4, 44 + 56 * (grid / 7) + 4}; }
  static void ClickCell(UINewSkillListWnd* w, int grid) {
    const auto [x, y] = CellPoint(grid);
    w->OnMouseHover(x, y);
    w->OnLButtonDown(x, y);
    w->OnLButtonUp(x, y);
  }
  static int32_t WorkingLevel(const UINewSkillListWnd* w, int list, int32_t id) {
    for (const SkillInfoRecord& e : w->Working(list)) {
      if (e.id == id) return e.level;
    }
    return -1;
  }
  // The skill ids of the raise requests among the mode's messages, in order.
  static std::vector<intptr_t> Raises(const std::vector<std::pair<int, intptr_t>>& messages) {
    std::vector<intptr_t> ids;
    for (const auto& [message, a1] : messages) {
      if (message == kReqSkillUp) ids.push_back(a1);
    }
    return ids;
  }

  SkillTreeChatSink* chat = nullptr;
};

using SkillTreePlan = std::vector<UINewSkillListWnd::SkillLevel>;

struct SkillPlanCase {
  const char* name;
  int32_t points;
  SkillTreePlan plan;
  int32_t targetLevel;
  int32_t neededLevel;
  int32_t remaining;
  std::vector<intptr_t> raises;
};

// Skill 5 needs level 3 of skill 3, which stands at level 1.
TEST_F(SkillTreeWindow, APlannedRaiseTakesItsPrerequisitesAsFarAsThePointsReach) {
  const SkillPlanCase cases[] = {
      {"one point", 1, {{5, 1}}, 1, 1, 0, {5}},
      {"three points", 3, {{5, 1}, {3, 3}}, 1, 3, 0, {5, 3, 3}},
      {"five points", 5, {{5, 1}, {3, 3}}, 1, 3, 2, {5, 3, 3}},
  };
  for (const SkillPlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 1, 0, 10, 1, {{3, 3}})};
    SetPoints(c.points);
    const auto messages = InMode([&] {
      UINewSkillListWnd* w = OpenSkills(false);
      ASSERT_NE(w, nullptr);
      ClickCell(w, 1);
      EXPECT_TRUE(w->PlanPending());
      EXPECT_EQ(w->Plan(), c.plan);
      EXPECT_EQ(WorkingLevel(w, 0, 5), c.targetLevel);
      EXPECT_EQ(WorkingLevel(w, 0, 3), c.neededLevel);
      EXPECT_EQ(w->RemainingPoints(), c.remaining);
      EXPECT_FALSE(w->ApplyButton()->m_disabled);
      Command(w, UINewSkillListWnd::kCmdApply);
      EXPECT_FALSE(w->PlanPending());
      EXPECT_TRUE(w->Plan().empty());
      Manager().CloseWindowById(kWindowIdNewSkillList);
    });
    EXPECT_EQ(Raises(messages), c.raises);
    EXPECT_EQ(boxes, std::vector<std::string>{"apply?"});
    boxes.clear();
  }
}

TEST_F(SkillTreeWindow, ANoToTheConfirmationSendsNothingAndKeepsThePlan) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 1, 0, 10, 1, {{3, 3}})};
  SetPoints(3);
  boxAnswer = kBtnNo;
  const auto messages = InMode([&] {
    UINewSkillListWnd* w = OpenSkills(false);
    ClickCell(w, 1);
    Command(w, UINewSkillListWnd::kCmdApply);
    EXPECT_TRUE(w->PlanPending());
    EXPECT_EQ(w->Plan(), (SkillTreePlan{{5, 1}, {3, 3}}));
    Manager().CloseWindowById(kWindowIdNewSkillList);
  });
  EXPECT_TRUE(Raises(messages).empty());
}

TEST_F(SkillTreeWindow, AnUnlearnablePrerequisiteUndoesTheWholeClick) {
  // Skill 9 cannot be learned with points and is not at the level skill 5 needs.
  List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 1, 0, 10, 1, {{3, 3}, {9, 2}}), TreeSkill(9, 2, 0, 5, 0)};
  SetPoints(5);
  UINewSkillListWnd* w = OpenSkills(false);
  ASSERT_NE(w, nullptr);
  ClickCell(w, 1);
  EXPECT_FALSE(w->PlanPending());
  EXPECT_TRUE(w->Plan().empty());
  EXPECT_EQ(WorkingLevel(w, 0, 5), 0);
  EXPECT_EQ(WorkingLevel(w, 0, 3), 1);
  EXPECT_EQ(w->RemainingPoints(), 5);
  // The test's data has no bitmaps: their loading failures are chat lines too.
  std::vector<std::pair<std::string, uint32_t>> refusals;
  for (const auto& line : chat->lines) {
    if (line.first.rfind("cannot learn", 0) == 0) refusals.push_back(line);
  }
  EXPECT_EQ(refusals, (std::vector<std::pair<std::string, uint32_t>>{{"cannot learn skill9", 0x0000FFu}}));
}

TEST_F(SkillTreeWindow, APrerequisiteListedTwiceKeepsTheLargerLevel) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 1, 0, 10, 1, {{3, 2}, {3, 4}, {3, 1}})};
  SetPoints(0);
  UINewSkillListWnd* w = OpenSkills(false);
  const auto [x, y] = CellPoint(1);
  w->OnMouseHover(x, y);
  EXPECT_EQ(w->Highlight(), (SkillTreePlan{{5, 0}, {3, 4}}));
}

TEST_F(SkillTreeWindow, RefreshedSkillDataDiscardsAnUnappliedPlan) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 1, 0, 10, 1, {{3, 3}})};
  SetPoints(3);
  UINewSkillListWnd* w = OpenSkills(false);
  ClickCell(w, 1);
  ASSERT_TRUE(w->PlanPending());
  w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  EXPECT_FALSE(w->PlanPending());
  EXPECT_TRUE(w->Plan().empty());
  EXPECT_EQ(WorkingLevel(w, 0, 5), 0);
  EXPECT_EQ(w->RemainingPoints(), 3);
  EXPECT_TRUE(w->ApplyButton()->m_disabled);
}

TEST_F(SkillTreeWindow, WithoutPointsNothingIsPlannedAndNoRaiseButtonShows) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 1, 0, 10, 1)};
  SetPoints(0);
  UINewSkillListWnd* w = OpenSkills(true);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->PlanRaise(5));
  for (int i = 0; i < UINewSkillListWnd::kRaiseButtons; ++i) EXPECT_LT(w->RaiseButton(i)->GetX(), 0) << i;
  Manager().CloseWindowById(kWindowIdNewSkillList);
  SetPoints(1);
  w = OpenSkills(true);
  EXPECT_EQ(w->RaiseButton(0)->GetX(), 78);
  EXPECT_EQ(w->RaiseButton(1)->GetX(), 78);
  Command(w, UINewSkillListWnd::kCmdFirstRaise + 1);
  EXPECT_EQ(WorkingLevel(w, 0, 5), 1);
  EXPECT_EQ(w->RemainingPoints(), 0);
}

TEST_F(SkillTreeWindow, RaiseButtonsPastTheListAndOnTheEtcTabRaiseNothing) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1)};
  ContextSkills()->m_extraSkillList = {TreeSkill(80, -1, 1, 10, 0)};
  SetPoints(4);
  UINewSkillListWnd* w = OpenSkills(true);
  // Row 5 lies past the one-entry list.
  Command(w, UINewSkillListWnd::kCmdFirstRaise + 5);
  EXPECT_FALSE(w->PlanPending());
  w->Tabs()->SetCurTab(1);
  ASSERT_TRUE(w->IsEtcTab());
  EXPECT_LT(w->RaiseButton(0)->GetX(), 0);
  Command(w, UINewSkillListWnd::kCmdFirstRaise);
  EXPECT_FALSE(w->PlanPending());
  EXPECT_EQ(ContextSkills()->m_extraSkillList[0].level, 1);
}

struct SkillHitCase {
  int x;
  int y;
  int index;
};

TEST_F(SkillTreeWindow, TheTreeHitsACellOnlyInsideItsIconBox) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1)};
  UINewSkillListWnd* w = OpenSkills(false);
  const SkillHitCase cases[] = {
      {76, 20, 0},   {100, 58, 0},  {101, 58, -1},  {75, 30, -1},  {76, 59, -1},  {76, 19, -1},
      {144, 44, 1},  {168, 58, 1},  {169, 44, -1},  {76, 100, 7},  {76, 99, -1},  {504, 20, 6},
      {505, 20, -1}, {76, 324, 35}, {100, 338, 35}, {76, 379, -1}, {76, 380, -1},
  };
  for (const SkillHitCase& c : cases) EXPECT_EQ(w->EntryAt(c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST_F(SkillTreeWindow, TheListHeightSnapsToStepsAndNeverHidesTheStrip) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1)};
  UINewSkillListWnd* w = OpenSkills(true);
  ASSERT_NE(w, nullptr);
  const int floor = w->Tabs()->GetHeight() + 12;
  for (int asked : {1000, 400, 399, 368, 367, 337, 336, 200, floor, 0}) {
    w->HandleMessage(nullptr, kWndMsgResize, 3, 280, asked, 0);
    const int h = w->GetHeight();
    EXPECT_EQ((400 - h) % 32, 0) << asked;
    EXPECT_GE(h, std::max(std::min(asked, 400), floor)) << asked;
    EXPECT_LT(h - 32, std::max(std::min(asked, 400), floor)) << asked;
    EXPECT_EQ(w->GetWidth(), 280);
  }
}

TEST(SkillTreeTabJobs, JobsShareTheTabsOfTheirLine) {
  const std::pair<int32_t, int32_t> cases[] = {{4252, 7}, {4226, 4047}, {4001, 0},    {4030, 7},
                                               {4, 4},    {4999, 4999}, {4242, 4049}, {4190, 23}};
  for (const auto& c : cases) EXPECT_EQ(SkillTreeTabJob(c.first), c.second) << c.first;
}

TEST_F(SkillTreeWindow, TabsComeFromTheFilledListsAndTabAlternatesThem) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1)};
  ContextPlayer()->m_job = 7;
  UINewSkillListWnd* w = OpenSkills(false);
  ASSERT_EQ(w->TabCount(), 2);
  EXPECT_EQ(w->Tabs()->m_tabNames[0], "Own");
  EXPECT_EQ(w->CurrentTab(), 0);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    Command(w, UINewSkillListWnd::kCmdNextTab);
    seen.push_back(w->CurrentTab());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(SkillTreeWindow, ATabWhoseWorkingCopyIsEmptyCannotBeChosen) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1)};
  List(1) = {TreeSkill(60, 0, 1, 10, 1)};
  UINewSkillListWnd* w = OpenSkills(false);
  ASSERT_EQ(w->TabCount(), 3);
  // The script's own answer lacks the second name: job 0's stands in.
  EXPECT_EQ(w->Tabs()->m_tabNames[1], "Second");
  w->Tabs()->SetCurTab(0);
  ASSERT_EQ(w->CurrentTab(), 0);
  List(1).clear();
  w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  w->Tabs()->SetCurTab(1);
  EXPECT_EQ(w->CurrentTab(), 0);
  EXPECT_EQ(w->Tabs()->GetCurTab(), 0);
}

TEST_F(SkillTreeWindow, APinnedHighlightStaysAndRefusesRaisesUntilUnpinned) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 1, 0, 10, 1, {{3, 2}})};
  SetPoints(3);
  UINewSkillListWnd* w = OpenSkills(false);
  const auto [x1, y1] = CellPoint(1);
  const auto [x0, y0] = CellPoint(0);
  w->OnRButtonUp(x1, y1);
  EXPECT_TRUE(w->Pinned());
  // The pointer moves on: the pinned list stays that of skill 5.
  w->OnMouseHover(x0, y0);
  EXPECT_EQ(w->Highlight(), (SkillTreePlan{{5, 0}, {3, 2}}));
  EXPECT_FALSE(w->PlanRaise(5));
  // The second right click on the pinned cell unpins it.
  w->OnRButtonUp(x1, y1);
  EXPECT_FALSE(w->Pinned());
  w->OnMouseHover(x1, y1);
  EXPECT_TRUE(w->PlanRaise(5));
  // A right click beside every cell clears the list.
  w->OnRButtonUp(10, 300);
  EXPECT_FALSE(w->Pinned());
  EXPECT_TRUE(w->Highlight().empty());
}

TEST_F(SkillTreeWindow, AJobChangeRebuildsTheStripAndKeepsTheShownList) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1)};
  List(1) = {TreeSkill(60, 0, 1, 10, 1)};
  UINewSkillListWnd* w = OpenSkills(false);
  ASSERT_EQ(w->TabCount(), 3);
  w->Tabs()->SetCurTab(0);
  ASSERT_EQ(w->ListOfTab(w->CurrentTab()), 0);
  // The third list fills: a tab joins before the Etc tab, and the first list stays shown.
  List(2) = {TreeSkill(2000, 0, 1, 10, 1)};
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_EQ(w->TabCount(), 4);
  EXPECT_EQ(w->Tabs()->m_tabNames[2], "Third");
  EXPECT_EQ(w->ListOfTab(w->CurrentTab()), 0);
  EXPECT_EQ(w->Tabs()->GetCurTab(), w->CurrentTab());
  EXPECT_TRUE(w->ListOfTab(3) < 0);
}

struct SkillArrowCase {
  const char* name;
  int32_t stored;
  bool left;
  int32_t expected;
};

TEST_F(SkillTreeWindow, UseLevelArrowsStayBetweenOneAndTheLearnedLevel) {
  // Skill 7 is level-selectable, learned at level 3, in cell 2.
  List(0) = {TreeSkill(7, 2, 3, 10, 1)};
  const SkillArrowCase cases[] = {
      {"left at 1", 1, true, 1},   {"left at 3", 3, true, 2}, {"right at 3", 3, false, 3},
      {"right at 1", 1, false, 2}, {"left at 0", 0, true, 1}, {"right past the level", 9, false, 3},
  };
  UINewSkillListWnd* w = OpenSkills(false);
  ASSERT_GT(w->LeftArrow(2)->GetX(), 0);
  for (const SkillArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ContextSkills()->SetSkillUseValue(7, c.stored);
    ContextShortcuts()->SetKeyedValue(kSkillTreeUseLevelsKey, 0);
    Command(w, c.left ? UINewSkillListWnd::kCmdFirstLeftArrow + 2 : UINewSkillListWnd::kCmdFirstRightArrow + 2);
    EXPECT_EQ(ContextSkills()->GetSkillUseValue(7), c.expected);
    EXPECT_EQ(ContextShortcuts()->GetKeyedValue(kSkillTreeUseLevelsKey), 1);
  }
  // An arrow of an empty cell touches no skill, yet marks the use levels changed.
  ContextShortcuts()->SetKeyedValue(kSkillTreeUseLevelsKey, 0);
  Command(w, UINewSkillListWnd::kCmdFirstLeftArrow + 40);
  EXPECT_EQ(ContextShortcuts()->GetKeyedValue(kSkillTreeUseLevelsKey), 1);
}

}  // namespace

namespace {

// The skill tree drawn into its own surface: each colour is compared as the surface holds it.
class SkillTreeDrawing : public SkillTreeWindow {
 protected:
  void SetUp() override {
    SkillTreeWindow::SetUp();
    probe = new UIWindow();
    probe->Create(1, 1);
    Manager().AddWindow(probe);
  }
  // A COLORREF as the surface stores it.
  uint32_t AsDrawn(uint32_t colour) {
    probe->FillRect(0, 0, 1, 1, colour);
    return probe->GetSurface()->GetPixel(0, 0);
  }
  // Pixels of the colour in the rectangle of the window's surface.
  static int CountColour(const UIWindow& w, uint32_t drawn, int x, int y, int width, int height) {
    int count = 0;
    for (int j = y; j < y + height; ++j) {
      for (int i = x; i < x + width; ++i) count += w.GetSurface()->GetPixel(i, j) == drawn ? 1 : 0;
    }
    return count;
  }
  UIWindow* probe = nullptr;
};

struct SkillDrawCase {
  const char* name;
  bool listLayout;
  int32_t points;
  bool plan;
  uint32_t colour;
  // Where the colour is looked for: the points line or the first entry's level.
  bool onPointsLine;
  bool expected;
};

TEST_F(SkillTreeDrawing, PlannedLevelsAndSpentPointsShowInTheirColours) {
  const SkillDrawCase cases[] = {
      {"tree, planned level", false, 2, true, 0xFF3C7F, false, true},
      {"tree, no plan", false, 2, false, 0xFF3C7F, false, false},
      {"list, planned level", true, 2, true, 0xFF0000, false, true},
      {"list, no plan", true, 2, false, 0xFF0000, false, false},
      {"remaining below the total", false, 2, true, 0xFF0000, true, true},
      {"all points left", false, 2, false, 0xFF0000, true, false},
  };
  for (const SkillDrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Skill 3 is learned at 1 in cell 0 (first in the list).
    List(0) = {TreeSkill(3, 0, 1, 10, 1)};
    SetPoints(c.points);
    UINewSkillListWnd* w = OpenSkills(c.listLayout);
    ASSERT_NE(w, nullptr);
    if (c.plan) {
      if (c.listLayout) Command(w, UINewSkillListWnd::kCmdFirstRaise);
      else ClickCell(w, 0);
      ASSERT_TRUE(w->PlanPending());
    }
    w->OnDraw();
    const int found = c.onPointsLine ? CountColour(*w, AsDrawn(c.colour), 80, w->GetHeight() - 23, 200, 14)
                      : c.listLayout ? CountColour(*w, AsDrawn(c.colour), 113, 47, 120, 14)
                                     : CountColour(*w, AsDrawn(c.colour), 72, 70, 40, 14);
    EXPECT_EQ(found > 0, c.expected) << found;
    Manager().CloseWindowById(kWindowIdNewSkillList);
    Frame();
  }
}

TEST_F(SkillTreeDrawing, WithoutPointsNoCellGetsTheRaisableBack) {
  for (int32_t points : {0, 1}) {
    List(0) = {TreeSkill(3, 0, 1, 10, 1), TreeSkill(5, 8, 0, 10, 1)};
    SetPoints(points);
    UINewSkillListWnd* w = OpenSkills(false);
    ASSERT_NE(w, nullptr);
    w->OnDraw();
    // The back of cell 8 (row 1, column 1).
    const int raisable = CountColour(*w, AsDrawn(0xF0C4AF), 68 + 72 + 3, 56 + 43, 26, 26);
    EXPECT_EQ(raisable > 0, points > 0) << points;
    Manager().CloseWindowById(kWindowIdNewSkillList);
    Frame();
  }
}

TEST_F(SkillTreeDrawing, AFrameWithoutFullRedrawRepaintsOnlyTheCharacter) {
  List(0) = {TreeSkill(3, 0, 1, 10, 1)};
  UINewSkillListWnd* w = OpenSkills(false);
  ASSERT_NE(w, nullptr);
  w->OnDraw();
  ASSERT_FALSE(w->FullRedraw());
  const uint32_t mark = AsDrawn(0x123456);
  w->FillRect(0, 0, w->GetWidth(), w->GetHeight(), 0x123456);
  w->OnDraw();
  const int b = w->Tabs()->GetWidth();
  const int area = 45 * 60;
  EXPECT_EQ(CountColour(*w, mark, b + 10, 302, 45, 60), 0);
  EXPECT_EQ(CountColour(*w, mark, 0, 0, w->GetWidth(), w->GetHeight()), w->GetWidth() * w->GetHeight() - area);
}

}  // namespace

namespace {

constexpr int kSkillCharActions = 24;
constexpr int kSkillCharSpriteHeight = 40;
constexpr int kSkillCharSpriteWidth = 4;
constexpr int32_t kSkillCharSex = 1;
constexpr int32_t kSkillCharHead = 1;
constexpr int32_t kSkillCharDoramJob = 4218;
constexpr const char* kSkillCharScript = R"lua(
function DrawOnTop() return false end
TB_Layer_Priority = {}
function TB_Layer_Priority.GetLayerPriority() return -1 end
function TB_Layer_Priority.IsHelmRobe() return false end
function OffsetItemPos_GetOffsetForDoram(id, action, sex) return 3, -2 end
)lua";

// Every action holds one motion of the given layers and one attach point.
kestest::Bytes SkillCharActionFile(const std::vector<kestest::ActLayerDesc>& layers, int attachX, int attachY) {
  kestest::ActFileDesc desc;
  kestest::ActMotionDesc motion;
  motion.layers = layers;
  motion.attachPoints = {{attachX, attachY, 0}};
  desc.actions.assign(kSkillCharActions, {motion});
  return kestest::WriteAct(desc);
}

// One frame in a single colour (palette index 1).
kestest::Bytes SkillCharSprite() {
  kestest::SprFrameDesc frame;
  frame.width = kSkillCharSpriteWidth;
  frame.height = kSkillCharSpriteHeight;
  frame.indices.assign(static_cast<size_t>(kSkillCharSpriteWidth * kSkillCharSpriteHeight), uint8_t(1));
  std::vector<kestest::SprColor> palette(256, kestest::SprColor{0, 0, 0});
  palette[1] = {40, 200, 80};
  return kestest::WriteSpr(0x101, {frame}, {}, palette);
}

// The character of the tree drawn from sprite files: a body whose clip hangs 30 px above the feet
// and a head whose clip stands 24 px to the right, past the area's edge.
class SkillTreeCharacter : public SkillTreeDrawing {
 protected:
  void SetUp() override {
    SkillTreeDrawing::SetUp();
    CUIResourceMgr::CreateInstance();
    const std::string script = std::string(kSkillTreeScript) + kSkillCharScript;
    ASSERT_TRUE(kestest::UseContextScript(*context, script.c_str()));
    context->LoadJobNamesKorean();
    context->SetSex(kSkillCharSex);
    for (int32_t job : {0, kSkillCharDoramJob}) WriteCharacter(job);
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    CUIResourceMgr::DestroyInstance();
    SkillTreeDrawing::TearDown();
  }
  void Write(const std::string& name, const kestest::Bytes& bytes) {
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name, "sprite\\"), bytes);
  }
  void WriteCharacter(int32_t job) {
    std::string path;
    int32_t style = kSkillCharHead;
    Write(context->GetBodyActPath(path, job, kSkillCharSex, 0, 0), SkillCharActionFile({{0, -30, 0}}, 0, -30));
    Write(context->GetBodySprPath(path, job, kSkillCharSex, 0, 0), SkillCharSprite());
    Write(context->GetHeadActPath(path, job, kSkillCharSex, &style),
          SkillCharActionFile({{0, 0, -1}, {24, 0, 0}}, 0, 0));
    style = kSkillCharHead;
    Write(context->GetHeadSprPath(path, job, kSkillCharSex, &style), SkillCharSprite());
  }
  kestest::ScopedFileSystem files;
};

TEST_F(SkillTreeCharacter, TheCharacterIsDrawnInsideItsAreaWithTheSecondRaceOffsets) {
  const struct {
    int32_t job;
    int dx;
  } cases[] = {{0, 0}, {kSkillCharDoramJob, 3}};
  // Palette colour (40, 200, 80) as the surface holds a sprite's pixel.
  constexpr uint32_t kBody = 0xFF000000u | 40u << 16 | 200u << 8 | 80u;
  int plainLeft = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.job);
    ContextPlayer()->m_job = c.job;
    ContextPlayer()->m_headStyle = kSkillCharHead;
    List(0) = {TreeSkill(3, 0, 1, 10, 1)};
    UINewSkillListWnd* w = OpenSkills(false);
    ASSERT_NE(w, nullptr);
    w->OnDraw();
    const int areaX = w->Tabs()->GetWidth() + 10, areaY = 302;
    const int inside = CountColour(*w, kBody, areaX, areaY, 45, 60);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(CountColour(*w, kBody, 0, 0, w->GetWidth(), w->GetHeight()), inside);
    int left = -1;
    for (int x = areaX; x < areaX + 45 && left < 0; ++x) {
      if (CountColour(*w, kBody, x, areaY, 1, 60) > 0) left = x;
    }
    if (c.dx == 0) plainLeft = left;
    else EXPECT_EQ(left - plainLeft, c.dx);
    // A frame without full redraw draws it again, still inside.
    w->OnDraw();
    EXPECT_EQ(CountColour(*w, kBody, areaX, areaY, 45, 60), inside);
    Manager().CloseWindowById(kWindowIdNewSkillList);
    Frame();
  }
}

}  // namespace
