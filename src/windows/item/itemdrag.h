#pragma once
// What every item window does with the drag it starts or is given: it lifts a record through the
// game's hook, ends a drag it refuses, tells the reserved ammunition entry apart, rebuilds the
// dragged record and refuses every drop while a trade is open.
#include <cstdint>
#include <initializer_list>

#include "data/itemrecord.h"

struct UIDraggedItem;

// The source kinds of the item windows' drags.
inline constexpr int32_t kDragFromInventory = 1;
inline constexpr int32_t kDragFromShop = 3;
inline constexpr int32_t kDragFromPurchase = 4;
inline constexpr int32_t kDragFromSell = 5;
inline constexpr int32_t kDragFromStorage = 6;
inline constexpr int32_t kDragFromCart = 9;
inline constexpr int32_t kDragFromMail = 15;
inline constexpr int32_t kDragFromSwapFirst = 17;
inline constexpr int32_t kDragFromSwapSecond = 18;
inline constexpr int32_t kDragFromBarter = 31;
// The extra value of drags that come from no equipment slot.
inline constexpr int32_t kDragNoSlot = -1;

// The game lifts the record (nothing while no game mode runs).
void StartItemDrag(int32_t kind, const CItemRecord& record, int32_t count, int32_t extra = kDragNoSlot);
// Game-mode message 18: the drag ends and the amount window hides.
void EndItemDrag();
// The inventory entry that the player wears as ammunition (which no window may take).
bool IsReservedItemDrag(int32_t inventoryIndex);
// The dragged item as a record: its index, prices, count, type, number, identified flag, cards,
// refine level and options.
CItemRecord RecordOfDrag(const UIDraggedItem& drag);
// While the trade window is open every drop is refused: the drag ends and the answer is true.
bool RefuseDropDuringTrade();

// Where a quick move (Alt and the right button) sends an entry: the request of the first target
// window open.
struct QuickMoveTarget {
  int windowId;
  int request;
};
// The move asked once the last one is answered; false with none open or an answer awaited.
bool SendQuickMove(std::initializer_list<QuickMoveTarget> targets, int32_t index, int32_t count);
