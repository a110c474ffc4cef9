// Changes of actors after they appeared: a position fix reaches the actor or the player, a target
// out of reach brings the player back to it, a resurrection stands the actor up and clears a party
// member's value, and the server's sounds: names that would leave their folder are refused, a
// repeated sound of the same name and actor replaces its entry, the list keeps to its bound and no
// sound repeats faster than its floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "context/ownplayervalues.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int32_t kActorId = 140001;

Bytes PositionFix(uint16_t id, uint32_t actor, int16_t x, int16_t y) {
  Bytes p;
  Put16(p, id);
  Put32(p, actor);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  return p;
}

Bytes Sound(const std::string& name, uint8_t action, uint32_t interval, uint32_t actor) {
  Bytes p;
  Put16(p, kPacketServerSound);
  for (size_t i = 0; i < 24; ++i) Put8(p, i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
  Put8(p, action);
  Put32(p, interval);
  Put32(p, actor);
  return p;
}

class ActorLookPackets : public kestest::GamePacketTest {
 protected:
  void TearDown() override {
    OwnPlayer.Reset();
    GamePacketTest::TearDown();
  }
  const std::vector<CGameMode::TimedSound>& Sounds() const { return mode->m_timedSounds; }

  plat::LogCapture log;  // the refused names and the sounds not kept are logged
};

TEST_F(ActorLookPackets, APositionFixSlidesTheActorOrThePlayer) {
  AddTracedActor(kActorId);
  Feed(PositionFix(kPacketPositionFix0088, kActorId, 7, 8));
  Feed(PositionFix(kPacketPositionFix08CD, kPlayerId, 9, 10));
  Feed(PositionFix(kPacketPositionFix08CD, 999, 1, 1));
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].receiver, kActorId);
  EXPECT_EQ(trace[0].message, kActorMsgSlideToCell);
  EXPECT_EQ(trace[0].a1, 7);
  EXPECT_EQ(trace[0].a2, 8);
  EXPECT_EQ(trace[1].receiver, static_cast<int32_t>(kPlayerId));
  EXPECT_EQ(trace[1].a1, 9);
}

TEST_F(ActorLookPackets, ATargetOutOfReachBringsThePlayerBackToIt) {
  AddTracedActor(kActorId);
  Bytes p;
  Put16(p, kPacketTargetOutOfRange);
  Put32(p, kActorId);
  for (uint16_t v : {20, 21, 10, 11, 3}) Put16(p, v);
  Feed(p);
  EXPECT_EQ(OwnPlayer.attackRange, 3);
  EXPECT_EQ(MessagesTo(kActorId), std::vector<int>{kActorMsgPlaceAtCell});
  EXPECT_EQ(trace[0].a1, 20);
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)),
            (std::vector<int>{kActorMsgPlaceAtCell, kActorMsgPlayerToggleAttack}));
  EXPECT_EQ(trace[1].a1, 10);
  EXPECT_EQ(trace[2].a1, kActorId);
}

TEST_F(ActorLookPackets, AResurrectionStandsUpTheActorAndClearsAMembersValue) {
  AddTracedActor(kActorId);
  CPartyMemberRecord member;
  member.m_isValid = 1;
  member.m_accountId = kActorId;
  context->m_party.m_partyList.push_back(member);
  context->SetPartyMemberValue(kActorId, 5);
  Bytes p;
  Put16(p, kPacketResurrection);
  Put32(p, kActorId);
  Put16(p, 0);
  Feed(p);
  EXPECT_EQ(MessagesTo(kActorId), std::vector<int>{kActorMsgRevive});
  EXPECT_EQ(context->m_party.m_partyList.back().m_value, 0);
  Bytes own;
  Put16(own, kPacketResurrection);
  Put32(own, kPlayerId);
  Put16(own, 0);
  Feed(own);
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)), (std::vector<int>{kActorMsgRevive, kActorMsgRevive}));
}

TEST_F(ActorLookPackets, ANameOutsideItsFolderPlaysAndKeepsNothing) {
  for (const char* name : {"..\\x.wav", "/etc/x.wav", "C:x.wav"}) {
    Feed(Sound(name, 1, 500, 0));
    EXPECT_TRUE(Sounds().empty()) << name;
  }
  EXPECT_TRUE(log.Contains("wave name \"..\\x.wav\" refused"));
}

TEST_F(ActorLookPackets, RepeatedSoundsReplaceTheirEntryAndKeepToTheirBounds) {
  const uint32_t now = timeGetTime();
  Feed(Sound("rain.wav", 1, 0, kActorId));
  ASSERT_EQ(Sounds().size(), 1u);
  EXPECT_EQ(Sounds()[0].interval, 100u) << "no sound repeats every frame";
  Feed(Sound("rain.wav", 1, 2000, kActorId));
  ASSERT_EQ(Sounds().size(), 1u);
  EXPECT_EQ(Sounds()[0].interval, 2000u);
  EXPECT_EQ(Sounds()[0].nextTime, now + 2000);
  Feed(Sound("rain.wav", 1, 2000, kActorId + 1));
  EXPECT_EQ(Sounds().size(), 2u) << "another actor's sound of the name is its own";
  for (uint32_t i = 0; i < 40; ++i) Feed(Sound("wind" + std::to_string(i) + ".wav", 1, 1000, 0));
  EXPECT_EQ(Sounds().size(), 32u);
  Feed(Sound("never.wav", 2, 0, 0));
  EXPECT_EQ(Sounds().size(), 32u);
  Feed(Sound("rain.wav", 2, 0, 0));
  ASSERT_EQ(Sounds().size(), 31u);
  EXPECT_EQ(Sounds()[0].actorId, kActorId + 1) << "the first entry of the name leaves";
}

}  // namespace
