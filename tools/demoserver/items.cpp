// The player uses an item of its inventory (0x0439, as the hot keys send it): the server's own
// count goes down by one and the answer (0x01C8) says what is left, to the player and to whoever
// sees it; an index the player does not carry is answered as not used.
#include <algorithm>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

void HandleUseItem(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const int16_t index = packet.I16(2);
  std::vector<ItemEntry>& items = player->character->items;
  const auto item = std::find_if(items.begin(), items.end(), [index](const ItemEntry& e) { return e.index == index; });
  if (item == items.end()) {
    client.Send(ItemUsedPacket(index, 0, player->mover.id, 0, false));
    return;
  }
  const ItemEntry used = *item;
  const int16_t left = static_cast<int16_t>(used.count - 1);
  if (left > 0) item->count = left;
  else items.erase(item);
  const Bytes answer = ItemUsedPacket(index, used.itemNumber, player->mover.id, left, true);
  client.Send(answer);
  world.SendToViewers(player->mover, answer, player);
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacket0439, HandleUseItem);

}  // namespace demoserver
