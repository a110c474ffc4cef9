// The appearance generations with a health gauge: every one of the nine layouts hands its fields
// to the record and the gauge, the gauge is made afresh only the first time its flag comes, a
// champion's effect starts only for a new actor, the sex and guild rules differ between the base
// and the newer forms, a name reaches the dictionary and is cut to its card's size, and a
// recording's nameless walker is left alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/gameactor.h"
#include "actors/pc.h"
#include "data/championmonstermgr.h"
#include "data/datahooks.h"
#include "data/playernamedictionary.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/log.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/temp_dir.h"
#include "ui/controls/gage.h"

namespace {

using serverpackets::ActorLook;
using serverpackets::Bytes;

constexpr uint32_t kGaugedMonsterId = 130001;
constexpr int16_t kGaugedMonsterJob = 1002;
constexpr uint8_t kGaugeTypeMonster = 5;
constexpr uint8_t kGaugeTypeNpc = 6;

ActorLook MonsterLook(uint32_t id) {
  ActorLook look;
  look.id = id;
  look.type = kGaugeTypeMonster;
  look.job = kGaugedMonsterJob;
  look.x = 20;
  look.y = 21;
  look.goalX = 24;
  look.goalY = 21;
  look.maxHp = 60;
  look.hp = 45;
  look.gaugeFlag = 1;
  look.name = "Bloblet";
  return look;
}

class ActorGaugeTest : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    wasTracing = plat::TraceEnabled();
    plat::SetTraceEnabled(true);
  }
  void TearDown() override {
    plat::SetTraceEnabled(wasTracing);
    GamePacketTest::TearDown();
  }
  CGameActor* Find(uint32_t id) const { return mode->GetWorld()->FindActor(static_cast<int32_t>(id)); }
  kestest::TracedActor* AddMonster(uint32_t id) {
    kestest::TracedActor* actor = AddTracedActor(static_cast<int32_t>(id));
    actor->m_objectType = kGaugeTypeMonster;
    return actor;
  }
  std::vector<kestest::TracedMessage> GaugesOf(uint32_t id) const {
    std::vector<kestest::TracedMessage> out;
    for (const auto& m : trace) {
      if (m.receiver == static_cast<int32_t>(id) && m.message == kActorMsgMonsterGauge) out.push_back(m);
    }
    return out;
  }

  bool wasTracing = false;
  plat::LogCapture log;  // the gauge traces
};

// Each id's row: the fields land where the layout says, in the record and in the gauge.
TEST_F(ActorGaugeTest, EveryGaugeLayoutHandsItsFieldsOn) {
  struct Row {
    uint16_t id;
    int existing;
    bool moving, charId, bodyStyle;
  };
  const Row rows[] = {
      {kPacketActorStandingNamed2, kActorMsgEnterStanding, false, false, false},
      {kPacketActorStandingNamed3, kActorMsgEnterStanding, false, true, false},
      {kPacketActorStandingNamed4, kActorMsgEnterStanding, false, true, true},
      {kPacketActorSpawnedNamed2, kActorMsgEnterStanding, false, false, false},
      {kPacketActorSpawnedNamed3, kActorMsgEnterStanding, false, true, false},
      {kPacketActorSpawnedNamed4, kActorMsgEnterStanding, false, true, true},
      {kPacketActorMovingNamed2, kActorMsgEnterWalking2, true, false, false},
      {kPacketActorMovingNamed3, kActorMsgEnterWalking2, true, true, false},
      {kPacketActorMovingNamed4, kActorMsgEnterWalking2, true, true, true},
  };
  uint32_t id = kGaugedMonsterId;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    ++id;
    kestest::TracedActor* actor = AddMonster(id);
    ActorLook look = MonsterLook(id);
    look.head = 12;
    look.guildId = 77;
    look.flags = 0x10;
    look.level = 42;
    look.titleStyle = 3;
    look.charId = 9001;
    look.bodyStyle = 2;
    trace.clear();
    Feed(serverpackets::ActorGaugePacket(row.id, look));
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].message, row.existing);
    const int32_t recordId = row.moving ? trace[0].walk.id : trace[0].stand.id;
    const int32_t head = row.moving ? trace[0].walk.head : trace[0].stand.head;
    const int32_t guild = row.moving ? trace[0].walk.guildId : trace[0].stand.guildId;
    const int32_t charId = row.moving ? trace[0].walk.extra : trace[0].stand.extra;
    const int32_t bodyStyle = row.moving ? trace[0].walk.pc32 : trace[0].stand.pc31;
    EXPECT_EQ(recordId, static_cast<int32_t>(id));
    EXPECT_EQ(head, 12);
    EXPECT_EQ(guild, 77);
    EXPECT_EQ(charId, row.charId ? 9001 : 0);
    EXPECT_EQ(bodyStyle, row.bodyStyle ? 2 : 0) << "only the newest forms carry a body style";
    if (row.moving) {
      EXPECT_EQ(trace[0].walk.goalX, 24);
    } else {
      EXPECT_EQ(trace[0].stand.cellX, 20);
    }
    EXPECT_EQ(trace[1].message, kActorMsgMonsterGauge);
    EXPECT_EQ(trace[1].a1, 45);
    EXPECT_EQ(trace[1].a2, 60);
    EXPECT_EQ(actor->m_level, 42);
    EXPECT_EQ(actor->m_titleStyle, 3);
    EXPECT_TRUE(log.Contains("game: gauge of " + std::to_string(id) + " 45/60"));
  }
}

TEST_F(ActorGaugeTest, TheGaugeIsMadeAfreshOnlyTheFirstTimeItsFlagComes) {
  kestest::TracedActor* actor = AddMonster(kGaugedMonsterId);
  ActorLook look = MonsterLook(kGaugedMonsterId);
  look.gaugeFlag = 0;
  Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed4, look));
  look.gaugeFlag = 1;
  Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed4, look));
  Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed4, look));
  const auto gauges = GaugesOf(kGaugedMonsterId);
  ASSERT_EQ(gauges.size(), 3u);
  EXPECT_EQ(gauges[0].a3, 0) << "no flag: no new gauge";
  EXPECT_EQ(gauges[1].a3, 1);
  EXPECT_EQ(gauges[2].a3, 0);
  EXPECT_EQ(actor->m_gaugeFlag, 1);
}

TEST_F(ActorGaugeTest, OnlyCharactersMonstersAndCompanionsGetAGauge) {
  struct Row {
    uint8_t type;
    bool gauge;
  };
  uint32_t id = kGaugedMonsterId;
  for (const Row& row : {Row{0, true}, Row{1, false}, Row{5, true}, Row{6, false}, Row{7, false}, Row{8, true},
                         Row{9, true}, Row{10, true}, Row{12, false}}) {
    kestest::TracedActor* actor = AddTracedActor(static_cast<int32_t>(++id));
    actor->m_objectType = row.type;
    ActorLook look = MonsterLook(id);
    look.type = row.type;
    Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed3, look));
    EXPECT_EQ(GaugesOf(id).size(), row.gauge ? 1u : 0u) << int{row.type};
  }
}

TEST_F(ActorGaugeTest, ANewMonsterShowsItsGaugeUnderIt) {
  Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed4, MonsterLook(kGaugedMonsterId)));
  CGameActor* actor = Find(kGaugedMonsterId);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->m_objectType, kGaugeTypeMonster);
  const auto* gauge = dynamic_cast<const UIMonsterGage*>(actor->m_gauge);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->m_bar1Current, 45);
  EXPECT_EQ(gauge->m_bar1Max, 60);
  EXPECT_EQ(mode->m_nameCards.FindName(kGaugedMonsterId), "Bloblet");
}

// Only an actor that comes new into view starts its champion effect.
TEST_F(ActorGaugeTest, AChampionsEffectStartsForANewActorOnly) {
  ASSERT_TRUE(CChampionMonsterMgr::CreateInstance());
  InstanceCChampionMonsterMgr()->AddItem(kGaugedMonsterJob, 2.0f);
  InstanceCChampionMonsterMgr()->AddEffect(kGaugedMonsterJob, 900);
  std::vector<int32_t> launched;
  DataHooks& hooks = GetDataHooks();
  const DataHooks saved = hooks;
  hooks.createClassEffect = [&launched](CGameActor* actor, int32_t effect, int32_t) {
    launched.push_back(actor ? actor->m_gid : 0);
    return effect == 900;
  };
  AddMonster(kGaugedMonsterId);
  Feed(serverpackets::ActorGaugePacket(kPacketActorMovingNamed4, MonsterLook(kGaugedMonsterId)));
  EXPECT_EQ(MessagesTo(kGaugedMonsterId).front(), kActorMsgEnterWalking2);
  EXPECT_TRUE(launched.empty()) << "an actor already in view";
  Feed(serverpackets::ActorGaugePacket(kPacketActorMovingNamed4, MonsterLook(kGaugedMonsterId + 1)));
  EXPECT_EQ(launched, std::vector<int32_t>{static_cast<int32_t>(kGaugedMonsterId + 1)});
  hooks = saved;
  CChampionMonsterMgr::DestroyInstance();
}

// A non-player actor of a player job: the spawn forms keep its sex only for types 1, 5 and 6, the
// stand forms for 1, 6 and 12, and the base forms never.
TEST_F(ActorGaugeTest, APlayerJobKeepsItsSexByTypeAndForm) {
  struct Row {
    uint16_t id;
    uint8_t type;
    int32_t sex;
  };
  const Row rows[] = {
      {kPacketActorSpawnedNamed4, 12, 0}, {kPacketActorStandingNamed4, 12, 1}, {kPacketActorSpawnedNamed4, 5, 1},
      {kPacketActorStandingNamed4, 5, 0}, {kPacketActorStandingNamed2, 12, 0}, {kPacketActorMovingNamed3, 6, 1},
  };
  uint32_t id = kGaugedMonsterId;
  for (const Row& row : rows) {
    ActorLook look = MonsterLook(++id);
    look.type = row.type;
    look.job = 7;
    look.sex = 1;
    Feed(serverpackets::ActorGaugePacket(row.id, look));
    const CGameActor* actor = Find(id);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->m_sex, row.sex) << std::hex << row.id << std::dec << " type " << int{row.type};
  }
}

// A guild flag of the newer standing forms keeps its guild and takes the emblem version; the base
// form gives a guild from the headgear fields only to an actor without one.
TEST_F(ActorGaugeTest, AGuildFlagKeepsItsGuildInTheNewerForm) {
  struct Row {
    uint16_t id;
    int32_t heldGuild;
    int32_t guild;
  };
  const Row rows[] = {
      {kPacketActorStandingNamed3, 5, 5},
      {kPacketActorStandingNamed2, 5, 5},
      {kPacketActorStandingNamed2, 0, 0x00020003},
      {kPacketActorSpawnedNamed3, 0, 0x00020003},
      {kPacketActorMovingNamed2, 0, 0},
  };
  uint32_t id = kGaugedMonsterId;
  for (const Row& row : rows) {
    kestest::TracedActor* actor = AddTracedActor(static_cast<int32_t>(++id));
    actor->m_objectType = kGaugeTypeNpc;
    actor->SetGuildId(row.heldGuild);
    ActorLook look = MonsterLook(id);
    look.type = kGaugeTypeNpc;
    look.job = 722;
    look.middle = 2;
    look.upper = 3;
    look.emblemVersion = 4;
    Feed(serverpackets::ActorGaugePacket(row.id, look));
    EXPECT_EQ(actor->GetGuildId(), row.guild) << std::hex << row.id;
  }
}

TEST_F(ActorGaugeTest, ACharactersNameReachesTheDictionaryAndIsCutToItsCard) {
  ASSERT_TRUE(CPlayerNameDictionary::CreateInstance());
  ActorLook look = MonsterLook(kGaugedMonsterId);
  look.type = 0;
  look.job = 7;
  look.charId = 5005;
  look.name = std::string(30, 'n');
  Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed4, look));
  const std::string* held = InstanceCPlayerNameDictionary()->PeekName(5005);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(*held, std::string(24, 'n'));
  EXPECT_EQ(mode->m_nameCards.FindName(kGaugedMonsterId), std::string(24, 'n'));
  // A double-byte character across the 24th byte is left out whole.
  look.id = kGaugedMonsterId + 1;
  look.charId = 5006;
  look.name = std::string(23, 'k') + "\xB0\xA1";
  Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed4, look));
  EXPECT_EQ(mode->m_nameCards.FindName(kGaugedMonsterId + 1), std::string(23, 'k'));
  // Without a name the id is still named, and the card keeps what it had.
  look.name.clear();
  Feed(serverpackets::ActorGaugePacket(kPacketActorStandingNamed4, look));
  EXPECT_EQ(*InstanceCPlayerNameDictionary()->PeekName(5006), "");
  EXPECT_EQ(mode->m_nameCards.FindName(kGaugedMonsterId + 1), std::string(23, 'k'));
  CPlayerNameDictionary::DestroyInstance();
}

TEST_F(ActorGaugeTest, APlaybacksNamelessWalkerChangesNothingWhileALiveOneMoves) {
  kestest::TempDir files;
  kestest::ScopedCwd cwd(files.Path());
  AddMonster(kGaugedMonsterId);
  ActorLook look = MonsterLook(kGaugedMonsterId);
  look.name.clear();
  const Bytes nameless = serverpackets::ActorGaugePacket(kPacketActorMovingNamed3, look);
  {
    CReplayMgr rec;
    rec.ClearHeader();
    ASSERT_TRUE(rec.OpenFile("walk.rrf", CReplayMgr::kFileWrite));
    ASSERT_EQ(rec.WriteHeader(CReplayMgr::kHeaderStart), 1);
    rec.CloseFile();
  }
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_TRUE(replay->OpenFile("walk.rrf", CReplayMgr::kFileRead));
  Feed(nameless);
  replay->CloseFile();
  EXPECT_TRUE(MessagesTo(kGaugedMonsterId).empty());
  Feed(nameless);
  EXPECT_EQ(MessagesTo(kGaugedMonsterId).front(), kActorMsgEnterWalking2);
}

}  // namespace
