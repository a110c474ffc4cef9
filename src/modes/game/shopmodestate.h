#pragma once
// The game mode's standing with shops, for the whole process: the player's own shop or buying store
// is open (mode message 40 ends it), another player's shop is being browsed, and another action
// waits for its answer (0: none), during which a shop set-up the server allows is cancelled.
#include <cstdint>

struct ShopModeStateData {
  uint8_t isShopOpen = 0;
  uint8_t isShopBrowsing = 0;
  int32_t pendingAction = 0;

  void Reset() { *this = ShopModeStateData(); }
};
extern ShopModeStateData ShopModeState;
