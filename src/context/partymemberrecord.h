#pragma once
// One member of the party list (keyed by account id) or one entry of the friend list (keyed by
// character id).
#include <cstdint>
#include <string>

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
