// The moves to another map server and the new server's acceptance: 0x0092 and 0x0A4C (the
// airship's) switch with the packet's address, 0x0AC7 with its host text; 0x0073 starts a game
// mode on the map the switch named and lets the held packets go.
#include "modes/game/packets/mapserver.h"

#include <string>

#include "context/contextaccess.h"
#include "context/loginvalues.h"
#include "context/playeroperations.h"
#include "context/servertimesync.h"
#include "core/file/safefilename.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/packedmoves.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "windows/character/dialogparts.h"

namespace {

constexpr size_t kMoveMapNameAt = 2;
constexpr size_t kMoveMapNameBytes = 16;
constexpr size_t kCellXAt = 18;
constexpr size_t kCellYAt = 20;
constexpr size_t kAddressAt = 22;
constexpr size_t kPortAt = 26;
constexpr size_t kHostTextAt = 28;
constexpr size_t kHostTextBytes = 128;

constexpr size_t kMapEnteredTickAt = 2;
constexpr size_t kPackedCellAt = 6;

void HandleChangeMapServer(CGameMode& mode, const PacketView& packet) {
  const MapServerMove move = DecodeMapServerMove(packet, false);
  GameModeSwitchMapServer(mode, move.mapFileName, move.x, move.y, move.address, move.port, std::string());
}

void HandleChangeMapServerByHost(CGameMode& mode, const PacketView& packet) { GameModeMoveToServerHost(mode, packet); }

// The airship's travel shows its own picture on the next loading screen; the switch is the same.
void HandleAirshipServerChange(CGameMode& mode, const PacketView& packet) {
  CharacterDialogs.airplaneLoading = 1;
  HandleChangeMapServer(mode, packet);
}

void HandleMapEntered(CGameMode&, const PacketView& packet) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  LoginContextValues& login = *ContextLogin();
  // The switch let only a plain name through; one from elsewhere starts nothing.
  if (!IsPlainFileName(login.mapName)) {
    plat::LogInfo("game packets: the map server's acceptance names no plain map \"%s\"; nothing starts", login.mapName);
    return;
  }
  SetServerTime(*context, packet.U32(kMapEnteredTickAt));
  const PackedPosition cell = DecodePackedPosition(packet.Bytes(kPackedCellAt, 3));
  ContextSetPlayerPosition(cell.x, cell.y, cell.dir);

  const std::string scene = std::string(login.mapName) + ".rsw";
  // The mode ends after this frame; the rest of the pass still reaches it.
  CModeRunner::ChangeMode(kModeGame, scene.c_str());
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SetHold(false);
}

}  // namespace

MapServerMove DecodeMapServerMove(const PacketView& packet, bool withHostText) {
  MapServerMove move;
  move.mapFileName = std::string(packet.FixedText(kMoveMapNameAt, kMoveMapNameBytes));
  move.x = packet.I16(kCellXAt);
  move.y = packet.I16(kCellYAt);
  move.address = packet.U32(kAddressAt);
  move.port = packet.I16(kPortAt);
  if (withHostText) move.hostText = std::string(packet.FixedText(kHostTextAt, kHostTextBytes));
  return move;
}

REGISTER_PACKET_HANDLER(kPacketChangeMapServer0092, HandleChangeMapServer);
REGISTER_PACKET_HANDLER(kPacketAirshipServerChange, HandleAirshipServerChange);
REGISTER_PACKET_HANDLER(kPacketChangeMapServer0AC7, HandleChangeMapServerByHost);
REGISTER_PACKET_HANDLER(kPacketMapEntered, HandleMapEntered);
