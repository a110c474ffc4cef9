// The player's guild record: shares, names, members' status, relations, the agit ids and resets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/guildinfo.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

GuildMemberInfo Member(int32_t account, int32_t charId, std::string name, int32_t contribution = 0) {
  GuildMemberInfo member;
  member.accountId = account;
  member.charId = charId;
  member.name = std::move(name);
  member.contribution = contribution;
  return member;
}

class GuildInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetContextHooks().setCharacterGuildId = [this](int32_t charId, int32_t guildId) {
      actorGuilds.emplace_back(charId, guildId);
    };
    GetContextHooks().setPlayerGuildId = [this](int32_t guildId) { playerGuilds.push_back(guildId); };
  }
  void TearDown() override { ResetContextHooks(); }

  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;
  std::vector<std::pair<int32_t, int32_t>> actorGuilds;
  std::vector<int32_t> playerGuilds;
};

TEST_F(GuildInfoTest, SharesArePercentOfTheTotalContribution) {
  GuildInfo.positionNames[3] = "Captain";
  GuildInfo.AddMember(Member(1, 11, "a", 30));
  GuildInfo.AddMember(Member(2, 12, "b", 10));
  GuildInfo.members[0].positionId = 3;
  GuildInfo.members[1].positionId = 4;
  GuildInfo.RecomputeShares();
  EXPECT_FLOAT_EQ(GuildInfo.members[0].share, 75.0f);
  EXPECT_FLOAT_EQ(GuildInfo.members[1].share, 25.0f);
  EXPECT_EQ(GuildInfo.members[0].positionName, "Captain");
  EXPECT_EQ(GuildInfo.positionNames.count(4), 1u) << "a position without a name gets an empty one";
  // Large contributions do not overflow the sum.
  GuildInfo.members[0].contribution = 2000000000;
  GuildInfo.members[1].contribution = 2000000000;
  GuildInfo.RecomputeShares();
  EXPECT_FLOAT_EQ(GuildInfo.members[0].share, 50.0f);
  for (GuildMemberInfo& member : GuildInfo.members) member.contribution = 0;
  GuildInfo.RecomputeShares();
  EXPECT_EQ(GuildInfo.members[0].share, 0.0f);
  EXPECT_EQ(GuildInfo.members[1].share, 0.0f);
}

TEST_F(GuildInfoTest, ANameArrivesOnlyWhereItIsNotKnown) {
  SetMsgStringForTest(kMsgUnknownName, "Nameless");
  GuildInfo.SetMasterCharId(11);
  GuildInfo.AddMember(Member(1, 11, ""));
  GuildInfo.AddMember(Member(2, 12, "Known"));
  GuildInfo.AddMember(Member(3, 13, "Nameless"));
  GuildInfo.leftMembers.push_back({14, "", {}});
  for (const auto& [id, name] :
       {std::pair{11, "Master"}, std::pair{12, "Other"}, std::pair{13, "Third"}, std::pair{14, "Gone"}}) {
    GuildInfo.FillCharacterName(id, name);
  }
  EXPECT_EQ(GuildInfo.masterName, "Master");
  EXPECT_EQ(GuildInfo.members[0].name, "Master");
  EXPECT_EQ(GuildInfo.members[1].name, "Known");
  EXPECT_EQ(GuildInfo.members[2].name, "Third");
  EXPECT_EQ(GuildInfo.leftMembers[0].name, "Gone");
  EXPECT_EQ(windows.redrawnWindows, (std::vector<int>{61, 61, 61, 61}));
  SetMsgStringForTest(kMsgUnknownName, nullptr);
}

TEST_F(GuildInfoTest, MembersActorsAndTheOnlineCount) {
  GuildInfo.guildId = 500;
  GuildInfo.AddMember(Member(1, 11, "a"));
  GuildInfo.AddMember(Member(2, 12, "b"));
  GuildInfo.UpdateMemberStatus(1, 12, -2, 7, 8);
  EXPECT_EQ(GuildInfo.members[1].sex, -2);
  EXPECT_EQ(GuildInfo.members[1].headStyle, 7);
  EXPECT_EQ(GuildInfo.OnlineCount(), 1);
  GuildInfo.SetMemberOnline(1, 1);
  EXPECT_EQ(GuildInfo.OnlineCount(), 2);
  GuildInfo.UpdateMemberStatus(0, 99, 0, 0, 0);  // no such member: still recounted and refreshed
  EXPECT_EQ(windows.statusRefreshes, 3);
  EXPECT_FALSE(GuildInfo.RemoveMemberById(99));
  EXPECT_TRUE(GuildInfo.RemoveMemberById(11));
  EXPECT_TRUE(GuildInfo.RemoveMemberByName("b"));
  EXPECT_FALSE(GuildInfo.RemoveMemberByName("b"));
  EXPECT_EQ(actorGuilds, (std::vector<std::pair<int32_t, int32_t>>{{11, 500}, {12, 500}, {11, 0}}));
  EXPECT_EQ(GuildInfo.FindAccountIdByName("a"), -1);
  EXPECT_EQ(GuildInfo.GetMemberByAccountId(1).name, "");
}

TEST_F(GuildInfoTest, ResetKeepsTheMasterAndTheOnlineCount) {
  context->m_login.charId = 11;
  GuildInfo.SetMasterCharId(11);
  EXPECT_EQ(GuildInfo.isMaster, 1);
  GuildInfo.guildId = 500;
  GuildInfo.infoValues3[1] = 4;
  GuildInfo.infoValue4 = 6;
  GuildInfo.guildName = "Smiths";
  GuildInfo.AddMember(Member(1, 11, "a"));
  GuildInfo.SetMemberOnline(1, 1);
  GuildInfo.infoValues1[0] = 9;
  GuildInfo.AddMarkedId(3);
  GuildInfo.ResetKeepingIdentity();
  EXPECT_EQ(GuildInfo.guildId, 500);
  EXPECT_EQ(GuildInfo.isMaster, 1);
  EXPECT_EQ(GuildInfo.infoValues3[1], 4);
  EXPECT_EQ(GuildInfo.infoValue4, 6);
  EXPECT_TRUE(GuildInfo.guildName.empty());
  EXPECT_TRUE(GuildInfo.members.empty());

  GuildInfo.Reset();
  EXPECT_EQ(GuildInfo.guildId, 0);
  EXPECT_EQ(GuildInfo.isMaster, 0);
  EXPECT_EQ(GuildInfo.selectedIndex, -1);
  EXPECT_EQ(GuildInfo.infoValues1[0], 0);
  EXPECT_EQ(GuildInfo.masterCharId, 11);
  EXPECT_EQ(GuildInfo.OnlineCount(), 1);
  EXPECT_EQ(GuildInfo.GetMarkedIdCount(), 0u);
  EXPECT_EQ(playerGuilds, (std::vector<int32_t>{0, 0})) << "the player's actor shows no guild";
}

TEST_F(GuildInfoTest, RelationsAndMarkedIds) {
  GuildInfo.relations = {{7, 0, "Friends"}, {8, 1, "Foes"}, {9, 1, "Others"}};
  EXPECT_TRUE(GuildInfo.IsAlliedGuild(7));
  EXPECT_FALSE(GuildInfo.IsAlliedGuild(8));
  EXPECT_EQ(GuildInfo.CountRelations(1), 2);
  GuildInfo.RemoveRelation(8, 0);  // both values must match
  EXPECT_EQ(GuildInfo.CountRelations(1), 2);
  GuildInfo.RemoveRelation(8, 1);
  EXPECT_EQ(GuildInfo.CountRelations(1), 1);

  GuildInfo.AddMarkedId(5);
  GuildInfo.AddMarkedId(6);
  EXPECT_EQ(&GuildInfo.AddMarkedId(5), &GuildInfo.agitIds[0]);
  EXPECT_EQ(GuildInfo.GetMarkedIdCount(), 2u);
  GuildInfo.RemoveMarkedId(5);
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 6);
  EXPECT_EQ(GuildInfo.GetMarkedId(5), 0);
}

}  // namespace
