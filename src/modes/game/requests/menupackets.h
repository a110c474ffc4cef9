#pragma once
// The packets of the context-menu, dialog and administrator requests, one builder per layout. Each
// answers the whole packet; texts are cut to their fields, and a fixed field is zero after its text.
// The NPC click and the chat ban are shared with the world input and the chat flood guard.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "modes/game/requests/requestservices.h"

namespace requests {

inline constexpr size_t kPacketNameBytes = 24;
inline constexpr size_t kMapMoveNameBytes = 16;
inline constexpr size_t kItemCommandBytes = 100;
inline constexpr size_t kNpcTextBytes = 361;

// What the world input hands request 10 about a clicked NPC.
struct NpcClickRecord {
  uint32_t npcId = 0;
  int32_t job = 0;
  uint8_t kind = 0;
};

// 0x0090: the NPC and the click kind.
std::array<uint8_t, 7> BuildNpcClick(uint32_t npcId, uint8_t kind);
// 0x0149: the account, the kind and the minutes.
std::array<uint8_t, 9> BuildChatBan(uint32_t accountId, uint8_t kind, uint16_t minutes);
// An id and one 32-bit value (0x00B9, 0x00CC, 0x0146, 0x019D, 0x02D6, 0x07F5, 0x0842, 0x0843, 0x0AF9).
std::array<uint8_t, 6> BuildIdValue(uint16_t id, uint32_t value);
// An id alone (0x00CE).
std::array<uint8_t, 2> BuildIdOnly(uint16_t id);
// An id and a name of 24 bytes (0x01BB, 0x01BD, 0x0212, 0x0213, 0x0A08).
std::array<uint8_t, 26> BuildIdName(uint16_t id, std::string_view name);
// 0x00B8: the NPC and the choice.
std::array<uint8_t, 7> BuildNpcMenuChoice(uint32_t npcId, uint8_t choice);
// 0x09CE: the text in its 100 bytes.
std::array<uint8_t, 102> BuildItemCommand(std::string_view text);
// 0x0140: the map name in its 16 bytes and the cell.
std::array<uint8_t, 22> BuildMapMove(std::string_view mapName, uint16_t x, uint16_t y);
// 0x0143: the NPC and the number.
std::array<uint8_t, 10> BuildNpcNumber(uint32_t npcId, uint32_t value);
// 0x0197: 1 when on.
std::array<uint8_t, 4> BuildFlag197(bool on);
// 0x0198: two values and a flag.
std::array<uint8_t, 8> BuildCellType(uint16_t a, uint16_t b, bool flag);
// 0x01D5: the NPC and the text without its zero, cut at 361 bytes.
std::vector<uint8_t> BuildNpcText(uint32_t npcId, std::string_view text);
// 0x0B34: the own character name and another name, 24 bytes each.
std::array<uint8_t, 50> BuildNamePair(std::string_view ownName, std::string_view name);

}  // namespace requests
