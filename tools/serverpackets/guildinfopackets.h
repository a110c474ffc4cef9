#pragma once
// The map server's packets behind the guild window's information tab that the demo world and the
// tests send: the related guilds and the guild's emblem picture.
#include <cstdint>
#include <string>
#include <vector>

#include "serverpackets/packetbytes.h"

namespace serverpackets {

struct GuildRelationFields {
  int32_t relation = 0;  // 0 allied, 1 hostile
  uint32_t guildId = 0;
  std::string name;
};
// 0x014C: the related guilds, 32 bytes each.
Bytes GuildRelationListPacket(const std::vector<GuildRelationFields>& relations);

// 0x0152: a guild's emblem, the picture as the emblem file keeps it (zlib).
Bytes GuildEmblemPacket(uint32_t guildId, int32_t version, const Bytes& packedPicture);

}  // namespace serverpackets
