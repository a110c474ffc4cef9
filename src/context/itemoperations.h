#pragma once
// The context's item operations that reach past the item lists (the windows refresh, the slots and
// the inventory together) for code that needs no more of the context; each calls the one
// context's own (contextaccess.cpp), which must be made.
#include <cstdint>

#include "data/itemrecord.h"

void ContextGetEquipSlotOrAmmoItem(CItemRecord& out, int slot);
// Slot 0 to 9 of the set; slot 15 of the second set is its ammunition's inventory entry.
void ContextGetSecondEquipSlotItem(CItemRecord& out, int slot);
// What leaving the letter behind does (a map starting or ending): everything still attached goes
// back to the inventory and the slots empty.
void ContextReleaseMailAttachments();
void ContextReturnAllMailAttachments();
CItemRecord* ContextGetEquippedItemForLocation(const CItemRecord& record);
void ContextResetInventoryAndEquip();
// The six id fields of the mail windows become 0 (a map change).
void ContextResetIdFields();
// The inventory entry of the index, else the worn record of the location holding it; cleared
// when neither.
void ContextGetItemForSlot(CItemRecord& out, int32_t index, int32_t location);
bool ContextIsEquippedOrAmmo(int32_t index);
// The name colour of an item record by its kind and options.
uint32_t ContextGetItemNameColor(const CItemRecord& record);
// Every sell entry is backed by an inventory record of its index holding at least its count.
bool ContextAreSellItemsValid();
// An exchange that ends before it went through: the items still offered in the own slots go back
// into the inventory with their counts, the slots empty and the item windows refresh.
void ContextMergeTradeSlotsIntoInventory();
// The inventory items the buying store lists, in inventory order; the B form keeps those the
// vendor's stock wants at a price, outside the equipment sets.
void ContextBuildMirrorListFromInventory();
void ContextBuildMirrorListFromInventoryB();
void ContextReturnMailAttachment(int32_t index, int32_t count);
// The inventory item goes into an own exchange slot (onto its stack there); false when the slots
// are full.
bool ContextAddMyExchangeItem(const CItemRecord& record);
// A trade cancelled or failed: the items of the own slots go back into the inventory and the
// money offered back to the player; the own slots and the offered amount are then empty.
void ContextReturnTradeSlotsToInventory();
// The swap set: an item registered at a wear location goes to set B (ammunition: its index); each
// change tells the swap window and the window manager's item windows.
bool ContextEquipSecondSetItem(const CItemRecord& record);
void ContextUnequipSecondSetItem(const CItemRecord& record);
// Equipping and taking off with the chat line that names the item.
void ContextEquipItemWithNotice(CItemRecord record);
void ContextUnequipItemWithNotice(uint32_t location, int32_t index);
// The costume and shadow slots, the player's and a viewed character's.
bool ContextSetEquipSlotItem(const CItemRecord& record);
