// The client context's per-feature state: each struct's Reset gives back a fresh one, and the
// reset of the process before every test leaves the context's party and skills empty.
#include <gtest/gtest.h>

#include "context/clientcontext.h"
#include "context/partystate.h"
#include "context/partyworld.h"
#include "context/skillstate.h"
#include "support/process_state.h"

namespace {

// A world the party only keeps a pointer to.
class QuietWorld : public IPartyWorld {
 public:
  bool IsMarkerRuleSet() override { return false; }
  bool HasActor(uint32_t) override { return false; }
  bool ActorHasEffect(uint32_t, int) override { return false; }
  void LaunchEffect(uint32_t, int) override {}
  void SendActorMessage(uint32_t, int, int) override {}
};

QuietWorld g_world;

void FillParty(PartyState& party) {
  party.m_partyList.emplace_back();
  party.m_partyName = "Band";
  party.m_partyValue = 3;
  party.m_partyWorld = &g_world;
  party.m_miniPartyList.push_back({1, 10, 100});
  party.m_partyBookingFlag = 1;
}

void FillSkills(SkillState& skills) {
  skills.m_charSkillList.emplace_back();
  skills.m_skillTreeLists[2].emplace_back();
  skills.m_extraSkillList.emplace_back();
  skills.m_skillUseValues.assign(5237, 1);
  skills.m_guildSkillValues.assign(20, 1);
  skills.m_skillUseLevels[10] = 2;
  skills.m_counterRaiseMap[7] = {2, 4};
  skills.m_counterRaisedIds[7] = 1;
  skills.m_counterRemovals = {7};
}

void ExpectEmptyParty(const PartyState& party) {
  EXPECT_TRUE(party.m_partyList.empty());
  EXPECT_TRUE(party.m_partyName.empty());
  EXPECT_EQ(party.m_partyValue, 0);
  EXPECT_EQ(party.m_partyWorld, nullptr);
  EXPECT_TRUE(party.m_miniPartyList.empty());
  EXPECT_EQ(party.m_partyBookingFlag, 0);
}

void ExpectEmptySkills(const SkillState& skills) {
  EXPECT_TRUE(skills.m_charSkillList.empty());
  EXPECT_TRUE(skills.m_skillTreeLists[2].empty());
  EXPECT_TRUE(skills.m_extraSkillList.empty());
  EXPECT_TRUE(skills.m_skillUseValues.empty());
  EXPECT_TRUE(skills.m_guildSkillValues.empty());
  EXPECT_EQ(skills.GetSkillUseLevel(10), 0);
  EXPECT_TRUE(skills.m_counterRaiseMap.empty());
  EXPECT_TRUE(skills.m_counterRaisedIds.empty());
  EXPECT_TRUE(skills.m_counterRemovals.empty());
}

TEST(FeatureState, ResetGivesBackAFreshParty) {
  PartyState party;
  FillParty(party);
  party.Reset();
  ExpectEmptyParty(party);
}

TEST(FeatureState, ResetGivesBackFreshSkills) {
  SkillState skills;
  FillSkills(skills);
  EXPECT_EQ(skills.GetSkillUseLevel(10), 2);
  skills.Reset();
  ExpectEmptySkills(skills);
}

TEST(FeatureState, TheProcessResetLeavesTheContextsPartyAndSkillsEmpty) {
  ASSERT_NE(InstanceCClientContext(), nullptr);
  FillParty(InstanceCClientContext()->m_party);
  FillSkills(InstanceCClientContext()->m_skills);
  kestest::ResetProcessState();
  ASSERT_NE(InstanceCClientContext(), nullptr);
  ExpectEmptyParty(InstanceCClientContext()->m_party);
  ExpectEmptySkills(InstanceCClientContext()->m_skills);
  EXPECT_EQ(InstanceCClientContext()->m_party.GetPartyMemberCount(), 0);
  EXPECT_EQ(InstanceCClientContext()->m_skills.GetSkillUseLevel(10), 0);
}

}  // namespace
