// The companions of the demo: an actor's option hands the player the homunculus and the mercenary
// of the companion rows. The homunculus comes with its record (0x022E: name, level, full gauges and
// its skill points) and as out (0x0230 kind 0); the mercenary with its record (0x029B); each with
// its skill list of long records (0x0235, 0x029D). The companions stay off the map: the windows
// show them.
#include "demoserver/companions.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "demoserver/world.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kCompanionNameBytes = 24;
constexpr size_t kCompanionDisplayedValues = 8;
constexpr int16_t kCompanionShownValue = 10;
constexpr int16_t kCompanionGauge = 100;
constexpr int16_t kHomunFullness = 80;
constexpr int16_t kHomunIntimacy = 500;
constexpr int32_t kHomunNextExp = 1000;
constexpr int8_t kHomunOut = 0;
constexpr int16_t kSkillRange = 1;
constexpr int32_t kMercContractSeconds = 30 * 60;
constexpr int16_t kMercTrust = 10;

Bytes HomunculusRecord(const WorldData::Companion& homun) {
  Bytes p;
  Put16(p, kPacketHomunculusInfo022E);
  PutText(p, homun.name, kCompanionNameBytes);
  Put8(p, 0);  // the name may be changed
  Put16(p, static_cast<uint16_t>(homun.level));
  Put16(p, kHomunFullness);
  Put16(p, kHomunIntimacy);
  Put32(p, 0);  // no accessory
  for (size_t n = 0; n < kCompanionDisplayedValues; ++n) Put16(p, kCompanionShownValue);
  for (int gauge = 0; gauge < 4; ++gauge) Put16(p, kCompanionGauge);
  Put32(p, 0);
  Put32(p, kHomunNextExp);
  Put16(p, static_cast<uint16_t>(homun.skillPoints));
  Put16(p, 0);
  return p;
}

Bytes HomunculusOut(const WorldData::Companion& homun) {
  Bytes p;
  Put16(p, kPacketHomunculusInfo0230);
  Put8(p, 0);
  Put8(p, static_cast<uint8_t>(kHomunOut));
  Put32(p, homun.id);
  Put32(p, 0);
  return p;
}

Bytes MercenaryRecord(const WorldData::Companion& merc) {
  Bytes p;
  Put16(p, kPacketMercenaryInfo);
  Put32(p, merc.id);
  for (size_t n = 0; n < kCompanionDisplayedValues; ++n) Put16(p, kCompanionShownValue);
  PutText(p, merc.name, kCompanionNameBytes);
  Put16(p, static_cast<uint16_t>(merc.level));
  for (int gauge = 0; gauge < 4; ++gauge) Put32(p, kCompanionGauge);
  Put32(p, kMercContractSeconds);
  Put16(p, kMercTrust);
  Put32(p, 1);  // summoned once
  Put32(p, 0);  // nothing killed yet
  Put16(p, 0);
  return p;
}

// The long skill records: id, targeting kind, level, SP cost, range, name (left to the client's
// tables) and whether a point raises it.
Bytes CompanionSkillList(uint16_t id, const WorldData::Companion& companion) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  for (const WorldData::CompanionSkill& skill : companion.skills) {
    Put16(p, skill.id);
    Put32(p, static_cast<uint32_t>(skill.targetKind));
    Put16(p, skill.level);
    Put16(p, skill.spCost);
    Put16(p, static_cast<uint16_t>(kSkillRange));
    PutText(p, "", kCompanionNameBytes);
    Put8(p, skill.upgradable);
  }
  return SetLength(p);
}

bool OffersCompanions(const ActorData& actor) {
  return std::any_of(actor.talk.answers.begin(), actor.talk.answers.end(),
                     [](const TalkData::Answer& a) { return a.opens == TalkData::Answer::Opens::kCompanions; });
}

}  // namespace

void GiveCompanionsOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  const WorldData& data = world.Data();
  std::string given;
  if (data.homunculus.id != 0) {
    client.Send(HomunculusRecord(data.homunculus));
    client.Send(HomunculusOut(data.homunculus));
    client.Send(CompanionSkillList(kPacket0235, data.homunculus));
    given += " the homunculus " + data.homunculus.name;
  }
  if (data.mercenary.id != 0) {
    client.Send(MercenaryRecord(data.mercenary));
    client.Send(CompanionSkillList(kPacket029D, data.mercenary));
    given += (given.empty() ? " the mercenary " : " and the mercenary ") + data.mercenary.name;
  }
  if (!player.character) return;
  world.LogLine(player.character->info.name + " is given" + (given.empty() ? " no companion" : given) + " by " +
                actor.name);
}

std::string GiveCompanionsOnDemand(DemoWorld& world, const ActorData& actor) {
  if (!OffersCompanions(actor)) return "error " + actor.name + " offers no companions";
  size_t given = 0;
  for (Player* player : world.Players()) {
    if (!player->loaded || !player->connection) continue;
    GiveCompanionsOfTalk(world, *player->connection, *player, actor);
    ++given;
  }
  return std::string("ok ") + kCompanionsKind + " " + std::to_string(given);
}

}  // namespace demoserver
