// An exchange that ends before it went through gives the player's offered items (and money) back.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "context/clientcontext.h"

void CClientContext::MergeTradeSlotsIntoInventory() {
  bool moved = false;
  for (CItemRecord& slot : m_myExchangeSlots) {
    if (slot.m_count == 0) continue;
    // Offering took the count out of the inventory (AddMyExchangeItem): the same count goes back.
    AddInventoryItem(slot, false);
    slot.m_count = 0;
    moved = true;
  }
  if (moved) RefreshItemWindows();
}

void CClientContext::ReturnTradeSlotsToInventory() {
  bool returned = false;
  for (CItemRecord& slot : m_myExchangeSlots) {
    if (slot.m_count <= 0) continue;
    AddInventoryItem(slot, false);
    returned = true;
  }
  // Offering money took it from the player (0x00EA): what was offered comes back.
  if (m_myExchangeAmount > 0) {
    const int64_t total = int64_t{m_money} + m_myExchangeAmount;
    m_money = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    returned = true;
  }
  ClearMyExchangeSlots();
  if (returned) RefreshItemWindows();
}
