// The player's quest book: a request to put a quest on hold or back in progress (0x02B6) is logged
// with its bytes; the demo keeps its one quest as it is, so nothing is answered.
#include <cstdio>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

void HandleQuestActive(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  std::string bytes;
  for (size_t i = 0; i < packet.Length(); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", packet.U8(i));
    bytes += hex;
  }
  world.LogLine(player->mover.look.name + " asks quest " + std::to_string(packet.U32(2)) +
                (packet.U8(6) ? " back in progress: " : " on hold: ") + bytes);
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketQuestActiveRequest, HandleQuestActive);

}  // namespace demoserver
