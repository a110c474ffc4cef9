// The map server takes the character the character server started (its login ids must match), puts
// it on its cell, and once the client has loaded the map sends what the player carries, its values
// and status sheet, the map's properties and the challenge of the world file; the world around the
// player follows with the next tick. The server's clock answers the client's time requests. A map
// that holds as many players as the server takes tells the next one so and lets it go.
#include "demoserver/achievements.h"
#include "demoserver/cashshop.h"
#include "demoserver/clan.h"
#include "demoserver/handlers.h"
#include "demoserver/server.h"
#include "demoserver/shopnotices.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kDemoBarSlots = 36;   // the bar's records of the shortcut list, before the quick slots
constexpr int32_t kDemoRate = 100000;  // thousandths of a percent
constexpr uint8_t kDemoRateBase = 0;
constexpr uint8_t kDemoRateServer = 2;
// The disconnection notice's reason the client says as "the server has closed".
constexpr uint8_t kReasonServerClosed = 1;

// Full when the map holds the most players and the account has none of them to replace.
bool MapIsFull(DemoWorld& world, uint32_t accountId) {
  return world.Players().size() >= DemoServer::kMaxClients && !world.FindPlayer(accountId);
}

void HandleMapServerLogin(DemoWorld& world, Connection& client, const PacketView& packet) {
  Account* account = world.FindAccount(packet.U32(2));
  const uint32_t charId = packet.U32(6);
  Character* character = world.FindCharacter(charId);
  if (!account || !character || account->chosenCharId != charId || character->accountId != account->id ||
      account->loginId1 == 0 || packet.U32(10) != account->loginId1) {
    client.Close("its map server login names no character the character server started");
    return;
  }
  if (MapIsFull(world, account->id)) {
    Bytes notice = IdOnlyPacket(kPacketDisconnectNotice);
    Put8(notice, kReasonServerClosed);
    client.Send(notice);
    client.Close("the map holds " + std::to_string(DemoServer::kMaxClients) + " players");
    return;
  }
  client.accountId = account->id;
  const Player& player = world.Enter(client, *character);
  client.Send(EnterMap(world.Now(), player.mover.x, player.mover.y, player.mover.dir));
  world.LogLine(character->info.name + " (account " + std::to_string(account->id) + ") enters " + world.Data().mapName +
                " on " + std::to_string(player.mover.x) + " " + std::to_string(player.mover.y));
}

void HandleMapLoaded(DemoWorld& world, Connection& client, const PacketView&) {
  Player* player = world.PlayerOf(client);
  if (!player || player->loaded) return;
  player->loaded = true;
  player->loadedAt = world.Now();
  if (world.Data().challengeId != 0) client.Send(IdOnlyPacket(world.Data().challengeId));
  world.SendInventory(*player);
  SendStatusSheet(client, *player);
  SendSkillTree(world, client, *player);
  SendDemoGuild(client, *player);
  SendDemoAchievements(client, *player);
  client.Send(MapPropertyPacket(world.Data().propertyKind, world.Data().propertyBits));
  if (world.Data().optionState != 0) client.Send(StateChangePacket(client.accountId, 0, world.Data().optionState, 0));
  for (const GroundUnitData& unit : world.Data().units) {
    client.Send(GroundUnitPacket(unit.id, 0, unit.x, unit.y, unit.kind));
  }
  world.DropItemsNear(*player);
  // The bar the server keeps for the player: the world file's items, then its skill.
  std::vector<ShortcutEntry> bar;
  for (int32_t item : world.Data().barItems) bar.push_back(ShortcutEntry{0, static_cast<uint32_t>(item), 0});
  if (world.Data().shortcutSkill != 0) {
    bar.push_back(ShortcutEntry{1, world.Data().shortcutSkill, world.Data().shortcutLevel});
  }
  // The quick slots follow the bar's 36 slots.
  if (!world.Data().quickItems.empty()) bar.resize(kDemoBarSlots);
  for (int32_t item : world.Data().quickItems) bar.push_back(ShortcutEntry{0, static_cast<uint32_t>(item), 0});
  if (!bar.empty()) client.Send(ShortcutListPacket(0, 0, bar));
  // The cartographer stands by the start, placed by name rather than by an appearance.
  client.Send(NamedCharacterPacket(DemoQuest::kCartographerId, DemoQuest::kCartographerJob, player->mover.x + 2,
                                   player->mover.y - 2, 1, DemoQuest::kCartographerHead, DemoQuest::kCartographer));
  // A letter waits: the mail icon and the box's one header.
  client.Send(MailBoxOpenPacket(1));
  client.Send(MailListPacket(DemoQuest::kMailId, DemoQuest::kGiver, DemoQuest::kMailTitle, DemoQuest::kMailSeconds,
                             DemoQuest::kMailRaruFlag | DemoQuest::kMailItemsFlag));
  // The world's rates: 100 % each, the base part and the server's part.
  client.Send(RateInfoPacket(kDemoRate, kDemoRate, kDemoRate,
                             {{kDemoRateBase, kDemoRate, kDemoRate, kDemoRate}, {kDemoRateServer, 0, 0, 0}}));
  SendShopAndPartyNotices(client);
  SendClanInfo(client, world.Data().mapName);
  SendCashShopLists(world, client);
}

void HandleServerTimeRequest(DemoWorld& world, Connection& client, const PacketView&) {
  if (world.PlayerOf(client)) client.Send(ServerTimePacket(world.Now()));
}

}  // namespace

REGISTER_DEMO_OPENING(Role::kMap, kPacketMapServerLogin, HandleMapServerLogin);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketMapLoaded, HandleMapLoaded);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketServerTimeRequest, HandleServerTimeRequest);

}  // namespace demoserver
