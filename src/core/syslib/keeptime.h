#pragma once
// How long an unused resource, cached texture or sprite page slot is kept before it may be freed.
#include <cstdint>

inline constexpr uint32_t kUnusedKeepTimeMs = 15000;

// True when more than the keep time has passed since lastUse. Compared as elapsed time, so the
// answer stays right when the 32-bit millisecond timer wraps.
inline bool IsPastKeepTime(uint32_t lastUse, uint32_t now) { return now - lastUse > kUnusedKeepTimeMs; }
