// The skill lists: the player's (two record shapes), the homunculus's and the mercenary's. Each
// whole record after the 4-byte header is one entry; a partial record at the end is not read.
#include <cstdint>
#include <vector>

#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"

namespace {

constexpr size_t kSkillListHeader = 4;
// The long record carries the skill's name (not read) before its upgradable flag.
constexpr size_t kLongSkillRecord = 37;
constexpr size_t kLongSkillUpgradableAt = 36;
// The short record ends with two bytes that are not read.
constexpr size_t kShortSkillRecord = 15;
constexpr size_t kShortSkillUpgradableAt = 12;

size_t SkillRecordCount(const PacketView& packet, size_t recordSize) {
  return packet.Length() < kSkillListHeader ? 0 : (packet.Length() - kSkillListHeader) / recordSize;
}

std::vector<SkillListEntry> ReadLongSkillRecords(const PacketView& packet) {
  std::vector<SkillListEntry> entries(SkillRecordCount(packet, kLongSkillRecord));
  for (size_t i = 0; i < entries.size(); ++i) {
    const size_t at = kSkillListHeader + i * kLongSkillRecord;
    SkillListEntry& entry = entries[i];
    entry.skillId = packet.U16(at);
    entry.targetKind = packet.I32(at + 2);
    entry.level = packet.U16(at + 6);
    entry.spCost = packet.U16(at + 8);
    entry.range = packet.U16(at + 10);
    entry.upgradable = packet.U8(at + kLongSkillUpgradableAt);
  }
  return entries;
}

std::vector<SkillListEntry> ReadShortSkillRecords(const PacketView& packet) {
  std::vector<SkillListEntry> entries(SkillRecordCount(packet, kShortSkillRecord));
  for (size_t i = 0; i < entries.size(); ++i) {
    const size_t at = kSkillListHeader + i * kShortSkillRecord;
    SkillListEntry& entry = entries[i];
    entry.skillId = packet.U16(at);
    entry.targetKind = packet.I32(at + 2);
    entry.level = packet.I16(at + 6);
    entry.spCost = packet.I16(at + 8);
    entry.range = packet.I16(at + 10);
    entry.upgradable = packet.U8(at + kShortSkillUpgradableAt);
  }
  return entries;
}

void HandleLongSkillList(CGameMode& mode, const PacketView& packet) {
  mode.ApplySkillList(packet.Id(), ReadLongSkillRecords(packet));
}

void HandleShortSkillList(CGameMode& mode, const PacketView& packet) {
  mode.ApplySkillList(packet.Id(), ReadShortSkillRecords(packet));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSkillList, HandleLongSkillList);
REGISTER_PACKET_HANDLER(kPacket0235, HandleLongSkillList);
REGISTER_PACKET_HANDLER(kPacket029D, HandleLongSkillList);
REGISTER_PACKET_HANDLER(kPacket0B32, HandleShortSkillList);
