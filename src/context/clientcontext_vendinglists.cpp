// The vending lists: the own shop and its set-up, another player's shop and what the player picks
// there; the cash-shop tabs and the list only replays fill.
#include "context/itemliststate.h"
#include "context/windownotices.h"
#include "core/saturating.h"
#include "ui/windowids.h"

namespace {

int ShopSetupWindow(bool secondWindow) { return secondWindow ? kWindowIdBuyingStoreMake : kWindowIdMerchantShopMake; }

// Takes the entry's item number text into the caller's record, then lowers the entry.
void RemoveTakingNumber(CItemList& list, CItemRecord* entry, CItemRecord& record) {
  if (!entry) return;
  record.m_itemNumber = entry->m_itemNumber;
  list.Lower(entry, record.m_count);
}

bool IsCashTab(int tab) { return tab >= 0 && tab < ItemListState::kCashTabCount; }

}  // namespace

void ItemListState::AddMyShopItem(const CItemRecord& record) {
  m_myShopList.MergeOrAppend(m_myShopList.FindIndex(record.m_index), record);
}

void ItemListState::RemoveMyShopItem(CItemRecord& record) {
  RemoveTakingNumber(m_myShopList, m_myShopList.FindIndex(record.m_index), record);
}

void ItemListState::RemoveMyShopItemByNumber(CItemRecord& record) {
  RemoveTakingNumber(m_myShopList, m_myShopList.FindNumber(record.GetItemNumber()), record);
}

bool ItemListState::AddShopSetupItem(const CItemRecord& record, bool secondWindow) {
  if (CItemRecord* entry = m_shopSetupList.FindIndex(record.m_index)) {
    if (!secondWindow) {
      entry->m_count = AddSaturated(entry->m_count, record.m_count);
      ContextWindowNotices().Tell(kWindowIdMerchantShopMake, contextwnd::kRefreshMessage, 0);
    }
    return false;
  }
  m_shopSetupList.Append(record);
  ContextWindowNotices().Tell(ShopSetupWindow(secondWindow), contextwnd::kRefreshMessage, 0);
  return true;
}

bool ItemListState::RemoveShopSetupItem(const CItemRecord& record, bool secondWindow) {
  CItemRecord* entry = m_shopSetupList.FindIndex(record.m_index);
  if (!entry) {
    ContextWindowNotices().Tell(ShopSetupWindow(secondWindow), contextwnd::kRefreshMessage, 0);
    return false;
  }
  if (secondWindow) {
    m_shopSetupList.Erase(entry);
    ContextWindowNotices().Tell(kWindowIdBuyingStoreMake, contextwnd::kRefreshMessage, 0);
    return true;
  }
  // The window drops the row itself when it learns which one went: its 1-based position.
  const intptr_t position = entry - m_shopSetupList.Records().data() + 1;
  entry->m_count = SubtractSaturated(entry->m_count, record.m_count);
  if (entry->m_count < 1) {
    m_shopSetupList.Erase(entry);
    ContextWindowNotices().Tell(kWindowIdMerchantShopMake, contextwnd::kRefreshMessage, position);
  } else {
    ContextWindowNotices().Tell(kWindowIdMerchantShopMake, contextwnd::kRefreshMessage, 0);
  }
  return true;
}

void ItemListState::AddVendorStockItem(const CItemRecord& record) {
  m_vendorStockList.MergeOrAppend(m_vendorStockList.FindIndex(record.m_index), record);
}

void ItemListState::RemoveVendorStockItem(const CItemRecord& record) {
  if (CItemRecord* entry = m_vendorStockList.FindIndex(record.m_index)) m_vendorStockList.Lower(entry, record.m_count);
}

bool ItemListState::AddVendorPurchase(const CItemRecord& record) {
  return m_vendorPurchaseList.MergeOrAppend(m_vendorPurchaseList.FindIndex(record.m_index), record);
}

void ItemListState::RemoveVendorPurchase(const CItemRecord& record) {
  if (CItemRecord* entry = m_vendorPurchaseList.FindIndex(record.m_index)) {
    m_vendorPurchaseList.Lower(entry, record.m_count);
  }
}

int32_t ItemListState::GetVendorPurchaseAmountByName(const std::string& text) const {
  return m_vendorPurchaseList.CountOfText(text);
}

int64_t ItemListState::GetVendorPurchaseTotal() const { return m_vendorPurchaseList.PriceTotal(); }

void ItemListState::ClearVendorLists() {
  m_vendorPurchaseList.Clear();
  m_vendorStockList.Clear();
}

void ItemListState::CopyVendorPurchaseList() {
  m_vendorPurchaseCopy.Clear();
  for (const CItemRecord& r : m_vendorPurchaseList) m_vendorPurchaseCopy.Append(r);
}

CItemRecord* ItemListState::FindCashTabItemByNumber(int tab, int32_t itemNumber) {
  return IsCashTab(tab) ? m_cashTabLists[tab].FindNumber(itemNumber) : nullptr;
}

void ItemListState::GetCashTabItemAt(CItemRecord& out, int tab, int n) const {
  if (IsCashTab(tab)) m_cashTabLists[tab].GetAt(out, n);
  else out.Clear();
}

int32_t ItemListState::GetCashTabCount(int tab) const { return IsCashTab(tab) ? m_cashTabLists[tab].Count() : 0; }

void ItemListState::ClearCashTabList(int tab) {
  if (IsCashTab(tab)) m_cashTabLists[tab].Clear();
}

void ItemListState::ClearCashTabs() {
  for (CItemList& tab : m_cashTabLists) tab.Clear();
}

void ItemListState::AddAuxItemByName(const CItemRecord& record) {
  m_auxItemList.MergeOrAppend(m_auxItemList.FindText(record.m_itemNumber), record);
}
