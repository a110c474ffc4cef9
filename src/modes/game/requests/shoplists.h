#pragma once
// The client context's item lists as the shop packets take them.
#include <cstdint>
#include <vector>

#include "context/itemlist.h"
#include "context/itemliststate.h"
#include "data/itemrecord.h"
#include "modes/game/requests/tradepackets.h"

namespace requests {

inline ShopListEntry ShopEntryOf(const CItemRecord& record) {
  ShopListEntry entry;
  entry.index = static_cast<uint16_t>(record.m_index);
  entry.count = static_cast<uint32_t>(record.m_count);
  entry.itemNumber = ItemNumberOfText(record.m_itemNumber);
  entry.price = static_cast<uint32_t>(record.m_price);
  return entry;
}

// The entries of a list, read in place: the lists can hold hundreds of records.
inline std::vector<ShopListEntry> ShopEntriesOf(const CItemList& list) {
  std::vector<ShopListEntry> entries;
  entries.reserve(static_cast<size_t>(list.Count()));
  for (const CItemRecord& record : list) entries.push_back(ShopEntryOf(record));
  return entries;
}

inline std::vector<ShopListEntry> PurchaseEntries(const ItemListState& context) {
  return ShopEntriesOf(context.m_purchaseList);
}
inline std::vector<ShopListEntry> SellEntries(const ItemListState& context) {
  return ShopEntriesOf(context.m_sellList);
}
inline std::vector<ShopListEntry> SetupEntries(const ItemListState& context) {
  return ShopEntriesOf(context.m_shopSetupList);
}
inline std::vector<ShopListEntry> VendorEntries(const ItemListState& context) {
  return ShopEntriesOf(context.m_vendorPurchaseList);
}

}  // namespace requests
