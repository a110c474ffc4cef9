#include "modes/game/framepacing.h"

#include <algorithm>

#include "platform/clock.h"
#include "world/worldstate.h"

namespace {
uint32_t g_frameClock = 0;
uint32_t g_framePeriod = 1000 / 60;
}  // namespace

void SetFrameRate(int framesPerSecond) {
  g_frameClock = timeGetTime();
  g_framePeriod = framesPerSecond > 0 ? 1000u / static_cast<uint32_t>(framesPerSecond) : 0u;
}

uint32_t ResetFrameClock() {
  g_frameClock = timeGetTime();
  return g_frameClock;
}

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

int32_t GetDueLogicTicks() {
  // Without a period (a frame rate of 0) no tick ever falls due, rather than a division by zero.
  if (g_framePeriod == 0) return WorldState.g_frameSkipEnabled ? 0 : 1;
  const uint32_t due = (timeGetTime() - g_frameClock) / g_framePeriod;
  g_frameClock += due * g_framePeriod;
  if (!WorldState.g_frameSkipEnabled) return 1;
  return static_cast<int32_t>(std::min<uint32_t>(due, kMaxLogicTicksPerFrame));
}

int32_t IsFrameRenderDue() { return 1; }
