// The private airplane (0x0A49): the player asks to fly to a map, paying with an item. The demo has
// no flight: it spends one of the item when the player carries it (0x00AF) and answers 0x0A4A 0, the
// flight taken, which ends the client's payment window; without the item it answers 2, the notice
// that the ticket is missing. The request is logged byte by byte.
#include <algorithm>
#include <cstdio>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kAirplaneMapAt = 2;
constexpr size_t kAirplaneMapBytes = 16;
constexpr size_t kAirplaneItemAt = 18;
constexpr uint32_t kAirplaneFlown = 0;
constexpr uint32_t kAirplaneNoTicket = 2;

std::string AirplaneBytes(const PacketView& packet) {
  std::string hex;
  char byte[4];
  for (size_t i = 0; i < packet.Length(); ++i) {
    std::snprintf(byte, sizeof byte, i == 0 ? "%02X" : " %02X", packet.U8(i));
    hex += byte;
  }
  return hex;
}

void HandlePrivateAirplane(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const std::string map(packet.FixedText(kAirplaneMapAt, kAirplaneMapBytes));
  const auto itemNumber = static_cast<int32_t>(packet.U32(kAirplaneItemAt));
  std::vector<ItemEntry>& items = player->character->items;
  const auto ticket =
      std::find_if(items.begin(), items.end(), [itemNumber](const ItemEntry& e) { return e.itemNumber == itemNumber; });
  uint32_t result = kAirplaneNoTicket;
  if (ticket != items.end()) {
    client.Send(ItemRemovedPacket(ticket->index, 1));
    if (ticket->count > 1) --ticket->count;
    else items.erase(ticket);
    result = kAirplaneFlown;
  }
  Bytes answer;
  Put16(answer, kPacketAirshipRequestResult);
  Put32(answer, result);
  client.Send(answer);
  world.LogLine(player->character->info.name + " asks the private airplane (0x0A49: " + AirplaneBytes(packet) +
                ") for " + map + " with item " + std::to_string(itemNumber) + ": answered " + std::to_string(result));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketPrivateAirplaneRequest, HandlePrivateAirplane);

}  // namespace demoserver
