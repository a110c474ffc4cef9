// The player's skills: the map entry sends the basic skill unlearned and raisable with one skill
// point (status 12), and the heal of the player's bar as a skill aimed at a friend; a raise request
// (0x0112) that a point affords raises the basic skill one level, answers with its new level
// (0x010E) and the points left. The heal used on the player or on a character in view (0x0438) is
// shown to the player and to whoever sees the caster (0x09CB); any other use is refused (0x0110).
#include <algorithm>
#include <string>
#include <vector>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint16_t kSkillPointStatus = 12;
constexpr uint16_t kBasicSkill = 1;  // NV_BASIC
constexpr uint16_t kBasicSkillTop = 9;
constexpr int32_t kStartSkillPoints = 1;
constexpr uint16_t kHealSkill = 28;  // AL_HEAL
constexpr int32_t kHealSkillSupport = 16;
constexpr uint16_t kHealSkillSp = 13;
constexpr uint16_t kHealSkillRange = 9;
constexpr int32_t kHealOnTarget = 60;
// The use request: level, skill, target.
constexpr size_t kUseLevelAt = 2;
constexpr size_t kUseSkillAt = 4;
constexpr size_t kUseTargetAt = 6;
constexpr uint8_t kUseDone = 1;
constexpr uint8_t kRefusedSilently = 1;
constexpr uint8_t kRefusedBasic = 0;

SkillEntry BasicSkill(const Player& player) {
  SkillEntry skill;
  skill.id = kBasicSkill;
  skill.level = player.basicSkillLevel;
  skill.name = "NV_BASIC";
  skill.raisable = player.basicSkillLevel < kBasicSkillTop ? 1 : 0;
  return skill;
}

// The bar's heal, when the world file puts it there: the player knows it at the bar's level.
bool HasBarHeal(const DemoWorld& world) { return world.Data().shortcutSkill == kHealSkill; }

SkillEntry BarHeal(const DemoWorld& world) {
  SkillEntry skill;
  skill.id = kHealSkill;
  skill.kind = kHealSkillSupport;
  skill.level = std::max<uint16_t>(world.Data().shortcutLevel, 1);
  skill.spCost = kHealSkillSp;
  skill.range = kHealSkillRange;
  skill.name = "AL_HEAL";
  return skill;
}

// 0x0110: the skill refused, silently (the client shows no line for it).
Bytes SkillRefusedPacket(uint16_t skillId) {
  Bytes p;
  Put16(p, kPacketSkillFailed);
  Put16(p, skillId);
  Put32(p, 0);
  Put32(p, 0);
  Put8(p, kRefusedSilently);
  Put8(p, kRefusedBasic);
  return p;
}

// Whether the id is the player or a character, player or actor, standing on the map.
bool IsOnTheMap(DemoWorld& world, const Player& player, uint32_t id) {
  if (id == player.mover.id) return true;
  if (const LiveActor* actor = world.FindActor(id)) return actor->mover.present;
  for (const Player* other : world.Players()) {
    if (other->loaded && other->mover.id == id) return true;
  }
  return false;
}

void HandleUseSkillOnTarget(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  world.LogRequestBytes(packet);
  const uint16_t skillId = packet.U16(kUseSkillAt);
  const uint32_t target = packet.U32(kUseTargetAt);
  const bool known = skillId == kHealSkill && HasBarHeal(world) && packet.U16(kUseLevelAt) >= 1 &&
                     packet.U16(kUseLevelAt) <= BarHeal(world).level;
  if (!known || !IsOnTheMap(world, *player, target)) {
    client.Send(SkillRefusedPacket(skillId));
    world.LogLine(player->mover.look.name + " may not use skill " + std::to_string(skillId) + " on " +
                  std::to_string(target));
    return;
  }
  const Bytes heal = SkillUsePacket(kHealSkill, kHealOnTarget, target, player->mover.id, kUseDone);
  client.Send(heal);
  world.SendToViewers(player->mover, heal, player);
  world.LogLine(player->mover.look.name + " heals " + std::to_string(target) + " by " + std::to_string(kHealOnTarget));
}

void HandleRaiseSkill(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  world.LogRequestBytes(packet);
  const uint16_t skillId = packet.U16(2);
  if (RaiseDemoGuildSkill(world, client, *player, skillId)) return;
  if (skillId != kBasicSkill || player->skillPoints < 1 || player->basicSkillLevel >= kBasicSkillTop) return;
  --player->skillPoints;
  ++player->basicSkillLevel;
  client.Send(PlayerStatusPacket(kSkillPointStatus, player->skillPoints));
  client.Send(SkillRaisedPacket(BasicSkill(*player)));
  world.LogLine(player->mover.look.name + " raises skill " + std::to_string(skillId) + " to " +
                std::to_string(player->basicSkillLevel));
}

}  // namespace

void SendSkillTree(const DemoWorld& world, Connection& client, Player& player) {
  player.skillPoints = kStartSkillPoints;
  player.basicSkillLevel = 0;
  std::vector<SkillEntry> skills{BasicSkill(player)};
  if (HasBarHeal(world)) skills.push_back(BarHeal(world));
  client.Send(SkillListPacket(skills));
  client.Send(PlayerStatusPacket(kSkillPointStatus, player.skillPoints));
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketSkillRaiseRequest, HandleRaiseSkill);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketSkillOnTargetRequest, HandleUseSkillOnTarget);

}  // namespace demoserver
