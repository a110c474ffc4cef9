#include "demoserver/guildfounding.h"

#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "network/packetids.h"
#include "serverpackets/guildpackets.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

constexpr size_t kFoundNameAt = 6, kFoundNameBytes = 24;
constexpr uint8_t kFoundingSucceeded = 0;

serverpackets::Bytes GuildCreateResultPacket(uint8_t result) {
  serverpackets::Bytes p;
  serverpackets::Put16(p, kPacketGuildCreateResult);
  p.push_back(result);
  return p;
}

void HandleGuildFounding(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  const std::string name(packet.FixedText(kFoundNameAt, kFoundNameBytes));
  world.LogLine(player->mover.look.name + " founds the guild " + name);
  client.Send(GuildCreateResultPacket(kFoundingSucceeded));
  SendDemoGuild(client, *player);
}

}  // namespace

void TakeOutOfDemoGuild(DemoWorld& world, Connection& client) {
  const Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogLine(player->mover.look.name + " leaves the guild to found one");
  client.Send(serverpackets::GuildAffiliationPacket(0, 0, 0, false, ""));
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketGuildFoundingRequest, HandleGuildFounding);

}  // namespace demoserver
