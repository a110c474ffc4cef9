// The companion skill list: which skills are listed, the change state (not for the first list,
// one second long, never stuck by a clock gone back) and the raise guard it holds, the raise buttons
// by points, use levels repaired, stepped and used, passive and free skills, the height's snap and
// refused icon names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/companionextras.h"
#include "context/itemwindowstate.h"
#include "context/skillstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"
#include "windows/character/cartchoicewnds.h"
#include "windows/character/dialog_fixture.h"
#include "windows/character/menuwnd.h"
#include "windows/item/skilllistwnd.h"
#include "windows/item/skillmenu.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

// Skill 8002 can be used at lower levels.
constexpr const char* kCompanionSkillScript = R"lua(
function IsLevelUseSkill(id) return id == 8002 end
function GetSkillName(id) return "skill" .. id end
)lua";
constexpr size_t kCompanionValues = 64;

SkillInfoRecord Skill(int32_t id, int32_t level, int32_t upgradable, int32_t type = 1, int32_t spCost = 10) {
  SkillInfoRecord r;
  r.known = 1;
  r.id = id;
  r.level = level;
  r.upgradable = upgradable;
  r.type = type;
  r.spCost = spCost;
  r.name = "skill_" + std::to_string(id);
  return r;
}

class CompanionSkillList : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kCompanionSkillScript));
    GetDataHooks().dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
    ContextSkills()->m_homunSkillValues.assign(kCompanionValues, 0);
    ContextSkills()->m_mercSkillValues.assign(kCompanionValues, 0);
    ContextItemWindows()->Reset();
    CompanionExtras.Reset();
    CompanionExtras.m_homunSkillCounter = 3;
    GetUIHooks().startSkillDrag = [this](int32_t kind, int32_t id, const std::string&, int32_t level, int32_t) {
      drags.push_back({kind, id, level});
    };
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdHomunSkillList);
    Manager().CloseWindowById(kWindowIdMerSkillList);
    GetUIHooks().startSkillDrag = [](int32_t, int32_t, const std::string&, int32_t, int32_t) {};
    CompanionExtras.Reset();
    ResetDataHooks();
    DialogWindowTest::TearDown();
  }
  UISkillListWnd* OpenList(const std::vector<SkillInfoRecord>& skills, int id = kWindowIdHomunSkillList) {
    (id == kWindowIdHomunSkillList ? ContextSkills()->m_homunSkillList : ContextSkills()->m_mercSkillList) = skills;
    return Open<UISkillListWnd>(id);
  }
  void Refill(UISkillListWnd* w, const std::vector<SkillInfoRecord>& skills) {
    ContextSkills()->m_homunSkillList = skills;
    w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
  static std::vector<int32_t> Ids(const UISkillListWnd& w) {
    std::vector<int32_t> out;
    for (const SkillInfoRecord& s : w.Skills()) out.push_back(s.id);
    return out;
  }
  Messages Raise(UISkillListWnd* w, int row) {
    return InMode([&] { Command(w, UISkillListWnd::kCmdRaiseFirst + row); }, kModeGame);
  }
  struct Drag {
    int32_t kind, id, level;
    bool operator==(const Drag&) const = default;
  };
  std::vector<Drag> drags;
};

TEST_F(CompanionSkillList, ListsLearntAndRaisableSkillsOfItsOwner) {
  SkillInfoRecord unknown = Skill(8004, 1, 1);
  unknown.known = 0;
  UISkillListWnd* w = OpenList({Skill(8001, 1, 0), Skill(8002, 0, 1), Skill(8003, 0, 0), unknown});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Owner(), UISkillListWnd::kHomunculus);
  EXPECT_EQ(Ids(*w), (std::vector<int32_t>{8001, 8002}));
  UISkillListWnd* merc = OpenList({Skill(8201, 2, 0)}, kWindowIdMerSkillList);
  ASSERT_NE(merc, nullptr);
  EXPECT_EQ(merc->Owner(), UISkillListWnd::kMercenary);
  EXPECT_EQ(Ids(*merc), (std::vector<int32_t>{8201}));
}

TEST_F(CompanionSkillList, TheFirstListIsNoChangeALaterCountIsForASecond) {
  UISkillListWnd* w = OpenList({});
  EXPECT_EQ(ContextItemWindows()->m_skillListChanged, 0);
  Refill(w, {Skill(8001, 1, 1)});
  EXPECT_EQ(ContextItemWindows()->m_skillListChanged, 0);  // the first list with skills
  clock.Advance(5000);
  Refill(w, {Skill(8001, 1, 1), Skill(8002, 1, 1)});
  EXPECT_EQ(ContextItemWindows()->m_skillListChanged, 1);
  Refill(w, {Skill(8001, 2, 1), Skill(8002, 1, 1)});  // the same count
  clock.Advance(UISkillListWnd::kChangedMs);
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_EQ(ContextItemWindows()->m_skillListChanged, 1);
  clock.Advance(1);
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_EQ(ContextItemWindows()->m_skillListChanged, 0);
}

TEST_F(CompanionSkillList, WhileChangedOnlyTheSkillRaisedLastRises) {
  UISkillListWnd* w = OpenList({Skill(8001, 1, 1), Skill(8002, 1, 1)});
  EXPECT_EQ(Raise(w, 1), (Messages{{kReqSkillUp, 8002}}));
  EXPECT_EQ(ContextItemWindows()->m_lastRaisedSkill, 8002);
  clock.Advance(2000);
  // A new skill comes in before it: 8002 moves a row down.
  Refill(w, {Skill(8000, 1, 1), Skill(8001, 1, 1), Skill(8002, 2, 1)});
  ASSERT_EQ(ContextItemWindows()->m_skillListChanged, 1);
  EXPECT_TRUE(Raise(w, 1).empty());  // 8001 now sits where 8002 was
  EXPECT_EQ(Raise(w, 2), (Messages{{kReqSkillUp, 8002}}));
  clock.Advance(UISkillListWnd::kChangedMs + 1);
  EXPECT_EQ(Raise(w, 1), (Messages{{kReqSkillUp, 8001}}));
}

TEST_F(CompanionSkillList, AClockGoneBackNeverKeepsTheGuard) {
  UISkillListWnd* w = OpenList({Skill(8001, 1, 1)});
  clock.Advance(2000);
  Refill(w, {Skill(8001, 1, 1), Skill(8002, 1, 1)});
  ASSERT_EQ(ContextItemWindows()->m_skillListChanged, 1);
  clock.Set(clock.Milliseconds() - 10);
  EXPECT_EQ(Raise(w, 1), (Messages{{kReqSkillUp, 8002}}));
  EXPECT_EQ(ContextItemWindows()->m_skillListChanged, 0);
}

TEST_F(CompanionSkillList, WithoutPointsNoRaiseButtonAndNoRaise) {
  UISkillListWnd* w = OpenList({Skill(8001, 1, 1), Skill(8002, 1, 0)});
  EXPECT_TRUE(w->RaiseShown(0));
  EXPECT_FALSE(w->RaiseShown(1));  // not raisable
  EXPECT_FALSE(w->RaiseShown(2));  // no skill
  CompanionExtras.m_homunSkillCounter = 0;
  w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  EXPECT_FALSE(w->RaiseShown(0));
  EXPECT_TRUE(Raise(w, 0).empty());
  // The mercenary has no points at all.
  UISkillListWnd* merc = OpenList({Skill(8201, 1, 1)}, kWindowIdMerSkillList);
  EXPECT_FALSE(merc->RaiseShown(0));
}

TEST_F(CompanionSkillList, UseLevelsAreRepairedSteppedAndUsed) {
  SkillState& skills = *ContextSkills();
  skills.SetHomunSkillValue(8002, 0);
  UISkillListWnd* w = OpenList({Skill(8001, 4, 0), Skill(8002, 3, 0)});
  EXPECT_EQ(skills.GetHomunSkillValue(8002), 3);  // stored as the skill's level
  EXPECT_FALSE(w->ArrowsShown(0));                // not a level-use skill
  EXPECT_TRUE(w->ArrowsShown(1));
  struct Step {
    int32_t command;
    int32_t want;
  };
  const Step steps[] = {{UISkillListWnd::kCmdHigherFirst + 1, 3},  // at most the level
                        {UISkillListWnd::kCmdLowerFirst + 1, 2},
                        {UISkillListWnd::kCmdLowerFirst + 1, 1},
                        {UISkillListWnd::kCmdLowerFirst + 1, 1},  // at least 1
                        {UISkillListWnd::kCmdHigherFirst + 1, 2}};
  for (const Step& s : steps) {
    Command(w, s.command);
    EXPECT_EQ(skills.GetHomunSkillValue(8002), s.want);
  }
  EXPECT_EQ(w->ChosenUseLevel(w->Skills()[1]), 2);
  std::vector<std::pair<int32_t, intptr_t>> used;
  observed = [&](int message, intptr_t a1, intptr_t a2) {
    if (message == kReqUseSkillFromList) used.emplace_back(reinterpret_cast<const SkillInfoRecord*>(a1)->id, a2);
  };
  InMode(
      [&] {
        w->OnLButtonDown(120, UISkillListWnd::kRowsTop + UISkillListWnd::kRowPitch + 4);
        Command(w, UISkillListWnd::kCmdUse);
      },
      kModeGame);
  EXPECT_EQ(used, (std::vector<std::pair<int32_t, intptr_t>>{{8002, 2}}));
}

TEST_F(CompanionSkillList, PassiveSkillsStayPutAndFreeOnesAreNotUsed) {
  UISkillListWnd* w = OpenList({Skill(8001, 1, 0, 0), Skill(8002, 1, 0, 1, 0), Skill(8003, 2, 0)});
  const Messages got = InMode(
      [&] {
        for (int row = 0; row < 3; ++row) {
          const int y = UISkillListWnd::kRowsTop + UISkillListWnd::kRowPitch * row + 8;
          w->OnLButtonDown(50, y);  // the icon cell
          Command(w, UISkillListWnd::kCmdUse);
          w->OnLButtonDblClk(120, y);
        }
      },
      kModeGame);
  // The passive skill is used (it has a cost) but never dragged; the free one never used. The
  // level-use skill drags at its stored use level.
  EXPECT_EQ(drags, (std::vector<Drag>{{UISkillListWnd::kDragKind, 8002, 1}, {UISkillListWnd::kDragKind, 8003, 0}}));
  Messages uses;
  for (const auto& m : got) {
    if (m.first == kReqUseSkillFromList) uses.push_back(m);
  }
  EXPECT_EQ(uses.size(), 4u);  // rows 0 and 2, button and double click each
}

TEST_F(CompanionSkillList, HeightsSnapToWholeRows) {
  UISkillListWnd* w = OpenList({});
  struct Case {
    int height, wantHeight, wantRows;
  };
  const Case cases[] = {{50, 120, 2}, {151, 120, 2}, {152, 152, 3}, {279, 248, 6}, {400, 280, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    w->HandleMessage(nullptr, kWndMsgResize, 3, 280, c.height, 0);
    EXPECT_EQ(w->GetHeight(), c.wantHeight);
    EXPECT_EQ(w->Rows(), c.wantRows);
  }
}

TEST_F(CompanionSkillList, ScrollingStopsAtTheLastRowsAndMovesTheButtons) {
  std::vector<SkillInfoRecord> skills;
  for (int32_t i = 0; i < 5; ++i) skills.push_back(Skill(8001 + i, 1, i == 4 ? 1 : 0));
  UISkillListWnd* w = OpenList(skills);
  w->HandleMessage(nullptr, kWndMsgResize, 3, 280, 120, 0);
  ASSERT_EQ(w->Rows(), 2);
  EXPECT_TRUE(w->CanScroll());
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollVertical, 9, 0, 0, 0), 3);
  EXPECT_EQ(w->FirstRow(), 3);
  EXPECT_TRUE(w->RaiseShown(1));  // 8005, the raisable one, now in row 1
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollVertical, -9, 0, 0, 0), -3);
  EXPECT_FALSE(w->RaiseShown(1));
}

TEST_F(CompanionSkillList, AnIconNameLeavingItsFolderIsRefusedOnce) {
  // A refused name is noted once per process: a name of its own for each run of this test.
  static int run = 0;
  const std::string name = "outside_skill_icon_" + std::to_string(++run);
  SkillInfoRecord outside = Skill(8001, 1, 0);
  outside.name = "..\\..\\" + name;
  plat::LogCapture log;
  UISkillListWnd* w = OpenList({outside, Skill(8002, 1, 0)});
  for (int draw = 0; draw < 2; ++draw) {
    w->Invalidate();
    Frame();
  }
  size_t notes = 0;
  for (const plat::LogLine& line : log.Lines()) notes += line.text.find(name) != std::string::npos;
  EXPECT_EQ(notes, 1u);
}

// The right-click menu of a selected skill holds only its description, owned by the list; the
// description window opens on that skill, and no selection makes no menu.
TEST_F(CompanionSkillList, TheMenuOpensTheDescriptionOfTheSelectedSkillOnly) {
  UISkillListWnd* w = OpenList({Skill(8001, 1, 0), Skill(8002, 2, 0)});
  InMode([&] {
    w->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr) << "no skill selected, no menu";
    w->OnLButtonDown(120, UISkillListWnd::kRowsTop + UISkillListWnd::kRowPitch + 4);
    w->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0);
    auto* menu = dynamic_cast<UIMenuWnd*>(Manager().FindWindowById(kWindowIdMenu));
    ASSERT_NE(menu, nullptr);
    const std::string describe = GetMsgString(skillmenu::kMsgDescribeEntry);
    EXPECT_EQ(menu->GetHalfRows(), (std::vector<std::string>{describe, describe}));
    EXPECT_EQ(menu->GetOwner(), kWindowIdHomunSkillList);
    w->HandleMessage(menu, kWndMsgMenuChosen, 1, 0, 0, 0);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdSkillDescribe), nullptr) << "past the entries";
    w->HandleMessage(menu, kWndMsgMenuChosen, 0, 0, 0, 0);
    auto* description = dynamic_cast<UISkillDescribeWnd*>(Manager().FindWindowById(kWindowIdSkillDescribe));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->ShownSkill(), 8002);
    Manager().CloseWindowById(kWindowIdSkillDescribe);
    Manager().CloseWindowById(kWindowIdMenu);
    Frame();
  });
}

}  // namespace
