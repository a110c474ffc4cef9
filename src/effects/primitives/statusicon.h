#pragma once
// The status icon form of the screen overlay (marker 98 in its first layer): the seconds left of
// the status timer it stands for, and its pie.
#include <cstdint>

inline constexpr uint8_t kStatusIconMarker = 98;
inline constexpr int32_t kStatusIconNoTime = 999;

// What the seconds are made from: the game mode's timer of the status, the system clock and the
// replay's.
struct StatusTimerLook {
  bool found = false;
  uint32_t end = 0;  // milliseconds
  uint32_t now = 0;
  bool replayPlaying = false;
  uint32_t replayClock = 0;
};

// 999 without a timer, for one without an end (999,999 or 0) and for one run out while no replay
// plays; else the whole seconds left, by the replay's clock while one plays (0 once that clock has
// passed the end).
int32_t StatusIconSeconds(const StatusTimerLook& look);
// Whether the timer is still running, so that its pie is drawn.
bool StatusTimerRunning(const StatusTimerLook& look);
// The look of the status id now, through the game mode's hooks and the replay manager.
StatusTimerLook LookAtStatusTimer(int32_t statusId);
