// The server's answer to the keep-alive: its tick sets or adjusts the client's idea of the server
// clock, and the time the answer took joins the recent round trips.
#include <cstdint>

#include "context/clientcontext.h"
#include "context/servertimesync.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/clock.h"

namespace {

constexpr size_t kServerTimeTickAt = 2;

void HandleServerTime(CGameMode& mode, const PacketView& packet) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  const uint32_t tick = packet.U32(kServerTimeTickAt);
  if (mode.m_serverTimeAnswers == 0) SetServerTime(*context, tick);
  else SyncServerTime(*context, tick);
  if (mode.m_serverTimeAnswers < INT32_MAX) ++mode.m_serverTimeAnswers;
  mode.m_keepAliveFlag = 1;
  // The round trip since the request went out, on the wrapping clock.
  context->PushRecentValue(timeGetTime() - mode.m_keepAliveTime);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketServerTime, HandleServerTime);
