// Guild emblem data: the game server (or the web download, which hands its answer over in the
// same packets) sends an emblem as a begin step, data pieces and an end step. The guild manager
// assembles and stores it; the windows that show that guild's emblem then reload it.
#include <cstdint>

#include "actors/gameactor.h"
#include "actors/player.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/screenservices.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/social/guildmgr.h"
#include "world/world.h"

namespace {

constexpr size_t kEmblemPieceHeader = 14;

// The emblem windows over the map's characters, then the guild window's emblem.
void NotifyEmblemChanged(CGameMode& mode, int32_t guildId) {
  NotifyEmblemWindows(mode, guildId);
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* guild = windows ? windows->FindWindowById(kWindowIdGuildFirst) : nullptr) guild->Invalidate();
}

void HandleGuildEmblemPiece(CGameMode& mode, const PacketView& packet) {
  CGuildMgr* guilds = InstanceCGuildMgr();
  if (!guilds) return;
  const uint16_t step = packet.U16(4);
  const auto guildId = static_cast<int32_t>(packet.U32(6));
  const auto version = static_cast<int32_t>(packet.U32(10));
  switch (step) {
    case 0: guilds->BeginEmblemData(guildId, version); break;
    case 1: guilds->AppendEmblemData(guildId, version, packet.Tail(kEmblemPieceHeader)); break;
    case 2:
      if (guilds->EndEmblemData(guildId, version)) NotifyEmblemChanged(mode, guildId);
      break;
    default: break;
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketGuildEmblemPiece, HandleGuildEmblemPiece, kEmblemPieceHeader);
