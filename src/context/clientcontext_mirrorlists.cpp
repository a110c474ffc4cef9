// The mirror list the buying-store windows show: the inventory items the buying store deals in,
// and of those the ones another player's store wants, at its price.
#include <algorithm>

#include "context/clientcontext.h"
#include "context/tradeoperations.h"

void BuildMirrorListFromInventory(CClientContext& context) {
  context.m_mirrorItemList.Clear();
  const int32_t count = context.m_inventoryList.Count();
  for (int32_t n = 0; n < count; ++n) {
    CItemRecord item;
    context.GetInventoryItemAt(item, n);
    const int32_t number = item.GetItemNumber();
    if (std::find(context.m_buyingStoreItems.begin(), context.m_buyingStoreItems.end(), number) !=
        context.m_buyingStoreItems.end()) {
      context.m_mirrorItemList.Append(item);
    }
  }
}

void BuildMirrorListFromInventoryB(CClientContext& context) {
  BuildMirrorListFromInventory(context);
  CItemList kept;
  for (const CItemRecord& mirror : context.m_mirrorItemList) {
    const CItemRecord* stock = context.m_vendorStockList.FindNumber(mirror.GetItemNumber());
    if (!stock || stock->m_price == -1 || context.IsEquippedInSets(mirror.m_index)) continue;
    CItemRecord copy(mirror);
    copy.m_price = stock->m_price;
    copy.m_price2 = stock->m_price;
    kept.Append(std::move(copy));
  }
  context.m_mirrorItemList = std::move(kept);
}
