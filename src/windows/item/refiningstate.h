#pragma once
// What the refining window takes from the refine result: its state and the pending result, from
// which it prints the line itself and lets the player refine again.
#include <cstdint>

class IRefiningState {
 public:
  // The state the window is told after a result, and the result values it is told then (the
  // packet's result plus kResultBase: 3 success, 4 failure, 5 level lowered, 6 anything else).
  static constexpr int32_t kStateResult = 2;
  static constexpr int32_t kResultBase = 3;

  virtual ~IRefiningState() = default;
  virtual void SetState(int32_t state, int32_t value) = 0;
};
