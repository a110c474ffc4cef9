#include "core/shell/framewake.h"

#include "platform/clock.h"

FrameWakeState FrameWake;

void FrameWakeState::Reset() { *this = FrameWakeState(); }

void WakeFrameAt(uint32_t dueMs) {
  if (!FrameWake.due || static_cast<int32_t>(dueMs - FrameWake.dueAt) < 0) FrameWake.dueAt = dueMs;
  FrameWake.due = true;
}

void KeepFrameAwake() { FrameWake.awake = true; }

void StartFrameWake() {
  FrameWake.due = false;
  FrameWake.awake = false;
}

bool EvenBlinkPhase(uint32_t stepMs) {
  const uint32_t step = timeGetTime() / stepMs;
  WakeFrameAt((step + 1) * stepMs);
  return step % 2 == 0;
}
