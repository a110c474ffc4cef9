// Packets built from the context that a recording starts with, as if the server had sent them.
#include <algorithm>

#include "context/clientcontext.h"
#include "context/snapshotchunks.h"
#include "core/lebytes.h"
#include "network/packetids.h"
#include "platform/log.h"

namespace {

constexpr size_t kSkillListHeaderBytes = 4;  // id and length
constexpr size_t kSkillEntryBytes = 37;
constexpr size_t kMaxSkillListBytes = 0xFFFF;
constexpr size_t kSkillNameBytes = 24;  // the name field, its last byte always 0

void PutSkill(uint8_t* entry, const SkillInfoRecord& skill) {
  StoreLE16(entry, static_cast<uint16_t>(skill.id));
  StoreLE32(entry + 2, static_cast<uint32_t>(skill.type));
  StoreLE16(entry + 6, static_cast<uint16_t>(skill.level));
  StoreLE16(entry + 8, static_cast<uint16_t>(skill.spCost));
  StoreLE16(entry + 10, static_cast<uint16_t>(skill.range));
  std::copy_n(skill.name.data(), std::min(skill.name.size(), kSkillNameBytes - 1), entry + 12);
  entry[36] = skill.upgradable != 0 ? 1 : 0;
}

}  // namespace

std::vector<uint8_t> BuildSkillListPacket(const CClientContext& context, int kind) {
  const std::vector<SkillInfoRecord>* list = kind == kPacketSkillList ? &context.m_skills.m_charSkillList
                                             : kind == kPacket0235    ? &context.m_skills.m_homunSkillList
                                             : kind == kPacket029D    ? &context.m_skills.m_mercSkillList
                                                                      : nullptr;
  if (!list) return {};
  const size_t size = kSkillListHeaderBytes + kSkillEntryBytes * list->size();
  // The length field has 16 bits: a longer list could only be recorded cut or with a wrong length.
  if (size > kMaxSkillListBytes) {
    plat::LogWarning("skill list 0x%04X of %zu skills is %zu bytes, longer than %zu: not recorded",
                     static_cast<unsigned>(kind), list->size(), size, kMaxSkillListBytes);
    return {};
  }
  std::vector<uint8_t> packet(size, 0);
  StoreLE16(packet.data(), static_cast<uint16_t>(kind));
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  for (size_t i = 0; i < list->size(); ++i) {
    PutSkill(packet.data() + kSkillListHeaderBytes + kSkillEntryBytes * i, (*list)[i]);
  }
  return packet;
}

std::vector<uint8_t> BuildStatusIconPacket(const CClientContext& context) {
  std::vector<uint8_t> packet(29, 0);
  uint8_t* p = packet.data();
  StoreLE16(p, kPacketStatusChange);
  StoreLE16(p + 2, 673);
  StoreLE32(p + 4, context.m_snapValue1010);
  p[8] = 1;
  StoreLE32(p + 9, 9999);
  StoreLE32(p + 13, 9999);
  StoreLE32(p + 17, static_cast<uint32_t>(context.m_snap.m_noticeValue));
  return packet;
}
