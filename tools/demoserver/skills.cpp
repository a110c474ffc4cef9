// The player's skills: the map entry sends the basic skill unlearned and raisable with one skill
// point (status 12); a raise request (0x0112) that a point affords raises it one level, answers
// with its new level (0x010E) and the points left.
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint16_t kSkillPointStatus = 12;
constexpr uint16_t kBasicSkill = 1;  // NV_BASIC
constexpr uint16_t kBasicSkillTop = 9;
constexpr int32_t kStartSkillPoints = 1;

SkillEntry BasicSkill(const Player& player) {
  SkillEntry skill;
  skill.id = kBasicSkill;
  skill.level = player.basicSkillLevel;
  skill.name = "NV_BASIC";
  skill.raisable = player.basicSkillLevel < kBasicSkillTop ? 1 : 0;
  return skill;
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

void SendSkillTree(Connection& client, Player& player) {
  player.skillPoints = kStartSkillPoints;
  player.basicSkillLevel = 0;
  client.Send(SkillListPacket({BasicSkill(player)}));
  client.Send(PlayerStatusPacket(kSkillPointStatus, player.skillPoints));
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacket0112, HandleRaiseSkill);

}  // namespace demoserver
