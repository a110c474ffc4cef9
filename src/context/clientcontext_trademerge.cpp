// An exchange that ends before it went through gives the player's offered items (and money) back.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "context/clientcontext.h"
#include "context/shownvalues.h"
#include "context/tradeoperations.h"

void MergeTradeSlotsIntoInventory(CClientContext& context) {
  bool moved = false;
  for (CItemRecord& slot : context.m_myExchangeSlots) {
    if (slot.m_count == 0) continue;
    // Offering took the count out of the inventory (AddMyExchangeItem): the same count goes back.
    context.AddInventoryItem(slot, false);
    slot.m_count = 0;
    moved = true;
  }
  if (moved) context.RefreshItemWindows();
}

void ReturnTradeSlotsToInventory(CClientContext& context) {
  bool returned = false;
  for (CItemRecord& slot : context.m_myExchangeSlots) {
    if (slot.m_count <= 0) continue;
    context.AddInventoryItem(slot, false);
    returned = true;
  }
  // Offering money took it from the player (0x00EA): what was offered comes back.
  if (context.m_myExchangeAmount > 0) {
    const int64_t total = int64_t{context.m_money} + context.m_myExchangeAmount;
    SetPlayerMoney(context, static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    returned = true;
  }
  context.ClearMyExchangeSlots();
  if (returned) context.RefreshItemWindows();
}
