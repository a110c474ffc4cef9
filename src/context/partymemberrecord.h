#pragma once
// One member of the party list or one entry of the friend list.
#include <cstdint>
#include <string>

struct CPartyMemberRecord {
  int32_t m_isValid = 0;    // 1 for a filled record
  int32_t m_accountId = 0;  // the key of the party list
  int32_t m_charId = 0;     // the key of the friend list
  std::string m_name;
  std::string m_mapName;  // ".rsw" form in the party list
  int32_t m_role = 0;     // 0 for the party leader
  int32_t m_isOffline = 0;
  int32_t m_listColor = 0;
  int16_t m_pairA = 0;
  int16_t m_pairB = 0;
  int32_t m_value = 0;
};
