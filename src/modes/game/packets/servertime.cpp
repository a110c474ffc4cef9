// The server's answer to the keep-alive: its tick sets or adjusts the client's idea of the server
// clock, and the time the answer took joins the recent round trips.
#include <cstdint>

#include "context/clockstate.h"
#include "context/contextaccess.h"
#include "context/servertimesync.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/keepalivestate.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/clock.h"

namespace {

constexpr size_t kServerTimeTickAt = 2;

void HandleServerTime(CGameMode& mode, const PacketView& packet) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  const uint32_t tick = packet.U32(kServerTimeTickAt);
  if (GameModeKeepAlive(mode).m_serverTimeAnswers == 0) SetServerTime(*context, tick);
  else SyncServerTime(*context, tick);
  if (GameModeKeepAlive(mode).m_serverTimeAnswers < INT32_MAX) ++GameModeKeepAlive(mode).m_serverTimeAnswers;
  GameModeKeepAlive(mode).m_keepAliveFlag = 1;
  // The round trip since the request went out, on the wrapping clock.
  ContextClock()->PushRecentValue(timeGetTime() - GameModeKeepAlive(mode).m_keepAliveTime);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketServerTime, HandleServerTime);
