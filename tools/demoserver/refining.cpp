// The refining an actor's talk opens: 0x0AA0 opens the client's window and the actor's materials
// (0x0AA2) come for the first unworn equipment item; an item put in (0x0AA1) gets them too. An
// attempt (0x0AA3) always succeeds: the item's level goes up by one (0x0188) and the materials come
// again for the next round. The close (0x0AA4) is logged.
#include <algorithm>
#include <cstdint>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kRefineItemAt = 2;
constexpr uint8_t kMostRefine = 20;
constexpr int16_t kRefineSucceeded = 0;

ItemEntry* EquipmentAt(Character& c, int16_t index) {
  const auto it =
      std::find_if(c.equipment.begin(), c.equipment.end(), [index](const ItemEntry& e) { return e.index == index; });
  return it == c.equipment.end() ? nullptr : &*it;
}

void SendRefineMaterials(DemoWorld& world, Connection& client, Player& player, int16_t index) {
  const ActorData* refiner = world.Data().FindActor(player.refiningOf);
  if (!refiner) return;
  client.Send(RefineMaterialsPacket(index, 0, refiner->refineMaterials));
  world.LogLine(player.character->info.name + " is offered " + std::to_string(refiner->refineMaterials.size()) +
                " refine materials for item " + std::to_string(index));
}

void HandleRefineItemPut(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || player->refiningOf == 0) return;
  world.LogRequestBytes(packet);
  const int16_t index = packet.I16(kRefineItemAt);
  if (EquipmentAt(*player->character, index)) SendRefineMaterials(world, client, *player, index);
}

void HandleRefineAttempt(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || player->refiningOf == 0) return;
  world.LogRequestBytes(packet);
  const int16_t index = packet.I16(kRefineItemAt);
  ItemEntry* item = EquipmentAt(*player->character, index);
  if (!item) return;
  item->refine = static_cast<uint8_t>(std::min<int>(item->refine + 1, kMostRefine));
  client.Send(RefineResultPacket(kRefineSucceeded, index, item->refine));
  world.LogLine(player->character->info.name + " refines item " + std::to_string(index) + " to +" +
                std::to_string(item->refine));
  SendRefineMaterials(world, client, *player, index);
}

void HandleRefiningClose(DemoWorld& world, Connection& client, const PacketView&) {
  Player* player = world.PlayerOf(client);
  if (!player || player->refiningOf == 0) return;
  player->refiningOf = 0;
  world.LogLine(player->character->info.name + " closes the refining");
}

}  // namespace

void OpenRefiningOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  player.refiningOf = actor.id;
  client.Send(RefiningOpenPacket());
  world.LogLine(player.character->info.name + " opens the refining of " + actor.name);
  Character& c = *player.character;
  const auto unworn =
      std::find_if(c.equipment.begin(), c.equipment.end(), [](const ItemEntry& e) { return e.wornAt == 0; });
  if (unworn != c.equipment.end()) SendRefineMaterials(world, client, player, unworn->index);
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketRefineItemPutRequest, HandleRefineItemPut);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketRefineAttemptRequest, HandleRefineAttempt);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketRefiningCloseRequest, HandleRefiningClose);

}  // namespace demoserver
