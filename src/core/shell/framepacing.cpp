#include "core/shell/framepacing.h"

#include <algorithm>

#include "core/shell/framewake.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "platform/clock.h"
#include "platform/gfx_device.h"
#include "platform/window.h"

namespace {
uint32_t g_frameClock = 0;
uint32_t g_framePeriod = 1000 / 60;
// The last sleep ended at a slot for a noted change (not for a message, nor at the longest sleep).
bool g_wokeForDue = false;

// The longest sleep: what keeps time without saying when it is due still runs within this.
constexpr uint32_t kLongestSleepMs = 250;

bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

// A button between its steady states moves on at the next frame.
bool MouseSettling() {
  for (uint32_t state : {ShellState.Mouse.GetLButton(), ShellState.Mouse.GetRButton()}) {
    if (state != CMouse::BUTTON_UP && state != CMouse::BUTTON_HELD) return true;
  }
  return false;
}

// The frame slot at or after the time, one slot on at the least.
uint32_t SlotAtOrAfter(uint32_t time) {
  uint32_t slot = g_frameClock + g_framePeriod;
  if (g_framePeriod && Before(slot, time)) slot += (time - slot + g_framePeriod - 1) / g_framePeriod * g_framePeriod;
  return slot;
}

}  // namespace

void SetFrameRate(int framesPerSecond) {
  g_frameClock = timeGetTime();
  g_wokeForDue = false;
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

bool SleepAfterFrame() {
  // Asked every frame: the device forgets what it showed since the last one. A frame that woke
  // for a noted change was expected to change; any other change may go on at the next frame.
  const bool changed = gfx::Device().TakeFrameChanged();
  const bool expected = g_wokeForDue;
  g_wokeForDue = false;
  if (!FrameWake.sleepAllowed || FrameWake.awake || (changed && !expected) || MouseSettling() || !g_framePeriod) {
    return false;
  }
  const uint32_t now = timeGetTime();
  uint32_t until = now + kLongestSleepMs;
  const bool due = FrameWake.due && Before(FrameWake.dueAt, until);
  if (due) until = FrameWake.dueAt;
  const uint32_t slot = SlotAtOrAfter(until);
  // The next slot is due anyway: nothing to leave out.
  if (slot == g_frameClock + g_framePeriod) return false;
  uint32_t wakeAt = slot;
  g_wokeForDue = due;
  for (uint32_t at = now; Before(at, wakeAt); at = timeGetTime()) {
    if (!plat::Window().WaitMessage(wakeAt - at)) continue;
    // A message runs the frame of the next slot, as it would without the sleep.
    wakeAt = SlotAtOrAfter(timeGetTime());
    g_wokeForDue = false;
    const uint32_t left = wakeAt - timeGetTime();
    if (static_cast<int32_t>(left) > 0) Sleep(left);
    break;
  }
  g_frameClock = wakeAt;
  return true;
}

void WaitForNextFrame() {
  if (!SleepAfterFrame()) {
    const uint32_t left = FrameTimeLeft();
    Sleep(left ? left : 1);
    AdvanceFrameClock();
  }
  StartFrameWake();
}

void WaitForNextLogicTick() {
  if (!g_framePeriod) {
    Sleep(1);
    return;
  }
  const uint32_t dueAt = g_frameClock + g_framePeriod, now = timeGetTime();
  if (Before(now, dueAt)) plat::Window().WaitMessage(dueAt - now);
}

int32_t GetDueLogicTicks(bool frameSkipEnabled) {
  // Without a period (a frame rate of 0) no tick ever falls due, rather than a division by zero.
  if (g_framePeriod == 0) return frameSkipEnabled ? 0 : 1;
  const uint32_t due = (timeGetTime() - g_frameClock) / g_framePeriod;
  g_frameClock += due * g_framePeriod;
  if (!frameSkipEnabled) return 1;
  return static_cast<int32_t>(std::min<uint32_t>(due, kMaxLogicTicksPerFrame));
}

int32_t IsFrameRenderDue() { return 1; }
