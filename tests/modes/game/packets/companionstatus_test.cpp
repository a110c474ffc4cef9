// The companions' status: the pet's values by kind (with the hungry owner's line and the egg put
// away only where there is one), feeding results, the homunculus's values, the mercenary's record
// field by field and its values only once it is out, and the elemental's gauges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "context/companionextras.h"
#include "core/shell/gamerequestids.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/itemidentifywnd.h"

namespace {

using kestest::ChatNotingWindow;
using kestest::Fixed;
using kestest::TracedActor;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

constexpr int32_t kCompanionPetId = 3000001;
constexpr int32_t kHomunId = 3000002;
constexpr int32_t kMercId = 3000003;

Bytes PetInfo(int8_t kind, int32_t id, int32_t value) {
  Bytes p = Fixed(kPacketPetInfo01A4);
  Put8(p, static_cast<uint8_t>(kind));
  Put32(p, static_cast<uint32_t>(id));
  Put32(p, static_cast<uint32_t>(value));
  return p;
}

Bytes Status(uint16_t id, uint16_t kind, int32_t value) {
  Bytes p = Fixed(id);
  Put16(p, kind);
  Put32(p, static_cast<uint32_t>(value));
  return p;
}

class CompanionPackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    CompanionExtras.Reset();
    UseTexts(kTexts);
    chat = OpenAs<ChatNotingWindow>(kWindowIdNewChat);
  }
  void TearDown() override {
    CompanionExtras.Reset();
    ItemPacketTest::TearDown();
  }
  std::vector<intptr_t> PetEmotions() const {
    std::vector<intptr_t> out;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == kReqPetEmotion) out.push_back(m.a1);
    }
    return out;
  }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {1188, "hungry and resentful"}, {2578, "%s fed, %d left"}, {3281, "%s eaten, %d left"}, {591, "no %s"}};
  ChatNotingWindow* chat = nullptr;
};

TEST_F(CompanionPackets, TheHungryLineNeedsTheJobLowFullnessAndLowIntimacy) {
  struct Case {
    int32_t job, intimacy, fullness;
    bool line;
  };
  for (const Case& c : std::vector<Case>{{4051, 20, 50, true},
                                         {4050, 29, 99, true},
                                         {4052, 0, 0, true},
                                         {4051, 20, 150, false},
                                         {4051, 20, 100, false},
                                         {4051, 30, 50, false},
                                         {4053, 20, 50, false},
                                         {4049, 20, 50, false}}) {
    SCOPED_TRACE(testing::Message() << c.job << " " << c.intimacy << " " << c.fullness);
    chat->lines.clear();
    context->m_job = c.job;
    context->m_pet.intimacy = c.intimacy;
    Feed(PetInfo(1, kCompanionPetId, c.fullness));
    EXPECT_EQ(context->m_pet.fullness, c.fullness);
    EXPECT_EQ(chat->lines, c.line ? std::vector<std::string>{"hungry and resentful"} : std::vector<std::string>{});
    if (c.line) {
      EXPECT_EQ(chat->colours.back(), 0x3232FFu);
    }
  }
}

TEST_F(CompanionPackets, ThePetComesOutAndItsIntimacyKeepsThePreviousOne) {
  TracedActor* pet = AddTracedActor(kCompanionPetId);
  pet->m_job = 1002;
  Feed(PetInfo(0, kCompanionPetId, 0));
  EXPECT_EQ(context->m_petId, kCompanionPetId);
  EXPECT_EQ(context->m_pet.job, 1002);
  EXPECT_EQ(pet->m_objectType, kObjectTypePet);
  EXPECT_EQ(MessagesTo(kCompanionPetId), std::vector<int>{kActorMsgGaugeOn});
  context->m_pet.intimacy = 400;
  Feed(PetInfo(2, kCompanionPetId, 420));
  EXPECT_EQ(context->m_pet.intimacy, 420);
  EXPECT_EQ(CompanionExtras.m_petPrevIntimacy, 400);
}

TEST_F(CompanionPackets, KindsOutsideTheListChangeNothing) {
  context->m_pet.fullness = 33;
  context->m_pet.intimacy = 44;
  context->m_petId = 7;
  for (int8_t kind : {int8_t{-1}, int8_t{5}, int8_t{7}, int8_t{127}}) {
    SCOPED_TRACE(int{kind});
    Feed(PetInfo(kind, kCompanionPetId, 99));
    EXPECT_EQ(context->m_pet.fullness, 33);
    EXPECT_EQ(context->m_pet.intimacy, 44);
    EXPECT_EQ(context->m_petId, 7);
  }
}

TEST_F(CompanionPackets, PuttingAwayNeedsAnEggAtTheIndex) {
  context->m_pet.eggIndex = -1;
  context->m_pet.job = 1002;
  Feed(PetInfo(6, kCompanionPetId, 0));
  EXPECT_EQ(context->GetInventoryCount(), 0);
  EXPECT_EQ(context->m_pet.job, 1002);
  context->m_pet.eggIndex = 9;  // no item there
  Feed(PetInfo(6, kCompanionPetId, 0));
  EXPECT_EQ(context->GetInventoryCount(), 0);

  CItemRecord egg = Item(9, 9001, 1);
  egg.m_isDamaged = 1;
  context->UpdateInventoryItem(egg, false);
  Feed(PetInfo(6, kCompanionPetId, 1));  // no egg list to choose from: nothing
  EXPECT_EQ(context->m_pet.eggIndex, 9);
  Feed(PetInfo(6, kCompanionPetId, 0));
  CItemRecord kept;
  context->GetInventoryItem(kept, 9);
  EXPECT_EQ(kept.m_isDamaged, 0);
  EXPECT_EQ(context->m_pet.eggIndex, -1);
  EXPECT_EQ(context->m_pet.job, -1);
}

TEST_F(CompanionPackets, TheChosenEggIsTheOneTheListSelected) {
  HoldInInventory(4, 9001, 1);
  HoldInInventory(6, 9002, 1);
  Bytes list = Fixed(kPacketPetEggList);
  Put16(list, 0);
  for (uint16_t index : {uint16_t{4}, uint16_t{6}}) Put16(list, index);
  list[2] = static_cast<uint8_t>(list.size());
  Feed(list);
  auto* eggs = dynamic_cast<UIPetEggListWnd*>(Windows().FindWindowById(kWindowIdPetEggList));
  ASSERT_NE(eggs, nullptr);
  ASSERT_EQ(eggs->EntryCount(), 2u);
  const int32_t before = context->m_pet.eggIndex;
  Feed(PetInfo(6, kCompanionPetId, 1));  // nothing selected: nothing taken
  EXPECT_EQ(context->m_pet.eggIndex, before);
  EXPECT_NE(Windows().FindWindowById(kWindowIdPetEggList), nullptr);
  eggs->OnLButtonDown(20, UIItemIdentifyWnd::kRowsTop + UIItemIdentifyWnd::kRowHeight + 4);
  Feed(PetInfo(6, kCompanionPetId, 1));
  EXPECT_EQ(context->m_pet.eggIndex, 6);
  CItemRecord taken;
  context->GetInventoryItem(taken, 6);
  EXPECT_EQ(taken.m_isDamaged, 1);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdPetEggList), nullptr);
}

TEST_F(CompanionPackets, FeedingThePetTellsItsTwoReactionsAndTheFoodLeft) {
  context->m_pet.job = 1002;
  CompanionExtras.m_petPrevIntimacy = 95;  // level 4
  context->m_pet.fullness = 500;           // tenths: level 2
  context->m_combatValues.petCommentTable[{1002, 0, 4}] = 321;
  context->m_reactionTable[(5 * 4 + 2) * 7 + 0] = 7;  // answered as 72
  HoldInInventory(3, 537, 12);
  Bytes p = Fixed(kPacketFeedResult01A3);
  Put8(p, 1);
  Put32(p, 537);
  Feed(p);
  EXPECT_EQ(PetEmotions(), (std::vector<intptr_t>{321, 72}));
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_NE(chat->lines.back().find(", 12 left"), std::string::npos) << chat->lines.back();
  EXPECT_EQ(chat->colours.back(), 0xFFFF64u);
}

TEST_F(CompanionPackets, TheHomunculusRefusesFoodItHasNot) {
  TracedActor* homun = AddTracedActor(kHomunId);
  context->m_homunId = kHomunId;
  Bytes p = Fixed(kPacketFeedResult022F);
  Put8(p, 0);
  Put32(p, 537);
  Feed(p);
  // The line in both chat kinds; the homunculus shows emotion 4.
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[0].rfind("no ", 0), 0u);
  EXPECT_EQ(chat->colours[0], 0x1E1EF5u);
  ASSERT_EQ(MessagesTo(kHomunId), std::vector<int>{kActorMsgEmotion});
  EXPECT_EQ(trace.back().a1, 4);
  (void)homun;

  p[2] = 1;
  Feed(p);
  EXPECT_EQ(CompanionExtras.m_homunPendingAction, 29);
  EXPECT_TRUE(PetEmotions().empty());
}

TEST_F(CompanionPackets, TheHomunculusValuesByKind) {
  TracedActor* homun = AddTracedActor(kHomunId);
  homun->m_job = 6001;
  auto info = [](int8_t kind, int32_t id, int32_t value) {
    Bytes p = Fixed(kPacketHomunculusInfo0230);
    Put8(p, 0);
    Put8(p, static_cast<uint8_t>(kind));
    Put32(p, static_cast<uint32_t>(id));
    Put32(p, static_cast<uint32_t>(value));
    return p;
  };
  Feed(info(0, kHomunId, 0));
  EXPECT_EQ(context->m_homunId, kHomunId);
  EXPECT_EQ(context->m_homunActive, 1);
  EXPECT_EQ(context->m_homun.job, 6001);
  Feed(info(1, kHomunId, 700));
  Feed(info(2, kHomunId, 55));
  Feed(info(3, kHomunId, 12));
  Feed(info(-2, kHomunId, 99));
  EXPECT_EQ(context->m_homun.intimacy, 700);
  EXPECT_EQ(context->m_homun.fullness, 55);
  EXPECT_EQ(CompanionExtras.m_homunAccessory, 12);
  Feed(Status(kPacketHomunculusStatus, 5, 321));
  Feed(Status(kPacketHomunculusStatus, 7, 123));
  Feed(Status(kPacketHomunculusStatus, 1, 9999));
  Feed(Status(kPacketHomunculusStatus, 6, 1));
  EXPECT_EQ(context->m_homun.hp, 321);
  EXPECT_EQ(context->m_homun.sp, 123);
  EXPECT_EQ(context->m_homun.exp, 9999);
  EXPECT_EQ(context->m_homun.maxHp, 0);
}

Bytes MercInfo(const std::string& name) {
  Bytes p = Fixed(kPacketMercenaryInfo);
  Put32(p, static_cast<uint32_t>(kMercId));
  for (int16_t v : {int16_t{101}, int16_t{-102}, int16_t{103}, int16_t{104}, int16_t{105}, int16_t{106}, int16_t{107},
                    int16_t{-108}}) {
    Put16(p, static_cast<uint16_t>(v));
  }
  PutText(p, name, 24);
  Put16(p, 42);
  for (uint32_t v : {1000u, 1100u, 200u, 220u, 1700000000u}) Put32(p, v);
  Put16(p, 77);
  Put32(p, 5);
  Put32(p, 66);
  Put16(p, 0xFFFF);
  return p;
}

TEST_F(CompanionPackets, AMercenaryValueBeforeItsRecordChangesNothing) {
  Feed(Status(kPacketMercenaryStatus, 5, 999));
  EXPECT_EQ(context->m_merc.hp, 0);
  EXPECT_EQ(context->m_mercActive, 0);
}

TEST_F(CompanionPackets, TheMercenaryRecordPutsEveryFieldInItsPlace) {
  Feed(MercInfo("50%"));
  const MercBlock& m = context->m_merc;
  EXPECT_EQ(context->m_mercId, kMercId);
  EXPECT_EQ(context->m_mercActive, 1);
  EXPECT_EQ(context->m_mercName, "50%");
  EXPECT_EQ(std::vector<int32_t>(std::begin(m.combat), std::end(m.combat)),
            (std::vector<int32_t>{101, -102, 103, 104, 105, 106, 107}));
  EXPECT_EQ(m.attackDelay, -108);
  EXPECT_EQ(m.level, 42);
  EXPECT_EQ(m.hp, 1000);
  EXPECT_EQ(m.maxHp, 1100);
  EXPECT_EQ(m.sp, 200);
  EXPECT_EQ(m.maxSp, 220);
  EXPECT_EQ(m.contractEnd, 1700000000);
  EXPECT_EQ(m.trust, 77);
  EXPECT_EQ(m.summonCount, 5);
  EXPECT_EQ(m.killCount, 66);
  EXPECT_EQ(CompanionExtras.m_mercLogicValue, -1);

  struct Case {
    uint16_t kind;
    const int32_t* field;
  };
  for (const Case& c : std::vector<Case>{{5, &m.hp},
                                         {6, &m.maxHp},
                                         {7, &m.sp},
                                         {8, &m.maxSp},
                                         {41, &m.combat[0]},
                                         {49, &m.combat[2]},
                                         {165, &m.combat[6]},
                                         {53, &m.attackDelay},
                                         {189, &m.killCount},
                                         {190, &m.trust}}) {
    SCOPED_TRACE(c.kind);
    Feed(Status(kPacketMercenaryStatus, c.kind, 5000 + c.kind));
    EXPECT_EQ(*c.field, 5000 + c.kind);
  }
  const MercBlock before = m;
  Feed(Status(kPacketMercenaryStatus, 42, 1));
  EXPECT_EQ(m.combat[1], before.combat[1]);
  EXPECT_EQ(m.level, before.level);
}

TEST_F(CompanionPackets, TheElementalsGaugesNeedAKnownElemental) {
  context->m_companionId4 = -1;
  Feed(Status(kPacketElementalStatus, 5, 10));
  EXPECT_EQ(CompanionExtras.m_elementalGauges[0], 0);
  AddTracedActor(kCompanionPetId);
  Bytes info = Fixed(kPacketElementalInfo);
  Put32(info, static_cast<uint32_t>(kCompanionPetId));
  for (uint32_t v : {1u, 2u, 3u, 4u}) Put32(info, v);
  Feed(info);
  EXPECT_EQ(context->m_companionId4, kCompanionPetId);
  EXPECT_EQ(
      std::vector<int32_t>(std::begin(CompanionExtras.m_elementalGauges), std::end(CompanionExtras.m_elementalGauges)),
      (std::vector<int32_t>{1, 2, 3, 4}));
  Feed(Status(kPacketElementalStatus, 8, 40));
  Feed(Status(kPacketElementalStatus, 9, 50));
  EXPECT_EQ(CompanionExtras.m_elementalGauges[3], 40);
  EXPECT_EQ(MessagesTo(kCompanionPetId), (std::vector<int>{kActorMsgGaugeOn, kActorMsgGaugeOn, kActorMsgGaugeOn}));
}

}  // namespace
