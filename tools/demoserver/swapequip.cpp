// The equipment swap set's two requests: swapping the set in (0x0A9C) is answered as done at once
// (0x0A9D 0), and a worn item dropped on the set (0x0ACE) is put in it at its worn place (0x0A98 0);
// an index that names no worn equipment is refused (0x0A98 1). Each is logged.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint16_t kSwapDone = 0;
constexpr uint16_t kSwapSetTaken = 0;
constexpr uint16_t kSwapSetRefused = 1;

Player* SwappingPlayer(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded || !player->character) return nullptr;
  world.LogRequestBytes(packet);
  return player;
}

void HandleSwapNow(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = SwappingPlayer(world, client, packet);
  if (!player) return;
  Bytes answer;
  Put16(answer, kPacketEquipSwapResult);
  Put16(answer, kSwapDone);
  client.Send(answer);
  world.LogLine(player->character->info.name + " swaps in the equipment set");
}

void HandleSetWornItem(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = SwappingPlayer(world, client, packet);
  if (!player) return;
  const auto index = static_cast<int16_t>(packet.U16(2));
  const std::vector<ItemEntry>& equipment = player->character->equipment;
  const auto worn = std::find_if(equipment.begin(), equipment.end(),
                                 [index](const ItemEntry& e) { return e.index == index && e.wornAt != 0; });
  const bool taken = worn != equipment.end();
  Bytes answer;
  Put16(answer, kPacketSwapSetEquipResult);
  Put16(answer, static_cast<uint16_t>(index));
  Put32(answer, taken ? worn->wornAt : 0);
  Put16(answer, taken ? kSwapSetTaken : kSwapSetRefused);
  client.Send(answer);
  const std::string& name = player->character->info.name;
  if (!taken) {
    world.LogLine(name + " asks to set item " + std::to_string(index) + " it does not wear in the equipment set");
    return;
  }
  world.LogLine(name + " sets item " + std::to_string(index) + " (" + std::to_string(worn->itemNumber) +
                ") in the equipment set");
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacket0A9C, HandleSwapNow);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0ACE, HandleSetWornItem);

}  // namespace demoserver
