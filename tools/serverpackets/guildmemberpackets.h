#pragma once
// The map server's guild list packets the demo world sends for the guild window's pages: the
// members, the names of the positions, the positions with their rights and tax shares, and the
// guild's skills.
#include <cstdint>
#include <string>
#include <vector>

#include "serverpackets/mappackets.h"
#include "serverpackets/packetbytes.h"

namespace serverpackets {

struct GuildMemberFields {
  uint32_t accountId = 0;
  uint32_t charId = 0;
  int16_t head = 0;
  int16_t headPalette = 0;
  int16_t sex = 0;
  int16_t job = 0;
  int16_t level = 0;
  int32_t contribution = 0;
  bool online = false;
  int32_t positionId = 0;
  std::string memo;
  std::string name;
};

struct GuildPositionFields {
  int32_t positionId = 0;
  uint32_t rights = 0;  // 0x01 invite, 0x10 punish, 0x100 storage
  int32_t rank = 0;
  int32_t tax = 0;
  std::string name;
};

// 0x0154: the members, 104 bytes each (the 80-byte entry and the name).
Bytes GuildMemberListPacket(const std::vector<GuildMemberFields>& members);
// 0x0166: the positions' names, 28 bytes each.
Bytes GuildPositionNamesPacket(const std::vector<GuildPositionFields>& positions);
// 0x0160: the positions, 16 bytes each.
Bytes GuildPositionListPacket(const std::vector<GuildPositionFields>& positions);
// 0x0162: the guild's skill points, then its skills, 37 bytes each (as the player's own).
Bytes GuildSkillListPacket(int16_t points, const std::vector<SkillEntry>& skills);

}  // namespace serverpackets
