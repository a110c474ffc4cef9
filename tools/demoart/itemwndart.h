#pragma once
#include <string>

// The item windows' pictures under the interface folder: the grid's edges and slot, the list
// buttons (Buy, Sell, Exchange), the item icons of the demo's goods and the storage's pictures.
bool WriteItemWindowArt(const std::string& interface);
// The inventory's compare, icon-number, deal-lock and sort buttons, the deal-lock notice and the
// locked slot, in the inventory folder.
bool WriteInventoryLockArt(const std::string& inventory);
