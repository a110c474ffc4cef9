#pragma once
// What a click on an item link shows, wherever the link is (framed windows, lists, edit fields):
// the item description window (12) with the item, and, when the inventory's comparison option is
// on, the caller does not forbid it and the player wears an item in the place this one fits, the
// comparison window (234) with the worn item.
#include <cstdint>

class CItemRecord;
class UIWindow;

// Nothing for a null item. noCompare (the link's a4) other than 0 keeps the comparison closed.
void ShowLinkedItem(UIWindow* sender, const CItemRecord* item, intptr_t noCompare);
