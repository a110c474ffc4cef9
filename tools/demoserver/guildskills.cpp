// The demo guild's skills, the guild window's skill page: the banner skill it has learned, and the
// wing skill it may still learn with its one skill point. A raise of the wing skill (0x0112, the
// same request as the player's own skills) spends the point and sends the page again.
#include <string>
#include <vector>

#include "demoserver/world.h"
#include "serverpackets/guildmemberpackets.h"

namespace demoserver {

namespace {

constexpr uint16_t kDemoGuildBannerSkill = 10000;
constexpr uint16_t kDemoGuildWingsSkill = 10001;
constexpr uint16_t kDemoGuildWingsTop = 1;
constexpr int32_t kDemoGuildSkillPassive = 0;
constexpr int32_t kDemoGuildSkillActive = 1;
constexpr uint16_t kDemoGuildWingsCost = 10;

std::vector<serverpackets::SkillEntry> DemoGuildSkills(const Player& player) {
  serverpackets::SkillEntry banner;
  banner.id = kDemoGuildBannerSkill;
  banner.kind = kDemoGuildSkillPassive;
  banner.level = 1;
  banner.name = "GD_KESTREL_BANNER";
  serverpackets::SkillEntry wings;
  wings.id = kDemoGuildWingsSkill;
  wings.kind = kDemoGuildSkillActive;
  wings.level = player.guildWingsLevel;
  wings.spCost = kDemoGuildWingsCost;
  wings.name = "GD_KESTREL_WINGS";
  wings.raisable = player.guildWingsLevel < kDemoGuildWingsTop ? 1 : 0;
  return {banner, wings};
}

}  // namespace

void SendDemoGuildSkills(Connection& client, const Player& player) {
  client.Send(
      serverpackets::GuildSkillListPacket(static_cast<int16_t>(player.guildSkillPoints), DemoGuildSkills(player)));
}

bool RaiseDemoGuildSkill(DemoWorld& world, Connection& client, Player& player, uint16_t skillId) {
  if (skillId != kDemoGuildWingsSkill) return skillId == kDemoGuildBannerSkill;
  if (player.guildSkillPoints < 1 || player.guildWingsLevel >= kDemoGuildWingsTop) return true;
  --player.guildSkillPoints;
  ++player.guildWingsLevel;
  world.LogLine(player.mover.look.name + " raises guild skill " + std::to_string(skillId) + " to " +
                std::to_string(player.guildWingsLevel));
  SendDemoGuildSkills(client, player);
  return true;
}

}  // namespace demoserver
