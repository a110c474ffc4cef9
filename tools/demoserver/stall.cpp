// The player's own stall a non-player character's talk opens: the option ends the talk and the
// server lists the stall as already open (0x0A8D of the own kind, with an hour left), the goods
// standing in the cart's first place; a passer-by buys some of them at once (0x0137), so the
// client's own-shop window shows the sale with the rest still on offer.
#include <cstdint>
#include <string>
#include <vector>

#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint32_t kStallLeftMs = 60u * 60u * 1000u;
// The cart's place the goods stand in.
constexpr int16_t kStallCartIndex = 1;

}  // namespace

void OpenStallOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  const ActorData::Stall& stall = actor.stall;
  const Character& c = *player.character;
  VendorWare ware;
  ware.item.index = kStallCartIndex;
  ware.item.itemNumber = stall.itemNumber;
  ware.item.count = stall.count;
  ware.item.identified = true;
  ware.price = stall.price;
  client.Send(ShopListingPacket(c.accountId, c.accountId, true, kStallLeftMs, {ware}));
  client.Send(ShopItemSoldPacket(kStallCartIndex, stall.sold));
  world.LogLine(c.info.name + " opens a stall of item " + std::to_string(stall.itemNumber) + " x" +
                std::to_string(stall.count) + ", " + std::to_string(stall.sold) + " sold");
}

}  // namespace demoserver
