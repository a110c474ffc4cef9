// Skill records: routing by id, the insert and update rules, the skill tree's extra list, removal
// and the window refreshes.
#include <gtest/gtest.h>

#include <vector>

#include "context/windownotices.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "ui/windowids.h"

namespace {

SkillInfoRecord Skill(int32_t id, int32_t level, int32_t type = 1) {
  SkillInfoRecord r;
  r.known = 1;
  r.id = id;
  r.level = level;
  r.type = type;
  r.spCost = level * 2;
  return r;
}

class SkillRecordsTest : public kestest::PlatformTest {
 protected:
  // The refresh messages told to one window.
  int Refreshes(int windowId) const {
    int n = 0;
    for (const auto& told : notices.told) n += told.window == windowId && told.message == contextwnd::kRefreshMessage;
    return n;
  }
  void UseLevelScript() {
    ASSERT_TRUE(kestest::UseContextScript(*context, "function IsLevelUseSkill(id) return id < 100 end"));
  }

  kestest::WindowNoticeSpy notices;
  kestest::ScopedClientContext context;
};

// Which list a look-up reads for an id.
enum class Owner { Character, Homunculus, Mercenary, Guild };

struct RouteCase {
  int32_t id;
  Owner owner;
};

class SkillRouting : public SkillRecordsTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(SkillRouting, LooksInTheOwnersList) {
  const RouteCase& c = GetParam();
  context->m_skills.m_charSkillList.push_back(Skill(c.id, 1));
  context->m_skills.m_homunSkillList.push_back(Skill(c.id, 2));
  context->m_skills.m_mercSkillList.push_back(Skill(c.id, 3));
  context->m_skills.m_guildSkillList.push_back(Skill(c.id, 4));
  const int32_t expected[] = {1, 2, 3, 4};
  EXPECT_EQ(context->m_skills.GetSkillInfo(c.id).level, expected[static_cast<int>(c.owner)]);
}

INSTANTIATE_TEST_SUITE_P(Bounds, SkillRouting,
                         testing::Values(RouteCase{7999, Owner::Character}, RouteCase{8000, Owner::Homunculus},
                                         RouteCase{8044, Owner::Homunculus}, RouteCase{8045, Owner::Character},
                                         RouteCase{8199, Owner::Character}, RouteCase{8200, Owner::Mercenary},
                                         RouteCase{8241, Owner::Mercenary}, RouteCase{8242, Owner::Character},
                                         RouteCase{8399, Owner::Character}, RouteCase{8400, Owner::Mercenary},
                                         RouteCase{8442, Owner::Mercenary}, RouteCase{8443, Owner::Character},
                                         RouteCase{10000, Owner::Guild}, RouteCase{10019, Owner::Guild},
                                         RouteCase{10020, Owner::Character}));

TEST_F(SkillRecordsTest, AbsentIdsAndPositionsGiveTheEmptyRecord) {
  context->m_skills.m_charSkillList.push_back(Skill(5, 3));
  EXPECT_EQ(context->m_skills.GetCharSkillAt(0).id, 5);
  for (const SkillInfoRecord& r :
       {context->m_skills.GetCharSkill(6), context->m_skills.GetCharSkillAt(1), context->m_skills.GetCharSkillAt(-1),
        context->m_skills.GetHomunSkillAt(0), context->m_skills.GetGuildSkill(10001)}) {
    EXPECT_EQ(r.known, 0);
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(r.name, "Unknown-Skill");
  }
}

TEST_F(SkillRecordsTest, AddOrUpdateKeepsTheTypeAndAddReplacesIt) {
  EXPECT_TRUE(context->m_skills.AddCharSkill(Skill(5, 1, 4), false));
  SkillInfoRecord update = Skill(5, 3, 9);
  update.range = 7;
  update.upgradable = 1;
  EXPECT_FALSE(context->m_skills.AddOrUpdateCharSkill(update, false));
  SkillInfoRecord kept = context->m_skills.GetCharSkill(5);
  EXPECT_EQ(kept.type, 4);
  EXPECT_EQ(kept.level, 3);
  EXPECT_EQ(kept.spCost, 6);
  EXPECT_EQ(kept.range, 7);
  EXPECT_EQ(kept.upgradable, 1);
  EXPECT_FALSE(context->m_skills.AddCharSkill(update, false));
  EXPECT_EQ(context->m_skills.GetCharSkill(5).type, 9);
  EXPECT_EQ(context->m_skills.m_charSkillList.size(), 1u);
}

TEST_F(SkillRecordsTest, CompanionAndGuildUpdatesAppendOnceAndKeepTheirRules) {
  EXPECT_TRUE(context->m_skills.UpdateHomunSkill(Skill(8001, 1, 2), false));
  EXPECT_FALSE(context->m_skills.UpdateHomunSkill(Skill(8001, 4, 3), false));
  EXPECT_EQ(context->m_skills.GetHomunSkill(8001).type, 3);
  EXPECT_TRUE(context->m_skills.UpdateMercenarySkill(Skill(8401, 1), false));
  EXPECT_FALSE(context->m_skills.UpdateMercenarySkill(Skill(8401, 2), false));
  EXPECT_EQ(context->m_skills.GetMercenarySkill(8401).level, 2);
  EXPECT_TRUE(context->m_skills.UpdateGuildSkill(Skill(10003, 1, 5), 0));
  EXPECT_FALSE(context->m_skills.UpdateGuildSkill(Skill(10003, 2, 8), 0));
  EXPECT_EQ(context->m_skills.GetGuildSkill(10003).type, 5) << "a guild skill keeps its type";
  EXPECT_EQ(context->m_skills.GetGuildSkill(10003).level, 2);
}

struct UseLevelCase {
  int32_t stored, newLevel, expected;
};

class UseLevels : public SkillRecordsTest, public testing::WithParamInterface<UseLevelCase> {};

TEST_P(UseLevels, ALevelUseSkillKeepsAUseLevelThatStillFits) {
  UseLevelScript();
  context->LoadJobNamesEnglish();  // sizes the per-skill values
  context->m_skills.m_skillTreeLists[1].push_back(Skill(42, 1));
  context->m_skills.SetSkillUseValue(42, GetParam().stored);
  context->m_skills.SyncSkillTree(Skill(42, GetParam().newLevel), false);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(42), GetParam().expected);
  EXPECT_EQ(context->m_skills.FindTreeSkill(42)->level, GetParam().newLevel);
}

INSTANTIATE_TEST_SUITE_P(Stored, UseLevels,
                         testing::Values(UseLevelCase{7, 5, 5}, UseLevelCase{3, 5, 3}, UseLevelCase{0, 5, 5},
                                         UseLevelCase{-2, 5, 5}, UseLevelCase{4, 0, 4}));

TEST_F(SkillRecordsTest, AKnownSkillOnNoPageJoinsTheExtraListOnce) {
  UseLevelScript();
  context->LoadJobNamesEnglish();
  SkillInfoRecord unknown = Skill(50, 2);
  unknown.known = 0;
  context->m_skills.SyncSkillTree(unknown, true);
  EXPECT_TRUE(context->m_skills.m_extraSkillList.empty()) << "an unknown skill on no page changes nothing";

  SkillInfoRecord record = Skill(50, 2);
  record.pageSlot = 12;
  record.pageFlag = 1;
  EXPECT_TRUE(context->m_skills.AddCharSkill(record, false));
  ASSERT_EQ(context->m_skills.m_extraSkillList.size(), 1u);
  EXPECT_EQ(context->m_skills.m_extraSkillList[0].pageSlot, -1);
  EXPECT_EQ(context->m_skills.m_extraSkillList[0].pageFlag, 0);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(50), 2) << "the use level is set on joining";
  EXPECT_EQ(context->m_skills.GetCharSkill(50).pageSlot, 12) << "the character's copy keeps what was passed";

  context->m_skills.SyncSkillTree(Skill(50, 4), true);
  ASSERT_EQ(context->m_skills.m_extraSkillList.size(), 1u);
  EXPECT_EQ(context->m_skills.m_extraSkillList[0].level, 4);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(50), 2) << "an update of the extra list leaves the use level";
}

TEST_F(SkillRecordsTest, RemovingATreeSkillMovesItToTheEndOfItsPage) {
  context->m_skills.m_skillTreeLists[0] = {Skill(1, 5), Skill(2, 6), Skill(3, 7)};
  context->m_skills.m_charSkillList.push_back(Skill(2, 6));
  context->m_skills.m_counterRaiseMap[2] = {4, 6};
  context->m_skills.RemoveCharSkill(2);
  const auto& page = context->m_skills.m_skillTreeLists[0];
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[2].id, 2);
  EXPECT_EQ(page[2].level, 4) << "back at the level before the waiting raise";
  EXPECT_EQ(page[0].id, 1);
  EXPECT_EQ(context->m_skills.m_charSkillList.size(), 1u) << "the character's list is left alone";
  EXPECT_EQ(Refreshes(kWindowIdNewSkillList), 1);

  context->m_skills.RemoveCharSkill(3);
  EXPECT_EQ(context->m_skills.m_skillTreeLists[0].back().level, 7) << "no waiting raise: the level stays";
}

TEST_F(SkillRecordsTest, RemovingASkillOnNoPageRefreshesOnlyWhenTheExtraListChanged) {
  context->m_skills.m_charSkillList = {Skill(9, 1), Skill(9, 2)};
  context->m_skills.RemoveCharSkill(9);
  EXPECT_EQ(context->m_skills.m_charSkillList.size(), 1u);
  EXPECT_EQ(Refreshes(kWindowIdShortCut), 0);
  context->m_skills.m_extraSkillList.push_back(Skill(9, 2));
  context->m_skills.RemoveExtraSkill(9);
  EXPECT_TRUE(context->m_skills.m_charSkillList.empty());
  EXPECT_TRUE(context->m_skills.m_extraSkillList.empty());
  EXPECT_EQ(Refreshes(kWindowIdShortCut), 1);
}

TEST_F(SkillRecordsTest, RefreshesTellTheWindowsOfTheOwner) {
  context->m_skills.AddCharSkill(Skill(5, 1), true);
  context->m_skills.UpdateHomunSkill(Skill(8001, 1), true);
  context->m_skills.UpdateMercenarySkill(Skill(8201, 1), true);
  context->m_skills.UpdateHomunSkill(Skill(8002, 1), false);
  std::vector<int> windows;
  for (const auto& told : notices.told) {
    EXPECT_EQ(told.message, contextwnd::kRefreshMessage);
    EXPECT_EQ(told.a1, 0);
    windows.push_back(told.window);
  }
  EXPECT_EQ(windows,
            (std::vector<int>{kWindowIdNewSkillList, kWindowIdShortCut, kWindowIdQuikSlot, kWindowIdHomunSkillList,
                              kWindowIdShortCut, kWindowIdMerSkillList, kWindowIdShortCut}));
  EXPECT_EQ(Refreshes(kWindowIdShortCut), 3);
}

TEST_F(SkillRecordsTest, UseValuesRouteByOwner) {
  context->LoadJobNamesEnglish();
  context->m_skills.SetSkillUseValue(30, 1);
  context->m_skills.SetHomunSkillValue(8010, 2);
  context->m_skills.SetMercSkillValue(8410, 3);
  EXPECT_EQ(context->m_skills.GetSkillUseValueFor(30), 1);
  EXPECT_EQ(context->m_skills.GetSkillUseValueFor(8010), 2);
  EXPECT_EQ(context->m_skills.GetSkillUseValueFor(8410), 3);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(8410), 0) << "the plain value knows no mercenary skill";
}

}  // namespace
