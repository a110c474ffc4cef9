// An exchange that ends before it went through gives the player's offered items back.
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
