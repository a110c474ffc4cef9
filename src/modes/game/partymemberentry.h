#pragma once
// One party member as the party packets carry it, whole or as news of the member.
#include <cstdint>
#include <string>

struct PartyMemberEntry {
  uint32_t accountId = 0;
  uint32_t characterId = 0;  // 0 where the packet carries none
  std::string name;          // read within its 24-byte field
  std::string mapName;       // read within its 16-byte field, as the server names it
  int32_t role = 0;          // 0 for the party leader
  int32_t offline = 0;       // 1 when the member is not logged in
  uint16_t job = 0;
  uint16_t level = 0;
};

// Whether two map file names name one map: each without its last three characters when it is
// longer than four, so "abc.gat" and "abc.rsw" meet while the dot stays.
bool SameMapStem(const std::string& a, const std::string& b);
