// The cart lists in their newer shapes, single items moved into the cart or the storage, the cart's
// refusal, the newer equip and take-off results and the item selection list.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/itemgatestate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int kItemShopWindow2 = 160;
constexpr int kItemSellWindow2 = 161;
constexpr int kWndMsgShopStock = 36;

class NotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    messages.push_back({message, a1});
    return 0;
  }
  std::vector<std::pair<int, intptr_t>> messages;
};

using kestest::Fixed;

// 0x01C5 and 0x01C4; with options for 0x0A0B and 0x0A0A.
Bytes TypedItem(uint16_t id, int16_t index, int32_t count, int32_t number,
                const std::vector<uint16_t>& optionIds = {}) {
  Bytes p = Fixed(id);
  Put16(p, static_cast<uint16_t>(index));
  Put32(p, static_cast<uint32_t>(count));
  Put32(p, static_cast<uint32_t>(number));
  Put8(p, 4);  // type
  Put8(p, 1);  // identified
  Put8(p, 0);  // damaged
  Put8(p, 6);  // refine
  for (uint32_t card : {4001u, 0u, 0u, 4002u}) Put32(p, card);
  for (uint16_t option : optionIds) {
    Put16(p, option);
    Put16(p, 7);
    Put8(p, 2);
  }
  return p;
}

// 0x0124: no type.
Bytes UntypedItem(int16_t index, int32_t count, int32_t number) {
  Bytes p = Fixed(kPacketCartItemAddedBasic);
  Put16(p, static_cast<uint16_t>(index));
  Put32(p, static_cast<uint32_t>(count));
  Put32(p, static_cast<uint32_t>(number));
  Put8(p, 1);
  Put8(p, 0);
  Put8(p, 3);
  for (uint32_t card : {0u, 4003u, 0u, 0u}) Put32(p, card);
  return p;
}

class CartLists : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    plat::SetClock(&clock);
    UseTexts(kTexts);
  }
  void TearDown() override {
    plat::SetClock(nullptr);
    ItemPacketTest::TearDown();
  }
  NotingWindow* Open(int id) { return OpenAs<NotingWindow>(id); }
  int RefreshesOf(const NotingWindow& w) const {
    int n = 0;
    for (const auto& m : w.messages) n += m.first == kWndMsgRefreshData ? 1 : 0;
    return n;
  }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {56, "too heavy"}, {221, "too many kinds"}, {1953, "equipping forbidden"}, {372, "cannot equip"}};
  plat::FakeClock clock{100000};
};

struct CartListCase {
  uint16_t id;
  size_t recordSize;
};

class CartListShapes : public CartLists, public ::testing::WithParamInterface<CartListCase> {};

TEST_P(CartListShapes, RecordsAddToTheCartAndTheWindowRefreshesAfterEach) {
  const CartListCase& c = GetParam();
  NotingWindow* cart = Open(kWindowIdMerchantItem);
  Bytes empty = Fixed(c.id);
  Put16(empty, 4);
  Feed(empty);
  EXPECT_EQ(context->GetMerchantItemCount(), 0);
  EXPECT_EQ(RefreshesOf(*cart), 1);
  Bytes p = Fixed(c.id);
  Put16(p, 0);
  for (int16_t index : {5, 6}) {
    Bytes record;
    Put16(record, static_cast<uint16_t>(index));
    Put32(record, 1300u + static_cast<uint32_t>(index));
    record.resize(c.recordSize, 0);
    p.insert(p.end(), record.begin(), record.end());
  }
  p.resize(p.size() + c.recordSize - 1, 0x44);
  Feed(serverpackets::SetLength(p));
  EXPECT_EQ(context->GetMerchantItemCount(), 2);
  CItemRecord entry;
  context->FindMerchantItem(entry, 6);
  EXPECT_EQ(entry.GetItemNumber(), 1306);
  // Each record's add and the list's end tell the window.
  EXPECT_EQ(RefreshesOf(*cart), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CartListShapes,
    ::testing::Values(CartListCase{kPacketCartEquipListBasic, 30}, CartListCase{kPacketCartEquipList, 34},
                      CartListCase{kPacketCartEquipListV3, 38}, CartListCase{kPacketCartEquipListV5, 41},
                      CartListCase{kPacketCartEquipListV6, 67}, CartListCase{kPacketCartItemList, 32},
                      CartListCase{kPacketCartItemListV5, 34}));

TEST_F(CartLists, TwoSinglesOfOneIndexMergeIntoOneEntry) {
  Feed(TypedItem(kPacketCartItemAdded, 7, 3, 1201));
  Feed(TypedItem(kPacketCartItemAdded, 7, 4, 1201));
  ASSERT_EQ(context->GetMerchantItemCount(), 1);
  CItemRecord entry;
  context->FindMerchantItem(entry, 7);
  EXPECT_EQ(entry.m_count, 7);
  EXPECT_EQ(entry.m_type, 4);
  EXPECT_EQ(entry.m_refine, 6);
  EXPECT_EQ(entry.m_cards[3], 4002);
}

// Two server counts whose sum is past 2^31 (the 62-byte stream of two 0x0124 of index 5) stop at
// the largest count instead of wrapping.
TEST_F(CartLists, TwoHugeSinglesOfOneIndexStopAtTheLargestCount) {
  constexpr int32_t kHuge = 0x7FFFFFF0;
  const Bytes basic = UntypedItem(5, kHuge, 1202);
  ASSERT_EQ(basic.size() * 2, 62u);
  Feed(basic);
  Feed(basic);
  Feed(TypedItem(kPacketStorageItemAdded, 6, kHuge, 1201));
  Feed(TypedItem(kPacketStorageItemAdded, 6, kHuge, 1201));
  EXPECT_EQ(context->GetMerchantItemCountOf(5), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(context->GetMerchantItemCount(), 1);
  EXPECT_EQ(context->GetStorageCountOf(6), std::numeric_limits<int32_t>::max());
}

TEST_F(CartLists, SinglesOfNoCountOrLessAddNothing) {
  Feed(TypedItem(kPacketCartItemAdded, 7, 3, 1201));
  for (int32_t count : {0, -3}) {
    SCOPED_TRACE(count);
    Feed(TypedItem(kPacketCartItemAdded, 7, count, 1201));
    Feed(TypedItem(kPacketStorageItemAdded, 8, count, 1201));
    Feed(UntypedItem(9, count, 1202));
  }
  EXPECT_EQ(context->GetMerchantItemCountOf(7), 3);
  EXPECT_EQ(context->GetMerchantItemCount(), 1);
  EXPECT_EQ(context->GetStorageCount(), 0);
}

TEST_F(CartLists, EachSingleGoesToItsContainerInItsShape) {
  Feed(UntypedItem(9, 2, 1202));
  CItemRecord entry;
  context->FindMerchantItem(entry, 9);
  EXPECT_EQ(entry.m_count, 2);
  EXPECT_EQ(entry.m_type, 0);
  EXPECT_EQ(entry.m_refine, 3);
  EXPECT_EQ(entry.m_cards[1], 4003);
  Feed(TypedItem(kPacketStorageItemAdded, 4, 5, 501));
  EXPECT_EQ(context->GetStorageCountOf(4), 5);
  // The longer forms carry the options: the used entries are kept in their order.
  Feed(TypedItem(kPacketCartItemAddedEx, 11, 1, 1301, {0, 5, 0, 0, 0}));
  context->FindMerchantItem(entry, 11);
  EXPECT_EQ(entry.m_optionCount, 1);
  EXPECT_EQ(entry.GetOptionId(0), 5);
  Feed(TypedItem(kPacketStorageItemAddedEx, 12, 1, 1302, {3, 0, 4, 0, 0}));
  context->FindStorageItem(entry, 12);
  EXPECT_EQ(entry.m_optionCount, 2);
  EXPECT_EQ(entry.GetOptionId(1), 4);
}

TEST_F(CartLists, TheCartsRefusalNamesItsReason) {
  NotingWindow* chat = Open(kWindowIdNewChat);
  for (uint8_t reason : {0, 1, 2}) {
    Bytes p = Fixed(kPacketCartAddFailed);
    Put8(p, reason);
    Feed(p);
  }
  std::vector<std::string> lines;
  for (const auto& m : chat->messages) {
    if (m.first == kWndMsgAddChatLine) lines.emplace_back(reinterpret_cast<const char*>(m.second));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"too heavy", "too many kinds"}));
}

Bytes WearResult(uint16_t index, uint32_t locations, uint16_t view, uint8_t result) {
  Bytes p = Fixed(kPacketEquipResult0999);
  Put16(p, index);
  Put32(p, locations);
  Put16(p, view);
  Put8(p, result);
  return p;
}

Bytes TakeOffResult(uint16_t index, uint32_t locations, uint8_t result) {
  Bytes p = Fixed(kPacketUnequipResult099A);
  Put16(p, index);
  Put32(p, locations);
  Put8(p, result);
  return p;
}

TEST_F(CartLists, TheNewerEquipResultsWearAndTakeOff) {
  HoldInInventory(2, 1201, 1);
  CItemRecord weapon = *context->m_inventoryList.FindIndex(2);
  weapon.m_type = 5;
  context->UpdateInventoryItem(weapon, false);
  Feed(WearResult(2, 0x02, 44, 0));
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), 1201);
  EXPECT_EQ(context->m_equipSlots[1].m_equipWordB, 44);
  EXPECT_EQ(GameModeItemGates(*mode).m_lastEquipRequestTime, 100000u - 2000u);
  EXPECT_EQ(context->m_inventoryList.FindIndex(2), nullptr);
  clock.Sleep(100000);
  Feed(TakeOffResult(2, 0x02, 0));
  EXPECT_EQ(context->m_equipSlots[1].m_count, 0);
  ASSERT_NE(context->m_inventoryList.FindIndex(2), nullptr);
  EXPECT_EQ(GameModeItemGates(*mode).m_lastUnequipRequestTime, 200000u - 2000u);
}

TEST_F(CartLists, EquipResultsForNothingChangeOnlyTheRequestTimes) {
  const size_t lines = Windows().ChatLines().size();
  Feed(WearResult(9, 0x02, 0, 0));
  Feed(TakeOffResult(9, 0, 0));
  EXPECT_EQ(GameModeItemGates(*mode).m_lastEquipRequestTime, 100000u - 2000u);
  EXPECT_EQ(GameModeItemGates(*mode).m_lastUnequipRequestTime, 100000u - 2000u);
  EXPECT_EQ(context->GetInventoryCount(), 0);
  EXPECT_EQ(Windows().ChatLines().size(), lines);
  Feed(WearResult(9, 0x02, 0, 1));
  EXPECT_EQ(Windows().ChatLines().back(), "equipping forbidden");
  Feed(WearResult(9, 0x02, 0, 2));
  EXPECT_EQ(Windows().ChatLines().back(), "cannot equip");
  Feed(TakeOffResult(9, 0x02, 1));
  EXPECT_EQ(Windows().ChatLines().back(), "equipping forbidden");
  EXPECT_EQ(Windows().ChatLines().size(), lines + 3);
}

Bytes SelectList(int32_t kind) {
  Bytes p = Fixed(kPacketItemSelectListOpen);
  Put32(p, static_cast<uint32_t>(kind));
  return p;
}

std::vector<int32_t> ShopStockNumbers(const CClientContext& context) {
  std::vector<int32_t> numbers;
  CItemRecord entry;
  for (int n = 0; n < context.GetShopStockCount(); ++n) {
    context.GetShopStockItemAt(entry, n);
    numbers.push_back(entry.GetItemNumber());
  }
  return numbers;
}

TEST_F(CartLists, TheSelectionListOffersTheKindsItemsButNotTheOneThatOpenedIt) {
  HoldInInventory(3, 993, 1);
  HoldInInventory(4, 994, 1);
  HoldInInventory(5, 997, 2);
  HoldInInventory(6, 998, 1);
  HoldInInventory(7, 995, 1);
  context->m_itemSelection.m_selectedItemIndex = 7;
  context->AppendShopStockItem(Item(20, 501, 1));
  Feed(SelectList(1));
  EXPECT_EQ(ShopStockNumbers(*context), (std::vector<int32_t>{994, 997}));
  Feed(SelectList(2));
  EXPECT_EQ(ShopStockNumbers(*context), (std::vector<int32_t>{993}));
  Feed(SelectList(0));
  EXPECT_EQ(ShopStockNumbers(*context), (std::vector<int32_t>{993, 994, 997, 998}));
  CItemRecord offer;
  context->GetShopStockItemAt(offer, 2);
  EXPECT_EQ(offer.m_index, 5);
}

TEST_F(CartLists, TheSelectionListTellsTheShopAndSellWindows) {
  NotingWindow* shop = Open(kItemShopWindow2);
  NotingWindow* sell = Open(kItemSellWindow2);
  Feed(SelectList(2));
  EXPECT_EQ(shop->messages, (std::vector<std::pair<int, intptr_t>>{{kWndMsgShopStock, 1}, {kWndMsgRefreshData, 0}}));
  EXPECT_EQ(sell->messages, (std::vector<std::pair<int, intptr_t>>{{kWndMsgRefreshData, 2}}));
}

}  // namespace
