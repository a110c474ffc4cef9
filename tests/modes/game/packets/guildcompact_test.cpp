// The compact guild member list names only the player's own entry and ignores trailing bytes; a
// compact join waits for the member page and replaces a member listed already.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/guildinfo.h"
#include "context/loginvalues.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::SetLength;

constexpr int32_t kOwnCharId = 150001;

void PutCompact(Bytes& p, int32_t account, int32_t character, int32_t contribution) {
  Put32(p, static_cast<uint32_t>(account));
  Put32(p, static_cast<uint32_t>(character));
  Put16(p, 3);
  Put16(p, static_cast<uint16_t>(-1));  // head colour, sign-extended
  Put16(p, 0);
  Put16(p, 7);
  Put16(p, 90);
  Put32(p, static_cast<uint32_t>(contribution));
  Put32(p, 1);
  Put32(p, 2);
  Put32(p, 0xABCD);
}

Bytes Joined(int32_t account, int32_t character, int32_t contribution) {
  Bytes p;
  Put16(p, kPacketGuildMemberJoined3);
  PutCompact(p, account, character, contribution);
  return p;
}

class GuildCompact : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    madeNames = !InstanceCPlayerNameDictionary() && CPlayerNameDictionary::CreateInstance();
    SetMsgStringForTest(kMsgUnknownName, "Unknown");
    GuildInfo.Reset();
    GuildInfo.members.clear();
    ContextLogin()->charId = kOwnCharId;
    context->SetCharacterName("Hana");
  }
  void TearDown() override {
    GuildInfo.Reset();
    GuildInfo.members.clear();
    SetMsgStringForTest(kMsgUnknownName, nullptr);
    if (madeNames) CPlayerNameDictionary::DestroyInstance();
    GamePacketTest::TearDown();
  }
  bool madeNames = false;
};

TEST_F(GuildCompact, TheListNamesOnlyTheOwnEntry) {
  InstanceCPlayerNameDictionary()->SetName(102, "Bo");
  Bytes p;
  Put16(p, kPacketGuildMemberList3);
  Put16(p, 0);
  PutCompact(p, 1, 101, 1);
  PutCompact(p, 2, kOwnCharId, 1);
  PutCompact(p, 3, 102, 2);
  p.resize(p.size() + 10, 0xEE);
  Feed(SetLength(p));
  ASSERT_EQ(GuildInfo.members.size(), 3u);
  EXPECT_EQ(GuildInfo.infoValues1[GuildInfoData::kMemberCount], 3);
  EXPECT_EQ(GuildInfo.members[0].name, "");
  EXPECT_EQ(GuildInfo.members[1].name, "Hana");
  EXPECT_EQ(GuildInfo.members[2].name, "") << "the list takes no names from the cache";
  EXPECT_EQ(GuildInfo.members[2].headColour, -1);
  EXPECT_EQ(GuildInfo.members[2].lastLogin, 0xABCD);
  EXPECT_EQ(GuildInfo.members[2].level, 90);
  EXPECT_FLOAT_EQ(GuildInfo.members[2].share, 50.0f);

  Bytes empty;
  Put16(empty, kPacketGuildMemberList3);
  Put16(empty, 0);
  Feed(SetLength(empty));
  EXPECT_TRUE(GuildInfo.members.empty());
  EXPECT_EQ(GuildInfo.infoValues1[GuildInfoData::kMemberCount], 0);
}

TEST_F(GuildCompact, AJoinWaitsForThePageAndIsListedOnce) {
  Feed(Joined(4, 104, 5));
  EXPECT_TRUE(GuildInfo.members.empty()) << "before the member page, nothing";
  GuildInfo.pageRequested[1] = 1;
  Feed(Joined(4, 104, 5));
  Feed(Joined(4, 104, 8));
  ASSERT_EQ(GuildInfo.members.size(), 1u);
  EXPECT_EQ(GuildInfo.members[0].contribution, 8);
  EXPECT_EQ(GuildInfo.members[0].name, "Unknown<NAMELESS>");
  EXPECT_FLOAT_EQ(GuildInfo.members[0].share, 100.0f);
}

}  // namespace
