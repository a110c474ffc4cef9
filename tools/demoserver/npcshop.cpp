// The shop a non-player character opens from its talk: the option ends the talk and the stock of
// the world file comes (0x00C6). A purchase (0x00C8: count and item number, six bytes an entry)
// of items the shop sells is paid from the player's money (status value 20): the answer (0x00CA)
// says whether it went through, the money left follows (0x00B1) and each item goes into the
// inventory, onto the stack of its number when the player carries one (0x0A37).
#include <algorithm>
#include <cstdint>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint16_t kStatusMoney = 20;
constexpr size_t kBuyEntriesAt = 4;
constexpr size_t kBuyEntryBytes = 6;
constexpr uint8_t kBought = 0;
constexpr uint8_t kTooLittleMoney = 1;
constexpr uint8_t kShopPickedNewEntry = 0;
constexpr uint8_t kPickedIntoStack = 3;
// The client's stacks hold 30,000.
constexpr int32_t kMostInStack = 30000;

int32_t* MoneyOf(Character& c) {
  for (auto& [kind, value] : c.values) {
    if (kind == kStatusMoney) return &value;
  }
  c.values.emplace_back(kStatusMoney, 0);
  return &c.values.back().second;
}

struct Purchase {
  const ActorData::StockItem* item = nullptr;
  int32_t count = 0;
};

// Puts the amount into the inventory and tells the client where it went.
void GiveItem(Connection& client, Character& c, const ActorData::StockItem& bought, int32_t count) {
  std::vector<ItemEntry>& items = c.items;
  const auto stack =
      std::find_if(items.begin(), items.end(), [&](const ItemEntry& e) { return e.itemNumber == bought.itemNumber; });
  if (stack != items.end()) {
    stack->count = static_cast<int16_t>(std::min(kMostInStack, stack->count + count));
    client.Send(PickupResultPacket(*stack, kPickedIntoStack));
    return;
  }
  ItemEntry entry;
  entry.index = NextFreeIndex(c);
  entry.itemNumber = bought.itemNumber;
  entry.type = bought.type;
  entry.count = static_cast<int16_t>(count);
  items.push_back(entry);
  client.Send(PickupResultPacket(entry, kShopPickedNewEntry));
}

void HandleNpcBuy(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded || player->shopOf == 0) return;
  world.LogRequestBytes(packet);
  const LiveActor* shop = world.FindActor(player->shopOf);
  player->shopOf = 0;
  if (!shop) return;
  // Every entry must be one the shop sells, in a count a stack holds; the total in 64 bits.
  std::vector<Purchase> purchases;
  int64_t total = 0;
  const size_t entries = (packet.Length() - kBuyEntriesAt) / kBuyEntryBytes;
  for (size_t n = 0; n < entries; ++n) {
    const size_t at = kBuyEntriesAt + n * kBuyEntryBytes;
    const int32_t count = packet.U16(at);
    const auto number = static_cast<int32_t>(packet.U32(at + 2));
    const auto& stock = shop->data->stock;
    const auto row =
        std::find_if(stock.begin(), stock.end(), [&](const ActorData::StockItem& s) { return s.itemNumber == number; });
    if (row == stock.end() || count < 1 || count > kMostInStack) {
      world.LogLine("a purchase names item " + std::to_string(number) + " x" + std::to_string(count) +
                    " that the shop does not sell so");
      return;
    }
    purchases.push_back({&*row, count});
    total += int64_t{count} * row->price;
  }
  Character& c = *player->character;
  int32_t* money = MoneyOf(c);
  if (purchases.empty() || total > *money) {
    client.Send(NpcBuyResultPacket(kTooLittleMoney));
    return;
  }
  *money -= static_cast<int32_t>(total);
  client.Send(NpcBuyResultPacket(kBought));
  client.Send(StatusValuePacket(kStatusMoney, *money));
  for (const Purchase& p : purchases) GiveItem(client, c, *p.item, p.count);
  world.LogLine(c.info.name + " buys " + std::to_string(purchases.size()) + " entries for " + std::to_string(total) +
                ", " + std::to_string(*money) + " left");
}

}  // namespace

void OpenShopOfTalk(Connection& client, Player& player, const ActorData& actor) {
  std::vector<ShopStockEntry> rows;
  for (const ActorData::StockItem& item : actor.stock) rows.push_back({item.itemNumber, item.type, item.price});
  player.shopOf = actor.id;
  client.Send(ShopStockPacket(rows));
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketNpcBuyRequest, HandleNpcBuy);

}  // namespace demoserver
