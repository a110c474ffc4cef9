// Changes of actors after they appeared: looks reach the actor and, for the player, the context's
// own values; the status values land in their fields; a cell of the grid changes only inside it; a
// position fix reaches the actor or the player, a target
// out of reach brings the player back to it, a resurrection stands the actor up and clears a party
// member's value, and the server's sounds: names that would leave their folder are refused, a
// repeated sound of the same name and actor replaces its entry, the list keeps to its bound and no
// sound repeats faster than its floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/pc.h"
#include "context/clientcontext.h"
#include "context/ownplayervalues.h"
#include "effects/classes/skill.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/timedsounds.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/world_fixture.h"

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

Bytes LookChange(uint32_t actor, uint8_t type, uint8_t value) {
  Bytes p;
  Put16(p, kPacketLookChange);
  Put32(p, actor);
  Put8(p, type);
  Put8(p, value);
  return p;
}

Bytes LookChange2(uint32_t actor, uint8_t type, int32_t value, int32_t value2) {
  Bytes p;
  Put16(p, kPacketLookChange2);
  Put32(p, actor);
  Put8(p, type);
  Put32(p, static_cast<uint32_t>(value));
  Put32(p, static_cast<uint32_t>(value2));
  return p;
}

// An actor that notes the look operations it is asked for.
class LookNotingActor : public kestest::TracedActor {
 public:
  using TracedActor::TracedActor;
  void SetWeapon(int32_t a, int32_t b) override { calls.push_back({"weapon", a, b}); }
  void SetWeaponItems(int32_t a, int32_t b) override { calls.push_back({"pair", a, b}); }
  void SetShield(int32_t a) override { calls.push_back({"shield", a, 0}); }
  void SetAccessoryBottom(int32_t a) override { calls.push_back({"bottom", a, 0}); }
  void SetAccessoryTop(int32_t a) override { calls.push_back({"top", a, 0}); }
  void SetAccessoryMid(int32_t a) override { calls.push_back({"mid", a, 0}); }
  void SetRobe(int32_t a) override { calls.push_back({"garment", a, 0}); }
  void SetCostume(int32_t a, int32_t b) override { calls.push_back({"costume", a, b}); }
  void SetPcValue28(int32_t a) override { calls.push_back({"value9", a, 0}); }
  void UpdateImfName() override { calls.push_back({"layers", 0, 0}); }
  void UpdateHeadPaletteName() override { calls.push_back({"head palette", 0, 0}); }
  void UpdateBodyPaletteName() override { calls.push_back({"body palette", 0, 0}); }
  struct Call {
    std::string what;
    int32_t a, b;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
};

class NewJobNotingUnit : public CSkill {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    heard.push_back({message, a1});
    return 0;
  }
  std::vector<std::pair<int, intptr_t>> heard;
};

class ActorLookPackets : public kestest::GamePacketTest {
 protected:
  void TearDown() override {
    OwnPlayer.Reset();
    GamePacketTest::TearDown();
  }
  const std::vector<TimedSound>& Sounds() const { return GameModeTimedSounds(*mode).m_timedSounds; }
  LookNotingActor* AddLookActor(int32_t id, int32_t job) {
    auto* actor = new LookNotingActor(trace);
    actor->m_gid = id;
    actor->SetJob(job);
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    return actor;
  }

  plat::LogCapture log;  // the refused names and the sounds not kept are logged
};

TEST_F(ActorLookPackets, TheOwnWeaponOfTheShortFormLeavesTheShieldKept) {
  OwnPlayer.shield = 2101;
  OwnPlayer.leftHand = 7;
  Feed(LookChange(kPlayerId, 2, 3));
  EXPECT_EQ(OwnPlayer.weapon, 3);
  EXPECT_EQ(OwnPlayer.leftHand, 0);
  EXPECT_EQ(OwnPlayer.shield, 2101);
  Feed(LookChange2(kPlayerId, 2, 1101, 2102));
  EXPECT_EQ(OwnPlayer.leftHand, 2102);
  EXPECT_EQ(OwnPlayer.shield, 2102) << "a held item that is no weapon is the shield";
  Feed(LookChange2(kPlayerId, 2, 1101, 1201));
  EXPECT_EQ(OwnPlayer.shield, 2102) << "a second weapon is none";
}

TEST_F(ActorLookPackets, TheOwnJobChangeSetsThePlainBodyPaletteByTheNewJob) {
  struct Row {
    bool wide;
    int32_t job, palette, stored;
  };
  for (const Row& row : {Row{true, 4003, 0, 1}, Row{true, 4008, 1, 0}, Row{true, 4003, 5, 5}, Row{false, 4003, 1, 0}}) {
    context->m_bodyPalette = row.palette;
    Feed(row.wide ? LookChange2(kPlayerId, 0, row.job, 0) : LookChange(kPlayerId, 0, static_cast<uint8_t>(row.job)));
    EXPECT_EQ(context->m_bodyPalette, row.stored) << row.job << " from " << row.palette;
  }
  EXPECT_EQ(context->m_job, 4003 & 0xFF);
}

TEST_F(ActorLookPackets, TheOwnHeadgearsAndGarmentAreKept) {
  Feed(LookChange2(kPlayerId, 3, 11, 0));
  Feed(LookChange2(kPlayerId, 4, 12, 0));
  Feed(LookChange2(kPlayerId, 5, 13, 0));
  Feed(LookChange2(kPlayerId, 12, 14, 0));
  Feed(LookChange2(kPlayerId, 13, 2, 0));
  EXPECT_TRUE(OwnPlayer.headgearsTold);
  EXPECT_EQ(OwnPlayer.headgearBottom, 11);
  EXPECT_EQ(OwnPlayer.headgearTop, 12);
  EXPECT_EQ(OwnPlayer.headgearMid, 13);
  EXPECT_EQ(context->m_robe, 14);
  EXPECT_EQ(OwnPlayer.costume, 2);
  Feed(LookChange2(kPlayerId, 11, 0, 0));
  EXPECT_EQ(OwnPlayer.headgearBottom + OwnPlayer.headgearTop + OwnPlayer.headgearMid, 0);
}

// The long form's weapon pair: a dual-wielding job takes both values, any other the sign of the
// weapon; a shield comes only as a held item or none.
TEST_F(ActorLookPackets, TheWeaponPairFollowsTheDrawnJob) {
  using Call = LookNotingActor::Call;
  struct Row {
    int32_t job, weapon, left;
    std::vector<Call> calls;
  };
  const Row rows[] = {
      {12, 1201, 1202, {{"pair", 1201, 1202}}},
      {7, 1201, 1202, {{"pair", 1201, 0}}},
      {7, -5, 2101, {{"pair", -5, -1}, {"shield", 2101, 0}}},
      {7, 1201, 0, {{"pair", 1201, 0}, {"shield", 0, 0}}},
  };
  int32_t id = kActorId;
  for (const Row& row : rows) {
    LookNotingActor* actor = AddLookActor(++id, row.job);
    Feed(LookChange2(static_cast<uint32_t>(id), 2, row.weapon, row.left));
    EXPECT_EQ(actor->calls, row.calls) << row.job << " " << row.weapon;
  }
}

TEST_F(ActorLookPackets, EachLookTypeCallsItsOperation) {
  using Call = LookNotingActor::Call;
  struct Row {
    bool wide;
    uint8_t type;
    std::vector<Call> calls;
  };
  const Row rows[] = {
      {false, 1, {{"layers", 0, 0}, {"head palette", 0, 0}}},
      {false, 2, {{"weapon", 9, 0}}},
      {false, 3, {{"bottom", 9, 0}}},
      {false, 4, {{"top", 9, 0}}},
      {false, 5, {{"mid", 9, 0}}},
      {false, 8, {{"shield", 9, 0}}},
      {true, 8, {}},
      {true, 9, {{"value9", 9, 0}}},
      {true, 11, {{"bottom", 0, 0}, {"top", 0, 0}, {"mid", 0, 0}, {"garment", 0, 0}}},
      {true, 12, {{"garment", 9, 0}}},
      {true, 13, {{"costume", 9, 1}}},
      {false, 13, {}},
      {true, 10, {}},
  };
  int32_t id = kActorId;
  for (const Row& row : rows) {
    LookNotingActor* actor = AddLookActor(++id, 7);
    Feed(row.wide ? LookChange2(static_cast<uint32_t>(id), row.type, 9, 0)
                  : LookChange(static_cast<uint32_t>(id), row.type, 9));
    EXPECT_EQ(actor->calls, row.calls) << (row.wide ? "0x01D7" : "0x00C3") << " type " << int{row.type};
  }
}

TEST_F(ActorLookPackets, TheNinthLookIsKeptByAPlayerCharacterAlone) {
  auto* pc = new CPc();
  pc->m_gid = kActorId + 100;
  mode->GetWorld()->m_objectList.push_back(pc);
  mode->GetWorld()->m_actorList.push_back(pc);
  auto* other = new CPc();
  other->m_gid = kActorId + 101;
  mode->GetWorld()->m_objectList.push_back(other);
  mode->GetWorld()->m_actorList.push_back(other);
  Feed(LookChange2(static_cast<uint32_t>(pc->m_gid), 9, 4242, 0));
  Feed(LookChange(static_cast<uint32_t>(other->m_gid), 9, 17));  // the short form keeps nothing
  EXPECT_EQ(pc->m_appearance9, 4242);
  EXPECT_EQ(other->m_appearance9, 0);
}

TEST_F(ActorLookPackets, AGroundObjectTakesOnlyANewJob) {
  auto* unit = new NewJobNotingUnit();
  unit->m_key = kActorId;
  mode->GetWorld()->m_objectList.push_back(unit);
  mode->GetWorld()->m_skillList.push_back(unit);
  Feed(LookChange2(kActorId, 1, 5, 0));
  Feed(LookChange(kActorId, 0, 77));
  Feed(LookChange2(kActorId + 1, 0, 78, 0));
  EXPECT_EQ(unit->heard, (std::vector<std::pair<int, intptr_t>>{{kObjectMsgNewJob, 77}}));
  mode->GetWorld()->m_skillList.clear();
}

TEST_F(ActorLookPackets, TheStatusBlockFillsEveryValue) {
  Bytes p;
  Put16(p, kPacketStatusBlock);
  Put16(p, 48);
  for (uint8_t i = 0; i < 6; ++i) {
    Put8(p, static_cast<uint8_t>(10 + i));
    Put8(p, static_cast<uint8_t>(2 + i));
  }
  for (int16_t i = 0; i < 14; ++i) Put16(p, static_cast<uint16_t>(-100 + i));
  ASSERT_EQ(p.size(), 44u);
  Feed(p);
  EXPECT_EQ(OwnPlayer.statusPoints, 48);
  EXPECT_EQ(OwnPlayer.baseStatuses[0], 10);
  EXPECT_EQ(OwnPlayer.baseStatuses[5], 15);
  EXPECT_EQ(context->m_statusPointCosts[0], 2);
  EXPECT_EQ(context->m_statusPointCosts[5], 7);
  EXPECT_EQ(context->m_statusValues[0], -100) << "parameter 41 is signed";
  EXPECT_EQ(context->m_statusValues[13], -87);
}

TEST_F(ActorLookPackets, ARaiseResultClearsThePendingRaiseAndStoresOnlyWhatSucceeded) {
  const auto raise = [](uint16_t param, uint8_t success, uint8_t value) {
    Bytes p;
    Put16(p, kPacketStatusRaiseResult);
    Put16(p, param);
    Put8(p, success);
    Put8(p, value);
    return p;
  };
  GameModeRequestGates(*mode).m_isStatusRequestPending = 1;
  Feed(raise(13, 0, 99));
  EXPECT_EQ(GameModeRequestGates(*mode).m_isStatusRequestPending, 0);
  EXPECT_EQ(OwnPlayer.baseStatuses[0], 0);
  Feed(raise(13, 1, 30));
  Feed(raise(54, 1, 31));
  Feed(raise(32, 1, 32));
  EXPECT_EQ(OwnPlayer.baseStatuses[0], 30);
  EXPECT_EQ(context->m_statusValues[13], 31);
  EXPECT_EQ(context->m_statusPointCosts[0], 0) << "a raise result carries no cost";
}

TEST_F(ActorLookPackets, AStatusBonusSetsOnlyTheSixStatuses) {
  const auto bonus = [](uint32_t param, int32_t base, int32_t more) {
    Bytes p;
    Put16(p, kPacketStatusBonus);
    Put32(p, param);
    Put32(p, static_cast<uint32_t>(base));
    Put32(p, static_cast<uint32_t>(more));
    return p;
  };
  Feed(bonus(18, 40, 7));
  Feed(bonus(19, 50, 8));
  Feed(bonus(12, 50, 8));
  EXPECT_EQ(OwnPlayer.baseStatuses[5], 40);
  EXPECT_EQ(OwnPlayer.statusBonuses[5], 7);
  int32_t sum = 0;
  for (int i = 0; i < 5; ++i) sum += OwnPlayer.baseStatuses[i] + OwnPlayer.statusBonuses[i];
  EXPECT_EQ(sum, 0);
}

TEST_F(ActorLookPackets, ACellChangeWritesOnlyInsideTheGrid) {
  constexpr int kWidth = 8;
  std::unique_ptr<C3dAttr> grid = kestest::FlatAttr(kWidth, 6);
  mode->GetWorld()->m_attr = grid.get();
  const auto change = [](int16_t x, int16_t y, int16_t type) {
    Bytes p;
    Put16(p, kPacketCellChange);
    Put16(p, static_cast<uint16_t>(x));
    Put16(p, static_cast<uint16_t>(y));
    Put16(p, static_cast<uint16_t>(type));
    for (int i = 0; i < 16; ++i) Put8(p, 0);
    return p;
  };
  for (const auto& [x, y] : {std::pair{kWidth, 0}, std::pair{-1, 2}, std::pair{0, 6}}) Feed(change(x, y, 1));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < kWidth; ++x) EXPECT_EQ(grid->GetCell(x, y)->type, 0) << x << " " << y;
  }
  Feed(change(3, 4, 5));
  EXPECT_EQ(grid->GetCell(3, 4)->type, 5);
  EXPECT_EQ(grid->GetCell(4, 3)->type, 0);
  mode->GetWorld()->m_attr = nullptr;
}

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
  context->m_party.SetPartyMemberValue(kActorId, 5);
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
