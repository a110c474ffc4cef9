#include "serverpackets/guildpackets.h"

namespace serverpackets {

namespace {

constexpr size_t kGuildNameBytes = 24;
constexpr size_t kGuildTerritoryBytes = 20;
constexpr int kGuildInfoValueCount = 4;

}  // namespace

Bytes GuildAffiliationPacket(uint32_t guildId, int32_t emblemVersion, uint32_t rights, bool master,
                             const std::string& guildName) {
  Bytes p;
  Put16(p, 0x016C);
  Put32(p, guildId);
  Put32(p, static_cast<uint32_t>(emblemVersion));
  Put32(p, rights);
  Put8(p, master ? 1 : 0);
  Put32(p, 0);
  PutText(p, guildName, kGuildNameBytes);
  return p;
}

Bytes GuildInfoPacket(const GuildInfoFields& guild) {
  Bytes p;
  Put16(p, 0x01B6);
  Put32(p, guild.guildId);
  Put32(p, static_cast<uint32_t>(guild.level));
  Put32(p, static_cast<uint32_t>(guild.members));
  Put32(p, static_cast<uint32_t>(guild.maxMembers));
  Put32(p, static_cast<uint32_t>(guild.averageLevel));
  Put32(p, static_cast<uint32_t>(guild.experience));
  for (int i = 0; i < kGuildInfoValueCount; ++i) Put32(p, 0);
  Put32(p, static_cast<uint32_t>(guild.emblemVersion));
  PutText(p, guild.name, kGuildNameBytes);
  PutText(p, guild.master, kGuildNameBytes);
  PutText(p, guild.territory, kGuildTerritoryBytes);
  return p;
}

Bytes GuildRightsPacket(uint32_t rights) {
  Bytes p;
  Put16(p, 0x014E);
  Put32(p, rights);
  return p;
}

}  // namespace serverpackets
