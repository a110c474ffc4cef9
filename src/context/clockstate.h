#pragma once
// The clocks the context keeps: the wall-clock base, the reset moment, the server's offset and the
// recent values whose average the server-time packets ask for.
#include <cstdint>
#include <vector>

#include "context/achievementprogress.h"

struct ClockState {
  uint32_t m_clockBase = 0;
  uint32_t m_resetTickCount = 0;  // the tick count when the runtime state was reset
  uint32_t m_resetTime = 0;       // the millisecond timer at the same moment
  std::vector<uint32_t> m_recentValues;
  uint32_t m_lastIntervalTick = 0;
  uint32_t GetServerElapsed() const;
  uint32_t m_serverTimeOffset = 0;
  // Keeps the last three values and answers their whole average.
  uint32_t PushRecentValue(uint32_t value);
  uint32_t m_recentAverage = 0;

  // True at most once in five seconds of the millisecond clock (across its wrap).
  bool CheckFiveSecondInterval();

  void Reset() { *this = ClockState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
ClockState* ContextClock();
