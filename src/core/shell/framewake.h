#pragma once
// What the mode loop may sleep until. After a frame in which nothing happened (no message, no
// packet, the same picture as the frame before) the loop sleeps until the earliest time something
// changes by itself; whatever draws an animation step or keeps a timer says, while the frame runs,
// when its next change is due. The loop wakes at frame slots only, so that frames run at the times
// they would without the sleep, and earlier ones are left out only when they would change nothing.
#include <cstdint>

struct FrameWakeState {
  bool due = false;    // something is due at dueAt
  uint32_t dueAt = 0;  // timeGetTime() milliseconds
  bool awake = false;  // something changes at every frame: the next one runs
  // Off: the loop runs every frame slot, as a loop without the sleep does (tests compare the two).
  bool sleepAllowed = true;
  void Reset();
};

extern FrameWakeState FrameWake;

// Something drawn or timed this frame changes again at the time (milliseconds of timeGetTime,
// wrapping); a time already past keeps the next frame.
void WakeFrameAt(uint32_t dueMs);
// Something changes at every frame (a fade, an animation without steps): the next frame runs.
void KeepFrameAwake();
// Whether now lies in an even step of the given length (a caret shows in the even ones), noting
// the next step for the frame loop.
bool EvenBlinkPhase(uint32_t stepMs);
// Starts the notes of the next frame (sleepAllowed stays).
void StartFrameWake();
