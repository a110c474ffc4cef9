// The demo guild's member and position pages: the player masters it, Wanderer (a world actor, on
// the map) is its one other member, and three positions name the master, the officers and the
// members with their rights and tax shares; the skill page comes from guildskills.cpp.
#include <vector>

#include "demoserver/world.h"
#include "serverpackets/guildmemberpackets.h"

namespace demoserver {

namespace {

constexpr uint32_t kGuildPageMembersNumber = 1;
constexpr uint32_t kGuildPagePositionsNumber = 2;
constexpr uint32_t kGuildPageSkillsNumber = 3;
constexpr const char* kGuildPagesMemberName = "Wanderer";
// The actor has no account of its own: the guild lists it under this one.
constexpr uint32_t kGuildPagesMemberAccount = 2000901;
constexpr int32_t kGuildPagesMasterPosition = 0;
constexpr int32_t kGuildPagesMemberPosition = 2;
constexpr int32_t kGuildPagesMasterShare = 1200;
constexpr int32_t kGuildPagesMemberShare = 300;

std::vector<serverpackets::GuildPositionFields> DemoGuildPositions() {
  return {{0, 0x111, 1, 0, "Guild Master"}, {1, 0x011, 2, 5, "Falconer"}, {2, 0x001, 3, 10, "Fledgling"}};
}

std::vector<serverpackets::GuildMemberFields> DemoGuildMembers(DemoWorld& world, const Player& player) {
  std::vector<serverpackets::GuildMemberFields> members;
  const serverpackets::CharacterInfo& info = player.character->info;
  serverpackets::GuildMemberFields self;
  self.accountId = player.character->accountId;
  self.charId = info.charId;
  self.head = info.head;
  self.headPalette = info.headPalette;
  self.sex = info.sex;
  self.job = info.job;
  self.level = info.baseLevel;
  self.contribution = kGuildPagesMasterShare;
  self.online = true;
  self.positionId = kGuildPagesMasterPosition;
  self.name = info.name;
  members.push_back(self);
  if (const LiveActor* actor = world.FindActorNamed(kGuildPagesMemberName); actor && actor->data) {
    serverpackets::GuildMemberFields other;
    other.accountId = kGuildPagesMemberAccount;
    other.charId = actor->data->id;
    other.head = actor->data->head;
    other.sex = actor->data->sex;
    other.job = actor->data->job;
    other.level = actor->data->level;
    other.contribution = kGuildPagesMemberShare;
    other.online = true;
    other.positionId = kGuildPagesMemberPosition;
    other.name = actor->data->name;
    members.push_back(other);
  }
  return members;
}

}  // namespace

void SendDemoGuildPage(DemoWorld& world, Connection& client, const Player& player, uint32_t page) {
  if (!player.character) return;
  if (page == kGuildPageMembersNumber) {
    client.Send(serverpackets::GuildPositionNamesPacket(DemoGuildPositions()));
    client.Send(serverpackets::GuildMemberListPacket(DemoGuildMembers(world, player)));
  } else if (page == kGuildPagePositionsNumber) {
    client.Send(serverpackets::GuildPositionNamesPacket(DemoGuildPositions()));
    client.Send(serverpackets::GuildPositionListPacket(DemoGuildPositions()));
  } else if (page == kGuildPageSkillsNumber) {
    SendDemoGuildSkills(client, player);
  }
}

}  // namespace demoserver
