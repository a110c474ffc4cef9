// Actors coming into view: the class a new actor gets from its job and type, the message an actor
// already in sight gets with its record, the appear effect of a spawn, the own pet's accessory,
// the guild that headgear fields carry, the named generations with their names and levels, and
// the short forms parsed with the long layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>
#include <vector>

#include "actors/pc.h"
#include "core/config/clientinfo.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/packets/actorappear.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/time_limit.h"

namespace {

using kestest::GamePacketTest;
using serverpackets::ActorLook;
using serverpackets::Bytes;

constexpr uint32_t kOtherId = 120001;

class ActorAppearTest : public GamePacketTest {
 protected:
  CGameActor* Find(uint32_t id) const { return mode->GetWorld()->FindActor(static_cast<int32_t>(id)); }
  size_t ActorCount() const { return mode->GetWorld()->m_actorList.size(); }
  static int CountEffects(const CGameActor& actor, int32_t effect) {
    int n = 0;
    for (const CKesEffect* e : actor.m_effectList) n += (e && e->GetEffectId() == effect) ? 1 : 0;
    return n;
  }
};

TEST_F(ActorAppearTest, ANewActorsClassComesFromItsJob) {
  struct Row {
    int16_t job;
    bool character;
  };
  uint32_t id = kOtherId;
  for (const Row& row : {Row{999, false}, Row{3998, false}, Row{1000, true}, Row{3999, true}, Row{6001, false}}) {
    ActorLook look;
    look.id = ++id;
    look.job = row.job;
    const size_t actors = ActorCount();
    ASSERT_EQ(Feed(serverpackets::ActorSpawnedPacket(look)), GamePacketResult::kHandled);
    CGameActor* actor = Find(id);
    ASSERT_NE(actor, nullptr) << row.job;
    EXPECT_EQ(dynamic_cast<CPc*>(actor) != nullptr, row.character) << row.job;
    EXPECT_EQ(ActorCount(), actors + 1);
    const auto& objects = mode->GetWorld()->m_objectList;
    EXPECT_EQ(std::count(objects.begin(), objects.end(), actor), 1) << "the scene object list holds it too";
  }
}

// Ten thousand actors coming into view at once: the passes read them a bounded number at a time,
// the ticks between step them all, and each comes to be found by its own id. The limit is far
// above the work's budget: it only stops a pass that walks the world for each actor.
TEST_F(ActorAppearTest, AFloodOfActorsIsReadOverPassesAndEachIsFoundByItsId) {
  constexpr uint32_t kFlood = 10000;
  constexpr int16_t kJobs[] = {50, 1002, 1000};  // a non-player character, a monster, a character
  std::vector<Bytes> flood;
  for (uint32_t i = 0; i < kFlood; ++i) {
    ActorLook look;
    look.id = kOtherId + i;
    look.job = kJobs[i % std::size(kJobs)];
    look.x = 10 + i % 50;
    look.y = 10 + i / 50 % 50;
    flood.push_back(serverpackets::ActorStandingPacket(look));
  }
  Queue(flood);
  kestest::RunWithin(std::chrono::seconds(120), "a flood of actors", [&] {
    int passes = 0;
    while (InstanceCKesConnection()->ReceivedSize() > 0 && passes <= static_cast<int>(kFlood)) {
      mode->DispatchPackets();
      mode->GetWorld()->Update();
      ++passes;
    }
    EXPECT_EQ(passes, static_cast<int>((kFlood + kMaxPacketsPerPass - 1) / kMaxPacketsPerPass));
  });
  ASSERT_EQ(ActorCount(), static_cast<size_t>(kFlood));
  for (uint32_t i = 0; i < kFlood; ++i) {
    const CGameActor* actor = Find(kOtherId + i);
    ASSERT_NE(actor, nullptr) << i;
    EXPECT_EQ(actor->m_gid, static_cast<int32_t>(kOtherId + i));
  }
}

TEST_F(ActorAppearTest, AnActorInSightTakesTheRecordOfItsGeneration) {
  AddTracedActor(kOtherId);
  ActorLook look;
  look.id = kOtherId;
  look.job = 7;
  look.sex = 0;
  look.x = 100;
  look.y = 837;
  look.dir = 6;
  look.head = 12;
  look.weapon = 0xFFFF;  // a 16-bit weapon of -1: the shield half is -1 too
  look.lower = 5;
  look.stance = 2;
  look.guildId = 77;
  look.flags = 0x10;
  look.level = 42;
  const size_t actors = ActorCount();
  Feed(serverpackets::ActorStandingPacket(look));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].message, kActorMsgEnterStanding);
  const ActorStandRecord& r = trace[0].stand;
  EXPECT_EQ(r.id, static_cast<int32_t>(kOtherId));
  EXPECT_EQ(r.job, 7);
  EXPECT_EQ(r.cellX, 100);
  EXPECT_EQ(r.cellY, 837);
  EXPECT_EQ(r.dir, 6);
  EXPECT_EQ(r.head, 12);
  EXPECT_EQ(r.pc11, -1);
  EXPECT_EQ(r.pc12, -1);
  EXPECT_EQ(r.pc13, 5);
  EXPECT_EQ(r.state, 2);
  EXPECT_EQ(r.guildId, 77);
  EXPECT_EQ(r.lookB, 0x10);
  EXPECT_EQ(Find(kOtherId)->m_level, 42);
  look.weapon = 1101;
  look.shield = 2101;
  Feed(serverpackets::ActorStanding2Packet(look));
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[1].message, kActorMsgEnterStanding2);
  EXPECT_EQ(trace[1].stand.pc11, 1101);
  EXPECT_EQ(trace[1].stand.pc12, 2101);
  EXPECT_EQ(ActorCount(), actors);
}

TEST_F(ActorAppearTest, AMoveIntoSightSetsTheServerClockAndWalksTheActorInSight) {
  AddTracedActor(kOtherId);
  ActorLook look;
  look.id = kOtherId;
  look.job = 1002;
  look.x = 10;
  look.y = 11;
  look.goalX = 14;
  look.goalY = 11;
  look.moveStart = clock.Milliseconds() + 3000;
  Feed(serverpackets::ActorMovingNamedPacket(look));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].message, kActorMsgEnterWalking2);
  EXPECT_EQ(trace[0].walk.startX, 10);
  EXPECT_EQ(trace[0].walk.goalX, 14);
  EXPECT_EQ(trace[0].walk.subX, 8);
  EXPECT_EQ(trace[0].walk.moveStartTime, static_cast<int32_t>(look.moveStart));
  EXPECT_EQ(context->m_serverTimeOffset, clock.Milliseconds() - look.moveStart);
}

TEST_F(ActorAppearTest, ASpawnedCharacterShowsTheAppearEffectUnlessHiddenOrAnAdministrator) {
  ActorLook look;
  look.job = 7;
  look.id = kOtherId;
  Feed(serverpackets::ActorSpawnedPacket(look));
  const int shown = CountEffects(*Find(kOtherId), 344);
  EXPECT_GE(shown, 1);
  look.id = kOtherId + 1;
  look.option = 0x40;
  Feed(serverpackets::ActorSpawnedPacket(look));
  EXPECT_EQ(CountEffects(*Find(kOtherId + 1), 344), 0);
  look.id = kOtherId + 2;
  look.option = 0;
  ClientInfo.AdminAccountIds = {static_cast<int32_t>(look.id)};
  Feed(serverpackets::ActorSpawnedPacket(look));
  EXPECT_EQ(CountEffects(*Find(kOtherId + 2), 344), shown - 1) << "the packet's own launch is skipped";
  ClientInfo.AdminAccountIds.clear();
}

TEST_F(ActorAppearTest, TheOwnPetTakesItsAccessoryEvenWhenItIsNone) {
  context->m_petId = static_cast<int32_t>(kOtherId);
  context->m_pet.accessory = 10013;
  ActorLook look;
  look.id = kOtherId;
  look.job = 1002;
  look.head = 32;  // a pet in the generations without a type byte
  look.lower = 0;
  Feed(serverpackets::ActorSpawnedPacket(look));
  EXPECT_EQ(context->m_pet.accessory, 0);
  ASSERT_NE(Find(kOtherId), nullptr);
  EXPECT_EQ(Find(kOtherId)->GetActRes(), nullptr) << "no action file for accessory 0";
}

TEST_F(ActorAppearTest, ANonPlayerActorKeepsItsGuildOnAStandButNotOnAMove) {
  kestest::TracedActor* npc = AddTracedActor(static_cast<int32_t>(kOtherId));
  npc->m_job = 700;
  npc->m_guildId = 5;
  ActorLook look;
  look.id = kOtherId;
  look.job = 700;
  look.middle = 1;
  look.upper = 2;
  Feed(serverpackets::ActorStandingPacket(look));
  EXPECT_EQ(npc->m_guildId, 5);
  Feed(serverpackets::ActorMovingPacket(look));
  EXPECT_EQ(npc->m_guildId, 0x00010002);
}

TEST_F(ActorAppearTest, ANamedCharacterStandsWithItsNameAndLevel) {
  ActorLook look;
  look.id = kOtherId;
  look.type = 0;
  look.job = 4001;
  look.level = 99;
  look.name = "Kestra";
  Feed(serverpackets::ActorStandingNamedPacket(look));
  CGameActor* actor = Find(kOtherId);
  ASSERT_NE(actor, nullptr);
  EXPECT_NE(dynamic_cast<CPc*>(actor), nullptr);
  EXPECT_EQ(actor->m_level, 99) << "the actor is in the world before its state is applied";
  EXPECT_EQ(actor->m_objectType, 0);
  EXPECT_EQ(mode->m_nameCards.FindName(kOtherId), "Kestra");
  // Snapshot records go through the same handler.
  look.id = kOtherId + 1;
  look.type = 5;
  look.job = 1002;
  const Bytes record = serverpackets::ActorMovingNamedPacket(look);
  HandleActorMovingNamed(*mode, PacketView(record.data(), record.size()));
  ASSERT_NE(Find(kOtherId + 1), nullptr);
  EXPECT_EQ(dynamic_cast<CPc*>(Find(kOtherId + 1)), nullptr);
}

TEST_F(ActorAppearTest, ShortFormsReadTheLongLayoutWithNothingPastTheirEnd) {
  ActorLook look;
  look.id = kOtherId;
  look.job = 1002;
  look.level = 50;
  look.name = "Too long";
  Bytes longForm = serverpackets::ActorMovingNamedPacket(look);
  Bytes shortForm(longForm.begin(), longForm.begin() + 71);
  shortForm[0] = 0xEC;
  shortForm[1] = 0x02;
  EXPECT_EQ(Feed(shortForm), GamePacketResult::kHandled);
  ASSERT_NE(Find(kOtherId), nullptr);
  EXPECT_EQ(Find(kOtherId)->m_level, 0);
  EXPECT_EQ(mode->m_nameCards.FindName(kOtherId), "");
  // A named move below its minimum is no packet of its kind.
  Bytes cut(longForm.begin(), longForm.begin() + 60);
  cut[2] = 60;
  cut[3] = 0;
  EXPECT_EQ(Feed(cut), GamePacketResult::kShort);
}

TEST_F(ActorAppearTest, OwnUnitsSeenOnTheMapAreNoted) {
  context->m_homunId = static_cast<int32_t>(kOtherId);
  context->m_mercId = static_cast<int32_t>(kOtherId + 1);
  ActorLook look;
  look.id = kOtherId;
  look.job = 6001;
  Feed(serverpackets::ActorSpawnedPacket(look));
  EXPECT_EQ(context->m_playerPackets.homunculusSeen, 1);
  EXPECT_EQ(context->m_playerPackets.mercenarySeen, 0);
  look.id = kOtherId + 1;
  look.type = 9;
  look.job = 6017;
  Feed(serverpackets::ActorStandingNamedPacket(look));
  EXPECT_EQ(context->m_playerPackets.mercenarySeen, 1);
}

}  // namespace

namespace {

// A chunk of the replay's actors: the opening record, the records given, the closing one.
Bytes ActorChunk(const std::vector<std::pair<uint16_t, Bytes>>& records) {
  Bytes chunk;
  auto put = [&chunk](uint16_t tag, const Bytes& payload) {
    serverpackets::Put16(chunk, tag);
    serverpackets::Put32(chunk, static_cast<uint32_t>(payload.size()));
    chunk.insert(chunk.end(), payload.begin(), payload.end());
  };
  put(10000, {});
  for (const auto& [tag, payload] : records) put(tag, payload);
  put(10001, {});
  return chunk;
}

TEST_F(ActorAppearTest, ReplaySnapshotRecordsOfTheNamedAndGaugedFormsBringTheirActors) {
  ActorLook look;
  look.job = 7;
  look.type = 0;
  look.name = "Walker";
  auto make = [&look](uint32_t id, bool moving) {
    look.id = id;
    return moving ? serverpackets::ActorMovingNamedPacket(look) : serverpackets::ActorStandingNamedPacket(look);
  };
  auto gauged = [&look](uint32_t id, uint16_t packet) {
    look.id = id;
    return serverpackets::ActorGaugePacket(packet, look);
  };
  Bytes badLength = make(kOtherId + 3, false);
  badLength[2] = static_cast<uint8_t>(badLength[2] + 1);
  Bytes cut = make(kOtherId + 5, true);
  cut.resize(60);
  cut[2] = 60;
  cut[3] = 0;
  struct Row {
    uint16_t tag;
    Bytes record;
    uint32_t id;
    bool restored;
  };
  const Row rows[] = {
      {210, make(kOtherId + 1, false), kOtherId + 1, true},
      {208, make(kOtherId + 2, true), kOtherId + 2, true},
      {210, badLength, kOtherId + 3, false},                  // its length field disagrees
      {210, make(kOtherId + 4, true), kOtherId + 4, false},   // a walking packet under the standing tag
      {208, cut, kOtherId + 5, false},                        // below the packet's minimum
      {209, make(kOtherId + 6, false), kOtherId + 6, false},  // a tag of no named form
      {212, gauged(kOtherId + 7, kPacketActorMovingNamed2), kOtherId + 7, true},
      {213, gauged(kOtherId + 8, kPacketActorMovingNamed3), kOtherId + 8, true},
      {214, gauged(kOtherId + 9, kPacketActorMovingNamed4), kOtherId + 9, true},
      {215, gauged(kOtherId + 10, kPacketActorStandingNamed2), kOtherId + 10, true},
      {216, gauged(kOtherId + 11, kPacketActorStandingNamed3), kOtherId + 11, true},
      {217, gauged(kOtherId + 12, kPacketActorStandingNamed4), kOtherId + 12, true},
      {217, gauged(kOtherId + 13, kPacketActorStandingNamed3), kOtherId + 13, false},  // another form's image
  };
  std::vector<std::pair<uint16_t, Bytes>> records;
  for (const Row& row : rows) records.emplace_back(row.tag, row.record);
  const Bytes chunk = ActorChunk(records);
  EXPECT_EQ(mode->ReadActorChunk(chunk), static_cast<int32_t>(chunk.size()));
  for (const Row& row : rows) {
    CGameActor* actor = Find(row.id);
    EXPECT_EQ(actor != nullptr, row.restored) << row.id;
    if (actor) {
      EXPECT_NE(dynamic_cast<CPc*>(actor), nullptr) << row.id;
    }
  }
  EXPECT_EQ(mode->m_nameCards.FindName(kOtherId + 2), "Walker");
}

}  // namespace
