#pragma once
// The item lists: inventory, the shop's stock and baskets, storage, the cart and its mirror, the
// vending shops, the cash-shop tabs and the replay's list. The inline look-ups only read them.
#include <cstdint>
#include <string>

#include "context/achievementprogress.h"
#include "context/instantvar.h"
#include "context/itemlist.h"
#include "data/itemrecord.h"

struct ItemListState {
  static constexpr int kCashTabCount = 10;
  void GetInventoryItem(CItemRecord& out, int32_t index) const {
    CItemList::CopyOut(out, m_inventoryList.FindIndex(index));
  }
  void GetInventoryItemAt(CItemRecord& out, int n) const { m_inventoryList.GetAt(out, n); }
  int32_t GetInventoryCount() const { return m_inventoryList.Count(); }
  void AppendShopStockItem(const CItemRecord& record) { m_shopStockList.Append(record); }
  void GetShopStockItemAt(CItemRecord& out, int n) const { m_shopStockList.GetAt(out, n); }
  int32_t GetShopStockCount() const { return m_shopStockList.Count(); }
  int32_t GetShopStockAmount(const CItemRecord& record) const { return m_shopStockList.AmountOf(record.m_index); }
  int32_t GetShopStockAmountByIndex(int32_t index) const { return m_shopStockList.AmountOf(index); }
  void ClearShopStockList() { m_shopStockList.Clear(); }
  void FindPurchaseItemByName(CItemRecord& out, const std::string& text) const {
    CItemList::CopyOut(out, m_purchaseList.FindText(text));
  }
  void GetPurchaseItemAt(CItemRecord& out, int n) const { m_purchaseList.GetAt(out, n); }
  int32_t GetPurchaseCount() const { return m_purchaseList.Count(); }
  int32_t GetPurchaseAmount(int32_t index) const { return m_purchaseList.AmountOf(index); }
  void ClearPurchaseList() { m_purchaseList.Clear(); }
  void FindSellItem(CItemRecord& out, int32_t index) const { CItemList::CopyOut(out, m_sellList.FindIndex(index)); }
  void GetSellItemAt(CItemRecord& out, int n) const { m_sellList.GetAt(out, n); }
  int32_t GetSellCount() const { return m_sellList.Count(); }
  int32_t GetSellAmount(int32_t index) const { return m_sellList.AmountOf(index); }
  void ClearSellList() { m_sellList.Clear(); }
  void FindStorageItem(CItemRecord& out, int32_t index) const {
    CItemList::CopyOut(out, m_storageList.FindIndex(index));
  }
  void GetStorageItemAt(CItemRecord& out, int n) const { m_storageList.GetAt(out, n); }
  int32_t GetStorageCount() const { return m_storageList.Count(); }
  int32_t GetStorageCountOf(int32_t index) const { return m_storageList.AmountOf(index); }
  void ClearStorageList() { m_storageList.Clear(); }
  // The open storage is of the second kind (its moves use their own requests); the storage packets
  // set it.
  uint8_t m_isSecondStorageOpen = 0;
  // The items in the cart as the cart counts packet last told them; 0 or less: the player has no cart.
  int32_t m_cartItemCount = 0;
  void FindMerchantItem(CItemRecord& out, int32_t index) const {
    CItemList::CopyOut(out, m_merchantItemList.FindIndex(index));
  }
  void GetMerchantItemAt(CItemRecord& out, int n) const { m_merchantItemList.GetAt(out, n); }
  int32_t GetMerchantItemCount() const { return m_merchantItemList.Count(); }
  int32_t GetMerchantItemCountOf(int32_t index) const { return m_merchantItemList.AmountOf(index); }
  void ClearMerchantItemList() { m_merchantItemList.Clear(); }
  void FindMirrorItem(CItemRecord& out, int32_t index) const {
    CItemList::CopyOut(out, m_mirrorItemList.FindIndex(index));
  }
  void GetMirrorItemAt(CItemRecord& out, int n) const { m_mirrorItemList.GetAt(out, n); }
  int32_t GetMirrorItemCount() const { return m_mirrorItemList.Count(); }
  int32_t GetMirrorItemAmount(int32_t index) const { return m_mirrorItemList.AmountOf(index); }
  void ClearMirrorItemList() { m_mirrorItemList.Clear(); }
  void FindMyShopItem(CItemRecord& out, int32_t index) const { CItemList::CopyOut(out, m_myShopList.FindIndex(index)); }
  void FindMyShopItemByNumber(CItemRecord& out, int32_t itemNumber) const {
    CItemList::CopyOut(out, m_myShopList.FindNumber(itemNumber));
  }
  void GetMyShopItemAt(CItemRecord& out, int n) const { m_myShopList.GetAt(out, n); }
  int32_t GetMyShopCount() const { return m_myShopList.Count(); }
  int32_t GetMyShopAmount(int32_t index) const { return m_myShopList.AmountOf(index); }
  void ClearMyShopList() { m_myShopList.Clear(); }
  void FindShopSetupItem(CItemRecord& out, int32_t index) const {
    CItemList::CopyOut(out, m_shopSetupList.FindIndex(index));
  }
  void GetShopSetupItemAt(CItemRecord& out, int n) const { m_shopSetupList.GetAt(out, n); }
  int32_t GetVendingSetupCount() const { return m_shopSetupList.Count(); }
  int32_t GetShopSetupAmount(int32_t index) const { return m_shopSetupList.AmountOf(index); }
  void ClearShopSetupList() { m_shopSetupList.Clear(); }
  void GetVendorStockItemAt(CItemRecord& out, int n) const { m_vendorStockList.GetAt(out, n); }
  int32_t GetVendorStockCount() const { return m_vendorStockList.Count(); }
  int32_t GetVendorStockAmount(int32_t index) const { return m_vendorStockList.AmountOf(index); }
  void ClearVendorStockList() { m_vendorStockList.Clear(); }
  void FindVendorPurchase(CItemRecord& out, int32_t index) const {
    CItemList::CopyOut(out, m_vendorPurchaseList.FindIndex(index));
  }
  void FindVendorPurchaseByName(CItemRecord& out, const std::string& text) const {
    CItemList::CopyOut(out, m_vendorPurchaseList.FindText(text));
  }
  void GetVendorItemAt(CItemRecord& out, int n) const { m_vendorPurchaseList.GetAt(out, n); }
  int32_t GetVendorItemCount() const { return m_vendorPurchaseList.Count(); }
  int32_t GetVendorPurchaseAmount(int32_t index) const { return m_vendorPurchaseList.AmountOf(index); }
  void ClearVendorPurchaseList() { m_vendorPurchaseList.Clear(); }
  void FindVendorPurchaseCopy(CItemRecord& out, int32_t index) const {
    CItemList::CopyOut(out, m_vendorPurchaseCopy.FindIndex(index));
  }
  void GetAuxItemAt(CItemRecord& out, int n) const { m_auxItemList.GetAt(out, n); }
  int32_t GetAuxItemCount() const { return m_auxItemList.Count(); }
  void ClearAuxItemList() { m_auxItemList.Clear(); }
  CItemList m_inventoryList;
  CItemList m_shopStockList;
  CItemList m_purchaseList;
  CItemList m_sellList;
  CItemList m_storageList;
  CItemList m_merchantItemList;
  CItemList m_mirrorItemList;
  CItemList m_myShopList;
  CItemList m_shopSetupList;
  CItemList m_vendorStockList;
  CItemList m_vendorPurchaseList;
  CItemList m_vendorPurchaseCopy;
  CItemList m_cashTabLists[kCashTabCount];
  CItemList m_auxItemList;

  void MarkInventoryItemNew(int32_t index);
  void MarkMerchantItemNew(int32_t index);
  void MarkStorageItemNew(int32_t index);
  void ClearInventoryItemNew(int32_t index);
  void ClearMerchantItemNew(int32_t index);
  void ClearStorageItemNew(int32_t index);
  void ClearInventoryFlagB();
  // The mirror list becomes the inventory entries of the indices, in order; unknown ones skipped.
  void BuildMirrorListFromIndices(int32_t count, const int16_t* indices);
  void SetShopSetupAmount(int32_t n, int32_t value);
  void SetShopSetupPrices(int32_t n, int32_t value);
  void FindInventoryItemByNumber(CItemRecord& out, int32_t itemNumber, bool identifiedOnly) const;
  std::vector<int32_t> FindInventoryItemsByNumber(int32_t itemNumber, bool identifiedOnly) const;
  uint16_t GetInventoryIndexByNumber(int32_t itemNumber) const;
  void FindInventoryItemByDisplayName(CItemRecord& out, const std::string& text) const;
  // The non-player-character shop: stock, purchase basket and sell basket.
  void AddShopStockItem(const CItemRecord& record);
  void AddShopStockItemByName(const CItemRecord& record);
  void AddItemFromPacket(const ItemCartEntry& entry, int32_t count, uint16_t listValue);
  void AddShopStockFromEntry(const ItemCartEntry& entry, bool fromInventory);
  void RemoveShopStockItem(const CItemRecord& record);
  void RemoveShopStockItemByIndex(const CItemRecord& record);
  void RemoveShopStockItemByNumber(const CItemRecord& record);
  int32_t GetShopStockAmountByNumber(const CItemRecord& record) const;
  uint8_t GetShopStockFlag(const CItemRecord& record) const;
  uint16_t GetShopStockShortValue(const CItemRecord& record) const;
  uint16_t GetShopStockShortValueByNumber(const CItemRecord& record) const;
  void AddPurchaseItem(const CItemRecord& record);
  bool AddPurchaseItemEx(const CItemRecord& record);
  void RemovePurchaseItem(const CItemRecord& record);
  void RemovePurchaseItemEx(const CItemRecord& record);
  int32_t FindPurchaseValueByNumber(const std::string& text) const;
  int64_t GetPurchaseTotal() const;
  uint16_t GetPurchaseShortValueTotal() const;
  uint16_t GetPurchaseShortValueTotalByNumber() const;
  void AddSellItem(const CItemRecord& record);
  void RemoveSellItem(const CItemRecord& record);
  void ClearShopLists();
  void NotifyWindow23B();
  void NotifyWindow23C();
  // Kind 1 and 2 are the buying-store mirrors, any other the cart's.
  void NotifyMirrorWindow(int32_t kind);
  // Message 23 to the cart window (40) and to the storage window (33), each when it is open.
  void RefreshCartWindow();
  void RefreshStorageWindow();
  void NotifyShopMakeWindow(bool second, int32_t value);
  // The item windows' refresh notice (message 23 to the open item windows).
  void RefreshItemWindows();
  // Storage, the cart and the cart's mirror.
  bool AddStorageItem(const CItemRecord& record, bool refresh);
  bool RemoveStorageItem(const CItemRecord& record);
  bool AddMerchantItem(const CItemRecord& record);
  bool RemoveMerchantItem(const CItemRecord& record);
  bool AddMirrorItem(const CItemRecord& record, int kind);
  bool RemoveMirrorItem(const CItemRecord& record, int kind);
  void CopyMerchantListToMirror();
  // The own vending shop, its set-up, another player's shop and what the player picks there.
  void AddMyShopItem(const CItemRecord& record);
  void RemoveMyShopItem(CItemRecord& record);
  void RemoveMyShopItemByNumber(CItemRecord& record);
  bool AddShopSetupItem(const CItemRecord& record, bool secondWindow);
  bool RemoveShopSetupItem(const CItemRecord& record, bool secondWindow);
  void AddVendorStockItem(const CItemRecord& record);
  void RemoveVendorStockItem(const CItemRecord& record);
  bool AddVendorPurchase(const CItemRecord& record);
  void RemoveVendorPurchase(const CItemRecord& record);
  int32_t GetVendorPurchaseAmountByName(const std::string& text) const;
  int64_t GetVendorPurchaseTotal() const;
  void ClearVendorLists();
  void CopyVendorPurchaseList();
  // The cash-shop tabs (0 to 9; other tabs hold nothing).
  CItemRecord* FindCashTabItemByNumber(int tab, int32_t itemNumber);
  void GetCashTabItemAt(CItemRecord& out, int tab, int n) const;
  int32_t GetCashTabCount(int tab) const;
  void ClearCashTabList(int tab);
  void ClearCashTabs();
  // The list only the replay records fill and read.
  void AddAuxItemByName(const CItemRecord& record);
  // Over the item lists and the slots (a slot counts as used while its count is not 0; an equipment
  // slot while it holds its one piece).
  bool AreCashTabsEmpty() const;
  bool IsCashTabItem(int32_t itemNumber) const;  // on the last tab
  bool IsInShopStock(int32_t index) const;
  bool IsInventoryIndexOfKind(int32_t index) const;
  bool IsInMyShop(int32_t index) const;
  // The price of the first stock entry of another player's shop with that item number; -1 when none.
  int32_t GetVendorStockPrice(int32_t itemNumber) const;
  // Inventory.
  bool AddInventoryItem(const CItemRecord& record, bool refresh);
  bool AddInventoryItemKeepFlags(const CItemRecord& record, bool refresh);
  void RemoveInventoryItem(int32_t index, int32_t amount);
  // The inventory entry of the record's index takes its values, or goes when the new count is 0;
  // a record without an entry is appended (even at count 0).
  void UpdateInventoryItem(const CItemRecord& record, bool refresh);
  void ClearInventory();
  // Drops the inventory entries outside (or inside) the equipment item types.
  void RemoveNonEquipItems();
  void RemoveEquipItems();

  void Reset() { *this = ItemListState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
ItemListState* ContextItemLists();
