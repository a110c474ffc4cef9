// Actors moving and their small state changes: each packet reaches its actor (the player for the
// player's own id) as the actor message with its record, or changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "context/servertimesync.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/controls/editvariants.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/uipetinfownd.h"

namespace {

using kestest::GamePacketTest;
using kestest::TracedMessage;
using serverpackets::ActionPacket;
using serverpackets::Bytes;
using serverpackets::FacingPacket;
using serverpackets::IdOnlyPacket;
using serverpackets::OtherActorMovesPacket;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::PutText;

constexpr int32_t kMoverId = 110007;

Bytes IdAndValues(uint16_t packetId, uint32_t id, std::vector<uint32_t> values32, size_t length) {
  Bytes p;
  Put16(p, packetId);
  Put32(p, id);
  for (uint32_t v : values32) Put32(p, v);
  p.resize(length, 0);
  return p;
}

TEST_F(GamePacketTest, AMoveOfAnActorOutOfSightStillSetsTheServerClock) {
  const uint32_t now = clock.Milliseconds();
  context->m_serverTimeOffset = 0;
  EXPECT_EQ(Feed(OtherActorMovesPacket(kMoverId, 1, 1, 2, 2, now + 5000)), GamePacketResult::kHandled);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(context->m_serverTimeOffset, now - (now + 5000));
}

TEST_F(GamePacketTest, TheServerClockStepsBackFromAnEstimateAheadOnlyAfterFourReadings) {
  const uint32_t now = clock.Milliseconds();
  context->m_serverTimeOffset = 0;  // the estimate is `now`
  const uint32_t tick = now - 150;
  for (int i = 0; i < 3; ++i) SyncServerTime(*context, tick);
  EXPECT_EQ(context->m_serverTimeOffset, 0u);
  SyncServerTime(*context, tick);
  EXPECT_EQ(context->m_serverTimeOffset, 144u);
  SyncServerTime(*context, now - 144 - 100);  // within the tolerance
  EXPECT_EQ(context->m_serverTimeOffset, 144u);
  SyncServerTime(*context, now);  // behind: taken at once
  EXPECT_EQ(context->m_serverTimeOffset, 0u);
}

TEST_F(GamePacketTest, AnActionReachesItsSourceUnlessItsDamageSaysIgnore) {
  AddTracedActor(kMoverId);
  Feed(ActionPacket(kMoverId, kPlayerId, 777, 300, 200, -30000, 1, 0));
  EXPECT_TRUE(trace.empty());
  Feed(ActionPacket(kMoverId, kPlayerId, 777, -300, 200, -1, 2, 10));
  ASSERT_EQ(trace.size(), 1u);
  const ActionRecord& a = trace[0].action;
  EXPECT_EQ(trace[0].message, kActorMsgAction);
  EXPECT_EQ(a.damage, -1);
  EXPECT_EQ(a.damage2, 0);
  EXPECT_EQ(a.actionType, 10);
  EXPECT_EQ(a.targetId, static_cast<int32_t>(kPlayerId));
  EXPECT_EQ(a.startTime, 777);
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(a.cellX, -300);
  EXPECT_EQ(a.cellY, 200);
  EXPECT_EQ(a.attackMotion, 432);
  EXPECT_EQ(a.attackedMotion, 288);
  Feed(ActionPacket(kPlayerId, kMoverId, 1, 1, 1, 5, 1, 0));
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[1].receiver, static_cast<int32_t>(kPlayerId));
}

TEST_F(GamePacketTest, FacingTurnsTheBodyAndHandsOnTheHead) {
  kestest::TracedActor* actor = AddTracedActor(kMoverId);
  const std::vector<std::pair<uint8_t, float>> rows = {{0, 180.0f}, {4, 360.0f}, {7, 495.0f}};
  for (const auto& [body, angle] : rows) {
    trace.clear();
    Feed(FacingPacket(kMoverId, 2, body));
    EXPECT_FLOAT_EQ(actor->m_direction, angle);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].message, 100);
    EXPECT_EQ(trace[0].a1, 2);
  }
  Feed(FacingPacket(kPlayerId, 1, 4));
  EXPECT_FLOAT_EQ(tracedPlayer->m_direction, 360.0f);
}

TEST_F(GamePacketTest, HitPointsOfTheOwnUnitsAreLeftToTheirOwnPackets) {
  AddTracedActor(kMoverId);
  context->m_mercId = kMoverId;
  Feed(IdAndValues(0x0A0E, kMoverId, {50, 100}, 14));
  EXPECT_TRUE(trace.empty());
  context->m_mercId = -1;
  Feed(IdAndValues(0x0A0E, kMoverId, {50, 100}, 14));
  Bytes shortForm = IdAndValues(0x02E0, kMoverId, {}, 34);
  shortForm[30] = 0xFF;  // -1
  shortForm[31] = 0xFF;
  shortForm[32] = 10;
  Feed(shortForm);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].message, 34);
  EXPECT_EQ(trace[0].a1, 50);
  EXPECT_EQ(trace[0].a2, 100);
  EXPECT_EQ(trace[1].a1, -1);
  EXPECT_EQ(trace[1].a2, 10);
}

TEST_F(GamePacketTest, MemberMarksGoToTheModeButNeverThePlayersOwn) {
  Bytes party = IdAndValues(0x0107, kMoverId, {}, 10);
  party[6] = 7;
  party[8] = 9;
  Feed(party);
  Feed(IdAndValues(0x02DF, kPlayerId, {}, 36));
  Feed(IdAndValues(0x01EB, kPlayerId, {}, 10));
  Bytes guild = IdAndValues(0x01EB, kMoverId, {}, 10);
  guild[6] = 3;
  Feed(guild);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].receiver, -1);
  EXPECT_EQ(trace[0].message, 63);
  EXPECT_EQ(trace[0].a1, kMoverId);
  EXPECT_EQ(trace[0].a2, 7);
  EXPECT_EQ(trace[0].a3, 9);
  EXPECT_EQ(trace[1].message, 170);
  EXPECT_EQ(trace[1].a2, 3);
}

TEST_F(GamePacketTest, TheGaugesEndAndRun) {
  tracedPlayer->m_state = 8;
  Feed(IdOnlyPacket(0x02F2));
  EXPECT_EQ(tracedPlayer->m_state, 0);
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].message, kActorMsgProgressBarOff);
  tracedPlayer->m_state = 3;
  Feed(IdOnlyPacket(0x02F2));
  EXPECT_EQ(tracedPlayer->m_state, 3);
  AddTracedActor(kMoverId);
  trace.clear();
  Feed(IdAndValues(0x09D1, kMoverId, {0, 5}, 14));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].message, kActorMsgProgressBarOn);
  EXPECT_EQ(trace[0].a1, 5000);
}

TEST_F(GamePacketTest, AGroundItemThatWentAwayLeavesThePickUpList) {
  mode->AddIdToList(4242);
  mode->AddIdToList(77);
  Feed(IdAndValues(0x00A1, 4242, {}, 6));
  EXPECT_EQ(mode->m_pickupList, std::vector<int32_t>({77}));
}

TEST_F(GamePacketTest, TheSelfEffectReachesItsActor) {
  AddTracedActor(kMoverId);
  Feed(IdAndValues(0x010C, kMoverId, {}, 6));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].message, kActorMsgPlayEffect68);
}

TEST_F(GamePacketTest, ANameFillsTheCardAndThePetsName) {
  context->m_petId = 110009;
  for (uint32_t id : {110008u, 110009u}) {
    Bytes p;
    Put16(p, 0x0095);
    Put32(p, id);
    PutText(p, id == 110009u ? "Poring" : "Someone", 24);
    Feed(p);
  }
  EXPECT_EQ(mode->m_nameCards.FindName(110008), "Someone");
  EXPECT_EQ(mode->m_nameCards.FindName(110009), "Poring");
  EXPECT_EQ(context->m_petName, "Poring");
  // A name filling its whole field ends with the field.
  Bytes full;
  Put16(full, 0x0095);
  Put32(full, 110008);
  full.resize(30, 'A');
  Feed(full);
  EXPECT_EQ(mode->m_nameCards.FindName(110008), std::string(24, 'A'));
}

TEST_F(GamePacketTest, TheOwnPetsNameShowsInAnOpenPetWindow) {
  context->m_petId = 110009;
  context->m_pet.job = 1002;
  auto* window = dynamic_cast<UIPetInfoWnd*>(InstanceUIWindowMgr()->CreateWindowById(kWindowIdPetInfo));
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->NameBox(), nullptr);
  for (uint32_t id : {110008u, 110009u}) {
    Bytes p;
    Put16(p, 0x0095);
    Put32(p, id);
    PutText(p, id == 110009u ? "Drops" : "Someone", 24);
    Feed(p);
  }
  EXPECT_STREQ(window->NameBox()->GetText(), "Drops");
  InstanceUIWindowMgr()->CloseWindowById(kWindowIdPetInfo);
}

Bytes IdAnd16(uint16_t packetId, uint32_t id, std::vector<uint16_t> values16, size_t length) {
  Bytes p;
  Put16(p, packetId);
  Put32(p, id);
  for (uint16_t v : values16) Put16(p, v);
  p.resize(length, 0);
  return p;
}

TEST_F(GamePacketTest, EmotionsOfBlockedSpeakersAreDropped) {
  AddTracedActor(kMoverId);
  Bytes emotion = IdAndValues(0x00C0, kMoverId, {}, 7);
  emotion[6] = 23;
  context->AddAuxId(kMoverId);  // blocked from the actor menu
  Feed(emotion);
  EXPECT_TRUE(trace.empty());
  context->RemoveAuxId(kMoverId);
  Feed(emotion);
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].message, kActorMsgEmotion);
  EXPECT_EQ(trace[0].a1, 23);
}

TEST_F(GamePacketTest, MemberHitPointsSkipTheOwnMercenaryAndUnits) {
  AddTracedActor(kMoverId);
  context->m_mercId = kMoverId;
  Feed(IdAnd16(0x0106, kMoverId, {30, 60}, 10));
  Feed(IdAndValues(0x080E, kMoverId, {300, 600}, 14));
  EXPECT_TRUE(trace.empty());
  context->m_mercId = -1;
  Feed(IdAnd16(0x0106, kMoverId, {0xFFFF, 60}, 10));
  Feed(IdAndValues(0x080E, kMoverId, {70000, 80000}, 14));
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].message, 34);
  EXPECT_EQ(trace[0].a1, -1);
  EXPECT_EQ(trace[0].a2, 60);
  EXPECT_EQ(trace[1].a1, 70000);
  EXPECT_EQ(trace[1].a2, 80000);
}

TEST_F(GamePacketTest, StatusValuesGoToTheContextForThePlayerAndToActorsAsARecord) {
  AddTracedActor(kMoverId);
  Bytes other = IdAnd16(0x0119, kMoverId, {1, 2, 4}, 13);
  other[12] = 1;
  Feed(other);
  Bytes own = IdAnd16(0x0119, kPlayerId, {5, 6, 7}, 13);
  Feed(own);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].receiver, kMoverId);
  EXPECT_EQ(trace[0].message, kActorMsgChangeBodyState);
  EXPECT_EQ(trace[1].receiver, static_cast<int32_t>(kPlayerId));
  EXPECT_EQ(context->m_playerPackets.statusValues[0], 5);
  EXPECT_EQ(context->m_playerPackets.statusValues[1], 6);
  EXPECT_EQ(context->m_playerPackets.statusValues[2], 7);
}

TEST_F(GamePacketTest, ThePlayersStatusValuesEmptyTheCartListOnlyWithoutACart) {
  struct Case {
    int32_t cartValue;  // the cart status's value in the context
    int32_t itemsLeft;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{-1, 0}}) {
    context->m_snap.m_noticeValue = c.cartValue;
    context->ClearMerchantItemList();
    CItemRecord item;
    item.m_index = 2;
    item.m_count = 1;
    context->AddMerchantItem(item);
    ASSERT_EQ(context->GetMerchantItemCount(), 1);
    Feed(IdAnd16(0x0119, kPlayerId, {5, 6, 7}, 13));
    EXPECT_EQ(context->GetMerchantItemCount(), c.itemsLeft) << c.cartValue;
  }
  // Another actor's values leave the player's cart alone.
  context->m_snap.m_noticeValue = 0;
  Feed(IdAnd16(0x0119, kMoverId, {5, 6, 7}, 13));
  EXPECT_EQ(context->GetMerchantItemCount(), 0);
}

TEST_F(GamePacketTest, AMemberOnTheCurrentMapIsToldToTheModeEvenOutOfSight) {
  context->m_currentMapName = "prontera";
  auto memberMap = [](uint32_t id, const char* map) {
    Bytes p;
    Put16(p, 0x01EC);
    Put32(p, 0);
    Put32(p, id);
    PutText(p, map, 16);
    return p;
  };
  Feed(memberMap(kMoverId, "prontera"));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].receiver, -1);
  EXPECT_EQ(trace[0].message, 171);
  EXPECT_EQ(trace[0].a1, kMoverId);
  kestest::TracedActor* actor = AddTracedActor(kMoverId);
  Feed(memberMap(kMoverId, "geffen"));
  EXPECT_EQ(actor->m_isAway, 1);
  EXPECT_EQ(trace.size(), 1u);
  Feed(memberMap(kMoverId, "prontera"));
  EXPECT_EQ(actor->m_isAway, 0);
}

TEST_F(GamePacketTest, APlacementOffTheGridLeavesTheActorWhereItIs) {
  MakeMap(10, 10, {}, 1, 1);
  kestest::TracedActor* actor = AddTracedActor(kMoverId);
  actor->m_pos = CVec3{1.0f, 2.0f, 3.0f};
  Feed(IdAnd16(0x01FF, kMoverId, {50, 50}, 10));
  EXPECT_FLOAT_EQ(actor->m_pos.x, 1.0f);
  EXPECT_FLOAT_EQ(actor->m_pos.z, 3.0f);
  Feed(IdAnd16(0x01FF, kMoverId, {3, 4}, 10));
  float x = 0, z = 0;
  ASSERT_TRUE(mode->CellToWorld(3, 4, x, z));
  EXPECT_FLOAT_EQ(actor->m_pos.x, x);
  EXPECT_FLOAT_EQ(actor->m_pos.z, z);
  EXPECT_FLOAT_EQ(actor->m_slideTo[0], x);
  EXPECT_FLOAT_EQ(actor->m_slideTo[1], z);
}

TEST_F(GamePacketTest, GroupAndFontBytesGoToThePlayerOrTheActor) {
  kestest::TracedActor* actor = AddTracedActor(kMoverId);
  auto group = [](uint32_t id, uint8_t value) {
    Bytes p = IdAndValues(0x02DD, id, {}, 32);
    p[30] = value;
    return p;
  };
  Feed(group(kPlayerId, 3));
  EXPECT_EQ(context->m_playerPackets.groupByte, 3);
  Feed(group(kMoverId, 4));
  EXPECT_EQ(actor->m_groupByte, 4);
  EXPECT_NE(actor->m_extraWnd, nullptr) << "another group shows its word window";
  Feed(group(kMoverId, 3));
  EXPECT_EQ(actor->m_extraWnd, nullptr);
  Feed(IdAnd16(0x02EF, kPlayerId, {0x0107}, 8));
  EXPECT_EQ(context->m_playerPackets.fontNumber, 0x07);
  Feed(IdAnd16(0x02EF, kMoverId, {0x0107}, 8));
  EXPECT_EQ(actor->m_fontNumber, 0x0107);
}

TEST_F(GamePacketTest, ThePlayersGaugeRunsAndWaitsForItsAnswer) {
  Feed(IdAndValues(0x02F0, 0, {5}, 10));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].receiver, static_cast<int32_t>(kPlayerId));
  EXPECT_EQ(trace[0].message, kActorMsgProgressBarOn);
  EXPECT_EQ(trace[0].a1, 5000);
  EXPECT_EQ(context->m_playerPackets.gaugeAnswerPending, 1);
  // The largest count does not overflow.
  Feed(IdAndValues(0x02F0, 0, {0xFFFFFFFFu}, 10));
  EXPECT_EQ(trace[1].a1, static_cast<intptr_t>(int64_t{0xFFFFFFFF} * 1000));
}

}  // namespace
