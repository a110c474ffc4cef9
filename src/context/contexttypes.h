#pragma once
// Small records of the client context's lists: party and friend members, mini-party entries and
// the per-map fog parameters.
#include <cstdint>
#include <string>
#include <vector>

// One member of the party list (keyed by account id) or of the friend list (keyed by character id).
struct CPartyMemberRecord {
  int32_t m_isValid = 0;  // 1 for a filled record
  uint32_t m_accountId = 0;
  uint32_t m_charId = 0;
  std::string m_name;
  std::string m_mapName;  // in the party list always in ".rsw" form
  int32_t m_role = 0;     // 0 for the party leader
  int32_t m_isOffline = 0;
  uint32_t m_listColor = 0;  // 0xAARRGGBB, from the position in the list
  uint16_t m_pairA = 0;
  uint16_t m_pairB = 0;
  int32_t m_value = 0;
};

// One placement of the mini-party window.
struct MiniPartyEntry {
  int32_t flag = 0;
  int32_t id = 0;
  int32_t value = 0;
};

// The fog values of one map, as the fog table's texts give them.
struct FogParameterEntry {
  std::string mapName;
  std::vector<std::string> values;
};
