// The look of a used item, through 0x01C8: the effects land on the actor who used it (the player
// for the own account id), a running copy ends first, effects of the manager's classes go to the
// manager, sounds play at the listener, and item 12563 tells the player by its job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "data/msgstringtable.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/effect_class_scope.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int32_t kOtherActor = 110001;

Bytes ItemUsed(uint16_t index, uint32_t item, uint32_t actor, int16_t left, uint8_t result) {
  Bytes p;
  Put16(p, kPacketItemUsed);
  Put16(p, index);
  Put32(p, item);
  Put32(p, actor);
  Put16(p, static_cast<uint16_t>(left));
  Put8(p, result);
  return p;
}

// The ids of the effects attached to the actor, in launch order.
std::vector<int32_t> AttachedEffects(const CGameActor& actor) {
  std::vector<int32_t> ids;
  for (const CKesEffect* effect : actor.m_effectList) {
    if (effect) ids.push_back(effect->GetEffectId());
  }
  return ids;
}

class ItemUseEffects : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    ownsEffectMgr = CEffectMgr::CreateInstance();
    other = AddActor(kOtherActor);
    SetMsgStringForTest(1795, "bonus 75");
    SetMsgStringForTest(1796, "bonus 50");
  }
  void TearDown() override {
    SetMsgStringForTest(1795, nullptr);
    SetMsgStringForTest(1796, nullptr);
    InstanceCEffectMgr()->ClearAll();
    if (ownsEffectMgr) CEffectMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  // An actor of the world whose messages do what a real actor's do.
  kestest::TestActor* Other() { return other; }
  size_t ChatLineCount() const { return InstanceUIWindowMgr()->ChatLines().size(); }
  int32_t HeldPotions() const {
    const CItemRecord* entry = context->m_inventoryList.FindIndex(3);
    return entry ? entry->m_count : 0;
  }

  kestest::TestActor* other = nullptr;
  bool ownsEffectMgr = false;
};

TEST_F(ItemUseEffects, TheOverrideRangeDecidesTheEffectOnAnotherActor) {
  Feed(ItemUsed(3, 12202, kOtherActor, 0, 1));
  EXPECT_EQ(AttachedEffects(*Other()), std::vector<int32_t>({593}));
  EXPECT_TRUE(AttachedEffects(*tracedPlayer).empty());
}

TEST_F(ItemUseEffects, AFailedUseOrAnActorNotOnTheMapShowsNothing) {
  Feed(ItemUsed(3, 501, kOtherActor, 0, 0));
  Feed(ItemUsed(3, 501, kOtherActor + 1, 0, 1));
  EXPECT_TRUE(AttachedEffects(*Other()).empty());
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ItemUseEffects, ARunningCopyEndsBeforeTheNextSoOneShows) {
  Feed(ItemUsed(3, 12250, kOtherActor, 0, 1));
  const CKesEffect* first = Other()->m_effectList.front();
  Feed(ItemUsed(3, 12250, kOtherActor, 0, 1));
  ASSERT_EQ(AttachedEffects(*Other()), std::vector<int32_t>({593}));
  EXPECT_NE(Other()->m_effectList.front(), first);
}

// An actor whose stop message ends nothing (the traced player notes it and goes on) would hold the
// clean-up in its loop: one pass that ends nothing ends it, and the new copy still starts.
TEST_F(ItemUseEffects, AStopThatEndsNothingIsAskedOnce) {
  tracedPlayer->LaunchEffect(593, CVec3{}, 0.0f);
  trace.clear();
  Feed(ItemUsed(3, 12250, kPlayerId, 0, 1));
  const auto stops = std::count_if(trace.begin(), trace.end(), [](const kestest::TracedMessage& m) {
    return m.receiver == static_cast<int32_t>(kPlayerId) && m.message == kEffectMsgStop && m.a1 == 593;
  });
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(AttachedEffects(*tracedPlayer), std::vector<int32_t>({593, 593}));
}

TEST_F(ItemUseEffects, AClassOfTheManagerTakesItsEffect) {
  kestest::ScopedClassKinds classes({593});
  Feed(ItemUsed(3, 12202, kOtherActor, 0, 1));
  EXPECT_TRUE(InstanceCEffectMgr()->HasEffect(kOtherActor, 593));
  EXPECT_TRUE(AttachedEffects(*Other()).empty());
}

TEST_F(ItemUseEffects, EffectsAtOnceComeBeforeTheOthersAndTheSoundPlaysAtTheListener) {
  Feed(ItemUsed(3, 684, kOtherActor, 0, 1));
  EXPECT_EQ(AttachedEffects(*Other()), std::vector<int32_t>({261, 220}));
  Feed(ItemUsed(3, 522, kOtherActor, 0, 1));
  EXPECT_EQ(AttachedEffects(*Other()), std::vector<int32_t>({261, 220}));  // 522 only sounds
  EXPECT_EQ(TakeSounds(), std::vector<std::string>({"_heal_effect.wav"}));
  // The aroma oil's two animations are class effects on the actor.
  Feed(ItemUsed(3, 100150, kOtherActor, 0, 1));
  EXPECT_EQ(AttachedEffects(*Other()), std::vector<int32_t>({261, 220}));
  EXPECT_TRUE(InstanceCEffectMgr()->HasEffect(kOtherActor, 1595));
  EXPECT_TRUE(InstanceCEffectMgr()->HasEffect(kOtherActor, 1596));
}

TEST_F(ItemUseEffects, TheExperiencePotionTellsThePlayerItsBonusByJob) {
  const size_t before = ChatLineCount();
  tracedPlayer->m_job = 4060;
  Feed(ItemUsed(3, 12563, kPlayerId, 0, 1));
  tracedPlayer->m_job = 4001;
  Feed(ItemUsed(3, 12563, kPlayerId, 0, 1));
  Feed(ItemUsed(3, 12563, kOtherActor, 0, 1));  // another's use tells nobody
  const auto& lines = InstanceUIWindowMgr()->ChatLines();
  ASSERT_EQ(lines.size(), before + 2);
  EXPECT_EQ(lines[before], "bonus 50");
  EXPECT_EQ(lines[before + 1], "bonus 75");
  EXPECT_EQ(InstanceUIWindowMgr()->ChatLineColors().back(), 0xFFFF00u);
}

TEST_F(ItemUseEffects, ThePlayersUseKeepsWhatIsLeftAndFreesTheNextUse) {
  CItemRecord potion;
  potion.m_index = 3;
  potion.m_itemNumber = "501";
  potion.m_count = 5;
  context->AddInventoryItem(potion, false);
  GameModeUseWait(*mode).m_isItemUsePending = 1;
  Feed(ItemUsed(3, 501, kPlayerId, 2, 0));
  EXPECT_EQ(GameModeUseWait(*mode).m_isItemUsePending, 0);
  EXPECT_EQ(HeldPotions(), 5);
  EXPECT_TRUE(AttachedEffects(*tracedPlayer).empty());
  Feed(ItemUsed(3, 501, kPlayerId, 2, 1));
  EXPECT_EQ(HeldPotions(), 2);
  Feed(ItemUsed(3, 501, kPlayerId, 9, 1));  // more left than held removes nothing
  EXPECT_EQ(HeldPotions(), 2);
  Feed(ItemUsed(3, 501, kPlayerId, 0, 1));
  EXPECT_EQ(HeldPotions(), 0);
}

// The mark goes with the player's own confirmed use of item 607, even the last one, which erases
// the entry; another's use, a failed one or another item leaves it.
TEST_F(ItemUseEffects, ThePlayersUseOfItem607ClearsItsMark) {
  CItemRecord berry;
  berry.m_index = 4;
  berry.m_itemNumber = "607";
  berry.m_count = 1;
  context->AddInventoryItem(berry, false);
  CItemRecord potion;
  potion.m_index = 3;
  potion.m_itemNumber = "501";
  potion.m_count = 5;
  context->AddInventoryItem(potion, false);
  GameModeUseWait(*mode).m_item607Mark = 1;
  Feed(ItemUsed(4, 607, kOtherActor, 0, 1));
  Feed(ItemUsed(4, 607, kPlayerId, 0, 0));
  Feed(ItemUsed(3, 501, kPlayerId, 4, 1));
  EXPECT_EQ(GameModeUseWait(*mode).m_item607Mark, 1);
  Feed(ItemUsed(4, 607, kPlayerId, 0, 1));
  EXPECT_EQ(GameModeUseWait(*mode).m_item607Mark, 0);
  EXPECT_EQ(context->m_inventoryList.FindIndex(4), nullptr);
}

}  // namespace
