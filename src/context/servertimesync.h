#pragma once
// The server clock as the client estimates it: the context's offset from the local clock, moved
// toward the ticks the server sends.
#include <cstdint>

class CClientContext;

// Moves the context's server-time offset toward a tick the server sent: at once when the local
// estimate is behind it; when it runs more than 144 ms ahead four readings in a row, back by
// 144 ms (the context's m_snap.m_serverTimeSync counts the readings).
void SyncServerTime(CClientContext& context, uint32_t serverTick);

// Takes a tick the server sent as the clock's base at once (a map entry, the first answer of a
// map) and starts the ahead count afresh.
void SetServerTime(CClientContext& context, uint32_t serverTick);
