#include "context/servertimesync.h"

#include "context/clientcontext.h"
#include "platform/clock.h"

void SyncServerTime(CClientContext& context, uint32_t serverTick) {
  constexpr uint32_t kAheadToleranceMs = 144;
  constexpr int32_t kAheadReadings = 4;
  int32_t& aheadCount = context.m_snap.m_serverTimeSync;
  const uint32_t now = timeGetTime();
  // A signed difference of the clock values, so the 32-bit wrap does not turn behind into ahead.
  const int32_t ahead = static_cast<int32_t>(now - context.m_serverTimeOffset - serverTick);
  if (ahead < 0) {
    context.m_serverTimeOffset = now - serverTick;
    aheadCount = 0;
    return;
  }
  if (static_cast<uint32_t>(ahead) <= kAheadToleranceMs) {
    aheadCount = 0;
    return;
  }
  if (++aheadCount < kAheadReadings) return;
  // Back by the tolerance, and by the time this reading took, so the estimate closes in gently.
  context.m_serverTimeOffset += kAheadToleranceMs + (timeGetTime() - now);
  aheadCount = 0;
}

void SetServerTime(CClientContext& context, uint32_t serverTick) {
  context.m_serverTimeOffset = timeGetTime() - serverTick;
  context.m_snap.m_serverTimeSync = 0;
}
