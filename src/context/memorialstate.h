#pragma once
// The memorial dungeon the party reserved, as the server last reported it: the place in the queue,
// the two time limits and whether it waits, may be entered, is in progress or closed. Window 137 shows it
// (its name is the interface's, which opens the window). One for the process: a reservation
// outlives a map change.
#include <cstdint>

struct MemorialState {
  static constexpr int32_t kWaiting = 0;
  static constexpr int32_t kEnterable = 1;
  static constexpr int32_t kInProgress = 2;
  static constexpr int32_t kClosed = 3;

  int32_t m_waitRank = 0;
  int32_t m_missionTimeLimit = 0;  // the instance's deadline
  int32_t m_entryTimeLimit = 0;    // the entry closes then; 0 once entered
  int32_t m_state = kWaiting;
  // Set by the window while it shows a change that the packets must not hide by skipping a refresh.
  int32_t m_displayValue = 0;

  void Reset() { *this = MemorialState(); }
};
extern MemorialState Memorial;
