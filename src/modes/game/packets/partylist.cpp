// The player's party from the server: the whole party (0x0AE5) or one member of it (0x0AE4).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/partymemberform.h"
#include "modes/game/partymembers.h"
#include "network/packetids.h"

namespace partylist {

constexpr size_t kPartyNameBytes = 24;
constexpr size_t kMemberNameBytes = 24;
constexpr size_t kMemberMapBytes = 16;

// ---- The whole party (0x0AE5) ----

constexpr size_t kListNameAt = 4;
constexpr PartyListForm kListForm{
    .entriesAt = 28,
    .entryBytes = 54,
    .account = 0,
    .character = 4,
    .name = 8,
    .map = 32,
    .role = 48,
    .offline = 49,
    .job = 50,
    .level = 52,
};

PartyMemberEntry ReadListEntry(const PacketView& packet, size_t at, const PartyListForm& form) {
  PartyMemberEntry entry;
  entry.accountId = packet.U32(at + form.account);
  entry.characterId = form.character == kNoCharacterField ? 0 : packet.U32(at + form.character);
  entry.name = std::string(packet.FixedText(at + form.name, kMemberNameBytes));
  entry.mapName = std::string(packet.FixedText(at + form.map, kMemberMapBytes));
  entry.role = packet.U8(at + form.role);
  entry.offline = packet.U8(at + form.offline);
  entry.job = packet.U16(at + form.job);
  entry.level = packet.U16(at + form.level);
  return entry;
}

void HandlePartyList(CGameMode& mode, const PacketView& packet) {
  RebuildPartyList(mode, packet.FixedText(kListNameAt, kPartyNameBytes), ReadPartyListEntries(packet, kListForm));
}

// ---- One member (0x0AE4) ----

constexpr PartyMemberForm kMemberForm{
    .account = 2,
    .character = 6,
    .role = 10,
    .job = 14,
    .level = 16,
    .offline = 22,
    .partyName = 23,
    .name = 47,
    .map = 71,
    .option1 = 87,
    .option2 = 88,
};

void HandlePartyMember(CGameMode& mode, const PacketView& packet) { AddPartyMemberOfForm(mode, packet, kMemberForm); }

void AddPartyMemberOfForm(CGameMode& mode, const PacketView& packet, const PartyMemberForm& form) {
  PartyMemberEntry member;
  member.accountId = packet.U32(form.account);
  member.characterId = form.character == kNoCharacterField ? 0 : packet.U32(form.character);
  member.role = packet.I32(form.role);
  member.job = packet.U16(form.job);
  member.level = packet.U16(form.level);
  member.offline = packet.U8(form.offline);
  member.name = std::string(packet.FixedText(form.name, kMemberNameBytes));
  member.mapName = std::string(packet.FixedText(form.map, kMemberMapBytes));
  AddPartyMember(mode, member, packet.FixedText(form.partyName, kPartyNameBytes), packet.U8(form.option1),
                 packet.U8(form.option2));
}

std::vector<PartyMemberEntry> ReadPartyListEntries(const PacketView& packet, const PartyListForm& form) {
  const size_t count = packet.Length() > form.entriesAt ? (packet.Length() - form.entriesAt) / form.entryBytes : 0;
  std::vector<PartyMemberEntry> entries;
  entries.reserve(count);
  for (size_t i = 0; i < count; ++i)
    entries.push_back(ReadListEntry(packet, form.entriesAt + i * form.entryBytes, form));
  return entries;
}

}  // namespace partylist

REGISTER_PACKET_HANDLER(kPacketPartyList0AE5, partylist::HandlePartyList);
REGISTER_PACKET_HANDLER(kPacketPartyMember, partylist::HandlePartyMember);
