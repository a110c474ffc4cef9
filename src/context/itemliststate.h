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

  void Reset() { *this = ItemListState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
ItemListState* ContextItemLists();
