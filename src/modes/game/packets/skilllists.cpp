// The skill lists: the player's (two record shapes), the homunculus's and the mercenary's. Each
// whole record after the 4-byte header is one entry; a partial record at the end is not read.
#include <cstdint>
#include <vector>

#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"

namespace {

constexpr size_t kSkillListHeader = 4;

// A record's size, where its upgradable flag stands and whether its level, cost and range are
// signed. The long record carries the skill's name (not read) before the flag; the short one ends
// with two bytes that are not read.
struct SkillRecordShape {
  size_t size;
  size_t upgradableAt;
  bool signedValues;
};
constexpr SkillRecordShape kLongSkillShape = {37, 36, false};
constexpr SkillRecordShape kShortSkillShape = {15, 12, true};

std::vector<SkillListEntry> ReadSkillRecords(const PacketView& packet, const SkillRecordShape& shape) {
  const size_t count = packet.Length() < kSkillListHeader ? 0 : (packet.Length() - kSkillListHeader) / shape.size;
  std::vector<SkillListEntry> entries(count);
  const auto value = [&](size_t at) -> int32_t { return shape.signedValues ? packet.I16(at) : packet.U16(at); };
  for (size_t i = 0; i < entries.size(); ++i) {
    const size_t at = kSkillListHeader + i * shape.size;
    SkillListEntry& entry = entries[i];
    entry.skillId = packet.U16(at);
    entry.targetKind = packet.I32(at + 2);
    entry.level = value(at + 6);
    entry.spCost = value(at + 8);
    entry.range = value(at + 10);
    entry.upgradable = packet.U8(at + shape.upgradableAt);
  }
  return entries;
}

void HandleLongSkillList(CGameMode& mode, const PacketView& packet) {
  GameModeSkillList(mode, packet.Id(), ReadSkillRecords(packet, kLongSkillShape));
}

void HandleShortSkillList(CGameMode& mode, const PacketView& packet) {
  GameModeSkillList(mode, packet.Id(), ReadSkillRecords(packet, kShortSkillShape));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSkillList, HandleLongSkillList);
REGISTER_PACKET_HANDLER(kPacket0235, HandleLongSkillList);
REGISTER_PACKET_HANDLER(kPacket029D, HandleLongSkillList);
REGISTER_PACKET_HANDLER(kPacket0B32, HandleShortSkillList);
