#pragma once
// The millisecond timer (timeGetTime) wraps every 49.7 days. The time from one reading to a later
// one is their unsigned difference, which stays right across the wrap, where a sum compared with
// the timer, or a signed difference, does not.
#include <cstdint>

inline uint32_t ElapsedMs(uint32_t then, uint32_t now) { return now - then; }
