#pragma once
// The server clock as the client estimates it: the context's offset from the local clock, moved
// toward the ticks the server sends.
#include <cstdint>

class CClientContext;

struct ServerTimeSyncData {
  uint8_t aheadCount = 0;  // readings in a row that the local estimate was ahead of the server
  void Reset() { *this = ServerTimeSyncData(); }
};
extern ServerTimeSyncData ServerTimeSync;

// Moves the context's server-time offset toward a tick the server sent: at once when the local
// estimate is behind it, after four readings in a row more than 144 ms ahead of it otherwise.
void SyncServerTime(CClientContext& context, uint32_t serverTick);
