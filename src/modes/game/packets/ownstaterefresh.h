#pragma once
// What both state packets of the player's own (0x0119 and 0x0229) refresh besides the actor.
struct ItemListState;
struct SnapshotValues;

// The open equipment window refreshes; without a cart (its value 0 or less) the cart's list
// empties and its window closes.
void RefreshAfterOwnStateChange(const SnapshotValues& snapshot, ItemListState& lists);
