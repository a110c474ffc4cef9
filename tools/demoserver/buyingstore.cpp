// The player's buying store on the demo: its set-up allowed with the most slots (0x0810), and the
// store listed as open (0x0813) wanting Jellopy, of which a passer-by sells three at once (0x081B).
#include "demoserver/buyingstore.h"

#include <cstdint>
#include <string>

#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint8_t kBuyingStoreSlots = 5;
constexpr uint32_t kBuyingStoreLimit = 5000;
constexpr uint32_t kBuyingStoreWanted = 909;  // Jellopy
constexpr int16_t kBuyingStoreWantedCount = 10;
constexpr uint32_t kBuyingStorePrice = 30;
constexpr int16_t kBuyingStoreSold = 3;

}  // namespace

void OpenBuyingStoreSetup(DemoWorld& world, Connection& client) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  client.Send(BuyingStoreSetupPacket(kBuyingStoreSlots));
  world.LogLine(player->character->info.name + " may set up a buying store");
}

void OpenOwnBuyingStore(DemoWorld& world, Connection& client) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  WantedGood good;
  good.price = kBuyingStorePrice;
  good.count = kBuyingStoreWantedCount;
  good.type = 3;  // an etc item
  good.itemNumber = kBuyingStoreWanted;
  client.Send(BuyingStoreListPacket(player->character->accountId, kBuyingStoreLimit, {good}));
  client.Send(BuyingStorePurchasePacket(kBuyingStoreWanted, kBuyingStoreSold, kBuyingStoreSold * kBuyingStorePrice));
  world.LogLine(player->character->info.name + " opens a buying store of item " + std::to_string(kBuyingStoreWanted) +
                ", " + std::to_string(kBuyingStoreSold) + " bought");
}

}  // namespace demoserver
