// The inventory and the lists of a non-player-character shop: its stock, the purchase basket and
// the sell basket.
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/windownotices.h"
#include "core/saturating.h"

namespace {

// A stock entry of count -1 is unlimited: merges and the guarded removals leave it alone.
constexpr int32_t kUnlimitedStock = -1;

// The key of the purchase list's extended operations: the index for a listed record, else the item
// number text.
CItemRecord* FindPurchaseKey(CItemList& list, const CItemRecord& record) {
  return record.m_isListed ? list.FindIndex(record.m_index) : list.FindText(record.m_itemNumber);
}

// The short total wraps at 16 bits by design; the product is taken in 64 bits so that the wrap is
// exact (a 32-bit product of a server's count would overflow first).
uint16_t ShortTotalWith(uint16_t total, const CItemRecord* stock, int32_t count) {
  return static_cast<uint16_t>(total + int64_t{stock ? stock->m_listWord : uint16_t{0}} * count);
}

}  // namespace

bool ItemListState::AddInventoryItem(const CItemRecord& record, bool refresh) {
  CItemRecord* entry = m_inventoryList.FindIndex(record.m_index);
  if (entry) {
    entry->m_flagA = record.m_flagA;
    entry->m_flagB = record.m_flagB;
  }
  const bool appended = m_inventoryList.MergeOrAppend(entry, record);
  if (refresh) ContextWindowNotices().RefreshItemWindows();
  return appended;
}

bool ItemListState::AddInventoryItemKeepFlags(const CItemRecord& record, bool refresh) {
  CItemRecord* entry = m_inventoryList.FindIndex(record.m_index);
  const bool appended = m_inventoryList.MergeOrAppend(entry, record);
  if (!appended && refresh) ContextWindowNotices().RefreshItemWindows();
  return appended;
}

void ItemListState::RemoveInventoryItem(int32_t index, int32_t amount) {
  if (CItemRecord* entry = m_inventoryList.FindIndex(index)) {
    if (amount >= entry->m_count) m_inventoryList.Erase(entry);
    else entry->m_count = SubtractSaturated(entry->m_count, amount);
  }
  if (CItemRecord* left = m_inventoryList.FindIndex(index)) left->m_listByte1 = 0;
  ContextWindowNotices().RefreshItemWindows();
}

void ItemListState::UpdateInventoryItem(const CItemRecord& record, bool refresh) {
  CItemRecord* entry = m_inventoryList.FindIndex(record.m_index);
  if (!entry) m_inventoryList.Append(record);
  else if (record.m_count != 0) m_inventoryList.Replace(entry, record);
  else m_inventoryList.Erase(entry);
  if (refresh) ContextWindowNotices().RefreshItemWindows();
}

void ItemListState::ClearInventory() {
  m_inventoryList.Clear();
  ContextWindowNotices().RefreshItemWindows();
}

void ItemListState::FindInventoryItemByNumber(CItemRecord& out, int32_t itemNumber, bool identifiedOnly) const {
  CItemList::CopyOut(out, m_inventoryList.FindIf([&](const CItemRecord& r) {
    return r.GetItemNumber() == itemNumber && (!identifiedOnly || r.m_isIdentified);
  }));
}

std::vector<int32_t> ItemListState::FindInventoryItemsByNumber(int32_t itemNumber, bool identifiedOnly) const {
  std::vector<int32_t> indices;
  for (const CItemRecord& r : m_inventoryList) {
    if (r.GetItemNumber() == itemNumber && (!identifiedOnly || r.m_isIdentified)) indices.push_back(r.m_index);
  }
  return indices;
}

uint16_t ItemListState::GetInventoryIndexByNumber(int32_t itemNumber) const {
  const CItemRecord* entry = m_inventoryList.FindNumber(itemNumber);
  return entry ? static_cast<uint16_t>(entry->m_index) : 0xFFFF;
}

void ItemListState::RemoveNonEquipItems() {
  m_inventoryList.EraseIf([](const CItemRecord& r) { return !IdRules::IsItemTypeInSet(r.m_type); });
  ContextWindowNotices().RefreshItemWindows();
}

void ItemListState::RemoveEquipItems() {
  m_inventoryList.EraseIf([](const CItemRecord& r) { return IdRules::IsItemTypeInSet(r.m_type); });
  ContextWindowNotices().RefreshItemWindows();
}

void ItemListState::FindInventoryItemByDisplayName(CItemRecord& out, const std::string& text) const {
  CItemList::CopyOut(out, m_inventoryList.FindIf([&](const CItemRecord& r) { return r.GetDisplayName() == text; }));
}

void ItemListState::AddShopStockItem(const CItemRecord& record) {
  CItemRecord* entry = m_shopStockList.FindIndex(record.m_index);
  if (entry && entry->m_count == kUnlimitedStock) return;
  m_shopStockList.MergeOrAppend(entry, record);
}

void ItemListState::AddShopStockItemByName(const CItemRecord& record) {
  CItemRecord* entry = m_shopStockList.FindText(record.m_itemNumber);
  if (entry && entry->m_count == kUnlimitedStock) return;
  m_shopStockList.MergeOrAppend(entry, record);
}

void ItemListState::AddItemFromPacket(const ItemCartEntry& entry, int32_t count, uint16_t listValue) {
  CItemRecord record;
  record.FillFromCartEntry(entry);
  record.m_count = count;
  record.m_listWord = listValue;
  // Also where the limited-stock lists read the unit weight: the list word does not survive an
  // entry moved by an erase before it.
  record.m_listValue1 = listValue;
  record.m_refine = 0;
  record.m_isDamaged = 0;
  record.SetItemNumber(record.GetItemNumber());
  m_shopStockList.Append(record);
}

void ItemListState::AddShopStockFromEntry(const ItemCartEntry& entry, bool fromInventory) {
  CItemRecord record;
  if (fromInventory) {
    GetInventoryItem(record, entry.index);
    if (record.m_index == 0) return;
    record.FillFromCartEntry(entry);
  } else {
    record.FillFromCartEntry(entry);
    record.m_refine = 0;
    record.m_isDamaged = 0;
  }
  record.SetItemNumber(record.GetItemNumber());
  m_shopStockList.Append(record);
}

void ItemListState::RemoveShopStockItem(const CItemRecord& record) {
  if (CItemRecord* entry = m_shopStockList.FindIndex(record.m_index)) m_shopStockList.Lower(entry, record.m_count);
}

void ItemListState::RemoveShopStockItemByIndex(const CItemRecord& record) {
  CItemRecord* entry = m_shopStockList.FindIndex(record.m_index);
  if (entry && entry->m_count != kUnlimitedStock) m_shopStockList.Lower(entry, record.m_count);
}

void ItemListState::RemoveShopStockItemByNumber(const CItemRecord& record) {
  CItemRecord* entry = m_shopStockList.FindNumber(record.GetItemNumber());
  if (entry && entry->m_count != kUnlimitedStock) m_shopStockList.Lower(entry, record.m_count);
}

int32_t ItemListState::GetShopStockAmountByNumber(const CItemRecord& record) const {
  const CItemRecord* entry = m_shopStockList.FindNumber(record.GetItemNumber());
  return entry ? entry->m_count : 0;
}

uint8_t ItemListState::GetShopStockFlag(const CItemRecord& record) const {
  const CItemRecord* entry = m_shopStockList.FindIndex(record.m_index);
  return entry ? entry->m_isListed : 0;
}

uint16_t ItemListState::GetShopStockShortValue(const CItemRecord& record) const {
  const CItemRecord* entry = m_shopStockList.FindIndex(record.m_index);
  return entry ? entry->m_listWord : 0;
}

uint16_t ItemListState::GetShopStockShortValueByNumber(const CItemRecord& record) const {
  const CItemRecord* entry = m_shopStockList.FindNumber(record.GetItemNumber());
  return entry ? entry->m_listWord : 0;
}

void ItemListState::AddPurchaseItem(const CItemRecord& record) {
  m_purchaseList.MergeOrAppend(m_purchaseList.FindText(record.m_itemNumber), record);
}

bool ItemListState::AddPurchaseItemEx(const CItemRecord& record) {
  return m_purchaseList.MergeOrAppend(FindPurchaseKey(m_purchaseList, record), record);
}

void ItemListState::RemovePurchaseItem(const CItemRecord& record) {
  if (CItemRecord* entry = m_purchaseList.FindText(record.m_itemNumber)) m_purchaseList.Lower(entry, record.m_count);
}

void ItemListState::RemovePurchaseItemEx(const CItemRecord& record) {
  if (CItemRecord* entry = FindPurchaseKey(m_purchaseList, record)) m_purchaseList.Lower(entry, record.m_count);
}

int32_t ItemListState::FindPurchaseValueByNumber(const std::string& text) const {
  return m_purchaseList.CountOfText(text);
}

int64_t ItemListState::GetPurchaseTotal() const { return m_purchaseList.PriceTotal(); }

uint16_t ItemListState::GetPurchaseShortValueTotal() const {
  uint16_t total = 0;
  for (const CItemRecord& r : m_purchaseList) {
    const CItemRecord* stock = m_shopStockList.FindIndex(r.m_index);
    total = ShortTotalWith(total, stock, r.m_count);
  }
  return total;
}

uint16_t ItemListState::GetPurchaseShortValueTotalByNumber() const {
  uint16_t total = 0;
  for (const CItemRecord& r : m_purchaseList) {
    const CItemRecord* stock = m_shopStockList.FindNumber(r.GetItemNumber());
    total = ShortTotalWith(total, stock, r.m_count);
  }
  return total;
}

void ItemListState::AddSellItem(const CItemRecord& record) {
  const CItemRecord* owned = m_inventoryList.FindIndex(record.m_index);
  if (!owned) return;
  // The basket never holds more of an index than the inventory does.
  if (CItemRecord* entry = m_sellList.FindIndex(record.m_index)) {
    const int32_t wanted = AddSaturated(entry->m_count, record.m_count);
    if (owned->m_count >= wanted) entry->m_count = wanted;
  } else if (owned->m_count >= record.m_count) {
    m_sellList.Append(record);
  }
}

void ItemListState::RemoveSellItem(const CItemRecord& record) {
  if (CItemRecord* entry = m_sellList.FindIndex(record.m_index)) m_sellList.Lower(entry, record.m_count);
}

void ItemListState::ClearShopLists() {
  m_purchaseList.Clear();
  m_sellList.Clear();
  m_shopStockList.Clear();
}
