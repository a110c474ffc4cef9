#pragma once
// The trade window (window 31): so far what a drop on it does. An item dragged from the inventory
// is offered at once when it is a single piece, otherwise the item count window asks how many;
// a locked offer or anything but an inventory item only ends the drag.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIExchangeWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdExchange;
  static constexpr int32_t kDragInventory = 1;
  // The window's own message: offer the dragged item (the game mode holds the drag).
  static constexpr int kMsgOfferDragged = 38;
  // The item count window's purpose: the amount to trade.
  static constexpr int32_t kAmountForTrade = 5;

  void OnDrop(int x, int y, const void* item) override;
  // Message 38 offers what the game mode's drag holds (its index and count), then ends the drag.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // 1 once the server reported the player's offer as locked.
  int32_t m_ownLocked = 0;
};
