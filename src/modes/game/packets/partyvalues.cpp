// Two values of a party member the server updates; the party windows show them at once.
#include <cstdint>

#include "context/contextaccess.h"
#include "context/partyqueries.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"

namespace {

constexpr size_t kMemberAccountAt = 2;
constexpr size_t kMemberValueAAt = 6;
constexpr size_t kMemberValueBAt = 8;

void HandlePartyMemberValues(CGameMode&, const PacketView& packet) {
  const bool context = HasClientContext();
  if (!context) return;
  ContextSetPartyMemberPair(packet.U32(kMemberAccountAt), packet.U16(kMemberValueAAt), packet.U16(kMemberValueBAt));
  ContextRefreshPartyWindows();
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketPartyMemberValues, HandlePartyMemberValues);
