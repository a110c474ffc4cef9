#pragma once
// The map server's guild packets that the demo world and the tests send: the player's guild
// membership, the guild's information and the player's rights word.
#include <cstdint>
#include <string>

#include "serverpackets/packetbytes.h"

namespace serverpackets {

// 0x016C: the guild the player belongs to, its emblem version, the rights bits and the master flag.
Bytes GuildAffiliationPacket(uint32_t guildId, int32_t emblemVersion, uint32_t rights, bool master,
                             const std::string& guildName);

struct GuildInfoFields {
  uint32_t guildId = 0;
  int32_t level = 0;
  int32_t members = 0;
  int32_t maxMembers = 0;
  int32_t averageLevel = 0;
  int32_t experience = 0;
  int32_t emblemVersion = 0;
  std::string name;
  std::string master;
  std::string territory;
};
// 0x01B6: the guild's information (114 bytes).
Bytes GuildInfoPacket(const GuildInfoFields& guild);

// 0x014E: the player's guild rights word.
Bytes GuildRightsPacket(uint32_t rights);

}  // namespace serverpackets
