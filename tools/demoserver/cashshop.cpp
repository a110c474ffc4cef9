// The demo's cash shop: the world file's cashitem rows reach each player at entry as the shop's tab
// lists (0x08CA), the tab 8 entries on sale (0x09B2) with their stock (0x09C4); an actor's cashshop
// option opens the shop (0x0845). A purchase (0x0848) is paid from the cash first and answered
// with the new balances (0x0849); a stock request (0x09C3) with the stock; the close (0x084A) is
// noted. The styling shop: a click on a styling actor opens it (0x0A38 kind 1); a purchase
// (0x0AFC) is answered as done (0x0A47 0) with the hair style line's number as the new hair
// (0x01D7), its close (0x0A48) noted.
#include "demoserver/cashshop.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr int16_t kCashSaleTab = 8;
constexpr uint32_t kCashSecondsPerMinute = 60;
constexpr size_t kCashBuyKindsAt = 4, kCashBuyFreeAt = 6, kCashBuyEntriesAt = 10, kCashBuyEntryBytes = 10;
constexpr size_t kCashBuyCountAt = 4;
constexpr uint16_t kCashBuyDone = 0, kCashBuyShort = 6;
constexpr size_t kCashStockItemAt = 6;
constexpr uint8_t kStylingShopKind = 1;
constexpr uint8_t kStylingDone = 0;
constexpr uint8_t kLookHair = 1;
constexpr size_t kStylingSequences = 7;
// The hair style's line (the second field); the demo's styles are numbered as their lines.
constexpr size_t kStylingHairField = 2;

struct CashPurse {
  uint32_t cash = 0;
  uint32_t free = 0;
};

// Each character's balances from the first opening of a shop on.
struct CashPurses {
  std::map<uint32_t, CashPurse> byCharacter;
};

std::string NameOf(const Player& player) { return player.character ? player.character->info.name : "someone"; }

CashPurse* PurseOf(DemoWorld& world, Player& player) {
  if (!player.character) return nullptr;
  std::map<uint32_t, CashPurse>& purses = world.FeatureState<CashPurses>().byCharacter;
  const auto found = purses.find(player.character->info.charId);
  return found == purses.end() ? nullptr : &found->second;
}

Bytes CashBalancesPacket(uint16_t id, const CashPurse& purse) {
  Bytes p;
  Put16(p, id);
  Put32(p, purse.cash);
  Put32(p, purse.free);
  return p;
}

const WorldData::CashItem* CashItemOf(const WorldData& data, int32_t itemNumber) {
  for (const WorldData::CashItem& item : data.cashItems) {
    if (item.itemNumber == itemNumber) return &item;
  }
  return nullptr;
}

Bytes CashStockPacket(const WorldData::CashItem& item) {
  Bytes p;
  Put16(p, kPacketCashShopItemUpdate);
  Put32(p, static_cast<uint32_t>(item.itemNumber));
  Put32(p, static_cast<uint32_t>(item.stock));
  return p;
}

void HandleDemoCashBuy(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  CashPurse* purse = player ? PurseOf(world, *player) : nullptr;
  if (!purse) return;
  const uint16_t kinds = packet.U16(kCashBuyKindsAt);
  const uint32_t free = packet.U32(kCashBuyFreeAt);
  int64_t total = 0;
  std::string bought;
  for (size_t i = 0; i < kinds && kCashBuyEntriesAt + (i + 1) * kCashBuyEntryBytes <= packet.Length(); ++i) {
    const size_t at = kCashBuyEntriesAt + i * kCashBuyEntryBytes;
    const int32_t number = packet.I32(at);
    const uint32_t count = packet.U32(at + kCashBuyCountAt);
    const WorldData::CashItem* item = CashItemOf(world.Data(), number);
    total += static_cast<int64_t>(item ? item->price : 0) * count;
    bought += " " + std::to_string(number) + " x " + std::to_string(count);
  }
  const bool paid = free <= purse->free && total >= free && total - free <= purse->cash;
  if (paid) {
    purse->free -= free;
    purse->cash -= static_cast<uint32_t>(total - free);
  }
  Bytes p;
  Put16(p, kPacketCashBuyResult2);
  Put32(p, 0);
  Put16(p, paid ? kCashBuyDone : kCashBuyShort);
  Put32(p, purse->cash);
  Put32(p, purse->free);
  client.Send(p);
  world.LogLine(NameOf(*player) + " buys at the cash shop: " + std::to_string(packet.Length()) + " bytes, " +
                std::to_string(kinds) + " kinds," + bought + (paid ? ", paid " : ", refused ") + std::to_string(total) +
                ", cash left " + std::to_string(purse->cash));
}

void HandleDemoCashStock(DemoWorld& world, Connection& client, const PacketView& packet) {
  if (const WorldData::CashItem* item = CashItemOf(world.Data(), packet.I32(kCashStockItemAt))) {
    client.Send(CashStockPacket(*item));
  }
}

void HandleDemoCashClose(DemoWorld& world, Connection& client, const PacketView&) {
  if (Player* player = world.PlayerOf(client)) world.LogLine(NameOf(*player) + " closes the cash shop");
}

void HandleDemoStylingBuy(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  std::string lines;
  uint16_t hair = 0;
  for (size_t i = 0; i < kStylingSequences; ++i) {
    const uint16_t sequence = packet.U16(2 + 2 * i);
    lines += " " + std::to_string(sequence);
    if (i + 1 == kStylingHairField) hair = sequence;
  }
  Bytes done;
  Put16(done, kPacketStylingShopResult);
  Put8(done, kStylingDone);
  client.Send(done);
  if (hair != 0) {
    Bytes look;
    Put16(look, kPacketLookChange2);
    Put32(look, player->mover.id);
    Put8(look, kLookHair);
    Put32(look, hair);
    Put32(look, 0);
    world.SendToViewers(player->mover, look);
    client.Send(look);
  }
  world.LogLine(NameOf(*player) + " buys at the styling shop:" + lines);
}

void HandleDemoStylingClose(DemoWorld& world, Connection& client, const PacketView&) {
  if (Player* player = world.PlayerOf(client)) world.LogLine(NameOf(*player) + " closes the styling shop");
}

}  // namespace

void SendCashShopLists(DemoWorld& world, Connection& client) {
  const WorldData& data = world.Data();
  if (data.cashItems.empty()) return;
  for (int16_t tab = 0; tab <= kCashSaleTab; ++tab) {
    Bytes p;
    Put16(p, kPacketCashShopTabList);
    Put16(p, 0);
    Put16(p, 0);
    Put16(p, static_cast<uint32_t>(tab));
    uint16_t count = 0;
    for (const WorldData::CashItem& item : data.cashItems) {
      if (item.tab != tab) continue;
      Put32(p, static_cast<uint32_t>(item.itemNumber));
      Put32(p, static_cast<uint32_t>(item.price));
      ++count;
    }
    if (count == 0) continue;
    p[4] = static_cast<uint8_t>(count & 0xFF);
    p[5] = static_cast<uint8_t>(count >> 8);
    client.Send(SetLength(p));
  }
  for (const WorldData::CashItem& item : data.cashItems) {
    if (item.tab != kCashSaleTab) continue;
    Bytes sale;
    Put16(sale, kPacketCashLimitedSaleStart);
    Put32(sale, static_cast<uint32_t>(item.itemNumber));
    Put32(sale, static_cast<uint32_t>(item.minutes) * kCashSecondsPerMinute);
    client.Send(sale);
    client.Send(CashStockPacket(item));
  }
}

void OpenCashShopOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  if (!player.character) return;
  CashPurse& purse =
      world.FeatureState<CashPurses>()
          .byCharacter.try_emplace(player.character->info.charId, CashPurse{actor.cashShop.cash, actor.cashShop.free})
          .first->second;
  client.Send(CashBalancesPacket(kPacketCashShopOpen0845, purse));
  world.LogLine(NameOf(player) + " is shown the cash shop of " + actor.name + " with " + std::to_string(purse.cash) +
                " cash");
}

void OpenStylingShop(DemoWorld& world, Connection& client, Player& player, const ActorData& actor) {
  Bytes p;
  Put16(p, kPacket0A38);
  Put8(p, kStylingShopKind);
  client.Send(p);
  world.LogLine(NameOf(player) + " is shown the styling shop of " + actor.name);
}

std::string OpenShopOnDemand(DemoWorld& world, const ActorData& actor, const std::string& kind) {
  const bool cash = kind == "cashshop";
  if (!cash && kind != "styling") return "error no shop " + kind;
  if (cash && std::none_of(actor.talk.answers.begin(), actor.talk.answers.end(),
                           [](const TalkData::Answer& a) { return a.opens == TalkData::Answer::Opens::kCashShop; })) {
    return "error " + actor.name + " keeps no cash shop";
  }
  if (!cash && !actor.styling) return "error " + actor.name + " keeps no styling shop";
  size_t opened = 0;
  for (Player* player : world.Players()) {
    if (!player->loaded || !player->connection) continue;
    if (cash) OpenCashShopOfTalk(world, *player->connection, *player, actor);
    else OpenStylingShop(world, *player->connection, *player, actor);
    ++opened;
  }
  return "ok " + kind + " " + std::to_string(opened);
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketCashBuyRequest, HandleDemoCashBuy);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketCashSaleRefresh, HandleDemoCashStock);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketCashShopCloseRequest, HandleDemoCashClose);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0AFC, HandleDemoStylingBuy);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0A48, HandleDemoStylingClose);

}  // namespace demoserver
