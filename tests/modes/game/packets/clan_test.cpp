// Clan and name texts: the clan's relations read only as far as they arrived, leaving the clan,
// an actor's guild (guild 0 leaves the emblem versions alone), the position text of a card not yet
// made, the coarse gauge and the held packets' release.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "context/actornamecard.h"
#include "data/claninfomgr.h"
#include "network/connectionflags.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "windows/social/guildmgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

void PutClanText(Bytes& p, const std::string& text, size_t size) {
  std::string field = text;
  field.resize(size, '\0');
  p.insert(p.end(), field.begin(), field.end());
}

class ClanPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCClanInfoMgr()) {
      ASSERT_TRUE(CClanInfoMgr::CreateInstance());
      madeClan = true;
    }
    if (!InstanceCGuildMgr()) {
      ASSERT_TRUE(CGuildMgr::CreateInstance());
      madeGuilds = true;
    }
    InstanceCClanInfoMgr()->Reset();
    ConnectionFlags.Reset();
  }
  void TearDown() override {
    InstanceCClanInfoMgr()->Reset();
    if (madeClan) CClanInfoMgr::DestroyInstance();
    if (madeGuilds) CGuildMgr::DestroyInstance();
    ConnectionFlags.Reset();
    GamePacketTest::TearDown();
  }
  bool madeClan = false;
  bool madeGuilds = false;
};

TEST_F(ClanPackets, RelationsArePromisedButOnlyThoseThatArrivedAreRead) {
  struct Case {
    uint8_t allies, hostiles;
    size_t sent;
    size_t allyRows, hostileRows;
  };
  const Case cases[] = {{2, 1, 3, 2, 1}, {100, 100, 2, 2, 0}, {1, 3, 2, 1, 1}, {0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.allies} << "+" << int{c.hostiles} << " sent " << c.sent);
    Bytes p = kestest::Fixed(kPacketClanInfo);
    Put16(p, 0);
    Put32(p, 7);
    PutClanText(p, "Sword", 24);
    PutClanText(p, "Maren", 24);
    PutClanText(p, "demofield", 16);
    Put8(p, c.allies);
    Put8(p, c.hostiles);
    for (size_t i = 0; i < c.sent; ++i) PutClanText(p, std::string(24, static_cast<char>('a' + i)), 24);
    Feed(SetLength(p));
    const CClanInfoMgr& clan = *InstanceCClanInfoMgr();
    EXPECT_EQ(clan.hasClan, 1);
    EXPECT_EQ(clan.clanName, "Sword");
    size_t allies = 0, hostiles = 0;
    for (const ClanRelation& r : clan.relations) {
      (r.kind == 0 ? allies : hostiles) += 1;
      EXPECT_EQ(r.name.size(), 23u) << "a full field is cut to 23 characters";
    }
    EXPECT_EQ(allies, c.allyRows);
    EXPECT_EQ(hostiles, c.hostileRows);
  }
  Feed(kestest::Fixed(kPacketClanLeft));
  EXPECT_EQ(InstanceCClanInfoMgr()->hasClan, 0);
  EXPECT_TRUE(InstanceCClanInfoMgr()->relations.empty());
}

TEST_F(ClanPackets, AnActorsGuildZeroLeavesTheEmblemVersionsAlone) {
  kestest::TracedActor* actor = AddTracedActor(150001);
  InstanceCGuildMgr()->SetEmblemVersion(12, 3);
  struct Case {
    int32_t guild, version, kept12;
  };
  for (const Case& c : {Case{12, 9, 9}, Case{0, 44, 9}}) {
    Bytes p = kestest::Fixed(kPacketActorGuild0B47);
    Put32(p, static_cast<uint32_t>(c.guild));
    Put32(p, static_cast<uint32_t>(c.version));
    Put32(p, 150001);
    Feed(p);
    EXPECT_EQ(actor->GetGuildId(), c.guild);
    EXPECT_EQ(InstanceCGuildMgr()->GetEmblemVersion(12), c.kept12);
  }
}

TEST_F(ClanPackets, APositionTextMakesACardWithOnlyThePosition) {
  Bytes p = kestest::Fixed(kPacketActorPositionName);
  Put16(p, 0);
  Put32(p, 150002);
  for (char c : std::string("Captain\0junk", 12)) p.push_back(static_cast<uint8_t>(c));
  Feed(SetLength(p));
  // The card is made, still without a name: it is not complete, so the name is still asked for.
  ASSERT_FALSE(mode->m_nameCards.HasCard(150001));
  EXPECT_TRUE(mode->m_nameCards.HasCard(150002));
  EXPECT_EQ(mode->m_nameCards.GetName(150002), "");
  // A whole card afterwards keeps its own position text.
  Bytes whole = kestest::Fixed(kPacketActorNameTexts);
  Put32(whole, 150002);
  for (const char* text : {"Maren", "", "Sword", "Captain"}) PutClanText(whole, text, 24);
  Put32(whole, 0);
  Feed(whole);
  EXPECT_EQ(mode->m_nameCards.GetCard(150002).m_texts[CActorNameCard::kGuildPosition], "Captain");
  EXPECT_EQ(mode->m_nameCards.GetName(150002), "Maren");
}

TEST_F(ClanPackets, TheCoarseGaugeCountsInTwentieths) {
  AddTracedActor(150003);
  Bytes p = kestest::Fixed(kPacketActorGaugeCoarse);
  Put32(p, 150003);
  Put8(p, 10);
  Feed(p);
  Bytes absent = kestest::Fixed(kPacketActorGaugeCoarse);
  Put32(absent, 999);
  Put8(absent, 10);
  Feed(absent);
  size_t gauges = 0;
  for (const kestest::TracedMessage& m : trace) {
    if (m.message != kActorMsgMonsterGauge) continue;
    ++gauges;
    EXPECT_EQ(m.receiver, 150003);
    EXPECT_EQ(m.a1, 10);
    EXPECT_EQ(m.a2, 20);
  }
  EXPECT_EQ(gauges, 1u);
}

TEST_F(ClanPackets, TheHeldPacketsAreDiscardedAndTheFlagCleared) {
  ConnectionFlags.m_flags.Set(ConnectionFlagState::kHoldFlag, 1);
  Feed(kestest::Fixed(kPacketHeldPacketsRelease));
  EXPECT_TRUE(ConnectionFlags.m_flags.Has(ConnectionFlagState::kHoldFlag));
  EXPECT_EQ(ConnectionFlags.m_flags.Get(ConnectionFlagState::kHoldFlag), 0);
  EXPECT_EQ(InstanceCKesConnection()->HeldQueueSize(), 0);
}

}  // namespace
