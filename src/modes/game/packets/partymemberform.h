#pragma once
// The packets of one party member's news: the same fields at the offsets of each form.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modes/game/partymemberentry.h"

class CGameMode;
class PacketView;

namespace partylist {

// A form without the character id says so with kNoCharacterField; the member then has id 0.
inline constexpr size_t kNoCharacterField = SIZE_MAX;

struct PartyMemberForm {
  size_t account;
  size_t character;
  size_t role;  // 32 bits
  size_t job;
  size_t level;
  size_t offline;
  size_t partyName;
  size_t name;
  size_t map;
  size_t option1;
  size_t option2;
};

// Reads the member at the form's offsets and adds it to the party the packet names.
void AddPartyMemberOfForm(CGameMode& mode, const PacketView& packet, const PartyMemberForm& form);

// A whole-party list: where its entries begin, their size, and the fields' offsets in one entry
// (the role and the offline flag a byte each).
struct PartyListForm {
  size_t entriesAt;
  size_t entryBytes;
  size_t account;
  size_t character;
  size_t name;
  size_t map;
  size_t role;
  size_t offline;
  size_t job;
  size_t level;
};

// The entries that arrived whole; a partial last entry is left out.
std::vector<PartyMemberEntry> ReadPartyListEntries(const PacketView& packet, const PartyListForm& form);

}  // namespace partylist
