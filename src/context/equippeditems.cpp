// Worn items counted from the inventory list.
#include "context/equippeditems.h"

#include "context/itemliststate.h"
#include "context/playerstate.h"

bool IsEquippedItemNumber(const ItemListState& lists, const PlayerState* player, int32_t itemNumber) {
  const int32_t ammo = player ? player->m_ammoInventoryIndex : 0;
  for (const CItemRecord& r : lists.m_inventoryList) {
    if (r.GetItemNumber() != itemNumber) continue;
    if (r.m_wearState != 0 || (ammo != 0 && r.m_index == ammo)) return true;
  }
  return false;
}

int32_t CountEquippedItems(const ItemListState& lists) { return CountEquipSlotItems(lists, ~0u); }

int32_t CountEquipSlotItems(const ItemListState& lists, uint32_t slotBits) {
  int32_t count = 0;
  for (const CItemRecord& r : lists.m_inventoryList) {
    if ((r.m_wearState & slotBits) != 0) ++count;
  }
  return count;
}
