#pragma once
// What the inventory says about worn items: whether an item number is worn (the ammunition
// included) and how many entries are worn.
#include <cstdint>

struct ItemListState;
struct PlayerState;

// True when an entry of the number is worn, or is the entry worn as ammunition.
bool IsEquippedItemNumber(const ItemListState& lists, const PlayerState* player, int32_t itemNumber);
// The inventory entries that are worn.
int32_t CountEquippedItems(const ItemListState& lists);
// The worn entries that cover any of the slot bits.
int32_t CountEquipSlotItems(const ItemListState& lists, uint32_t slotBits);
