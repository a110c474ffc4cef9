// The player's party from the server: the whole party (0x0AE5) or one member of it (0x0AE4).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/partymembers.h"
#include "network/packetids.h"

namespace partylist {

constexpr size_t kPartyNameBytes = 24;
constexpr size_t kMemberNameBytes = 24;
constexpr size_t kMemberMapBytes = 16;

// ---- The whole party (0x0AE5) ----

constexpr size_t kListNameAt = 4;
constexpr size_t kListEntriesAt = 28;
constexpr size_t kListEntryBytes = 54;
// Offsets within one entry.
constexpr size_t kEntryAccountAt = 0;
constexpr size_t kEntryCharacterAt = 4;
constexpr size_t kEntryNameAt = 8;
constexpr size_t kEntryMapAt = 32;
constexpr size_t kEntryRoleAt = 48;
constexpr size_t kEntryOfflineAt = 49;
constexpr size_t kEntryJobAt = 50;
constexpr size_t kEntryLevelAt = 52;

PartyMemberEntry ReadListEntry(const PacketView& packet, size_t at) {
  PartyMemberEntry entry;
  entry.accountId = packet.U32(at + kEntryAccountAt);
  entry.characterId = packet.U32(at + kEntryCharacterAt);
  entry.name = std::string(packet.FixedText(at + kEntryNameAt, kMemberNameBytes));
  entry.mapName = std::string(packet.FixedText(at + kEntryMapAt, kMemberMapBytes));
  entry.role = packet.U8(at + kEntryRoleAt);
  entry.offline = packet.U8(at + kEntryOfflineAt);
  entry.job = packet.U16(at + kEntryJobAt);
  entry.level = packet.U16(at + kEntryLevelAt);
  return entry;
}

void HandlePartyList(CGameMode& mode, const PacketView& packet) {
  // The count comes from the bytes that arrived; a partial last entry is left out.
  const size_t count = packet.Length() > kListEntriesAt ? (packet.Length() - kListEntriesAt) / kListEntryBytes : 0;
  std::vector<PartyMemberEntry> entries;
  entries.reserve(count);
  for (size_t i = 0; i < count; ++i) entries.push_back(ReadListEntry(packet, kListEntriesAt + i * kListEntryBytes));
  RebuildPartyList(mode, packet.FixedText(kListNameAt, kPartyNameBytes), entries);
}

// ---- One member (0x0AE4) ----

constexpr size_t kMemberAccountAt = 2;
constexpr size_t kMemberCharacterAt = 6;
constexpr size_t kMemberRoleAt = 10;
constexpr size_t kMemberJobAt = 14;
constexpr size_t kMemberLevelAt = 16;
constexpr size_t kMemberOfflineAt = 22;
constexpr size_t kMemberPartyNameAt = 23;
constexpr size_t kMemberNameAt = 47;
constexpr size_t kMemberMapAt = 71;
constexpr size_t kMemberOption1At = 87;
constexpr size_t kMemberOption2At = 88;

void HandlePartyMember(CGameMode& mode, const PacketView& packet) {
  PartyMemberEntry member;
  member.accountId = packet.U32(kMemberAccountAt);
  member.characterId = packet.U32(kMemberCharacterAt);
  member.role = packet.I32(kMemberRoleAt);
  member.job = packet.U16(kMemberJobAt);
  member.level = packet.U16(kMemberLevelAt);
  member.offline = packet.U8(kMemberOfflineAt);
  member.name = std::string(packet.FixedText(kMemberNameAt, kMemberNameBytes));
  member.mapName = std::string(packet.FixedText(kMemberMapAt, kMemberMapBytes));
  AddPartyMember(mode, member, packet.FixedText(kMemberPartyNameAt, kPartyNameBytes), packet.U8(kMemberOption1At),
                 packet.U8(kMemberOption2At));
}

}  // namespace partylist

REGISTER_PACKET_HANDLER(kPacketPartyList0AE5, partylist::HandlePartyList);
REGISTER_PACKET_HANDLER(kPacketPartyMember, partylist::HandlePartyMember);
