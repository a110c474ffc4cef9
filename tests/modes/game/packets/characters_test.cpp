// Characters and travel: named characters placed anew or over an existing actor, objects gone by
// kind, the older party list, the airship's map change, the server's targeting, the title, the
// 64-bit values, the navigation's option digits read as three decimal flags, and the guild marks of
// a pair (the own guild's first removes, another's adds) and of a list.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/item.h"
#include "actors/pc.h"
#include "context/achievementprogress.h"
#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "context/socialstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "effects/classes/skill.h"
#include "modes/game/skilltargetingstate.h"
#include "navigation/navimgr.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "windows/character/dialogparts.h"
#include "world/world.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

class CharacterPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCNaviMgr()) {
      ASSERT_TRUE(CNaviMgr::CreateInstance());
      madeNavi = true;
    }
    GuildInfo.ClearMarkedIds();
  }
  void TearDown() override {
    GuildInfo.ClearMarkedIds();
    if (madeNavi) CNaviMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  bool madeNavi = false;
};

// The packet names a monster of a map by its job.
TEST_F(CharacterPackets, NavigationDigitsAreThreeDecimalFlags) {
  constexpr int32_t kBlobletJob = 1002;
  CNaviMgr& navi = *InstanceCNaviMgr();
  navi.ClearGraph();
  auto field = std::make_unique<CNaviMapInfo>(0, "demofield", "Demo field", 40, 40, CNaviMapInfo::kOrdinaryKind);
  auto mob = std::make_unique<CNavi_Object>(navitype::kMonster, 3 << 16 | kBlobletJob, "Bloblet", "bloblet", 3, 0,
                                            field.get());
  const CNavi_Object* bloblet = mob.get();
  field->AddMob(std::move(mob));
  navi.AddMap(std::move(field));
  struct Case {
    uint8_t digits;
    int32_t bits;
  };
  for (const Case& c : {Case{101, 1 | 4}, Case{11, 2 | 4}, Case{0, 0}, Case{111, 7}, Case{255, 1 | 2 | 4}}) {
    SCOPED_TRACE(int{c.digits});
    Bytes p = kestest::Fixed(kPacketNavigationStart);
    Put8(p, 3);
    Put8(p, c.digits);
    Put8(p, 1);
    std::string map = "demofield";
    map.resize(16, '\0');
    p.insert(p.end(), map.begin(), map.end());
    Put16(p, 52);
    Put16(p, 48);
    Put16(p, kBlobletJob);
    Feed(p);
    const NaviRouteState& route = InstanceCNaviMgr()->GetRouteState();
    EXPECT_EQ(route.options[0] | route.options[1] << 1 | route.options[2] << 2, c.bits);
    EXPECT_EQ(route.requestTarget.kind, navikind::kMonster);
    EXPECT_EQ(route.requestTarget.Target(), bloblet);
    EXPECT_EQ(route.requestTarget.text, "demofield Bloblet");
  }
  navi.ClearGraph();
}

TEST_F(CharacterPackets, GuildMarksFollowTheOwnGuild) {
  ContextSocial()->m_guildId = 500;
  auto pair = [](uint8_t mark, uint32_t first, uint32_t second) {
    Bytes p = kestest::Fixed(kPacketGuildMarkPair);
    Put8(p, mark);
    Put32(p, first);
    Put32(p, second);
    return p;
  };
  Feed(pair(3, 900, 901));  // neither is ours: marked
  Feed(pair(4, 900, 500));  // the second is ours: not marked
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 3);
  EXPECT_EQ(GuildInfo.GetMarkedId(1), 0);
  Feed(pair(3, 500, 900));  // the first is ours: unmarked
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 0);
  Bytes list = kestest::Fixed(kPacketGuildMarkList);
  Put16(list, 0);
  for (uint8_t m : {7, 8}) Put8(list, m);
  Feed(SetLength(list));
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 7);
  EXPECT_EQ(GuildInfo.GetMarkedId(1), 8);
  Bytes empty = kestest::Fixed(kPacketGuildMarkList);
  Put16(empty, 4);
  Feed(empty);
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 0);
  ContextSocial()->m_guildId = 0;
}

TEST_F(CharacterPackets, ExperienceLinesAreTheOwnOnly) {
  kestest::WindowNoticeSpy windows;
  SetMsgStringForTest(3220, "Base %d");
  SetMsgStringForTest(1615, " gained");
  SetMsgStringForTest(1616, " lost");
  struct Case {
    uint32_t actor;
    int64_t amount;
    int16_t kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kPlayerId, 5000000000, 1, {"Base 5000000000 gained"}},
      {kPlayerId, -20, 1, {"Base -20 lost"}},
      {kPlayerId, 7, 9, {" gained"}},
      {kPlayerId, 0, 1, {}},
      {kPlayerId + 1, 7, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketExperienceGained);
    Put32(p, c.actor);
    Put32(p, static_cast<uint32_t>(c.amount));
    Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(c.amount) >> 32));
    Put16(p, static_cast<uint16_t>(c.kind));
    Put16(p, 0);
    Feed(p);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
  for (int id : {3220, 1615, 1616}) SetMsgStringForTest(id, nullptr);
}

// A named character's fields, in the packet's order; 0x0B05 adds its last value.
Bytes PlacedByNamePacket(uint16_t id, uint32_t actor, const std::string& name, int16_t last = 0) {
  Bytes p = kestest::Fixed(id);
  Put32(p, actor);
  Put32(p, 4012);                                           // job
  Put16(p, 31);                                             // x
  Put16(p, 42);                                             // y
  Put8(p, 1);                                               // sex
  Put16(p, 7);                                              // head
  Put32(p, 1101);                                           // weapon
  Put32(p, 2101);                                           // shield
  for (uint16_t v : {11, 12, 13, 14, 15, 16}) Put16(p, v);  // lower, middle, upper, palettes, garment
  std::string field = name;
  field.resize(24, '\0');
  p.insert(p.end(), field.begin(), field.end());
  if (id == kPacketNamedCharacterEx) Put16(p, static_cast<uint16_t>(last));
  return p;
}

TEST_F(CharacterPackets, NamedCharactersFillTheirRecordAndReplaceAnExistingLook) {
  struct Case {
    uint16_t id;
    int16_t last;
  };
  for (const Case& c : {Case{kPacketNamedCharacter, 0}, Case{kPacketNamedCharacterEx, 77}}) {
    SCOPED_TRACE(c.id);
    trace.clear();
    kestest::TracedActor* actor = AddTracedActor(7001);
    const size_t objects = mode->GetWorld()->m_objectList.size();
    ASSERT_EQ(Feed(PlacedByNamePacket(c.id, 7001, "Ilse", c.last)), GamePacketResult::kHandled);
    ASSERT_EQ(MessagesTo(7001), std::vector<int>{kActorMsgEnterStanding2});
    const ActorStandRecord r = trace.back().stand;
    EXPECT_EQ(r.id, 7001);
    EXPECT_EQ(r.job, 4012);
    EXPECT_EQ(r.cellX, 31);
    EXPECT_EQ(r.cellY, 42);
    EXPECT_EQ(r.dir, 4);
    EXPECT_EQ(r.head, 7);
    EXPECT_EQ(r.pc11, 1101);
    EXPECT_EQ(r.pc12, 2101);
    EXPECT_EQ(r.pc13, 11);
    EXPECT_EQ(r.pc20, 12);
    EXPECT_EQ(r.pc21, 13);
    EXPECT_EQ(r.pc22, 14);
    EXPECT_EQ(r.pc23, 15);
    EXPECT_EQ(r.pc29, 16);
    EXPECT_EQ(r.pc31, c.last);
    EXPECT_EQ(r.speed, 0);
    EXPECT_EQ(r.guildId, 0);
    // The object stays; no second one is made.
    EXPECT_EQ(mode->GetWorld()->m_objectList.size(), objects);
    EXPECT_EQ(actor->m_isNamedPlacement, 1);
    EXPECT_EQ(mode->m_nameCards.FindName(7001), "Ilse");
    mode->GetWorld()->RemoveActor(7001);
  }
}

TEST_F(CharacterPackets, ANamedCharacterNotInTheWorldIsANewPlayerCharacter) {
  ASSERT_EQ(mode->GetWorld()->FindActor(7002), nullptr);
  Feed(PlacedByNamePacket(kPacketNamedCharacter, 7002, ""));
  CGameActor* actor = mode->GetWorld()->FindActor(7002);
  ASSERT_NE(actor, nullptr);
  EXPECT_NE(dynamic_cast<CPc*>(actor), nullptr);
  EXPECT_EQ(actor->m_isNamedPlacement, 1);
  // An empty name makes no card.
  EXPECT_FALSE(mode->m_nameCards.HasCard(7002));
}

TEST_F(CharacterPackets, GoneObjectsAreRemovedByTheirKind) {
  AddTracedActor(8001);
  auto* item = new CItem();
  item->m_itemGid = 8002;
  mode->GetWorld()->m_objectList.push_back(item);
  mode->GetWorld()->m_itemList.push_back(item);
  mode->AddIdToList(8002);
  mode->AddIdToList(9999);
  auto* skill = new CSkill();
  skill->m_key = 8003;
  mode->GetWorld()->m_objectList.push_back(skill);
  mode->GetWorld()->m_skillList.push_back(skill);
  // 0x0A8A takes actors only: the skill object stays.
  Bytes one = kestest::Fixed(kPacketObjectGone);
  Put32(one, 8003);
  Feed(one);
  EXPECT_EQ(mode->GetWorld()->FindSkill(8003), skill);
  trace.clear();
  Bytes many = kestest::Fixed(kPacketObjectsGone);
  Put16(many, 0);
  for (uint32_t id : {8001u, 8002u, 8003u, 8004u}) Put32(many, id);
  Put16(many, 0xFFFF);  // a partial id is not read
  Feed(SetLength(many));
  EXPECT_EQ(mode->GetWorld()->FindActor(8001), nullptr);
  EXPECT_EQ(mode->GetWorld()->FindItem(8002), nullptr);
  EXPECT_EQ(mode->GetWorld()->FindSkill(8003), nullptr);
  EXPECT_EQ(mode->m_pickupList, std::vector<int32_t>{9999});
  // Only the actor is told to the mode.
  ASSERT_EQ(MessagesTo(-1), std::vector<int>{kReqClearActorReport});
  EXPECT_EQ(trace.back().a1, 8001);
}

TEST_F(CharacterPackets, TheServersTargetingChoosesAnActorForItsSkill) {
  struct Case {
    uint16_t id;
    int32_t skill;
    int32_t level;
  };
  const Case cases[] = {{kPacketTargetMode10000, 10000, 5},
                        {kPacketTargetMode20000, 20000, 5},
                        {kPacketTargetMode20001, 20001, 5},
                        {kPacketTargetMode40000, 40000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    GameModeTargeting(*mode).m_targetingMode = 0;
    GameModeTargeting(*mode).m_targetingSkillRange = 9;
    Feed(kestest::Fixed(c.id));
    EXPECT_EQ(GameModeTargeting(*mode).m_targetingMode, 2);
    EXPECT_EQ(GameModeTargeting(*mode).m_targetingSkillId, c.skill);
    EXPECT_EQ(GameModeTargeting(*mode).m_targetingSkillLevel, c.level);
    EXPECT_EQ(GameModeTargeting(*mode).m_targetingSkillRange, 0);
  }
}

TEST_F(CharacterPackets, TheOlderPartyListKeepsItsMembers) {
  Bytes p = kestest::Fixed(kPacketPartyListOld);
  Put16(p, 0);
  std::string party = "Crates";
  party.resize(24, '\0');
  p.insert(p.end(), party.begin(), party.end());
  for (uint32_t account : {kPlayerId, 2000002u}) {
    Put32(p, account);
    std::string name = account == kPlayerId ? "Me" : "Ally";
    name.resize(24, '\0');
    p.insert(p.end(), name.begin(), name.end());
    std::string map = "demofield.gat";
    map.resize(16, '\0');
    p.insert(p.end(), map.begin(), map.end());
    Put8(p, account == kPlayerId ? 0 : 1);
    Put8(p, 0);
    Put16(p, 4012);
    Put16(p, 55);
  }
  Put8(p, 1);  // a partial entry is not read
  Feed(SetLength(p));
  ASSERT_EQ(context->m_party.m_partyList.size(), 2u);
  const CPartyMemberRecord ally = context->m_party.m_partyList[1];
  EXPECT_EQ(ally.m_accountId, 2000002u);
  EXPECT_EQ(ally.m_charId, 0u);
  EXPECT_EQ(ally.m_name, "Ally");
  EXPECT_EQ(ally.m_mapName, "demofield.rsw");
  EXPECT_EQ(ally.m_role, 1);
  EXPECT_EQ(context->m_party.m_partyName, "Crates");
}

TEST_F(CharacterPackets, TheAirshipsMapChangeShowsItsPictureAndChangesTheMap) {
  CModeRunner::Reset();
  CharacterDialogs.airplaneLoading = 0;
  Bytes p = kestest::Fixed(kPacketAirshipMapChange);
  std::string map = "geffen.gat";
  map.resize(16, '\0');
  p.insert(p.end(), map.begin(), map.end());
  Put16(p, 120);
  Put16(p, 66);
  Feed(p);
  EXPECT_EQ(CharacterDialogs.airplaneLoading, 1);
  EXPECT_STREQ(CModeRunner::NextSceneName(), "geffen.rsw");
  EXPECT_EQ(context->m_login.playerX, 120);
  EXPECT_EQ(context->m_login.playerY, 66);
  CharacterDialogs.airplaneLoading = 0;
  CModeRunner::Reset();
}

TEST_F(CharacterPackets, AChangedTitleReachesThePlayersCard) {
  kestest::WindowNoticeSpy windows;
  windows.openWindows = {kWindowIdEquip};
  struct Case {
    uint8_t result;
    int32_t title;
    int32_t kept;
    size_t told;
  };
  for (const Case& c : {Case{1, 30, 0, 0}, Case{0, 30, 30, 1}}) {
    SCOPED_TRACE(int{c.result});
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketTitleChanged);
    Put8(p, c.result);
    Put32(p, static_cast<uint32_t>(c.title));
    Feed(p);
    EXPECT_EQ(ContextAchievements()->m_titleId, c.kept);
    EXPECT_EQ(windows.told.size(), c.told);
  }
  EXPECT_EQ(windows.told.front(), (kestest::WindowNoticeSpy::Told{kWindowIdEquip, kWndMsgRefresh, 0}));
  EXPECT_EQ(mode->m_nameCards.GetCard(kPlayerId).m_texts[CActorNameCard::kTitleText], context->GetTitleString(30));
}

TEST_F(CharacterPackets, SixtyFourBitValuesLandInTheirPlace) {
  kestest::WindowNoticeSpy windows;
  auto value = [](uint16_t kind, int64_t v) {
    Bytes p = kestest::Fixed(kPacketPlayerValue64);
    Put16(p, kind);
    Put32(p, static_cast<uint32_t>(v));
    Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    return p;
  };
  struct Case {
    uint16_t kind;
    int slot;  // -1: the money
    int refreshes;
  };
  const int64_t big = 6000000000;
  for (const Case& c :
       {Case{1, 0, 1}, Case{2, 1, 1}, Case{22, 2, 1}, Case{23, 3, 1}, Case{20, -1, 1}, Case{9, -2, 0}}) {
    SCOPED_TRACE(c.kind);
    windows.Reset();
    for (int64_t& v : context->m_expValues) v = 0;
    context->m_money = 0;
    Feed(value(c.kind, big));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(context->m_expValues[slot], slot == c.slot ? big : 0);
    EXPECT_EQ(context->m_money, c.slot == -1 ? static_cast<int32_t>(static_cast<uint32_t>(big)) : 0);
    EXPECT_EQ(windows.itemRefreshes, c.refreshes);
  }
}

}  // namespace
