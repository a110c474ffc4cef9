// The guild skill tab on the real window manager: which skills it lists, the master's raise
// buttons that follow the rows, the raise and use requests, and its scrolling.
#include "windows/social/guildskillwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "context/skillstate.h"
#include "context/socialextras.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "ui/uirectinfo.h"
#include "windows/character/dialog_fixture.h"
#include "windows/character/menuwnd.h"
#include "windows/character/smalltextwnds.h"
#include "windows/item/skillmenu.h"

namespace {

SkillInfoRecord GuildSkillOf(int32_t id, int32_t level, int32_t upgradable, int32_t type = 1) {
  SkillInfoRecord r;
  r.known = 1;
  r.id = id;
  r.level = level;
  r.upgradable = upgradable;
  r.type = type;
  return r;
}

class GuildSkillTab : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GuildRights.Set(0xFF);
    GuildInfo.Reset();
    GuildInfo.masterName = "Ann";
    GuildInfo.isMaster = 1;
    SocialExtras.Reset();
    SocialExtras.m_guildSkillPoints = 1;
    Manager().GetRectInfo(UIGuildWnd::kRecordName) = UIRectInfo{0, 34, UIGuildWnd::kWidth, UIGuildWnd::kHeight};
    observed = [this](int message, intptr_t a1, intptr_t) { asked.emplace_back(message, a1); };
  }
  void TearDown() override {
    GuildRights.Reset();
    GuildInfo.Reset();
    SocialExtras.Reset();
    DialogWindowTest::TearDown();
  }
  void SetSkills(const std::vector<SkillInfoRecord>& skills) { ContextSkills()->m_guildSkillList = skills; }
  std::vector<std::pair<int, intptr_t>> asked;
};

TEST_F(GuildSkillTab, OnlyLearnedOrRaisableSkillsAreListed) {
  SetSkills({GuildSkillOf(10000, 1, 0), GuildSkillOf(10001, 0, 0), GuildSkillOf(10002, 0, 1)});
  InMode([&] {
    auto* w = Open<UIGuildSkillWnd>(UIGuildSkillWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Entries().size(), 2u);
    EXPECT_EQ(w->Entries()[0].id, 10000);
    EXPECT_EQ(w->Entries()[1].id, 10002);
    EXPECT_EQ(w->VisibleRows(), 7);
    EXPECT_FALSE(w->RaiseShown(0)) << "not raisable";
    EXPECT_TRUE(w->RaiseShown(1));
  });
}

struct GuildRaiseCase {
  bool master;
  int32_t points;
  bool shown;
};

TEST_F(GuildSkillTab, RaiseButtonsAreTheMastersWhilePointsAreLeft) {
  SetSkills({GuildSkillOf(10000, 0, 1)});
  const GuildRaiseCase cases[] = {{true, 1, true}, {false, 1, false}, {true, 0, false}};
  InMode([&] {
    for (const GuildRaiseCase& c : cases) {
      GuildInfo.isMaster = c.master ? 1 : 0;
      SocialExtras.m_guildSkillPoints = c.points;
      auto* w = Open<UIGuildSkillWnd>(UIGuildSkillWnd::kWindowId);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->RaiseShown(0), c.shown) << c.master << " " << c.points;
      asked.clear();
      w->HandleMessage(nullptr, kWndMsgCommand, UIGuildSkillWnd::kCmdRaiseFirst, 0, 0, 0);
      const bool raised = !asked.empty() && asked[0] == std::make_pair(kReqSkillUp, intptr_t{10000});
      EXPECT_EQ(raised, c.points != 0) << "the points decide; the server checks the master";
      Manager().CloseWindowById(UIGuildSkillWnd::kWindowId);
      Frame();
    }
  });
}

TEST_F(GuildSkillTab, ARaiseButtonPastTheListRaisesNothing) {
  SetSkills({GuildSkillOf(10000, 0, 1), GuildSkillOf(10001, 0, 1), GuildSkillOf(10002, 0, 1)});
  InMode([&] {
    auto* w = Open<UIGuildSkillWnd>(UIGuildSkillWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildSkillWnd::kCmdRaiseFirst + 6, 0, 0, 0);
    EXPECT_TRUE(asked.empty());
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildSkillWnd::kCmdRaiseFirst + 2, 0, 0, 0);
    EXPECT_EQ(asked, (std::vector<std::pair<int, intptr_t>>{{kReqSkillUp, 10002}}));
  });
}

TEST_F(GuildSkillTab, EightSkillsScrollByThreeAndStopAtOne) {
  std::vector<SkillInfoRecord> skills;
  for (int i = 0; i < 8; ++i) skills.push_back(GuildSkillOf(10000 + i, 0, 1));
  SetSkills(skills);
  InMode([&] {
    auto* w = Open<UIGuildSkillWnd>(UIGuildSkillWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->OnMouseWheel(-120);
    EXPECT_EQ(w->Offset(), 1);
    w->OnMouseWheel(-120);
    EXPECT_EQ(w->Offset(), 1);
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildSkillWnd::kCmdRaiseFirst, 0, 0, 0);
    EXPECT_EQ(asked, (std::vector<std::pair<int, intptr_t>>{{kReqSkillUp, 10001}})) << "the button follows its row";
    EXPECT_TRUE(w->RaiseShown(6));
  });
}

TEST_F(GuildSkillTab, UseSendsALearnedSkillOnly) {
  SetSkills({GuildSkillOf(10000, 2, 0), GuildSkillOf(10001, 0, 1)});
  InMode([&] {
    auto* w = Open<UIGuildSkillWnd>(UIGuildSkillWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->OnRButtonDown(60, 41 + 34 + 5);
    ASSERT_EQ(w->Selected(), 1);
    asked.clear();
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildSkillWnd::kCmdUse, 0, 0, 0);
    EXPECT_TRUE(asked.empty()) << "not learned";
    w->OnRButtonDown(60, 41 + 5);
    ASSERT_EQ(w->Selected(), 0);
    w->HandleMessage(nullptr, kWndMsgCommand, UIGuildSkillWnd::kCmdUse, 0, 0, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, kReqUseSkillFromList);
    w->OnRButtonDown(30, 41 + 5);
    EXPECT_EQ(w->Selected(), -1) << "left of the list";
  });
}

// The right-click menu of a selected skill holds the description and the rename; the rename opens
// the rename box on that skill, the description the description window, and no selection no menu.
TEST_F(GuildSkillTab, TheMenuOpensTheDescriptionOrTheRenameBoxOnTheSelectedSkill) {
  SetSkills({GuildSkillOf(10000, 1, 0), GuildSkillOf(10002, 2, 0)});
  struct Case {
    int row;
    int entry;
    int opens;
  };
  const Case cases[] = {
      {0, 1, kWindowIdSkillNameChange}, {1, 1, kWindowIdSkillNameChange}, {1, 0, kWindowIdSkillDescribe}};
  InMode([&] {
    auto* w = Open<UIGuildSkillWnd>(UIGuildSkillWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    w->OnRButtonDown(30, 41 + 5);
    w->OnRButtonUp(30, 41 + 5);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr) << "no skill selected, no menu";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.row * 10 + c.entry);
      w->OnRButtonDown(60, 41 + 34 * c.row + 5);
      w->OnRButtonUp(60, 41 + 34 * c.row + 5);
      auto* menu = dynamic_cast<UIMenuWnd*>(Manager().FindWindowById(kWindowIdMenu));
      ASSERT_NE(menu, nullptr);
      const std::string describe = GetMsgString(322), rename = GetMsgString(skillmenu::kMsgRenameEntry);
      EXPECT_EQ(menu->GetHalfRows(), (std::vector<std::string>{describe, describe, rename, rename}));
      EXPECT_EQ(menu->GetOwner(), UIGuildSkillWnd::kWindowId);
      const int32_t skill = w->Entries()[static_cast<size_t>(c.row)].id;
      w->HandleMessage(menu, kWndMsgMenuChosen, c.entry, 0, 0, 0);
      UIWindow* opened = Manager().FindWindowById(c.opens);
      ASSERT_NE(opened, nullptr);
      if (auto* box = dynamic_cast<UISkillNameChangeWnd*>(opened)) {
        EXPECT_EQ(box->GetSkillId(), skill);
        EXPECT_EQ(box->GetSkillName(), GetSkillName(skill));
      }
      Manager().CloseWindowById(c.opens);
      Manager().CloseWindowById(kWindowIdMenu);
      Frame();
    }
  });
}

}  // namespace
