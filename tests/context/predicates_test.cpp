// The number-space predicates: one table of boundaries, with the own-unit, party, sex and reaction
// tests beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "modes/game/statusicons.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/game_hooks.h"

namespace {

struct PredicateCase {
  const char* name;
  std::function<bool(int32_t)> test;
  int32_t value;
  bool expected;
};
void PrintTo(const PredicateCase& c, std::ostream* os) { *os << c.name << "(" << c.value << ")"; }

class NumberSpace : public testing::TestWithParam<PredicateCase> {};

TEST_P(NumberSpace, BoundsAreExactAndInclusive) {
  EXPECT_EQ(GetParam().test(GetParam().value), GetParam().expected) << GetParam().name << "(" << GetParam().value << ")";
}

class StandingActor : public CGameActor {
 public:
  bool Update() override { return true; }
};

bool Monster(int32_t job) {
  StandingActor actor;
  actor.SetJob(job);
  return CClientContext::IsMonster(&actor);
}

#define CASE(fn, v, want) PredicateCase{#fn, fn, v, want}
using C = CClientContext;

INSTANTIATE_TEST_SUITE_P(
    Predicates, NumberSpace,
    testing::Values(CASE(C::IsPlayerJob, -1, false), CASE(C::IsPlayerJob, 0, true), CASE(C::IsPlayerJob, 30, true),
                    CASE(C::IsPlayerJob, 31, false), CASE(C::IsPlayerJob, 4000, false), CASE(C::IsPlayerJob, 4001, true),
                    CASE(C::IsPlayerJob, 5999, true), CASE(C::IsPlayerJob, 6000, false),
                    CASE(Monster, 1000, false), CASE(Monster, 1001, true), CASE(Monster, 3998, true),
                    CASE(Monster, 3999, false), CASE(Monster, 20020, false), CASE(Monster, 20021, true),
                    CASE(Monster, 31999, true), CASE(Monster, 32000, false), CASE(Monster, -1, false),
                    CASE(C::IsHiddenNameSkill, 290, false), CASE(C::IsHiddenNameSkill, 291, true),
                    CASE(C::IsHiddenNameSkill, 295, true), CASE(C::IsHiddenNameSkill, 296, false),
                    CASE(C::IsHiddenNameSkill, 303, true), CASE(C::IsHiddenNameSkill, 304, false),
                    CASE(C::IsHomunSkillId, 8000, true), CASE(C::IsHomunSkillId, 8044, true),
                    CASE(C::IsHomunSkillId, 8045, false), CASE(C::IsHomunSkillId, -8000, false),
                    CASE(C::IsMercenarySkillId, 8241, true), CASE(C::IsMercenarySkillId, 8242, false),
                    CASE(C::IsMercenarySkillId, 8399, false), CASE(C::IsMercenarySkillId, 8400, true),
                    CASE(C::IsMercenarySkillId, 8442, true), CASE(C::IsMercenarySkillId, 8443, false),
                    CASE(C::IsGuildSkillId, 10000, true), CASE(C::IsGuildSkillId, 10019, true),
                    CASE(C::IsGuildSkillId, 10020, false), CASE(C::IsSkillWithoutSpCost, 2039, true),
                    CASE(C::IsSkillWithoutSpCost, 2040, false), CASE(C::IsPetEggItem, 9001, true),
                    CASE(C::IsPetEggItem, 9499, true), CASE(C::IsPetEggItem, 9500, false),
                    CASE(C::IsPetEggItem, -9001, false), CASE(C::IsListedFlagValue, 3072, true),
                    CASE(C::IsListedFlagValue, 8192, true), CASE(C::IsListedFlagValue, 9216, false),
                    CASE(C::IsListedFlagValue, 32768, false), CASE(C::IsListedFlagValue, 2097152, true),
                    CASE(C::IsHomunJob, 6000, false), CASE(C::IsHomunJob, 6001, true), CASE(C::IsHomunJob, 6052, true),
                    CASE(C::IsHomunJob, 6053, false), CASE(C::IsHomunBaseJob, 6017, false),
                    CASE(C::IsHomunBaseJob, 6048, true), CASE(C::IsHomunEvolvedJob, 6017, false),
                    CASE(C::IsHomunEvolvedJob, 6018, true), CASE(C::IsSuperNoviceJob, 4172, true),
                    CASE(C::IsSuperNoviceJob, 24, false), CASE(C::IsSpecialLevelJob, 4193, true),
                    CASE(C::IsJob4211Group, 4217, false), CASE(C::IsJob4211Group, 4239, true),
                    CASE(C::IsJob4211Subset, 4215, false), CASE(C::IsSmallBodyJob, 4022, false),
                    CASE(C::IsSmallBodyJob, 4045, true), CASE(C::IsSmallBodyJob, 4192, false),
                    CASE(C::IsSmallBodyJob, 4220, true), CASE(C::IsSmallBodyJob, 4218, false),
                    CASE(C::IsDoramJob, 4216, false), CASE(C::IsDoramJob, 4217, true), CASE(C::IsDoramJob, 4221, true),
                    CASE(C::IsDoramJob, 4222, false), CASE(C::IsUsableItemType, 18, true),
                    CASE(C::IsUsableItemType, 3, false), CASE(C::IsItemTypeInSet, 15, true),
                    CASE(C::IsItemTypeInSet, 10, false), CASE(C::IsEtcItemType, 19, true),
                    CASE(C::IsEtcItemType, 18, false), CASE(C::IsActionType0Or4, 4, true),
                    CASE(C::IsActionType0Or4, 1, false)),
    [](const testing::TestParamInfo<PredicateCase>& info) {
      std::string name = std::string(info.param.name).substr(info.param.name[0] == 'C' ? 3 : 0) + "_" +
                         (info.param.value < 0 ? "minus" + std::to_string(-info.param.value) : std::to_string(info.param.value));
      return name;
    });

TEST(NumberSpace, ANullActorIsNoMonster) { EXPECT_FALSE(CClientContext::IsMonster(nullptr)); }

TEST(NumberSpace, SexBoundJobsByTheSexAsked) {
  EXPECT_TRUE(CClientContext::IsSexBoundJob(4020, 0));
  EXPECT_FALSE(CClientContext::IsSexBoundJob(4021, 0));
  EXPECT_TRUE(CClientContext::IsSexBoundJob(4021, 1));
  EXPECT_TRUE(CClientContext::IsSexBoundJob(4105, 7));
}

struct ScaleCase {
  int32_t job;
  float scale;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "job " << c.job; }
class SmallBodyScale : public testing::TestWithParam<ScaleCase> {};
TEST_P(SmallBodyScale, AsksTheSmallBodyListFirst) {
  EXPECT_FLOAT_EQ(CClientContext::GetSmallBodyScale(GetParam().job), GetParam().scale) << GetParam().job;
}
INSTANTIATE_TEST_SUITE_P(Jobs, SmallBodyScale,
                         testing::Values(ScaleCase{4218, 1.0f}, ScaleCase{4220, 0.8f}, ScaleCase{4045, 0.75f},
                                         ScaleCase{4191, 0.75f}, ScaleCase{4030, 0.82f}, ScaleCase{0, 1.0f}));

TEST(NumberSpace, PaletteJobs) {
  EXPECT_EQ(CClientContext::GetPaletteJobId(4117), 4049);
  EXPECT_EQ(CClientContext::GetPaletteJobId(4187), 4005);
  EXPECT_EQ(CClientContext::GetPaletteJobId(4200), 4008);
  EXPECT_EQ(CClientContext::GetPaletteJobId(4190), 4190);
}

struct BandCase {
  int32_t value;
  int32_t gauge;
};
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.value << "%"; }
class GaugeBands : public testing::TestWithParam<BandCase> {};
TEST_P(GaugeBands, OfAPercentage) { EXPECT_EQ(CClientContext::GetGaugeLevel(GetParam().value), GetParam().gauge); }
INSTANTIATE_TEST_SUITE_P(Percent, GaugeBands,
                         testing::Values(BandCase{-5, 0}, BandCase{10, 0}, BandCase{11, 1}, BandCase{25, 1},
                                         BandCase{26, 2}, BandCase{75, 2}, BandCase{76, 3}, BandCase{90, 3},
                                         BandCase{91, 4}, BandCase{100, 4}, BandCase{101, 0}));

TEST(GaugeBandsOfTenths, TruncateTowardZero) {
  EXPECT_EQ(CClientContext::GetGaugeLevelTenths(0), 0);
  EXPECT_EQ(CClientContext::GetGaugeLevelTenths(259), 1);
  EXPECT_EQ(CClientContext::GetGaugeLevelTenths(260), 2);
  EXPECT_EQ(CClientContext::GetGaugeLevelTenths(-119), 0);
  EXPECT_EQ(CClientContext::GetLevelBand(9), 1);
  EXPECT_EQ(CClientContext::GetLevelBand(10), 2);
  EXPECT_EQ(CClientContext::GetLevelBand(20), 2);
  EXPECT_EQ(CClientContext::GetLevelBand(21), 3);
  EXPECT_EQ(CClientContext::GetLevelBand(40), 3);
  EXPECT_EQ(CClientContext::GetLevelBand(41), 4);
}

TEST(OwnUnits, MinusOneIsNeverOwn) {
  kestest::ScopedClientContext context;
  ASSERT_EQ(context->m_homunId, -1);
  EXPECT_FALSE(context->IsOwnHomunId(-1));
  EXPECT_FALSE(context->IsOwnUnitId(-1));
  context->m_homunId = 11;
  context->m_mercId = 12;
  context->m_petId = 13;
  context->m_companionId4 = 14;
  EXPECT_TRUE(context->IsOwnHomunId(11));
  EXPECT_FALSE(context->IsOwnHomunId(12));
  EXPECT_TRUE(context->IsOwnMercenaryId(12));
  EXPECT_TRUE(context->IsOwnPetId(13));
  for (int32_t id : {11, 12, 13, 14}) EXPECT_TRUE(context->IsOwnUnitId(id)) << id;
  EXPECT_FALSE(context->IsOwnUnitId(15));
}

TEST(PartyMembers, TheFirstMemberWithTheAccountDecides) {
  kestest::ScopedClientContext context;
  CPartyMemberRecord offline, online;
  offline.m_accountId = online.m_accountId = 500;
  offline.m_isOffline = 1;
  context->m_party.m_partyList = {offline, online};
  EXPECT_FALSE(context->IsPartyMemberAccount(500, 1));
  EXPECT_TRUE(context->IsPartyMemberAccount(500, 0));
  EXPECT_FALSE(context->IsPartyMemberAccount(501, 0));
}

TEST(PlayerSex, KeptTwiceAsOneBit) {
  kestest::ScopedClientContext context;
  context->SetSex(3);
  EXPECT_EQ(context->GetSex(), 1);
  context->m_sexCopy = 0;
  EXPECT_EQ(context->GetSex(), 1);
  EXPECT_EQ(context->m_sexCopy, 1);
  EXPECT_EQ(context->MakePetTalkCode(2, 3, 4), 2341);
  context->SetSex(2);
  EXPECT_EQ(context->MakePetTalkCode(2, 3, 4), 2340);
}

TEST(CompanionReactions, IndexedValuesOfTheReactionTable) {
  kestest::ScopedClientContext context;
  for (int32_t& e : context->m_reactionTable) e = -1;
  context->m_reactionTable[(5 * 2 + 3) * 7 + 4] = 6;
  context->m_reactionTable[0] = 0;
  EXPECT_EQ(context->GetIndexedValue(2, 3, 4), 62);
  EXPECT_EQ(context->GetIndexedValue(0, 0, 0), 2);
  EXPECT_EQ(context->GetIndexedValue(4, 4, 6), -1);
  // Outside the table: answered as an empty entry, never read past it.
  EXPECT_EQ(context->GetIndexedValue(5, 0, 0), -1);
  EXPECT_EQ(context->GetIndexedValue(-1, 0, 0), -1);
}

TEST(StatusIcons, AreLookedUpInTheGameModesList) {
  kestest::ScopedGameHooks hooks;  // the context reaches the game mode through them
  kestest::ScopedClientContext context;
  EXPECT_FALSE(context->HasStatusIcon107());
  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    EXPECT_FALSE(context->HasStatusIcon(107));
    StatusIconEntry entry;
    entry.values[0] = 107;
    GameModeStatusIcons(game).m_statusIconList.push_back(entry);
    EXPECT_TRUE(context->HasStatusIcon107());
    EXPECT_FALSE(context->HasStatusIcon29());
  });
}

TEST(SpaceOrTab, OnlyThoseTwo) {
  EXPECT_TRUE(CClientContext::IsSpaceOrTab(' '));
  EXPECT_TRUE(CClientContext::IsSpaceOrTab('\t'));
  EXPECT_FALSE(CClientContext::IsSpaceOrTab('\n'));
}

}  // namespace
