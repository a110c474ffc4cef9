#include "context/servertimesync.h"

#include "context/clientcontext.h"
#include "platform/clock.h"

ServerTimeSyncData ServerTimeSync;

void SyncServerTime(CClientContext& context, uint32_t serverTick) {
  constexpr uint32_t kAheadToleranceMs = 144;
  constexpr uint8_t kAheadReadings = 4;
  const uint32_t now = timeGetTime();
  // A signed difference of the clock values, so the 32-bit wrap does not turn behind into ahead.
  const int32_t ahead = static_cast<int32_t>(now - context.m_serverTimeOffset - serverTick);
  if (ahead < 0) {
    context.m_serverTimeOffset = now - serverTick;
    ServerTimeSync.aheadCount = 0;
    return;
  }
  if (static_cast<uint32_t>(ahead) <= kAheadToleranceMs) {
    ServerTimeSync.aheadCount = 0;
    return;
  }
  if (++ServerTimeSync.aheadCount < kAheadReadings) return;
  context.m_serverTimeOffset = now - serverTick;
  ServerTimeSync.aheadCount = 0;
}
