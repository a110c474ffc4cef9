#pragma once
// What the item requests keep across maps. The swap-equipment set's 10-second gate is the
// context's SwapGate, which the swap button reads too; resetting this resets it.
#include <cstdint>

#include "context/swapgatestate.h"

class CGameMode;

struct ItemRequestStateData {
  static constexpr uint32_t kSwapGateMs = SwapGateState::kGateMs;

  void Reset() { SwapGate.Reset(); }
};
extern ItemRequestStateData ItemRequestState;

// The message that says why the set cannot be swapped now, 0 when it can: the exchange window,
// death, a vending window, casting, a conversation (in that order).
int SwapRefusalMessage(CGameMode& mode);
