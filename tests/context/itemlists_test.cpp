// The item lists: merge keys, count rules and the windows told about changes (recorded by a spy in
// place of the window manager).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <limits>

#include "context/clientcontext.h"
#include "context/itemslotmerge.h"
#include "context/tradeoperations.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

using Told = kestest::WindowNoticeSpy::Told;

CItemRecord ListedItem(int32_t index, int32_t count, int32_t number = 501) {
  CItemRecord record;
  record.m_index = index;
  record.m_count = count;
  record.SetItemNumber(number);
  return record;
}

class ItemLists : public testing::Test {
 protected:
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;
};

TEST_F(ItemLists, InventoryAddMergesByIndexAndRefreshesEitherWay) {
  CItemRecord first = ListedItem(5, 2);
  first.m_flagA = 1;
  EXPECT_TRUE(context->AddInventoryItem(first, true));
  CItemRecord more = ListedItem(5, 3, 777);
  more.m_flagB = 1;
  EXPECT_FALSE(context->AddInventoryItem(more, true));
  EXPECT_EQ(windows.itemRefreshes, 2);
  ASSERT_EQ(context->GetInventoryCount(), 1);
  CItemRecord found;
  context->GetInventoryItem(found, 5);
  EXPECT_EQ(found.m_count, 5);
  EXPECT_EQ(found.m_itemNumber, "501");  // the merge keeps the entry, adding the count
  EXPECT_EQ(found.m_flagA, 0);            // the flags take the new record's values
  EXPECT_EQ(found.m_flagB, 1);
  context->AddInventoryItem(ListedItem(6, 1), false);
  EXPECT_EQ(windows.itemRefreshes, 2);

  // Keeping the flags: only a merge refreshes.
  CItemRecord keep = ListedItem(5, 1);
  EXPECT_FALSE(context->AddInventoryItemKeepFlags(keep, true));
  context->GetInventoryItem(found, 5);
  EXPECT_EQ(found.m_flagB, 1);
  EXPECT_EQ(windows.itemRefreshes, 3);
  EXPECT_TRUE(context->AddInventoryItemKeepFlags(ListedItem(9, 1), true));
  EXPECT_EQ(windows.itemRefreshes, 3);
}

TEST_F(ItemLists, InventoryRemovalLowersOrErases) {
  context->AddInventoryItem(ListedItem(5, 3), false);
  CItemRecord marked = ListedItem(7, 4);
  marked.m_listByte1 = 1;
  context->AddInventoryItem(marked, false);
  context->RemoveInventoryItem(7, 1);
  CItemRecord found;
  context->GetInventoryItem(found, 7);
  EXPECT_EQ(found.m_count, 3);
  EXPECT_EQ(found.m_listByte1, 0);  // no longer new to the player
  context->RemoveInventoryItem(5, 3);
  EXPECT_EQ(context->GetInventoryCount(), 1);
  context->RemoveInventoryItem(7, 10);
  EXPECT_EQ(context->GetInventoryCount(), 0);
  context->RemoveInventoryItem(99, 1);
  EXPECT_EQ(windows.itemRefreshes, 4);
}

TEST_F(ItemLists, InventoryUpdateReplacesErasesOrAppends) {
  struct Case {
    const char* what;
    CItemRecord update;
    bool refresh;
    int32_t wantCount;     // inventory entries afterwards
    int32_t wantAmount;    // count of index 7 afterwards (0 when absent)
    int32_t wantNumber;    // item number of index 7 afterwards (0 when absent)
    int32_t wantPosition;  // list position of index 7 (-1 when absent)
  };
  const Case cases[] = {
      {"replaced in place", ListedItem(7, 9, 909), true, 3, 9, 909, 1},
      {"count 0 erases", ListedItem(7, 0), false, 2, 0, 0, -1},
      {"unknown index appended", ListedItem(12, 4), true, 4, 2, 502, 1},
      {"unknown index at count 0 still appended", ListedItem(12, 0), false, 4, 2, 502, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    context->ClearInventory();
    windows.itemRefreshes = 0;
    context->AddInventoryItem(ListedItem(5, 1), false);
    context->AddInventoryItem(ListedItem(7, 2, 502), false);
    context->AddInventoryItem(ListedItem(9, 3), false);
    context->UpdateInventoryItem(c.update, c.refresh);
    EXPECT_EQ(context->GetInventoryCount(), c.wantCount);
    CItemRecord found;
    context->GetInventoryItem(found, 7);
    EXPECT_EQ(found.m_count, c.wantAmount);
    EXPECT_EQ(c.wantNumber == 0 ? 0 : found.GetItemNumber(), c.wantNumber);
    int32_t position = -1;
    for (int32_t n = 0; n < context->GetInventoryCount(); ++n) {
      context->GetInventoryItemAt(found, n);
      if (found.m_index == 7) position = n;
    }
    EXPECT_EQ(position, c.wantPosition);
    EXPECT_EQ(windows.itemRefreshes, c.refresh ? 1 : 0);
  }
}

TEST_F(ItemLists, AnUpdatedItemNumberIsFoundByItsNewNumber) {
  context->AddInventoryItem(ListedItem(5, 1, 501), false);
  EXPECT_EQ(context->GetInventoryIndexByNumber(501), 5);  // builds the number index
  context->UpdateInventoryItem(ListedItem(5, 1, 606), false);
  EXPECT_EQ(context->GetInventoryIndexByNumber(606), 5);
  EXPECT_EQ(context->GetInventoryIndexByNumber(501), 0xFFFF);
}

TEST_F(ItemLists, FindOnAnEmptyListGivesACleanedRecord) {
  CItemRecord out = ListedItem(5, 9);
  context->GetInventoryItem(out, 5);
  EXPECT_EQ(out.m_index, 0);
  EXPECT_EQ(out.m_count, 0);
  out = ListedItem(5, 9);
  context->GetInventoryItemAt(out, 0);
  EXPECT_EQ(out.m_index, 0);
  out = ListedItem(5, 9);
  context->FindInventoryItemByNumber(out, 501, false);
  EXPECT_EQ(out.m_index, 0);
  EXPECT_EQ(context->GetInventoryIndexByNumber(501), 0xFFFF);
}

TEST_F(ItemLists, InventoryQueriesByNumberAndType) {
  CItemRecord a = ListedItem(2, 1, 1201), b = ListedItem(3, 1, 1201), c = ListedItem(4, 1, 501);
  a.m_type = 5;
  b.m_type = 5;
  b.m_isIdentified = 1;
  c.m_type = 0;
  for (const CItemRecord& r : {a, b, c}) context->AddInventoryItem(r, false);
  EXPECT_EQ(context->FindInventoryItemsByNumber(1201, false), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(context->FindInventoryItemsByNumber(1201, true), std::vector<int32_t>{3});
  CItemRecord found;
  context->FindInventoryItemByNumber(found, 1201, true);
  EXPECT_EQ(found.m_index, 3);
  EXPECT_EQ(context->GetInventoryIndexByNumber(501), 4);
  context->RemoveNonEquipItems();
  EXPECT_EQ(context->GetInventoryCount(), 2);
  context->RemoveEquipItems();
  EXPECT_EQ(context->GetInventoryCount(), 0);
}

TEST_F(ItemLists, UnlimitedStockSurvivesEveryGuardedChange) {
  context->AppendShopStockItem(ListedItem(5, -1, 501));
  context->AddShopStockItem(ListedItem(5, 3, 501));
  context->AddShopStockItemByName(ListedItem(6, 3, 501));
  context->RemoveShopStockItemByIndex(ListedItem(5, 1));
  context->RemoveShopStockItemByNumber(ListedItem(0, 1, 501));
  EXPECT_EQ(context->GetShopStockAmountByIndex(5), -1);
  EXPECT_EQ(context->GetShopStockCount(), 1);
  // The plain removal lowers it like any count: -1 - 1 erases it.
  context->RemoveShopStockItem(ListedItem(5, 1));
  EXPECT_EQ(context->GetShopStockCount(), 0);
}

TEST_F(ItemLists, SellingNeverExceedsTheInventory) {
  context->AddInventoryItem(ListedItem(5, 3), false);
  context->AddSellItem(ListedItem(5, 2));
  context->AddSellItem(ListedItem(5, 2));
  EXPECT_EQ(context->GetSellAmount(5), 2);
  context->AddSellItem(ListedItem(5, 1));
  EXPECT_EQ(context->GetSellAmount(5), 3);
  context->ClearSellList();
  context->AddSellItem(ListedItem(5, 4));
  EXPECT_EQ(context->GetSellCount(), 0);
  context->AddSellItem(ListedItem(8, 1));  // not in the inventory
  EXPECT_EQ(context->GetSellCount(), 0);
}

TEST_F(ItemLists, PurchaseKeysAndTotals) {
  CItemRecord a = ListedItem(5, 30000, 501), b = ListedItem(6, 1, 502);
  a.m_price = 2000000;
  b.m_price = 7;
  context->AddPurchaseItem(a);
  context->AddPurchaseItem(b);
  EXPECT_EQ(context->GetPurchaseTotal(), 60000000007);
  // By item number text: a second 501 merges whatever its index.
  context->AddPurchaseItem(ListedItem(99, 1, 501));
  EXPECT_EQ(context->FindPurchaseValueByNumber("501"), 30001);
  // A listed record merges by index.
  CItemRecord listed = ListedItem(6, 2, 999);
  listed.m_isListed = 1;
  EXPECT_FALSE(context->AddPurchaseItemEx(listed));
  EXPECT_EQ(context->GetPurchaseAmount(6), 3);
  context->RemovePurchaseItemEx(listed);
  EXPECT_EQ(context->GetPurchaseAmount(6), 1);
  context->RemovePurchaseItem(ListedItem(0, 1, 502));
  EXPECT_EQ(context->GetPurchaseCount(), 1);
}

TEST_F(ItemLists, ShortValueTotalsWrapAt16Bits) {
  CItemRecord stock = ListedItem(5, 100);
  stock.m_listWord = 1000;
  context->AppendShopStockItem(stock);
  context->AddPurchaseItem(ListedItem(5, 70, 501));
  // 1000 × 70 = 70000, which 16 bits hold as 4464.
  EXPECT_EQ(context->GetPurchaseShortValueTotal(), static_cast<uint16_t>(70000));
  EXPECT_EQ(context->GetPurchaseShortValueTotalByNumber(), static_cast<uint16_t>(70000));
  EXPECT_EQ(context->GetShopStockShortValue(ListedItem(5, 0)), 1000);
  context->ClearPurchaseList();
  EXPECT_EQ(context->GetPurchaseShortValueTotalByNumber(), 0);
}

TEST_F(ItemLists, StorageAndCartTellTheirWindows) {
  EXPECT_TRUE(context->AddStorageItem(ListedItem(5, 2), true));
  EXPECT_FALSE(context->AddStorageItem(ListedItem(5, 2), false));
  EXPECT_EQ(context->GetStorageCountOf(5), 4);
  EXPECT_FALSE(context->RemoveStorageItem(ListedItem(6, 1)));
  EXPECT_TRUE(context->RemoveStorageItem(ListedItem(5, 4)));
  EXPECT_EQ(context->GetStorageCount(), 0);
  EXPECT_TRUE(context->AddMerchantItem(ListedItem(3, 1)));
  EXPECT_TRUE(context->RemoveMerchantItem(ListedItem(3, 1)));
  EXPECT_EQ(windows.told, (std::vector<Told>{{33, 23, 0}, {33, 23, 0}, {33, 23, 0}, {40, 23, 0}, {40, 23, 0}}));
}

TEST_F(ItemLists, ReplayedStorageStaysEmptyWhileItsDisplayIsOff) {
  CReplayMgr* replay = InstanceCReplayMgr();
  uint8_t options[net::kReplayOptionBytes];
  std::copy(std::begin(replay->Header().options), std::end(replay->Header().options), options);
  uint8_t storageOff[net::kReplayOptionBytes];
  std::fill(std::begin(storageOff), std::end(storageOff), 1);
  storageOff[2] = 0;  // the storage display of the recording
  ASSERT_TRUE(replay->SetOptionBlock(storageOff, net::kReplayOptionBytes));

  ShellState.ReplayPlaybackActive = true;
  EXPECT_TRUE(context->AddStorageItem(ListedItem(5, 2), true));
  EXPECT_EQ(context->GetStorageCount(), 0);
  EXPECT_TRUE(windows.told.empty());
  // Recorded with the display on, the storage fills as it did.
  storageOff[2] = 1;
  ASSERT_TRUE(replay->SetOptionBlock(storageOff, net::kReplayOptionBytes));
  EXPECT_TRUE(context->AddStorageItem(ListedItem(5, 2), false));
  EXPECT_EQ(context->GetStorageCount(), 1);
  // Outside a replay the option does not matter.
  storageOff[2] = 0;
  ASSERT_TRUE(replay->SetOptionBlock(storageOff, net::kReplayOptionBytes));
  ShellState.ReplayPlaybackActive = false;
  EXPECT_FALSE(context->AddStorageItem(ListedItem(5, 2), false));
  EXPECT_EQ(context->GetStorageCountOf(5), 4);
  replay->SetOptionBlock(options, net::kReplayOptionBytes);
}

TEST_F(ItemLists, MirrorKindsChooseTheirWindow) {
  EXPECT_TRUE(context->AddMirrorItem(ListedItem(5, 1), 1));
  windows.Reset();
  EXPECT_FALSE(context->AddMirrorItem(ListedItem(5, 4), 1));  // present: the second view changes nothing
  EXPECT_TRUE(windows.told.empty());
  EXPECT_EQ(context->GetMirrorItemAmount(5), 1);
  EXPECT_FALSE(context->AddMirrorItem(ListedItem(5, 2), 2));
  EXPECT_FALSE(context->AddMirrorItem(ListedItem(5, 1), 0));
  EXPECT_EQ(context->GetMirrorItemAmount(5), 4);
  EXPECT_TRUE(context->AddMirrorItem(ListedItem(6, 1), 7));
  EXPECT_TRUE(context->RemoveMirrorItem(ListedItem(5, 1), 1));  // erased whole
  EXPECT_FALSE(context->RemoveMirrorItem(ListedItem(5, 1), 2));
  EXPECT_TRUE(context->RemoveMirrorItem(ListedItem(6, 1), 0));
  EXPECT_EQ(windows.told, (std::vector<Told>{{179, 23, 0}, {42, 23, 0}, {42, 23, 0}, {175, 23, 0}, {179, 23, 0},
                                              {42, 23, 0}}));
  context->AddMerchantItem(ListedItem(8, 2));
  context->AddMerchantItem(ListedItem(9, 2));
  context->CopyMerchantListToMirror();
  EXPECT_EQ(context->GetMirrorItemCount(), 2);
}

TEST_F(ItemLists, ShopSetupTellsTheRowThatWent) {
  EXPECT_TRUE(context->AddShopSetupItem(ListedItem(5, 2), false));
  EXPECT_TRUE(context->AddShopSetupItem(ListedItem(6, 2), false));
  EXPECT_FALSE(context->AddShopSetupItem(ListedItem(6, 2), true));  // the second window merges nothing
  EXPECT_EQ(context->GetShopSetupAmount(6), 2);
  windows.Reset();
  EXPECT_TRUE(context->RemoveShopSetupItem(ListedItem(6, 1), false));
  EXPECT_TRUE(context->RemoveShopSetupItem(ListedItem(6, 1), false));  // falls below 1: row 2 goes
  EXPECT_FALSE(context->RemoveShopSetupItem(ListedItem(6, 1), true));
  EXPECT_TRUE(context->RemoveShopSetupItem(ListedItem(5, 1), true));
  EXPECT_EQ(windows.told, (std::vector<Told>{{41, 23, 0}, {41, 23, 2}, {174, 23, 0}, {174, 23, 0}}));
  EXPECT_EQ(context->GetVendingSetupCount(), 0);
}

TEST_F(ItemLists, MyShopRemovalHandsBackTheItemNumber) {
  context->AddMyShopItem(ListedItem(5, 3, 1201));
  CItemRecord sold = ListedItem(5, 1, 0);
  context->RemoveMyShopItem(sold);
  EXPECT_EQ(sold.m_itemNumber, "1201");
  EXPECT_EQ(context->GetMyShopAmount(5), 2);
  CItemRecord byNumber = ListedItem(0, 2, 1201);
  context->RemoveMyShopItemByNumber(byNumber);
  EXPECT_EQ(context->GetMyShopCount(), 0);
}

TEST_F(ItemLists, VendorTotalsAndCopies) {
  CItemRecord a = ListedItem(5, 30000, 501);
  a.m_price = 2000000;
  context->AddVendorPurchase(a);
  context->AddVendorPurchase(ListedItem(5, 1, 501));
  EXPECT_EQ(context->GetVendorPurchaseTotal(), 2000000LL * 30001);
  EXPECT_EQ(context->GetVendorPurchaseAmountByName("501"), 30001);
  context->CopyVendorPurchaseList();
  context->ClearVendorLists();
  CItemRecord copy;
  context->FindVendorPurchaseCopy(copy, 5);
  EXPECT_EQ(copy.m_count, 30001);
  EXPECT_EQ(context->GetVendorItemCount(), 0);
}

TEST_F(ItemLists, CashTabsOutsideTheTenHoldNothing) {
  context->m_cashTabLists[3].Append(ListedItem(1, 1, 12345));
  EXPECT_NE(context->FindCashTabItemByNumber(3, 12345), nullptr);
  EXPECT_EQ(context->FindCashTabItemByNumber(3, 1), nullptr);
  EXPECT_EQ(context->FindCashTabItemByNumber(10, 12345), nullptr);
  EXPECT_EQ(context->FindCashTabItemByNumber(-1, 12345), nullptr);
  EXPECT_EQ(context->GetCashTabCount(3), 1);
  EXPECT_EQ(context->GetCashTabCount(11), 0);
  CItemRecord out = ListedItem(4, 4);
  context->GetCashTabItemAt(out, 12, 0);
  EXPECT_EQ(out.m_index, 0);
  context->ClearCashTabs();
  EXPECT_EQ(context->GetCashTabCount(3), 0);
}

// Server counts whose sum or difference leaves 32 bits stop at the largest or smallest count in every
// list that merges or lowers them, instead of wrapping (undefined for a signed count).
TEST_F(ItemLists, EveryMergeAndLowerOfHugeCountsStopsAtTheEndsOfACount) {
  constexpr int32_t kHuge = 0x7FFFFFF0;
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  struct Merge {
    const char* list;
    std::function<void(const CItemRecord&)> add;
    std::function<int32_t(int32_t)> amount;
  };
  ItemListState& lists = *context;
  const Merge merges[] = {
      {"inventory", [&](const CItemRecord& r) { lists.AddInventoryItem(r, false); },
       [&](int32_t i) {
         CItemRecord found;
         lists.GetInventoryItem(found, i);
         return found.m_count;
       }},
      {"cart", [&](const CItemRecord& r) { lists.AddMerchantItem(r); },
       [&](int32_t i) { return lists.GetMerchantItemCountOf(i); }},
      {"storage", [&](const CItemRecord& r) { lists.AddStorageItem(r, false); },
       [&](int32_t i) { return lists.GetStorageCountOf(i); }},
      {"mirror", [&](const CItemRecord& r) { lists.AddMirrorItem(r, 0); },
       [&](int32_t i) { return lists.GetMirrorItemAmount(i); }},
      {"shop setup", [&](const CItemRecord& r) { lists.AddShopSetupItem(r, false); },
       [&](int32_t i) { return lists.GetShopSetupAmount(i); }},
      {"vendor purchase", [&](const CItemRecord& r) { lists.AddVendorPurchase(r); },
       [&](int32_t i) { return lists.GetVendorPurchaseAmount(i); }},
  };
  for (const Merge& m : merges) {
    m.add(ListedItem(5, kHuge));
    m.add(ListedItem(5, kHuge));
    EXPECT_EQ(m.amount(5), kMost) << m.list;
  }
  // Lowered by the most negative amount: the count cannot pass the largest one.
  lists.RemoveInventoryItem(5, kLeast);
  EXPECT_EQ(merges[0].amount(5), kMost);
  lists.RemoveMerchantItem(ListedItem(5, kLeast));
  EXPECT_EQ(lists.GetMerchantItemCountOf(5), kMost);
  lists.RemoveShopSetupItem(ListedItem(5, kLeast), false);
  EXPECT_EQ(lists.GetShopSetupAmount(5), kMost);
  // The sell basket's sum is held too, and is then checked against the inventory.
  lists.AddSellItem(ListedItem(5, kHuge));
  lists.AddSellItem(ListedItem(5, kHuge));
  EXPECT_EQ(lists.GetSellAmount(5), kMost);
  lists.AddSellItem(ListedItem(5, 1));
  EXPECT_EQ(lists.GetSellAmount(5), kMost);
}

TEST_F(ItemLists, SlotsOfTheExchangeAndTheMailMergeHugeCountsToTheLargest) {
  constexpr int32_t kHuge = 0x7FFFFFF0;
  std::array<CItemRecord, 3> slots{};
  MergeIntoSlots(slots, ListedItem(5, kHuge));
  MergeIntoSlots(slots, ListedItem(5, kHuge));
  EXPECT_EQ(slots[0].m_count, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(slots[1].m_count, 0);
  context->AddInventoryItem(ListedItem(7, 1), false);
  AddMyExchangeItem(*context, ListedItem(7, kHuge));
  AddMyExchangeItem(*context, ListedItem(7, kHuge));
  EXPECT_EQ(context->m_myExchangeSlots[0].m_count, std::numeric_limits<int32_t>::max());
}

}  // namespace
