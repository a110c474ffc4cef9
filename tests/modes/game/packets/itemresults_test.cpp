// Item lists, storage and cart lists and item results, with the faults mended: removals
// that would grow a stack remove nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "context/equipoperations.h"
#include "context/tradeoperations.h"
#include "data/msgstringtable.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

using kestest::Fixed;

// A 12-byte normal record.
void PutNormal12(Bytes& p, int16_t index, int32_t number, int16_t count, uint8_t type = 0) {
  Put16(p, static_cast<uint16_t>(index));
  Put32(p, static_cast<uint32_t>(number));
  Put8(p, type);
  Put8(p, 1);
  Put16(p, static_cast<uint16_t>(count));
  Put16(p, 0);
}

Bytes List12(uint16_t id, const std::vector<std::pair<int16_t, int16_t>>& items) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  for (const auto& [index, count] : items) PutNormal12(p, index, 500 + index, count);
  p[2] = static_cast<uint8_t>(p.size());
  p[3] = static_cast<uint8_t>(p.size() >> 8);
  return p;
}

Bytes UseResult(uint16_t index, int16_t left, uint8_t result) {
  Bytes p = Fixed(kPacketUseItemResult);
  Put16(p, index);
  Put16(p, static_cast<uint16_t>(left));
  Put8(p, result);
  return p;
}

Bytes EquipResult(uint16_t id, uint16_t index, uint16_t locations, uint16_t view, uint8_t result) {
  Bytes p = Fixed(id);
  Put16(p, index);
  Put16(p, locations);
  Put16(p, view);
  Put8(p, result);
  return p;
}

Bytes UnequipResult(uint16_t id, uint16_t index, uint16_t locations, uint8_t result) {
  Bytes p = Fixed(id);
  Put16(p, index);
  Put16(p, locations);
  Put8(p, result);
  return p;
}

Bytes Removed(uint16_t index, int16_t count) {
  Bytes p = Fixed(kPacketItemRemoved00AF);
  Put16(p, index);
  Put16(p, static_cast<uint16_t>(count));
  return p;
}

class ItemResults : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    SetMsgStringForTest(372, "cannot equip");
    SetMsgStringForTest(1953, "equipping forbidden");
    SetMsgStringForTest(1609, "%s %d dropped");
    SetMsgStringForTest(170, " equipped");
    plat::SetClock(&clock);
  }
  void TearDown() override {
    for (int id : {372, 1953, 1609, 170}) SetMsgStringForTest(id, nullptr);
    plat::SetClock(nullptr);
    GamePacketTest::TearDown();
  }
  void Hold(int16_t index, int32_t number, int32_t count, int32_t type = 0) {
    CItemRecord record;
    record.m_index = index;
    record.SetItemNumber(number);
    record.m_count = count;
    record.m_type = type;
    context->UpdateInventoryItem(record, false);
  }
  int32_t CountOf(int32_t index) const {
    const CItemRecord* entry = context->m_inventoryList.FindIndex(index);
    return entry ? entry->m_count : -1;
  }
  size_t HealingEffects() const {
    size_t n = 0;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == static_cast<int32_t>(kPlayerId) && m.message == kActorMsgPlayEffect7) ++n;
    }
    return n;
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }

  plat::FakeClock clock{100000};
};

TEST_F(ItemResults, AnEmptyInventoryListLeavesTheEquipment) {
  Hold(1, 501, 5);
  Hold(2, 1201, 1, 5);
  EXPECT_EQ(Feed(List12(kPacketInventoryList12, {})), GamePacketResult::kHandled);
  EXPECT_EQ(CountOf(1), -1);
  EXPECT_EQ(CountOf(2), 1);
  Feed(List12(kPacketInventoryList12, {{4, 7}, {5, 8}}));
  EXPECT_EQ(CountOf(4), 7);
  EXPECT_EQ(CountOf(5), 8);
  EXPECT_EQ(CountOf(2), 1);
}

TEST_F(ItemResults, StorageListsAddUpAndOnlyTheCloseEmpties) {
  Feed(List12(kPacketStorageList12, {{1, 3}, {2, 4}}));
  Feed(List12(kPacketStorageList12, {{1, 5}, {3, 1}}));
  EXPECT_EQ(context->GetStorageCountOf(1), 8);
  EXPECT_EQ(context->GetStorageCountOf(2), 4);
  EXPECT_EQ(context->GetStorageCount(), 3);
  Feed(Fixed(kPacketStorageClosed));
  EXPECT_EQ(context->GetStorageCount(), 0);
}

TEST_F(ItemResults, AListWithoutAnEndMarksTheStorageListWhole) {
  ASSERT_EQ(context->m_storageWindow.m_isListComplete, 0);
  Feed(List12(kPacketStorageList12, {{1, 3}}));
  EXPECT_EQ(context->m_storageWindow.m_isListComplete, 1);
}

TEST_F(ItemResults, StorageRemovalsOfNothingOrLessRemoveNothing) {
  Feed(List12(kPacketStorageList12, {{1, 3}}));
  for (int32_t count : {0, -5}) {
    Bytes p = Fixed(kPacketStorageItemRemoved);
    Put16(p, 1);
    Put32(p, static_cast<uint32_t>(count));
    Feed(p);
    EXPECT_EQ(context->GetStorageCountOf(1), 3);
  }
  EXPECT_EQ(GameModeItemGates(*mode).m_isStorageChanged, 1);
  Bytes p = Fixed(kPacketStorageItemRemoved);
  Put16(p, 1);
  Put32(p, 3);
  Feed(p);
  EXPECT_EQ(context->GetStorageCount(), 0);
}

TEST_F(ItemResults, CartListsAdd) {
  Feed(List12(kPacketCartList12, {{1, 3}}));
  Feed(List12(kPacketCartList12, {{1, 2}}));
  EXPECT_EQ(context->GetMerchantItemCountOf(1), 5);
}

TEST_F(ItemResults, UseResultsHealOnlyBetween500And600) {
  const struct {
    int32_t number;
    size_t effects;
  } cases[] = {{500, 0}, {501, 1}, {599, 1}, {600, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    trace.clear();
    Hold(7, c.number, 5);
    GameModeUseWait(*mode).m_isItemUsePending = 1;
    Feed(UseResult(7, 4, 1));
    EXPECT_EQ(CountOf(7), 4);
    EXPECT_EQ(HealingEffects(), c.effects);
    EXPECT_EQ(GameModeUseWait(*mode).m_isItemUsePending, 0);
  }
}

TEST_F(ItemResults, MoreLeftThanHeldRemovesNothing) {
  Hold(7, 501, 5);
  Feed(UseResult(7, 7, 1));
  EXPECT_EQ(CountOf(7), 5);
  // A failed use changes nothing but the pending flag.
  GameModeUseWait(*mode).m_isItemUsePending = 1;
  Feed(UseResult(7, 0, 0));
  EXPECT_EQ(CountOf(7), 5);
  EXPECT_EQ(GameModeUseWait(*mode).m_isItemUsePending, 0);
  Feed(UseResult(7, 0, 1));
  EXPECT_EQ(CountOf(7), -1);
}

TEST_F(ItemResults, EquipRefusalsAndTheRequestTime) {
  const size_t before = Windows().ChatLines().size();
  Feed(EquipResult(kPacketEquipResult00AA, 2, 2, 0, 2));
  ASSERT_EQ(Windows().ChatLines().size(), before + 1);
  EXPECT_EQ(Windows().ChatLines().back(), "cannot equip");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFu);
  EXPECT_EQ(GameModeItemGates(*mode).m_lastEquipRequestTime, 100000u - 2000u);
  Feed(EquipResult(kPacketEquipResult00AA, 2, 2, 0, 0));
  EXPECT_EQ(Windows().ChatLines().back(), "cannot equip");
  Feed(EquipResult(kPacketEquipResult08D0, 2, 2, 0, 1));
  EXPECT_EQ(Windows().ChatLines().back(), "equipping forbidden");
  EXPECT_EQ(Windows().ChatLines().size(), before + 3);
}

TEST_F(ItemResults, AnEquipResultWearsTheInventoryEntry) {
  Hold(2, 1201, 1, 5);
  Feed(EquipResult(kPacketEquipResult08D0, 2, 0x02, 44, 0));
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), 1201);
  EXPECT_EQ(context->m_equipSlots[1].m_equipWordB, 44);
  EXPECT_EQ(CountOf(2), -1);
  // An index the inventory does not hold equips nothing.
  Feed(EquipResult(kPacketEquipResult00AA, 9, 0x10, 0, 1));
  EXPECT_EQ(context->m_equipSlots[4].m_count, 0);
}

TEST_F(ItemResults, AnUnequipOfAListedLocationReturnsTheCostumeItem) {
  SetMsgStringForTest(171, " unequipped");
  Hold(3, 5001, 1, 4);
  // The swap set holds its own registration of the location: taking the worn item off keeps it.
  CItemRecord swapped;
  swapped.m_index = 9;
  swapped.SetItemNumber(5002);
  swapped.m_wearState = 0x400;
  EquipSecondSetItem(*context, swapped);
  Feed(EquipResult(kPacketEquipResult00AA, 3, 0x400, 0, 1));
  ASSERT_EQ(context->m_costumeEquipSlots[8].GetItemNumber(), 5001);
  ASSERT_EQ(CountOf(3), -1);
  Feed(UnequipResult(kPacketUnequipResult00AC, 3, 0x400, 1));
  EXPECT_EQ(context->m_costumeEquipSlots[8].m_count, 0);
  EXPECT_EQ(CountOf(3), 1);
  EXPECT_EQ(context->m_inventoryList.FindIndex(3)->m_wearState, 0u);
  EXPECT_NE(Windows().ChatLines().back().find(" unequipped"), std::string::npos);
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFu);
  EXPECT_EQ(context->m_equipSetB[8].GetItemNumber(), 5002);
  EXPECT_EQ(GameModeItemGates(*mode).m_lastUnequipRequestTime, 100000u - 2000u);
  // The slot is empty now: a second answer gives nothing back and names nothing.
  const size_t before = Windows().ChatLines().size();
  Feed(UnequipResult(kPacketUnequipResult00AC, 3, 0x400, 1));
  EXPECT_EQ(CountOf(3), 1);
  EXPECT_EQ(Windows().ChatLines().size(), before);
  SetMsgStringForTest(171, nullptr);
}

TEST_F(ItemResults, AnUnequipOfAnOrdinaryLocationReturnsTheItem) {
  Hold(2, 1201, 1, 5);
  Feed(EquipResult(kPacketEquipResult00AA, 2, 0x02, 0, 1));
  ASSERT_EQ(CountOf(2), -1);
  Feed(UnequipResult(kPacketUnequipResult08D1, 2, 0x02, 1));
  EXPECT_EQ(Windows().ChatLines().back(), "equipping forbidden");
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), 1201);
  Feed(UnequipResult(kPacketUnequipResult08D1, 2, 0x02, 0));
  EXPECT_EQ(CountOf(2), 1);
  EXPECT_EQ(context->m_equipSlots[1].m_count, 0);
}

TEST_F(ItemResults, RemovalsOfNothingShowNoLine) {
  Hold(7, 501, 5);
  GameModeItemGates(*mode).m_isItemDropPending = 1;
  const size_t before = Windows().ChatLines().size();
  Feed(Removed(7, 0));
  Feed(Removed(7, -3));
  EXPECT_EQ(Windows().ChatLines().size(), before);
  EXPECT_EQ(CountOf(7), 5);
  EXPECT_EQ(GameModeItemGates(*mode).m_isItemDropPending, 0);
  Feed(Removed(7, 2));
  ASSERT_EQ(Windows().ChatLines().size(), before + 1);
  EXPECT_NE(Windows().ChatLines().back().find(" 2 dropped"), std::string::npos);
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFFF00u);
  EXPECT_EQ(CountOf(7), 3);
}

TEST_F(ItemResults, APendingReturnBringsTheTradeSlotsBack) {
  CItemRecord offered;
  offered.m_index = 8;
  offered.SetItemNumber(909);
  offered.m_count = 4;
  AddMyExchangeItem(*context, offered);
  GameModeItemGates(*mode).m_isReturnPending = 1;
  Feed(Removed(30, 1));
  EXPECT_EQ(GameModeItemGates(*mode).m_isReturnPending, 0);
  EXPECT_EQ(CountOf(8), 4);
  EXPECT_EQ(context->CountMyExchangeSlots(), 0);
}

}  // namespace
