// The inventory and equipment lists: the two halves of the inventory, the worn slots,
// the second slot set, the options kept in order, the pet egg's auto-feeding answer, and lists whose
// length leaves trailing bytes or no record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "context/clientcontext.h"
#include "data/petevolutionmgr.h"
#include "modes/game/packets/itemrecords.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"

namespace {

using serverpackets::Bytes;
using serverpackets::ItemEntry;

ItemEntry Weapon() {
  ItemEntry item;
  item.index = 2;
  item.itemNumber = 1201;
  item.type = 5;
  item.wearLocation = 0x02;
  item.wornAt = 0x02;
  item.refine = 4;
  item.cards[0] = 4001;
  item.expireTime = 1700000000;
  item.extra2 = 3;
  item.viewNumber = 12;
  return item;
}

ItemEntry Armour() {
  ItemEntry item;
  item.index = 3;
  item.itemNumber = 2301;
  item.type = 4;
  item.wearLocation = 0x10;
  item.cards[1] = 4002;
  item.cards[2] = -7;
  item.extra2 = 9;
  item.viewNumber = 0x8001;
  item.options[0] = {1, 20, 3};
  item.options[1] = {2, 30, 4};
  item.favourite = true;
  return item;
}

ItemEntry Potion(int16_t index, int32_t number, int16_t count) {
  ItemEntry item;
  item.index = index;
  item.itemNumber = number;
  item.type = 0;
  item.count = count;
  return item;
}

class InventoryLists : public kestest::GamePacketTest {
 protected:
  std::vector<CItemRecord> Inventory() const {
    std::vector<CItemRecord> out;
    for (const CItemRecord& r : context->m_inventoryList) out.push_back(r);
    return out;
  }
};

TEST_F(InventoryLists, EquipmentListRoundTrip) {
  ASSERT_EQ(Feed(serverpackets::EquipItemListPacket({Weapon(), Armour()})), GamePacketResult::kHandled);
  // The worn weapon is in its slot, not in the inventory.
  const CItemRecord& worn = context->m_equipSlots[1];
  EXPECT_EQ(worn.GetItemNumber(), 1201);
  EXPECT_EQ(worn.m_refine, 4);
  EXPECT_EQ(worn.m_cards[0], 4001);
  const std::vector<CItemRecord> items = Inventory();
  ASSERT_EQ(items.size(), 1u);
  // The unworn armour is one entry equal to what was sent.
  const CItemRecord& armour = items[0];
  const ItemEntry sent = Armour();
  EXPECT_EQ(armour.m_index, sent.index);
  EXPECT_EQ(armour.GetItemNumber(), sent.itemNumber);
  EXPECT_EQ(armour.m_type, sent.type);
  EXPECT_EQ(armour.m_count, 1);
  EXPECT_EQ(armour.m_wearLocation, sent.wearLocation);
  EXPECT_EQ(armour.m_wearState, 0u);
  EXPECT_EQ(armour.m_cards[1], 4002);
  EXPECT_EQ(armour.m_cards[2], -7);
  EXPECT_EQ(armour.m_equipWordA, 9);
  EXPECT_EQ(armour.m_equipWordB, 0x8001);
  EXPECT_EQ(armour.m_isIdentified, 1);
  EXPECT_EQ(armour.m_isDamaged, 0);
  EXPECT_EQ(armour.m_flagA, 1);
  EXPECT_EQ(armour.m_optionCount, 2);
  EXPECT_EQ(armour.GetOptionId(0), 1);
  EXPECT_EQ(armour.GetOptionValue(0), 20);
  EXPECT_EQ(armour.GetOptionParameter(0), 3);
  EXPECT_EQ(armour.GetOptionId(1), 2);
  EXPECT_EQ(armour.GetOptionParameter(1), 4);
}

TEST_F(InventoryLists, AListedLocationGoesToTheSecondSetOnlyInTheNewerLists) {
  ItemEntry costume = Weapon();
  costume.wornAt = 0x4000;
  Feed(serverpackets::EquipItemListPacket({costume}));
  EXPECT_EQ(context->m_costumeEquipSlots[1].GetItemNumber(), 1201);
  EXPECT_EQ(context->m_costumeEquipSlots[1].m_count, 1);
  for (const CItemRecord& slot : context->m_equipSlots) EXPECT_EQ(slot.m_count, 0);

  // 0x0295 (34-byte records) puts the same location into the ordinary slots and keeps the second
  // set as it was.
  context->ClearEquipSlots();
  Bytes p;
  serverpackets::Put16(p, kPacketEquipItemList2);
  serverpackets::Put16(p, 4 + 34);
  serverpackets::Put16(p, 5);       // index
  serverpackets::Put32(p, 1202);    // item number
  serverpackets::Put8(p, 5);        // type
  serverpackets::Put8(p, 1);        // identified
  serverpackets::Put16(p, 0x4000);  // equippable
  serverpackets::Put16(p, 0x4000);  // worn
  serverpackets::Put8(p, 0);        // damaged
  serverpackets::Put8(p, 7);        // refine
  for (int i = 0; i < 4; ++i) serverpackets::Put32(p, 0);
  serverpackets::Put32(p, 0);  // extra value 1
  Feed(p);
  EXPECT_EQ(context->m_costumeEquipSlots[1].m_count, 0);
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), 1202);
  EXPECT_EQ(context->m_equipSlots[1].m_refine, 7);
}

TEST_F(InventoryLists, OptionsKeepTheUsedEntriesInOrder) {
  ItemEntry item = Armour();
  for (ItemEntry::Option& option : item.options) option = {};
  item.options[1] = {7, 100, 2};
  item.options[3] = {9, 5, 1};
  Feed(serverpackets::EquipItemListPacket({item}));
  const std::vector<CItemRecord> items = Inventory();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].m_optionCount, 2);
  EXPECT_EQ(items[0].GetOptionId(0), 7);
  EXPECT_EQ(items[0].GetOptionValue(0), 100);
  EXPECT_EQ(items[0].GetOptionParameter(0), 2);
  EXPECT_EQ(items[0].GetOptionId(1), 9);
  EXPECT_EQ(items[0].GetOptionId(2), 0);

  for (ItemEntry::Option& option : item.options) option = {};
  item.options[1] = {7, 1, 0};
  Feed(serverpackets::EquipItemListPacket({item}));
  const std::vector<CItemRecord> again = Inventory();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].m_optionCount, 1);
  EXPECT_EQ(again[0].GetOptionId(0), 7);
}

TEST_F(InventoryLists, TrailingBytesAreIgnoredAndASignedIndexStaysSigned) {
  ItemEntry item = Armour();
  item.index = -1;
  Bytes p = serverpackets::EquipItemListPacket({item});
  p.insert(p.end(), {1, 2, 3, 4, 5});
  p[2] = static_cast<uint8_t>(p.size());
  Feed(p);
  const std::vector<CItemRecord> items = Inventory();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].m_index, -1);
}

TEST_F(InventoryLists, AnEmptyListEmptiesItsHalfOnly) {
  Feed(serverpackets::NormalItemListPacket({Potion(10, 501, 3)}));
  Feed(serverpackets::EquipItemListPacket({Armour()}));
  ASSERT_EQ(Inventory().size(), 2u);
  Feed(serverpackets::EquipItemListPacket({}));
  std::vector<CItemRecord> items = Inventory();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].GetItemNumber(), 501);
  EXPECT_EQ(items[0].m_count, 3);
  Feed(serverpackets::EquipItemListPacket({Armour()}));
  Feed(serverpackets::NormalItemListPacket({}));
  items = Inventory();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].GetItemNumber(), 2301);
}

TEST_F(InventoryLists, EitherOrderGivesOneInventory) {
  const Bytes equipment = serverpackets::EquipItemListPacket({Weapon(), Armour()});
  ItemEntry arrows = Potion(11, 1750, 10);
  arrows.type = 10;
  const Bytes normal = serverpackets::NormalItemListPacket({Potion(10, 501, 3), arrows});
  Feed(equipment);
  Feed(normal);
  std::vector<int32_t> first;
  for (const CItemRecord& r : Inventory()) first.push_back(r.m_index * 100000 + r.GetItemNumber());
  context->ClearInventory();
  Feed(normal);
  Feed(equipment);
  std::vector<int32_t> second;
  for (const CItemRecord& r : Inventory()) second.push_back(r.m_index * 100000 + r.GetItemNumber());
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.size(), 3u);
}

TEST_F(InventoryLists, TheNormalListReadsItsShape) {
  ItemEntry potion = Potion(-2, 607, 25);
  potion.wornAt = 0x8000;
  potion.cards[3] = 99;
  potion.expireTime = 123456;
  potion.favourite = true;
  potion.identified = false;
  Feed(serverpackets::NormalItemListPacket({potion}));
  const std::vector<CItemRecord> items = Inventory();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].m_index, -2);
  EXPECT_EQ(items[0].m_count, 25);
  EXPECT_EQ(items[0].m_wearState, 0x8000u);
  EXPECT_EQ(items[0].m_cards[3], 99);
  EXPECT_EQ(items[0].m_expireTime, 123456u);
  EXPECT_EQ(items[0].m_flagA, 1);
  EXPECT_EQ(items[0].m_isIdentified, 0);
}

TEST_F(InventoryLists, AnEggWithItsPetOutSwitchesUnfitAutoFeedingOff) {
  ItemEntry egg;
  egg.index = 14;
  egg.itemNumber = 9001;
  egg.type = 7;
  egg.damaged = true;
  context->m_petAutoFeeding = 1;
  const Bytes list = serverpackets::EquipItemListPacket({egg});
  Bytes config;
  serverpackets::Put16(config, 0x02D8);
  serverpackets::Put32(config, 2);
  serverpackets::Put32(config, 0);
  kestest::ExpectSentBeforeMarker(
      {config}, {0xD3, 0x00}, [&] { Feed(list); }, [] { InstanceCKesConnection()->SendIdOnly(0x00D3); });
  EXPECT_EQ(context->m_pet.eggIndex, 14);
}

TEST_F(InventoryLists, AFitPetOrAutoFeedingOffSendsNothing) {
  ItemEntry egg;
  egg.index = 14;
  egg.itemNumber = 9001;
  egg.type = 7;
  egg.damaged = true;
  context->m_petAutoFeeding = 0;
  const Bytes list = serverpackets::EquipItemListPacket({egg});
  kestest::ExpectSentBeforeMarker(
      {}, {0xD3, 0x00}, [&] { Feed(list); }, [] { InstanceCKesConnection()->SendIdOnly(0x00D3); });
  // An egg without its pet out leaves the kept index alone.
  context->m_pet.eggIndex = 3;
  egg.damaged = false;
  Feed(serverpackets::EquipItemListPacket({egg}));
  EXPECT_EQ(context->m_pet.eggIndex, 3);
}

TEST(ItemRecordReaders, ListRecordCountUsesTheArrivedLength) {
  std::vector<uint8_t> bytes(4 + 67 * 600 + 10, 0);
  // The length field of a list above 32,767 bytes is negative as a signed number.
  bytes[2] = 0xFF;
  bytes[3] = 0xFF;
  const PacketView view(bytes.data(), bytes.size());
  EXPECT_EQ(ListRecordCount(view, 67), 600u);
  EXPECT_EQ(ListRecordCount(PacketView(bytes.data(), 3), 67), 0u);
  EXPECT_EQ(ListRecordCount(PacketView(bytes.data(), 4 + 66), 67), 0u);
}

}  // namespace
