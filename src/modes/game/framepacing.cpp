#include "modes/game/framepacing.h"

#include "platform/clock.h"

namespace {
uint32_t g_frameClock = 0;
uint32_t g_framePeriod = 1000 / 60;
}  // namespace

void SetFrameRate(int framesPerSecond) {
  g_frameClock = timeGetTime();
  g_framePeriod = framesPerSecond > 0 ? 1000u / static_cast<uint32_t>(framesPerSecond) : 0u;
}

void ResetFrameClock() { g_frameClock = timeGetTime(); }

uint32_t FrameTimeLeft() {
  uint32_t elapsed = timeGetTime() - g_frameClock;
  return elapsed >= g_framePeriod ? 0 : g_framePeriod - elapsed;
}

void AdvanceFrameClock() {
  uint32_t now = timeGetTime();
  g_frameClock += g_framePeriod;
  // After a stall, start again from now instead of racing to catch up.
  if (now - g_frameClock > g_framePeriod * 4) g_frameClock = now;
}

uint32_t FramePeriod() { return g_framePeriod; }
