#pragma once
// The equipment set swap's 10-second gate: one clock that the game mode stamps when it sends a swap
// and that both its own check and the swap button's look read. Process-wide, as the gate outlives a
// map.
#include <cstdint>

struct SwapGateState {
  static constexpr uint32_t kGateMs = 10000;
  // When the set was last swapped; a gate never started is open.
  uint32_t time = 0;
  bool started = false;

  // The milliseconds since the last swap (unsigned: a clock that went back reads as long past).
  uint32_t Elapsed(uint32_t now) const { return now - time; }
  bool IsOpen(uint32_t now) const { return !started || Elapsed(now) >= kGateMs; }
  void Stamp(uint32_t now) {
    time = now;
    started = true;
  }
  void Reset() { *this = SwapGateState(); }
};
extern SwapGateState SwapGate;
