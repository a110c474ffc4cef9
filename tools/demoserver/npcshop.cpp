// The shop a non-player character opens from its talk: the option ends the talk and the stock of
// the world file comes (0x00C6). A purchase (0x00C8: count and item number, six bytes an entry)
// of items the shop sells is paid from the player's money (status value 20): the answer (0x00CA)
// says whether it went through, the money left follows (0x00B1) and each item goes into the
// inventory, onto the stack of its number when the player carries one (0x0A37). The limited-stock
// shop (0x0AA9, bought with 0x0AAA, answered with 0x0AAB) works the same way within its stock.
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

// The limited-stock shop's purchase (0x0AAA: item number, amount and index, ten bytes an entry):
// every entry names a row by its index and number, within what is left of it; the total, in 64
// bits, is paid from the money. The answer (0x0AAB) lists what was bought, the money left follows
// and the items go into the inventory.
constexpr size_t kParaEntryBytes = 10;
constexpr uint8_t kParaPotionType = 0;
constexpr uint16_t kParaWeightTenths = 70;

struct ParaPurchase {
  size_t row = 0;
  int32_t count = 0;
};

void HandleParaBuy(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded || player->paraShopOf == 0) return;
  world.LogRequestBytes(packet);
  const LiveActor* shop = world.FindActor(player->paraShopOf);
  player->paraShopOf = 0;
  if (!shop) return;
  const auto& rows = shop->data->paraStock;
  std::vector<int32_t>& stockLeft = player->paraStockLeft[shop->data->id];
  std::vector<ParaPurchase> purchases;
  int64_t total = 0;
  const size_t entries = (packet.Length() - kBuyEntriesAt) / kParaEntryBytes;
  for (size_t n = 0; n < entries; ++n) {
    const size_t at = kBuyEntriesAt + n * kParaEntryBytes;
    const auto number = static_cast<int32_t>(packet.U32(at));
    const auto count = static_cast<int64_t>(packet.U32(at + 4));
    const size_t row = packet.U16(at + 8);
    const bool known = row >= 1 && row <= rows.size() && rows[row - 1].itemNumber == number && row <= stockLeft.size();
    const int32_t left = known ? stockLeft[row - 1] : 0;
    if (!known || count < 1 || count > kMostInStack || (left != -1 && count > left)) {
      world.LogLine("a limited-stock purchase names item " + std::to_string(number) + " x" + std::to_string(count) +
                    " at " + std::to_string(row) + " that the shop does not have so");
      client.Send(ParaPurchaseResultPacket(false, {}));
      return;
    }
    purchases.push_back({row - 1, static_cast<int32_t>(count)});
    total += count * rows[row - 1].price;
  }
  Character& c = *player->character;
  int32_t* money = MoneyOf(c);
  if (purchases.empty() || total > *money) {
    client.Send(ParaPurchaseResultPacket(false, {}));
    return;
  }
  *money -= static_cast<int32_t>(total);
  std::vector<ParaBoughtEntry> bought;
  for (const ParaPurchase& p : purchases) {
    const ActorData::ParaStockItem& item = rows[p.row];
    if (stockLeft[p.row] != -1) stockLeft[p.row] -= p.count;
    bought.push_back({item.itemNumber, static_cast<int16_t>(p.count), item.price, static_cast<uint16_t>(p.row + 1)});
  }
  client.Send(ParaPurchaseResultPacket(true, bought));
  client.Send(StatusValuePacket(kStatusMoney, *money));
  for (const ParaPurchase& p : purchases) {
    const ActorData::StockItem given{rows[p.row].itemNumber, kParaPotionType, rows[p.row].price};
    GiveItem(client, c, given, p.count);
  }
  world.LogLine(c.info.name + " buys " + std::to_string(purchases.size()) + " limited-stock entries for " +
                std::to_string(total) + ", " + std::to_string(*money) + " left");
}

}  // namespace

void OpenParaShopOfTalk(Connection& client, Player& player, const ActorData& actor) {
  // What the player bought before stays bought: the stock left is the player's own.
  std::vector<int32_t>& left = player.paraStockLeft[actor.id];
  if (left.size() != actor.paraStock.size()) {
    left.clear();
    for (const ActorData::ParaStockItem& item : actor.paraStock) left.push_back(item.stock);
  }
  std::vector<ParaStockEntry> rows;
  for (size_t i = 0; i < actor.paraStock.size(); ++i) {
    const ActorData::ParaStockItem& item = actor.paraStock[i];
    rows.push_back(
        {item.itemNumber, kParaPotionType, item.price, left[i], kParaWeightTenths, static_cast<uint16_t>(i + 1)});
  }
  player.paraShopOf = actor.id;
  client.Send(ParaShopStockPacket(rows));
}

void OpenShopOfTalk(Connection& client, Player& player, const ActorData& actor) {
  std::vector<ShopStockEntry> rows;
  for (const ActorData::StockItem& item : actor.stock) rows.push_back({item.itemNumber, item.type, item.price});
  player.shopOf = actor.id;
  client.Send(ShopStockPacket(rows));
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketNpcBuyRequest, HandleNpcBuy);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0AAA, HandleParaBuy);

}  // namespace demoserver
