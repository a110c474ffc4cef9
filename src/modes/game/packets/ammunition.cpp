// The ammunition the server equipped: the context keeps its inventory index (with the status
// icon), and the next use is not held back by the request that equipped it.
#include <cstdint>

#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "platform/clock.h"

namespace {

constexpr size_t kAmmoIndexAt = 2;
// A use waits this long after the last one.
constexpr uint32_t kUseHoldMs = 2000;

void HandleAmmoEquipped(CGameMode& mode, const PacketView& packet) {
  if (HasClientContext()) ContextPlayer()->SetAmmoIndex(packet.I16(kAmmoIndexAt));
  GameModeUseWait(mode).m_lastUseTime = timeGetTime() - kUseHoldMs;
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketAmmoEquipped, HandleAmmoEquipped);
