#include "serverpackets/guildinfopackets.h"

namespace serverpackets {

namespace {

constexpr size_t kRelationNameBytes = 24;

}  // namespace

Bytes GuildRelationListPacket(const std::vector<GuildRelationFields>& relations) {
  Bytes p;
  Put16(p, 0x014C);
  Put16(p, 0);
  for (const GuildRelationFields& relation : relations) {
    Put32(p, static_cast<uint32_t>(relation.relation));
    Put32(p, relation.guildId);
    PutText(p, relation.name, kRelationNameBytes);
  }
  return SetLength(p);
}

Bytes GuildEmblemPacket(uint32_t guildId, int32_t version, const Bytes& packedPicture) {
  Bytes p;
  Put16(p, 0x0152);
  Put16(p, 0);
  Put32(p, guildId);
  Put32(p, static_cast<uint32_t>(version));
  p.insert(p.end(), packedPicture.begin(), packedPicture.end());
  return SetLength(p);
}

}  // namespace serverpackets
