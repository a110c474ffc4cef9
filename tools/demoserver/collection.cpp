#include "demoserver/collection.h"

#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "network/packetids.h"
#include "network/packetview.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kCollectionTargetAt = 2;
constexpr uint32_t kCollectionWon = 1;

void HandleDemoCollectionSpin(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->character) return;
  Bytes p;
  Put16(p, kPacket08B6);
  Put8(p, kCollectionWon);
  client.Send(p);
  world.LogLine(player->mover.look.name + " spins the collection machine on " +
                std::to_string(packet.I32(kCollectionTargetAt)) + " and wins");
}

}  // namespace

void StartCollecting(DemoWorld& world, Connection& client) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->character) return;
  Bytes p;
  Put16(p, kPacketTargetMode40000);
  client.Send(p);
  world.LogLine(player->mover.look.name + " starts collecting");
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketCollectionSpinRequest, HandleDemoCollectionSpin);

}  // namespace demoserver
