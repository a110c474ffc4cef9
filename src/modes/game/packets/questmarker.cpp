// Quest and event marks over non-player characters: the game mode keeps one per NPC id, which the
// NPC shows over itself while it lasts. The point is kept for the minimap, which shows the marks
// whose value is not 0 once it is built.
#include <cstdint>

#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"

namespace {

// The packet's fields.
constexpr size_t kQuestMarkNpcAt = 2;
constexpr size_t kQuestMarkXAt = 6;
constexpr size_t kQuestMarkYAt = 8;
constexpr size_t kQuestMarkKindAt = 10;
constexpr size_t kQuestMarkValueAt = 12;
constexpr int16_t kQuestMarkNone = 9999;

void HandleQuestMarker(CGameMode& mode, const PacketView& packet) {
  CGameMode::NpcMark mark;
  mark.kind = packet.I16(kQuestMarkKindAt);
  mark.value = static_cast<uint16_t>(packet.I16(kQuestMarkValueAt));
  // A removed mark keeps its entry, without a point.
  mark.x = mark.kind == kQuestMarkNone ? -1 : packet.U16(kQuestMarkXAt);
  mark.y = mark.kind == kQuestMarkNone ? -1 : packet.U16(kQuestMarkYAt);
  mode.m_npcMarks[static_cast<int32_t>(packet.U32(kQuestMarkNpcAt))] = mark;
}

}  // namespace

const CGameMode::NpcMark* CGameMode::FindNpcMark(int32_t npcId) const {
  const auto found = m_npcMarks.find(npcId);
  return found == m_npcMarks.end() ? nullptr : &found->second;
}

REGISTER_PACKET_HANDLER(kPacketQuestMarker, HandleQuestMarker);
