// The player's buying store on the demo: its set-up allowed with the most slots (0x0810); the
// set-up's request (0x0811: Raru limit, open flag, title, then item number, amount and price per
// good) answered by the store listed as open (0x0813) with those goods, of which a passer-by sells
// half of the first at once (0x081B); and the store listed at once wanting Jellopy.
#include "demoserver/buyingstore.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "demoserver/handlers.h"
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
// The set-up's request.
constexpr size_t kBuyingRequestLimitAt = 4;
constexpr size_t kBuyingRequestOpenAt = 8;
constexpr size_t kBuyingRequestGoodsAt = 89;
constexpr size_t kBuyingRequestGoodBytes = 10;
constexpr size_t kBuyingGoodCountAt = 4;
constexpr size_t kBuyingGoodPriceAt = 6;
constexpr uint8_t kBuyingStoreEtcType = 3;

// The item type of the player's stack of that number; an etc item when he holds none.
uint8_t BuyingStoreTypeOf(const Character& c, uint32_t itemNumber) {
  for (const ItemEntry& e : c.items) {
    if (static_cast<uint32_t>(e.itemNumber) == itemNumber) return e.type;
  }
  return kBuyingStoreEtcType;
}

// Half the first good's wanted amount (at least one), within the store's Raru limit.
int16_t BuyingStorePasserBySells(const WantedGood& good, uint32_t limit) {
  int64_t sold = std::max<int64_t>(1, good.count / 2);
  if (good.price > 0) sold = std::min<int64_t>(sold, limit / good.price);
  return static_cast<int16_t>(sold);
}

void SendOwnBuyingStore(DemoWorld& world, Player& player, uint32_t limit, const std::vector<WantedGood>& goods) {
  Connection& client = *player.connection;
  client.Send(BuyingStoreListPacket(player.character->accountId, limit, goods));
  const WantedGood& first = goods.front();
  const int16_t sold = BuyingStorePasserBySells(first, limit);
  if (sold > 0)
    client.Send(BuyingStorePurchasePacket(first.itemNumber, sold, static_cast<uint32_t>(sold) * first.price));
  world.LogLine(player.character->info.name + " opens a buying store of item " + std::to_string(first.itemNumber) +
                ", " + std::to_string(sold) + " bought");
}

void HandleBuyingStoreRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  world.LogRequestBytes(packet);
  if (packet.U8(kBuyingRequestOpenAt) == 0) {
    world.LogLine(player->character->info.name + " leaves the buying store's set-up");
    return;
  }
  std::vector<WantedGood> goods;
  for (size_t at = kBuyingRequestGoodsAt; at + kBuyingRequestGoodBytes <= packet.Length();
       at += kBuyingRequestGoodBytes) {
    WantedGood good;
    good.itemNumber = packet.U32(at);
    good.count = packet.I16(at + kBuyingGoodCountAt);
    good.price = packet.U32(at + kBuyingGoodPriceAt);
    good.type = BuyingStoreTypeOf(*player->character, good.itemNumber);
    goods.push_back(good);
  }
  if (goods.empty()) return;
  SendOwnBuyingStore(world, *player, packet.U32(kBuyingRequestLimitAt), goods);
}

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
  good.type = kBuyingStoreEtcType;
  good.itemNumber = kBuyingStoreWanted;
  client.Send(BuyingStoreListPacket(player->character->accountId, kBuyingStoreLimit, {good}));
  client.Send(BuyingStorePurchasePacket(kBuyingStoreWanted, kBuyingStoreSold, kBuyingStoreSold * kBuyingStorePrice));
  world.LogLine(player->character->info.name + " opens a buying store of item " + std::to_string(kBuyingStoreWanted) +
                ", " + std::to_string(kBuyingStoreSold) + " bought");
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketBuyingStoreOpenRequest, HandleBuyingStoreRequest);

}  // namespace demoserver
