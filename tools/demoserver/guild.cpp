// The demo character masters a guild of its own: the membership and the guild's information come
// with the map, the rights word on request (every right), and each page asked for is logged; the
// information page brings the allied guild.
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/guildpackets.h"

namespace demoserver {

namespace {

constexpr uint32_t kDemoGuildId = 9001;
constexpr const char* kDemoGuildName = "Kestrel Watch";
constexpr uint32_t kDemoGuildRights = 0xFF;
constexpr int32_t kDemoGuildLevel = 3;
constexpr int32_t kDemoGuildMembers = 2;
constexpr int32_t kDemoGuildMaxMembers = 16;
constexpr size_t kGuildPageAt = 2;
constexpr uint32_t kGuildPageInformation = 0;

void HandleGuildRightsRequest(DemoWorld& world, Connection& client, const PacketView&) {
  if (world.PlayerOf(client)) client.Send(serverpackets::GuildRightsPacket(kDemoGuildRights));
}

void HandleGuildPageRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  if (Player* player = world.PlayerOf(client)) {
    const uint32_t page = packet.U32(kGuildPageAt);
    world.LogLine(player->mover.look.name + " asks for guild page " + std::to_string(page));
    if (page == kGuildPageInformation) SendDemoGuildRelations(client);
    SendDemoGuildPage(world, client, *player, page);
  }
}

}  // namespace

void SendDemoGuild(Connection& client, const Player& player) {
  if (!player.character) return;
  const std::string& name = player.character->info.name;
  client.Send(serverpackets::GuildAffiliationPacket(kDemoGuildId, kDemoGuildEmblemVersion, kDemoGuildRights, true,
                                                    kDemoGuildName));
  serverpackets::GuildInfoFields guild;
  guild.guildId = kDemoGuildId;
  guild.level = kDemoGuildLevel;
  guild.members = kDemoGuildMembers;
  guild.maxMembers = kDemoGuildMaxMembers;
  guild.averageLevel = player.character->info.baseLevel;
  guild.name = kDemoGuildName;
  guild.master = name;
  guild.emblemVersion = kDemoGuildEmblemVersion;
  client.Send(serverpackets::GuildInfoPacket(guild));
  SendDemoGuildEmblem(client);
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketGuildRightsRequest, HandleGuildRightsRequest);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketGuildPageRequest, HandleGuildPageRequest);

}  // namespace demoserver
