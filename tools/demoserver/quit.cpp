// A player leaving the game (0x018A) is let go at once: the answer 0 (0x018B) ends its client.
#include <cstdint>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

constexpr int16_t kQuitAllowed = 0;

void HandleQuitRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  world.LogRequestBytes(packet);
  world.LogLine(player->mover.look.name + " leaves the game");
  client.Send(serverpackets::QuitAnswerPacket(kQuitAllowed));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketQuitRequest, HandleQuitRequest);

}  // namespace demoserver
