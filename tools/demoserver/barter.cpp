// The demo's barter market and luck box. The barter option ends the talk and lists the barteroffer
// rows (0x0B0E, never running out); an exchange (0x0B0F: item number, amount, the paying item's
// inventory index and the offer's key, fourteen bytes an entry) takes the price items the player
// holds (0x00AF) and gives the items (0x0A37); the market's close (0x0B12) is logged. The luck-box
// option opens the actor's synthesis box (0x0A4E); making (0x0A4F: box item, then inventory index
// and count, four bytes an entry) takes the ingredients, answers result 0 (0x0A50) and gives one
// of the box item; the box's close (0x0A70) is logged.
#include <algorithm>
#include <cstdint>
#include <string>

#include "demoserver/barter.h"
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kBarterOfferBytes = 25;
constexpr size_t kExchangeEntriesAt = 4;
constexpr size_t kExchangeEntryBytes = 14;
constexpr size_t kMakeEntriesAt = 8;
constexpr size_t kMakeEntryBytes = 4;
constexpr uint8_t kTradedNewEntry = 0;
constexpr uint8_t kTradedIntoStack = 3;
constexpr int32_t kMostTradedInStack = 30000;
constexpr int32_t kUnlimitedOffer = -1;
constexpr uint32_t kBarterWeightTenths = 10;
constexpr uint8_t kUsableType = 0;
constexpr uint8_t kArmorType = 4;
constexpr int32_t kFirstArmorNumber = 2000;

uint8_t TypeOfTraded(int32_t itemNumber) { return itemNumber >= kFirstArmorNumber ? kArmorType : kUsableType; }

Bytes BarterListPacket(const std::vector<WorldData::BarterOffer>& offers) {
  Bytes p;
  Put16(p, 0x0B0E);
  Put16(p, static_cast<uint16_t>(4 + kBarterOfferBytes * offers.size()));
  for (size_t i = 0; i < offers.size(); ++i) {
    const WorldData::BarterOffer& offer = offers[i];
    Put32(p, static_cast<uint32_t>(offer.itemNumber));
    Put8(p, TypeOfTraded(offer.itemNumber));
    Put32(p, static_cast<uint32_t>(kUnlimitedOffer));
    Put32(p, static_cast<uint32_t>(offer.priceItem));
    Put32(p, static_cast<uint32_t>(offer.count));
    Put32(p, kBarterWeightTenths);
    Put32(p, static_cast<uint32_t>(i + 1));  // the key: the row, from 1
  }
  return p;
}

// Puts the amount into the inventory, onto the stack of its number when there is one.
void GiveTradedItem(Connection& client, Character& c, int32_t itemNumber, int32_t count) {
  std::vector<ItemEntry>& items = c.items;
  const auto stack =
      std::find_if(items.begin(), items.end(), [&](const ItemEntry& e) { return e.itemNumber == itemNumber; });
  if (stack != items.end() && TypeOfTraded(itemNumber) == kUsableType) {
    stack->count = static_cast<int16_t>(std::min(kMostTradedInStack, stack->count + count));
    client.Send(PickupResultPacket(*stack, kTradedIntoStack));
    return;
  }
  ItemEntry entry;
  entry.index = NextFreeIndex(c);
  entry.itemNumber = itemNumber;
  entry.type = TypeOfTraded(itemNumber);
  entry.count = static_cast<int16_t>(count);
  items.push_back(entry);
  client.Send(PickupResultPacket(entry, kTradedNewEntry));
}

// Takes the amount from the inventory entry of the index; false when it does not hold as many.
bool TakeFromEntry(Connection& client, Character& c, int16_t index, int32_t count) {
  std::vector<ItemEntry>& items = c.items;
  const auto entry = std::find_if(items.begin(), items.end(), [&](const ItemEntry& e) { return e.index == index; });
  if (entry == items.end() || count < 1 || entry->count < count) return false;
  entry->count = static_cast<int16_t>(entry->count - count);
  client.Send(ItemRemovedPacket(index, static_cast<int16_t>(count)));
  if (entry->count == 0) items.erase(entry);
  return true;
}

void HandleBarterExchange(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded || !player->character) return;
  world.LogRequestBytes(packet);
  const std::vector<WorldData::BarterOffer>& offers = world.Data().barterOffers;
  const size_t entries = (std::min<size_t>(packet.U16(2), packet.Length()) - kExchangeEntriesAt) / kExchangeEntryBytes;
  for (size_t n = 0; n < entries; ++n) {
    const size_t at = kExchangeEntriesAt + n * kExchangeEntryBytes;
    const auto number = static_cast<int32_t>(packet.U32(at));
    const auto amount = static_cast<int32_t>(packet.U32(at + 4));
    const auto paying = static_cast<int16_t>(packet.U16(at + 8));
    const uint32_t key = packet.U32(at + 10);
    if (key < 1 || key > offers.size() || offers[key - 1].itemNumber != number || amount < 1) continue;
    const int64_t price = int64_t{offers[key - 1].count} * amount;
    if (price > kMostTradedInStack || !TakeFromEntry(client, *player->character, paying, static_cast<int32_t>(price)))
      continue;
    GiveTradedItem(client, *player->character, number, amount);
    world.LogLine(player->mover.look.name + " trades " + std::to_string(price) + " of " +
                  std::to_string(offers[key - 1].priceItem) + " for " + std::to_string(amount) + " of " +
                  std::to_string(number));
  }
}

void HandleBarterClosed(DemoWorld& world, Connection& client, const PacketView&) {
  if (Player* player = world.PlayerOf(client)) world.LogLine(player->mover.look.name + " closes the barter market");
}

void HandleBoxMake(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded || !player->character) return;
  world.LogRequestBytes(packet);
  const auto box = static_cast<int32_t>(packet.U32(4));
  const size_t length = std::min<size_t>(packet.U16(2), packet.Length());
  const size_t entries = length < kMakeEntriesAt ? 0 : (length - kMakeEntriesAt) / kMakeEntryBytes;
  for (size_t n = 0; n < entries; ++n) {
    const size_t at = kMakeEntriesAt + n * kMakeEntryBytes;
    TakeFromEntry(client, *player->character, static_cast<int16_t>(packet.U16(at)), packet.U16(at + 2));
  }
  Bytes result;
  Put16(result, 0x0A50);
  Put16(result, 0);
  client.Send(result);
  GiveTradedItem(client, *player->character, box, 1);
  world.LogLine(player->mover.look.name + " makes one of " + std::to_string(box) + " from " + std::to_string(entries) +
                " entries");
}

void HandleBoxClosed(DemoWorld& world, Connection& client, const PacketView&) {
  if (Player* player = world.PlayerOf(client)) world.LogLine(player->mover.look.name + " closes the luck box");
}

}  // namespace

void OpenBarterOfTalk(DemoWorld& world, Connection& client, Player&, const ActorData&) {
  client.Send(BarterListPacket(world.Data().barterOffers));
}

void OpenLuckBoxOfTalk(DemoWorld&, Connection& client, Player&, const ActorData& actor) {
  Bytes p;
  Put16(p, 0x0A4E);
  Put32(p, static_cast<uint32_t>(actor.luckBoxItem));
  client.Send(p);
}

bool IsBarterKind(const std::string& kind) { return kind == "barter" || kind == "luckbox"; }

std::string OpenBarterOnDemand(DemoWorld& world, const ActorData& actor, const std::string& kind) {
  const auto opens = kind == "barter" ? TalkData::Answer::Opens::kBarter : TalkData::Answer::Opens::kLuckBox;
  if (std::none_of(actor.talk.answers.begin(), actor.talk.answers.end(),
                   [&](const TalkData::Answer& a) { return a.opens == opens; })) {
    return "error " + actor.name + " keeps no " + kind;
  }
  size_t opened = 0;
  for (Player* player : world.Players()) {
    if (!player->loaded || !player->connection) continue;
    if (opens == TalkData::Answer::Opens::kBarter) OpenBarterOfTalk(world, *player->connection, *player, actor);
    else OpenLuckBoxOfTalk(world, *player->connection, *player, actor);
    ++opened;
  }
  return "ok " + kind + " " + std::to_string(opened);
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacket0B0F, HandleBarterExchange);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0B12, HandleBarterClosed);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0A4F, HandleBoxMake);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0A70, HandleBoxClosed);

}  // namespace demoserver
