// Quest and event marks over non-player characters: the game mode keeps one per NPC id, which the
// NPC shows over itself while it lasts. The point is kept for the minimap: after each mark the open
// mini map is told every mark whose value (the mark kind) is not 0, in NPC id order,
// a removed mark too (without a point).
#include <cstdint>

#include "core/shell/messagenumbers.h"
#include "modes/game/flatidmap.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/minimapmarks.h"
#include "modes/game/npcmarks.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/screenoverlaystate.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// The packet's fields.
constexpr size_t kQuestMarkNpcAt = 2;
constexpr size_t kQuestMarkXAt = 6;
constexpr size_t kQuestMarkYAt = 8;
constexpr size_t kQuestMarkKindAt = 10;
constexpr size_t kQuestMarkValueAt = 12;
constexpr int16_t kQuestMarkNone = 9999;

void ReportMarksToMiniMap(const FlatIdMap<int32_t, NpcMark>& marks) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* miniMap = windows ? windows->FindWindowById(kWindowIdMiniMap) : nullptr;
  if (!miniMap) return;
  for (const auto& [npcId, mark] : marks) {
    if (mark.value == 0) continue;
    miniMap->HandleMessage(nullptr, kWndMsgMinimapQuestMark, mark.kind, static_cast<int16_t>(mark.value), mark.x,
                           mark.y);
  }
}

void HandleQuestMarker(CGameMode& mode, const PacketView& packet) {
  NpcMark mark;
  mark.kind = packet.I16(kQuestMarkKindAt);
  mark.value = static_cast<uint16_t>(packet.I16(kQuestMarkValueAt));
  // A removed mark keeps its entry, without a point.
  mark.x = mark.kind == kQuestMarkNone ? -1 : packet.U16(kQuestMarkXAt);
  mark.y = mark.kind == kQuestMarkNone ? -1 : packet.U16(kQuestMarkYAt);
  GameModeNpcMarks(mode).m_npcMarks[static_cast<int32_t>(packet.U32(kQuestMarkNpcAt))] = mark;
  ReportMarksToMiniMap(GameModeNpcMarks(mode).m_npcMarks);
}

}  // namespace

void ResendMiniMapMarks(CGameMode& mode) {
  ReportMarksToMiniMap(GameModeNpcMarks(mode).m_npcMarks);
  // A mini map made now has no cell of the player nor of the boss: both are told again at the
  // next frame, as if they had moved.
  ScreenOverlayState.reportedPlayerX = ScreenOverlayState.reportedPlayerY = -1;
  ScreenOverlayState.reportedBossX = ScreenOverlayState.reportedBossY = -1;
}

REGISTER_PACKET_HANDLER(kPacketQuestMarker, HandleQuestMarker);
