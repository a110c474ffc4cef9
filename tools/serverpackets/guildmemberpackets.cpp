#include "serverpackets/guildmemberpackets.h"

namespace serverpackets {

namespace {

constexpr size_t kGuildMemberNameBytes = 24;
constexpr size_t kGuildMemberMemoBytes = 50;

}  // namespace

Bytes GuildMemberListPacket(const std::vector<GuildMemberFields>& members) {
  Bytes p;
  Put16(p, 0x0154);
  Put16(p, 0);
  for (const GuildMemberFields& m : members) {
    Put32(p, m.accountId);
    Put32(p, m.charId);
    Put16(p, static_cast<uint16_t>(m.head));
    Put16(p, static_cast<uint16_t>(m.headPalette));
    Put16(p, static_cast<uint16_t>(m.sex));
    Put16(p, static_cast<uint16_t>(m.job));
    Put16(p, static_cast<uint16_t>(m.level));
    Put32(p, static_cast<uint32_t>(m.contribution));
    Put32(p, m.online ? 1 : 0);
    Put32(p, static_cast<uint32_t>(m.positionId));
    PutText(p, m.memo, kGuildMemberMemoBytes);
    PutText(p, m.name, kGuildMemberNameBytes);
  }
  return SetLength(p);
}

Bytes GuildPositionNamesPacket(const std::vector<GuildPositionFields>& positions) {
  Bytes p;
  Put16(p, 0x0166);
  Put16(p, 0);
  for (const GuildPositionFields& g : positions) {
    Put32(p, static_cast<uint32_t>(g.positionId));
    PutText(p, g.name, kGuildMemberNameBytes);
  }
  return SetLength(p);
}

Bytes GuildPositionListPacket(const std::vector<GuildPositionFields>& positions) {
  Bytes p;
  Put16(p, 0x0160);
  Put16(p, 0);
  for (const GuildPositionFields& g : positions) {
    Put32(p, static_cast<uint32_t>(g.positionId));
    Put32(p, g.rights);
    Put32(p, static_cast<uint32_t>(g.rank));
    Put32(p, static_cast<uint32_t>(g.tax));
  }
  return SetLength(p);
}

Bytes GuildSkillListPacket(int16_t points, const std::vector<SkillEntry>& skills) {
  Bytes p;
  Put16(p, 0x0162);
  Put16(p, 0);
  Put16(p, static_cast<uint16_t>(points));
  for (const SkillEntry& skill : skills) {
    Put16(p, skill.id);
    Put32(p, static_cast<uint32_t>(skill.kind));
    Put16(p, skill.level);
    Put16(p, skill.spCost);
    Put16(p, skill.range);
    PutText(p, skill.name, kGuildMemberNameBytes);
    Put8(p, skill.raisable);
  }
  return SetLength(p);
}

}  // namespace serverpackets
