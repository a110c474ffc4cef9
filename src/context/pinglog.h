#pragma once
// The ping log: while on, every entry to a map server appends its lines to "PingLog.txt" and starts
// a new list of round-trip samples for the game mode to fill.
#include <cstdint>
#include <vector>

struct PingLogState {
  bool on = false;
  std::vector<uint32_t> samples;
  int32_t counter = 0;
};

// The context's m_pingLog, null before the context is made (contextaccess.cpp).
PingLogState* ContextPingLog();
