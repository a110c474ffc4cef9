// The mirror list the buying-store windows show: the inventory items the buying store deals in,
// and of those the ones another player's store wants, at its price.
#include <algorithm>

#include "context/clientcontext.h"

void CClientContext::BuildMirrorListFromInventory() {
  m_mirrorItemList.Clear();
  const int32_t count = m_inventoryList.Count();
  for (int32_t n = 0; n < count; ++n) {
    CItemRecord item;
    GetInventoryItemAt(item, n);
    const int32_t number = item.GetItemNumber();
    if (std::find(m_buyingStoreItems.begin(), m_buyingStoreItems.end(), number) != m_buyingStoreItems.end()) {
      m_mirrorItemList.Append(item);
    }
  }
}

void CClientContext::BuildMirrorListFromInventoryB() {
  BuildMirrorListFromInventory();
  CItemList kept;
  for (const CItemRecord& mirror : m_mirrorItemList) {
    const CItemRecord* stock = m_vendorStockList.FindNumber(mirror.GetItemNumber());
    if (!stock || stock->m_price == -1 || IsEquippedInSets(mirror.m_index)) continue;
    CItemRecord copy(mirror);
    copy.m_price = stock->m_price;
    copy.m_price2 = stock->m_price;
    kept.Append(std::move(copy));
  }
  m_mirrorItemList = std::move(kept);
}
