// The item lists in parts and the older storage lists: what each container's start empties, where
// the records of each kind go, the storage's name as the window's title, and which windows the end
// packet refreshes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "support/request_checks.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::ItemEntry;

constexpr uint8_t kInventory = 0;
constexpr uint8_t kCart = 1;
constexpr uint8_t kStorage = 2;
constexpr uint8_t kSecondStorage = 3;

using ItemlistsNotingWindow = kestest::MessageNotingWindow;

ItemEntry Stack(int16_t index, int32_t number, int16_t count) {
  ItemEntry item;
  item.index = index;
  item.itemNumber = number;
  item.count = count;
  return item;
}

ItemEntry Gear(int16_t index, int32_t number, uint32_t wornAt) {
  ItemEntry item;
  item.index = index;
  item.itemNumber = number;
  item.type = 5;
  item.wearLocation = 0x02;
  item.wornAt = wornAt;
  item.refine = 7;
  item.cards[3] = 4005;
  item.options[0] = {5, 11, 1};
  item.options[2] = {7, 12, 2};
  return item;
}

class ItemListParts : public kestest::ItemPacketTest {
 protected:
  ItemlistsNotingWindow* Open(int id) { return OpenAs<ItemlistsNotingWindow>(id); }
};

TEST_F(ItemListParts, TheInventoryStartEmptiesTheInventoryAndTheWornSlots) {
  HoldInInventory(4, 501, 3);
  Feed(serverpackets::ItemListEquipPartPacket(kInventory, {Gear(2, 1201, 0x02)}));
  ASSERT_EQ(context->m_equipSlots[1].GetItemNumber(), 1201);
  EXPECT_EQ(Feed(serverpackets::ItemListStartPacket(kInventory)), GamePacketResult::kHandled);
  EXPECT_EQ(context->GetInventoryCount(), 0);
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), 0);
}

TEST_F(ItemListParts, EachStartEmptiesItsOwnContainerOnly) {
  HoldInInventory(4, 501, 3);
  HoldInStorage(1, 502, 2);
  Feed(serverpackets::ItemListNormalPartPacket(kCart, {Stack(9, 503, 1)}));
  ASSERT_EQ(context->GetMerchantItemCount(), 1);
  Feed(serverpackets::ItemListStartPacket(kCart));
  EXPECT_EQ(context->GetMerchantItemCount(), 0);
  EXPECT_EQ(context->GetInventoryCount(), 1);
  // A storage start does not empty the storage: its entries merge by index.
  Feed(serverpackets::ItemListStartPacket(kStorage));
  EXPECT_EQ(context->GetStorageCount(), 1);
  Feed(serverpackets::ItemListNormalPartPacket(kStorage, {Stack(1, 502, 5)}));
  EXPECT_EQ(context->GetStorageCountOf(1), 7);
}

TEST_F(ItemListParts, AnUnwornEquipmentRecordReplacesTheEntryOfItsIndexOnce) {
  HoldInInventory(2, 999, 4);
  Feed(serverpackets::ItemListEquipPartPacket(kInventory, {Gear(2, 1201, 0)}));
  ASSERT_EQ(context->GetInventoryCount(), 1);
  CItemRecord entry;
  context->GetInventoryItemAt(entry, 0);
  EXPECT_EQ(entry.m_index, 2);
  EXPECT_EQ(entry.GetItemNumber(), 1201);
  EXPECT_EQ(entry.m_count, 1);
  EXPECT_EQ(entry.m_refine, 7);
  EXPECT_EQ(entry.m_cards[3], 4005);
  EXPECT_EQ(entry.m_wearLocation, 0x02u);
  // The used options in their order, the gap left out.
  EXPECT_EQ(entry.m_optionCount, 2);
}

TEST_F(ItemListParts, RecordsGoToTheContainerTheirPacketNames) {
  struct Case {
    uint8_t container;
    int inventory, cart, storage;
  };
  for (const Case& c : std::vector<Case>{
           {kInventory, 2, 0, 0}, {kCart, 0, 2, 0}, {kStorage, 0, 0, 2}, {kSecondStorage, 0, 0, 2}, {5, 0, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.container));
    context->ClearInventory();
    context->ClearMerchantItemList();
    context->ClearStorageList();
    Feed(serverpackets::ItemListNormalPartPacket(c.container, {Stack(11, 601, 2)}));
    Feed(serverpackets::ItemListEquipPartPacket(c.container, {Gear(12, 1301, 0)}));
    EXPECT_EQ(context->GetInventoryCount(), c.inventory);
    EXPECT_EQ(context->GetMerchantItemCount(), c.cart);
    EXPECT_EQ(context->GetStorageCount(), c.storage);
  }
}

TEST_F(ItemListParts, TrailingBytesMakeNoRecord) {
  Bytes part = serverpackets::ItemListNormalPartPacket(kInventory, {Stack(11, 601, 2)});
  part.resize(part.size() + 33, 0x7F);
  serverpackets::SetLength(part);
  Feed(part);
  EXPECT_EQ(context->GetInventoryCount(), 1);
}

TEST_F(ItemListParts, AnEggWithItsPetOutSwitchesUnfitAutoFeedingOff) {
  ItemEntry egg = Gear(14, 9001, 0);
  egg.type = 7;
  egg.damaged = true;
  context->m_petAutoFeeding = 1;
  const Bytes part = serverpackets::ItemListEquipPartPacket(kInventory, {egg});
  Bytes config;
  serverpackets::Put16(config, 0x02D8);
  serverpackets::Put32(config, 2);
  serverpackets::Put32(config, 0);
  kestest::ExpectSentBeforeMarker(
      {config}, {0xD3, 0x00}, [&] { Feed(part); }, [] { InstanceCKesConnection()->SendIdOnly(0x00D3); });
  EXPECT_EQ(context->m_pet.eggIndex, 14);
  // Without the flag the kept index stays.
  egg.damaged = false;
  egg.index = 15;
  Feed(serverpackets::ItemListEquipPartPacket(kInventory, {egg}));
  EXPECT_EQ(context->m_pet.eggIndex, 14);
}

TEST_F(ItemListParts, TheStorageNameBecomesTheTitleUnlessEmptyOrTooLong) {
  const std::string full(24, 'S');
  Feed(serverpackets::ItemListStartPacket(kStorage, full));
  EXPECT_EQ(context->m_storageWindow.m_title, full);
  Feed(serverpackets::ItemListStartPacket(kSecondStorage));
  EXPECT_EQ(context->m_storageWindow.m_title, full);
  Feed(serverpackets::ItemListStartPacket(kStorage, std::string("Guild\0junk", 10)));
  EXPECT_EQ(context->m_storageWindow.m_title, "Guild");
  // A name past its field, or a container above the storage's, is ignored as a whole.
  HoldInInventory(4, 501, 3);
  Feed(serverpackets::ItemListStartPacket(kStorage, std::string(30, 'L')));
  Feed(serverpackets::ItemListStartPacket(4));
  EXPECT_EQ(context->m_storageWindow.m_title, "Guild");
  Bytes longInventoryStart = serverpackets::ItemListStartPacket(kInventory, std::string(25, 'x'));
  Feed(longInventoryStart);
  EXPECT_EQ(context->GetInventoryCount(), 1);
}

TEST_F(ItemListParts, TheEndRefreshesTheWindowsOfItsContainerWhenComplete) {
  ItemlistsNotingWindow* inventory = Open(kWindowIdItem);
  ItemlistsNotingWindow* cart = Open(kWindowIdMerchantItem);
  ItemlistsNotingWindow* storage = Open(kWindowIdStore);
  Feed(serverpackets::ItemListEndPacket(kInventory, 1));
  Feed(serverpackets::ItemListEndPacket(kCart, 1));
  Feed(serverpackets::ItemListEndPacket(kStorage, 1));
  EXPECT_TRUE(inventory->messages.empty());
  EXPECT_TRUE(cart->messages.empty());
  EXPECT_TRUE(storage->messages.empty());
  EXPECT_EQ(context->m_storageWindow.m_isListComplete, 0);
  Feed(serverpackets::ItemListEndPacket(kInventory));
  EXPECT_EQ(inventory->Count(kWndMsgRefreshData), 1);
  EXPECT_TRUE(cart->messages.empty());
  Feed(serverpackets::ItemListEndPacket(kCart));
  EXPECT_EQ(cart->Count(kWndMsgRefreshData), 1);
  EXPECT_TRUE(storage->messages.empty());
  Feed(serverpackets::ItemListEndPacket(kSecondStorage));
  EXPECT_EQ(storage->Count(kWndMsgRefreshData), 1);
  EXPECT_EQ(context->m_storageWindow.m_isListComplete, 1);
  // The next storage list is not whole until its own end.
  Feed(serverpackets::ItemListStartPacket(kStorage));
  EXPECT_EQ(context->m_storageWindow.m_isListComplete, 0);
}

TEST_F(ItemListParts, AStorageEndWithTheWindowClosedMarksNothing) {
  Feed(serverpackets::ItemListEndPacket(kStorage));
  EXPECT_EQ(context->m_storageWindow.m_isListComplete, 0);
}

// A record of an older storage list: the head every shape shares (index, item number, type), the
// count of the normal shapes at offset 7, the rest zero.
Bytes StorageRecord(size_t size, int16_t index, int32_t number, bool normal, int16_t count) {
  Bytes r;
  serverpackets::Put16(r, static_cast<uint16_t>(index));
  serverpackets::Put32(r, static_cast<uint32_t>(number));
  serverpackets::Put8(r, normal ? 0 : 4);
  if (normal) serverpackets::Put16(r, static_cast<uint16_t>(count));
  r.resize(size, 0);
  return r;
}

struct StorageListCase {
  uint16_t id;
  size_t recordSize;
  bool named;
  bool normal;
};

class OlderStorageLists : public ItemListParts, public ::testing::WithParamInterface<StorageListCase> {
 protected:
  Bytes List(const std::string& name, const std::vector<Bytes>& records) const {
    const StorageListCase& c = GetParam();
    Bytes p;
    serverpackets::Put16(p, c.id);
    serverpackets::Put16(p, 0);
    if (c.named) serverpackets::PutText(p, name, 24);
    for (const Bytes& r : records) p.insert(p.end(), r.begin(), r.end());
    return serverpackets::SetLength(p);
  }
};

TEST_P(OlderStorageLists, RecordsAddToTheStorageAndTheWindowRefreshes) {
  const StorageListCase& c = GetParam();
  ItemlistsNotingWindow* storage = Open(kWindowIdStore);
  context->m_storageWindow.m_title = "Before";
  const int16_t count = c.normal ? 6 : 1;
  Bytes list = List(
      "", {StorageRecord(c.recordSize, 3, 701, c.normal, count), StorageRecord(c.recordSize, 4, 702, c.normal, count)});
  list.resize(list.size() + c.recordSize - 1, 0x55);
  serverpackets::SetLength(list);
  EXPECT_EQ(Feed(list), GamePacketResult::kHandled);
  EXPECT_EQ(context->GetStorageCount(), 2);
  EXPECT_EQ(context->GetStorageCountOf(3), count);
  CItemRecord entry;
  context->FindStorageItem(entry, 4);
  EXPECT_EQ(entry.GetItemNumber(), 702);
  EXPECT_EQ(storage->Count(kWndMsgRefreshData), 1);
  // An empty name leaves the title.
  EXPECT_EQ(context->m_storageWindow.m_title, "Before");
  Feed(List("Kafra", {}));
  EXPECT_EQ(context->m_storageWindow.m_title, c.named ? "Kafra" : "Before");
  // A list without a record still refreshes.
  EXPECT_EQ(storage->Count(kWndMsgRefreshData), 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OlderStorageLists,
                         ::testing::Values(StorageListCase{kPacketStorageEquipListA, 34, false, false},
                                           StorageListCase{kPacketStorageEquipListB, 38, false, false},
                                           StorageListCase{kPacketStorageEquipListC, 37, false, false},
                                           StorageListCase{kPacketNamedStorageItemListA, 32, true, true},
                                           StorageListCase{kPacketNamedStorageItemListB, 34, true, true},
                                           StorageListCase{kPacketNamedStorageEquipListA, 37, true, false},
                                           StorageListCase{kPacketNamedStorageEquipListB, 41, true, false},
                                           StorageListCase{kPacketNamedStorageEquipListC, 67, true, false}));

TEST_F(ItemListParts, AWholeInventoryLoadGivesBothHalves) {
  HoldInInventory(30, 111, 1);
  Queue({serverpackets::ItemListStartPacket(kInventory),
         serverpackets::ItemListEquipPartPacket(kInventory, {Gear(2, 1201, 0x02), Gear(3, 1202, 0)}),
         serverpackets::ItemListNormalPartPacket(kInventory, {Stack(5, 501, 12)}),
         serverpackets::ItemListEndPacket(kInventory)});
  mode->DispatchPackets();
  EXPECT_EQ(context->GetInventoryCount(), 2);
  EXPECT_EQ(context->m_inventoryList.FindIndex(30), nullptr);
  ASSERT_NE(context->m_inventoryList.FindIndex(5), nullptr);
  EXPECT_EQ(context->m_inventoryList.FindIndex(5)->m_count, 12);
  EXPECT_NE(context->m_inventoryList.FindIndex(3), nullptr);
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), 1201);
}

}  // namespace
