#pragma once
// Where an item may not go, as the rounded tooltip lists it: one message text per restriction
// flag of the item's move entry, in a fixed order, and the tooltip's size for its lines.
#include <cstdint>
#include <vector>

// The message ids of the item's restrictions in the order shown (drop, storage, cart, mail,
// trade, guild storage, sale to a non-player character); flag byte 6 is not shown.
std::vector<int32_t> ItemMoveRestrictionMessages(int32_t itemNumber);

// The viewer's height for lines of that text height: height x lines + 10 + (lines - 1) x 4.8 + 1,
// truncated; the tooltip is 2 pixels larger each way.
int RestrictionViewerHeight(int lines, int textHeight);
