#pragma once
// Taking off an item worn at a costume or shadow location (the locations IsListedFlagValue
// accepts), as the unequip results report it: the counterpart of SetEquipSlotItem, which puts such
// an item on. The worn equipment's own UnequipItem does the same for the ordinary locations.
#include <cstdint>

class CClientContext;

// The item in the costume slots of the locations goes back into the inventory and its slots empty;
// the chat names it (its display name and message 171 in 0xFF, line kind 6) and the item windows
// redraw. Locations whose first slot holds nothing change nothing.
void UnequipCostumeItem(CClientContext& context, uint32_t locations);
