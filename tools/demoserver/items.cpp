// What the player does with items: it uses one of its inventory (0x0439, as the hot keys send it):
// the server's own count goes down by one and the answer (0x01C8) says what is left, to the player
// and to whoever sees it, with the heal the world file may give each use (0x09CB); an index the player does not carry
// is answered as not used. The world file's drops fall near a player that came onto the map, and a pick-up (0x0362) of
// one moves it into the inventory (0x00A1, 0x0A37) with the level it gives (0x00B0). A book of the
// world file is not used up: its use opens it (0x0294) at the reader's bookmark.
#include <algorithm>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

// The status value of the base level.
constexpr uint16_t kStatusBaseLevel = 11;
constexpr uint8_t kPickedNewEntry = 0;
constexpr uint8_t kTypeEtc = 3;
constexpr uint16_t kSkillHeal = 28;
constexpr uint16_t kPacketOpenBookId = 0x0294;
constexpr uint32_t kBookAtBookmark = 0;

// What the use asked for, byte by byte: the index and the account it names.
void LogUse(const DemoWorld& world, const Player& player, int16_t index, uint32_t account) {
  world.LogLine(player.mover.look.name + " uses inventory index " + std::to_string(index) + " as account " +
                std::to_string(account));
}

void HandleUseItem(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const int16_t index = packet.I16(2);
  LogUse(world, *player, index, packet.U32(4));
  std::vector<ItemEntry>& items = player->character->items;
  const auto item = std::find_if(items.begin(), items.end(), [index](const ItemEntry& e) { return e.index == index; });
  if (item == items.end()) {
    client.Send(ItemUsedPacket(index, 0, player->mover.id, 0, false));
    return;
  }
  const ItemEntry used = *item;
  const std::vector<int32_t>& books = world.Data().books;
  if (std::find(books.begin(), books.end(), used.itemNumber) != books.end()) {
    Bytes open;
    Put16(open, kPacketOpenBookId);
    Put32(open, static_cast<uint32_t>(used.itemNumber));
    Put32(open, kBookAtBookmark);
    client.Send(open);
    // The use is answered as well, the book kept whole: the client waits for that answer before it
    // lets the player use another item.
    client.Send(ItemUsedPacket(index, used.itemNumber, player->mover.id, used.count, true));
    world.LogLine(player->mover.look.name + " opens book " + std::to_string(used.itemNumber));
    return;
  }
  const int16_t left = static_cast<int16_t>(used.count - 1);
  if (left > 0) item->count = left;
  else items.erase(item);
  const Bytes answer = ItemUsedPacket(index, used.itemNumber, player->mover.id, left, true);
  client.Send(answer);
  world.SendToViewers(player->mover, answer, player);
  // The world file may have every use heal the player too: the heal's ring shows round it.
  if (world.Data().healOnUseAmount != 0) {
    const Bytes heal = SkillUsePacket(kSkillHeal, world.Data().healOnUseAmount, player->mover.id, player->mover.id, 1);
    client.Send(heal);
    world.SendToViewers(player->mover, heal, player);
  }
}

void HandlePickUp(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (player && player->loaded) world.PickUp(*player, packet.U32(2));
}

}  // namespace

int16_t NextFreeIndex(const Character& c) {
  int16_t last = 0;
  for (const ItemEntry& e : c.equipment) last = std::max(last, e.index);
  for (const ItemEntry& e : c.items) last = std::max(last, e.index);
  return static_cast<int16_t>(last + 1);
}

void DemoWorld::DropItemsNear(Player& player) {
  for (const DropData& drop : m_data.drops) {
    GroundItem item;
    item.id = m_nextGroundItemId++;
    item.ownerId = player.mover.id;
    item.data = &drop;
    item.x = player.mover.x + drop.dx;
    item.y = player.mover.y + drop.dy;
    m_groundItems.push_back(item);
    player.connection->Send(
        DroppedItemPacket(item.id, drop.item, static_cast<int16_t>(item.x), static_cast<int16_t>(item.y), drop.count));
    LogLine("item " + std::to_string(drop.item) + " drops on " + std::to_string(item.x) + " " + std::to_string(item.y) +
            " as " + std::to_string(item.id));
  }
}

bool DemoWorld::PickUp(Player& player, uint32_t groundId) {
  const auto found = std::find_if(m_groundItems.begin(), m_groundItems.end(), [&](const GroundItem& g) {
    return g.id == groundId && g.ownerId == player.mover.id;
  });
  if (found == m_groundItems.end()) return false;
  const GroundItem item = *found;
  m_groundItems.erase(found);
  Character& c = *player.character;
  ItemEntry entry;
  entry.index = NextFreeIndex(c);
  entry.itemNumber = item.data->item;
  entry.type = kTypeEtc;
  entry.count = item.data->count;
  c.items.push_back(entry);
  player.connection->Send(GroundItemGonePacket(item.id));
  player.connection->Send(PickupResultPacket(entry, kPickedNewEntry));
  if (item.data->level > 0) {
    c.info.baseLevel = static_cast<int16_t>(item.data->level);
    player.connection->Send(PlayerStatusPacket(kStatusBaseLevel, item.data->level));
  }
  LogLine(c.info.name + " takes item " + std::to_string(entry.itemNumber) + " into index " +
          std::to_string(entry.index));
  return true;
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketUseItemRequest, HandleUseItem);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketPickUpRequest, HandlePickUp);

}  // namespace demoserver
