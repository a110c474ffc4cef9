#pragma once
// The context's item operations that reach past the item lists (the windows refresh, the slots and
// the inventory together) for code that needs no more of the context; each calls the one
// context's own (contextaccess.cpp), which must be made.
#include <cstdint>

#include "data/itemrecord.h"

void ContextGetEquipSlotOrAmmoItem(CItemRecord& out, int slot);
// Slot 0 to 9 of the set; slot 15 of the second set is its ammunition's inventory entry.
void ContextGetSecondEquipSlotItem(CItemRecord& out, int slot);
void ContextRemoveInventoryItem(int32_t index, int32_t amount);
void ContextRemoveNonEquipItems();
// The inventory entry of the record's index takes its values, or goes when the new count is 0;
// a record without an entry is appended (even at count 0).
void ContextUpdateInventoryItem(const CItemRecord& record, bool refresh);
void ContextSetAmmoIndex(int32_t index);
bool ContextRemoveStorageItem(const CItemRecord& record);
void ContextClearVendorLists();
// The item windows' refresh notice (message 23 to the open item windows).
void ContextRefreshItemWindows();
// What leaving the letter behind does (a map starting or ending): everything still attached goes
// back to the inventory and the slots empty.
void ContextReleaseMailAttachments();
void ContextClearMailAttachments();
void ContextReturnAllMailAttachments();
void ContextRemoveMyShopItemByNumber(CItemRecord& record);
CItemRecord* ContextGetEquippedItemForLocation(const CItemRecord& record);
void ContextResetInventoryAndEquip();
// The six id fields of the mail windows become 0 (a map change).
void ContextResetIdFields();
// Inventory.
bool ContextAddInventoryItem(const CItemRecord& record, bool refresh);
void ContextFindInventoryItemByNumber(CItemRecord& out, int32_t itemNumber, bool identifiedOnly);
// The inventory entry of the index, else the worn record of the location holding it; cleared
// when neither.
void ContextGetItemForSlot(CItemRecord& out, int32_t index, int32_t location);
bool ContextIsEquippedOrAmmo(int32_t index);
bool ContextIsInventoryIndexOfKind(int32_t index);
void ContextMarkInventoryItemNew(int32_t index);
void ContextMarkMerchantItemNew(int32_t index);
void ContextMarkStorageItemNew(int32_t index);
void ContextRemoveMyShopItem(CItemRecord& record);
void ContextRemovePurchaseItem(const CItemRecord& record);
int32_t ContextFindPurchaseValueByNumber(const std::string& text);
void ContextAddPurchaseItem(const CItemRecord& record);
// Every cash-shop tab is empty.
bool ContextAreCashTabsEmpty();
