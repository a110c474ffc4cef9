#pragma once
// The client context's item lists as the shop packets take them.
#include <cstdint>
#include <vector>

#include "context/clientcontext.h"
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

// The entries of a list by its count and its getter (a member of the context).
template <typename Getter>
std::vector<ShopListEntry> CollectShopEntries(const CClientContext& context, int32_t count, Getter get) {
  std::vector<ShopListEntry> entries;
  for (int32_t n = 0; n < count; ++n) {
    CItemRecord record;
    (context.*get)(record, n);
    entries.push_back(ShopEntryOf(record));
  }
  return entries;
}

inline std::vector<ShopListEntry> PurchaseEntries(const CClientContext& context) {
  return CollectShopEntries(context, context.GetPurchaseCount(), &CClientContext::GetPurchaseItemAt);
}
inline std::vector<ShopListEntry> SellEntries(const CClientContext& context) {
  return CollectShopEntries(context, context.GetSellCount(), &CClientContext::GetSellItemAt);
}
inline std::vector<ShopListEntry> SetupEntries(const CClientContext& context) {
  return CollectShopEntries(context, context.GetVendingSetupCount(), &CClientContext::GetShopSetupItemAt);
}
inline std::vector<ShopListEntry> VendorEntries(const CClientContext& context) {
  return CollectShopEntries(context, context.GetVendorItemCount(), &CClientContext::GetVendorItemAt);
}

}  // namespace requests
