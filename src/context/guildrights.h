#pragma once
// The player's guild rights word (GuildRights, one process-wide struct with Reset), which packet
// 0x014E sets and the guild window tests its tabs' bits against. Until the first packet the rights
// are unknown: the window asks for them, and tests its bits against 0, never against a word of all
// bits, which would open every tab.
#include <cstdint>

struct GuildRightsState {
  uint32_t value = 0;
  bool known = false;

  void Set(uint32_t rights) {
    value = rights;
    known = true;
  }
  bool Has(uint32_t bits) const { return known && (value & bits) == bits; }
  void Reset() { *this = GuildRightsState(); }
};
extern GuildRightsState GuildRights;
