#pragma once
// Putting items on and off, the costume and shadow slots and the swap set
// (clientcontext_equipchanges.cpp, clientcontext_equipsets.cpp, clientcontext_swapset.cpp): the
// item lists, the worn slots and the windows that show them change together.
#include <cstdint>
#include <string>

#include "data/itemrecord.h"

class CClientContext;

// Equipping and taking off with the chat line that names the item; the ammunition is the
// inventory entry of m_ammoInventoryIndex, with the game mode's icon 695 while it is set.
void EquipItemWithNotice(CClientContext& context, CItemRecord record);
void UnequipItemWithNotice(CClientContext& context, uint32_t location, int32_t index);
void UnequipItem(CClientContext& context, uint32_t location);
// The costume and shadow slots, the player's and a viewed character's.
bool SetEquipSlotItem(CClientContext& context, const CItemRecord& record);
// Slot 0 to 9 of the set; slot 15 of the second set is its ammunition's inventory entry.
void GetSecondEquipSlotItem(const CClientContext& context, CItemRecord& out, int slot);
// The inventory entry of the index, else the worn record of the location holding it; cleared
// when neither.
void GetItemForSlot(const CClientContext& context, CItemRecord& out, int32_t index, int32_t location);
// The swap set: an item registered at a wear location goes to set B (ammunition: its index),
// at a costume or shadow location to set C. Each change tells the swap window and the window
// manager's item windows.
bool EquipSecondSetItem(CClientContext& context, const CItemRecord& record);
void UnequipSecondSetItem(CClientContext& context, const CItemRecord& record);
// The swap set's ammunition: the item windows, the game mode's ammunition icon 695 and the
// player's status object follow it.
void SetSecondSetAmmoIndex(CClientContext& context, int32_t index);
