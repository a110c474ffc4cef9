// The demo server's guild list packets as the client reads them: the members with their names,
// the position names, the positions with their rights and tax shares, and the guild's skills.
#include "serverpackets/guildmemberpackets.h"

#include <gtest/gtest.h>

#include <vector>

#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "context/socialextras.h"
#include "support/game_packet_fixture.h"

namespace {

class GuildMemberPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    GuildInfo.Reset();
    GuildInfo.positionNames.clear();
  }
  void TearDown() override {
    GuildInfo.Reset();
    GuildInfo.positionNames.clear();
    GamePacketTest::TearDown();
  }
  const std::vector<serverpackets::GuildPositionFields> positions = {{0, 0x111, 1, 0, "Guild Master"},
                                                                     {2, 0x001, 3, 10, "Fledgling"}};
};

TEST_F(GuildMemberPackets, TheMembersArriveWithTheirNamesAndPositions) {
  serverpackets::GuildMemberFields a;
  a.accountId = 2000001;
  a.charId = 150001;
  a.job = 4;
  a.level = 12;
  a.contribution = 300;
  a.online = true;
  a.name = "Ann";
  serverpackets::GuildMemberFields b = a;
  b.accountId = 2000901;
  b.charId = 150201;
  b.online = false;
  b.positionId = 2;
  b.contribution = 100;
  b.name = "Wanderer";
  Feed(serverpackets::GuildPositionNamesPacket(positions));
  Feed(serverpackets::GuildMemberListPacket({a, b}));
  ASSERT_EQ(GuildInfo.members.size(), 2u);
  EXPECT_EQ(GuildInfo.members[0].name, "Ann");
  EXPECT_EQ(GuildInfo.members[0].job, 4);
  EXPECT_EQ(GuildInfo.members[0].level, 12);
  EXPECT_EQ(GuildInfo.members[0].online, 1);
  EXPECT_EQ(GuildInfo.members[1].name, "Wanderer");
  EXPECT_EQ(GuildInfo.members[1].charId, 150201);
  EXPECT_EQ(GuildInfo.members[1].positionName, "Fledgling");
  EXPECT_FLOAT_EQ(GuildInfo.members[0].share, 75.0f);
}

TEST_F(GuildMemberPackets, ThePositionsKeepTheirRightsAndTax) {
  Feed(serverpackets::GuildPositionNamesPacket(positions));
  Feed(serverpackets::GuildPositionListPacket(positions));
  ASSERT_EQ(GuildInfo.positions.size(), 2u);
  const GuildPositionInfo& master = GuildInfo.positions[0];
  EXPECT_EQ(master.name, "Guild Master");
  EXPECT_EQ((std::vector<int32_t>{master.rightBit0, master.rightBit4, master.rightBit8}),
            (std::vector<int32_t>{1, 1, 1}));
  const GuildPositionInfo& fledgling = GuildInfo.positions[1];
  EXPECT_EQ(fledgling.positionId, 2);
  EXPECT_EQ(fledgling.positionValue1, 3);
  EXPECT_EQ(fledgling.positionValue2, 10);
  EXPECT_EQ((std::vector<int32_t>{fledgling.rightBit0, fledgling.rightBit4, fledgling.rightBit8}),
            (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(GuildMemberPackets, TheSkillsArriveWithTheirLevelsAndTheGuildsPoints) {
  serverpackets::SkillEntry learned;
  learned.id = 10000;
  learned.level = 1;
  learned.name = "GD_A";
  serverpackets::SkillEntry raisable;
  raisable.id = 10001;
  raisable.kind = 1;
  raisable.spCost = 10;
  raisable.name = "GD_B";
  raisable.raisable = 1;
  serverpackets::SkillEntry stranger = learned;
  stranger.id = 28;  // not a guild skill: left out
  Feed(serverpackets::GuildSkillListPacket(3, {learned, raisable, stranger}));
  const std::vector<SkillInfoRecord>& skills = InstanceCClientContext()->m_skills.m_guildSkillList;
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ((std::vector<int32_t>{skills[0].id, skills[0].level, skills[0].upgradable}),
            (std::vector<int32_t>{10000, 1, 0}));
  EXPECT_EQ((std::vector<int32_t>{skills[1].id, skills[1].type, skills[1].spCost, skills[1].upgradable}),
            (std::vector<int32_t>{10001, 1, 10, 1}));
  EXPECT_EQ(SocialExtras.m_guildSkillPoints, 3);
  InstanceCClientContext()->m_skills.m_guildSkillList.clear();
  SocialExtras.m_guildSkillPoints = 0;
}

}  // namespace
