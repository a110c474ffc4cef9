// The item services an actor's talk opens (service rows): the repair list of the player's
// equipment (0x01FC), the weapon-refine list of its weapons (0x0221) and the list of what the actor
// makes (makes rows, 0x018D). A request answers at once: a repair (0x01FD) with 0x01FE, a weapon
// refine (0x0222) with 0x0223 and the weapon one level up, a make (0x018E) with 0x018F for the
// product; each is logged, and so is a request that gives the service up.
#include <algorithm>
#include <cstdint>
#include <string>

#include "demoserver/services.h"

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint32_t kWeaponLocation = 0x02;
constexpr uint8_t kMostWeaponRefine = 10;
constexpr size_t kMakeEntryTail = 12;
constexpr size_t kMaterials = 3;
constexpr int16_t kGivenUp = -1;
constexpr uint8_t kRepaired = 0;
constexpr uint32_t kWeaponRefined = 0;
constexpr int16_t kMade = 0;

// A repair or weapon-refine row: the index, the item number, its refine level and cards.
void PutServiceEntry(Bytes& out, const ItemEntry& item) {
  Put16(out, static_cast<uint16_t>(item.index));
  Put32(out, static_cast<uint32_t>(item.itemNumber));
  Put8(out, item.refine);
  for (int32_t card : item.cards) Put32(out, static_cast<uint32_t>(card));
}

ItemEntry* ServicedEquipment(Character& c, int32_t index) {
  const auto it =
      std::find_if(c.equipment.begin(), c.equipment.end(), [index](const ItemEntry& e) { return e.index == index; });
  return it == c.equipment.end() ? nullptr : &*it;
}

Bytes ServiceListPacket(uint16_t id, const Character& c, bool weaponsOnly) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  for (const ItemEntry& item : c.equipment) {
    if (!weaponsOnly || (item.wearLocation & kWeaponLocation) != 0) PutServiceEntry(p, item);
  }
  return SetLength(p);
}

Bytes MakeListPacket(const ActorData& actor) {
  Bytes p;
  Put16(p, kPacketMakeList);
  Put16(p, 0);
  for (int32_t item : actor.makes) {
    Put32(p, static_cast<uint32_t>(item));
    p.resize(p.size() + kMakeEntryTail, 0);
  }
  return SetLength(p);
}

// The player whose service of that kind is open, else null (the request is not the demo's).
Player* ServedPlayer(DemoWorld& world, Connection& client, const PacketView& packet, const std::string& kind) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded || player->serviceOf == 0 || player->serviceKind != kind) return nullptr;
  world.LogRequestBytes(packet);
  return player;
}

void HandleRepair(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = ServedPlayer(world, client, packet, kServiceRepair);
  if (!player) return;
  player->serviceOf = 0;
  const int16_t index = packet.I16(2);
  const std::string& name = player->character->info.name;
  ItemEntry* item = index == kGivenUp ? nullptr : ServicedEquipment(*player->character, index);
  if (!item) {
    world.LogLine(name + (index == kGivenUp ? " gives up the repair" : " asks to repair no item it carries"));
    return;
  }
  item->damaged = false;
  Bytes answer;
  Put16(answer, kPacketRepairResult);
  Put16(answer, static_cast<uint16_t>(index));
  Put8(answer, kRepaired);
  client.Send(answer);
  world.LogLine(name + " repairs item " + std::to_string(index) + " (" + std::to_string(item->itemNumber) + ")");
}

void HandleWeaponRefine(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = ServedPlayer(world, client, packet, kServiceWeaponRefine);
  if (!player) return;
  player->serviceOf = 0;
  const auto index = static_cast<int32_t>(packet.U32(2));
  const std::string& name = player->character->info.name;
  ItemEntry* weapon = index == kGivenUp ? nullptr : ServicedEquipment(*player->character, index);
  if (!weapon || (weapon->wearLocation & kWeaponLocation) == 0) {
    world.LogLine(name + (index == kGivenUp ? " gives up the weapon refine" : " asks to refine no weapon it carries"));
    return;
  }
  weapon->refine = static_cast<uint8_t>(std::min<int>(weapon->refine + 1, kMostWeaponRefine));
  Bytes answer;
  Put16(answer, kPacketWeaponRefineResult);
  Put32(answer, kWeaponRefined);
  Put32(answer, static_cast<uint32_t>(weapon->itemNumber));
  client.Send(answer);
  world.LogLine(name + " refines weapon " + std::to_string(index) + " (" + std::to_string(weapon->itemNumber) +
                ") to +" + std::to_string(weapon->refine));
}

void HandleMake(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = ServedPlayer(world, client, packet, kServiceMake);
  if (!player) return;
  const ActorData* maker = world.Data().FindActor(player->serviceOf);
  player->serviceOf = 0;
  const auto target = static_cast<int32_t>(packet.U32(2));
  const std::string& name = player->character->info.name;
  if (target == 0) {
    world.LogLine(name + " gives up making");
    return;
  }
  if (!maker || std::find(maker->makes.begin(), maker->makes.end(), target) == maker->makes.end()) {
    world.LogLine(name + " asks to make item " + std::to_string(target) + " that is not offered");
    return;
  }
  std::string materials;
  for (size_t i = 0; i < kMaterials; ++i) materials += " " + std::to_string(packet.U32(6 + 4 * i));
  Bytes answer;
  Put16(answer, kPacketMakeResult);
  Put16(answer, static_cast<uint16_t>(kMade));
  Put32(answer, static_cast<uint32_t>(target));
  client.Send(answer);
  world.LogLine(name + " makes item " + std::to_string(target) + " with" + materials);
}

}  // namespace

bool IsServiceKind(const std::string& kind) {
  return kind == kServiceRepair || kind == kServiceWeaponRefine || kind == kServiceMake;
}

bool OpenServiceOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor,
                       const std::string& kind) {
  const Character& c = *player.character;
  if (kind == kServiceRepair) client.Send(ServiceListPacket(kPacketRepairList, c, false));
  else if (kind == kServiceWeaponRefine) client.Send(ServiceListPacket(kPacketWeaponRefineList, c, true));
  else if (kind == kServiceMake) client.Send(MakeListPacket(actor));
  else return false;
  player.serviceOf = actor.id;
  player.serviceKind = kind;
  world.LogLine(c.info.name + " opens the " + kind + " of " + actor.name);
  return true;
}

std::string OpenServiceOnDemand(DemoWorld& world, const ActorData& actor, const std::string& kind) {
  const bool offered = std::any_of(
      actor.talk.answers.begin(), actor.talk.answers.end(),
      [&](const TalkData::Answer& a) { return a.opens == TalkData::Answer::Opens::kService && a.service == kind; });
  if (!offered) return "error " + actor.name + " offers no " + kind;
  size_t opened = 0;
  for (Player* player : world.Players()) {
    if (!player->loaded || !player->connection) continue;
    if (OpenServiceOfTalk(world, *player->connection, *player, actor, kind)) ++opened;
  }
  return "ok " + kind + " " + std::to_string(opened);
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacket01FD, HandleRepair);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0222, HandleWeaponRefine);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket018E, HandleMake);

}  // namespace demoserver
