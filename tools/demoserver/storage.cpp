// The storage a non-player character opens from its talk: the option ends the talk; the counts
// (0x00F2, which opens the client's window) and the lists in parts of the storage (0x0B08 with its
// title, 0x0B09, 0x0B0B) come. A move from the inventory (0x0364: index, count) takes the amount
// out (0x00AF), onto the storage's stack of that number or a new entry (0x0A0A) and tells the new
// counts; the close (0x0193) is answered by 0x00F8.
#include <algorithm>
#include <cstdint>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

// The lists' container of the first storage.
constexpr uint8_t kStorageContainer = 2;
constexpr size_t kMoveIndexAt = 2;
constexpr size_t kMoveCountAt = 4;
constexpr int32_t kMostInStorageStack = 30000;

int16_t CountOf(const std::vector<ItemEntry>& list) { return static_cast<int16_t>(list.size()); }

int16_t NextStorageIndex(const std::vector<ItemEntry>& list) {
  int16_t last = 0;
  for (const ItemEntry& e : list) last = std::max(last, e.index);
  return static_cast<int16_t>(last + 1);
}

void HandleMoveToStorage(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded || player->storageOf == 0) return;
  world.LogRequestBytes(packet);
  const LiveActor* keeper = world.FindActor(player->storageOf);
  if (!keeper) return;
  Character& c = *player->character;
  const int16_t index = packet.I16(kMoveIndexAt);
  const int32_t asked = packet.I32(kMoveCountAt);
  const auto item =
      std::find_if(c.items.begin(), c.items.end(), [index](const ItemEntry& e) { return e.index == index; });
  if (item == c.items.end() || asked < 1) return;
  const int32_t moved = std::min<int32_t>(asked, item->count);
  std::vector<ItemEntry>& storage = c.storage;
  auto stack = std::find_if(storage.begin(), storage.end(),
                            [&](const ItemEntry& e) { return e.itemNumber == item->itemNumber; });
  if (stack == storage.end() && CountOf(storage) >= keeper->data->storageCapacity) return;
  if (stack != storage.end() && stack->count + moved > kMostInStorageStack) return;
  ItemEntry added = *item;
  added.count = static_cast<int16_t>(moved);
  if (stack != storage.end()) {
    stack->count = static_cast<int16_t>(stack->count + moved);
    added.index = stack->index;
  } else {
    added.index = NextStorageIndex(storage);
    storage.push_back(added);
  }
  item->count = static_cast<int16_t>(item->count - moved);
  if (item->count == 0) c.items.erase(item);
  client.Send(ItemRemovedPacket(index, static_cast<int16_t>(moved)));
  client.Send(StorageItemAddedPacket(added));
  client.Send(StorageCountsPacket(CountOf(storage), static_cast<int16_t>(keeper->data->storageCapacity)));
  world.LogLine(c.info.name + " stores item " + std::to_string(added.itemNumber) + " x" + std::to_string(moved) +
                " at " + std::to_string(added.index));
}

void HandleCloseStorage(DemoWorld& world, Connection& client, const PacketView&) {
  Player* player = world.PlayerOf(client);
  if (!player || player->storageOf == 0) return;
  player->storageOf = 0;
  client.Send(StorageClosedPacket());
  world.LogLine(player->character->info.name + " closes the storage");
}

}  // namespace

void OpenStorageOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  Character& c = *player.character;
  if (!c.storageFilled) {
    c.storage = actor.stored;
    c.storageFilled = true;
  }
  player.storageOf = actor.id;
  client.Send(StorageCountsPacket(CountOf(c.storage), static_cast<int16_t>(actor.storageCapacity)));
  client.Send(ItemListStartPacket(kStorageContainer, actor.storageTitle));
  client.Send(ItemListNormalPartPacket(kStorageContainer, c.storage));
  client.Send(ItemListEndPacket(kStorageContainer));
  world.LogLine(c.info.name + " opens the storage of " + actor.name);
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketMoveToStorageRequest, HandleMoveToStorage);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketStorageCloseRequest, HandleCloseStorage);

}  // namespace demoserver
