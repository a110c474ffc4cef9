// The shop and party notices a player finds on entering the demo map: a shop search page with one
// stall, a limited sale in the cash shop, the party's invitation setting and sharing rules, and the
// swap set holding the worn weapon; and the guild storage's log, sent when asked for.
#include "demoserver/shopnotices.h"

#include <cstdint>
#include <string>

#include "network/packetids.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint32_t kDemoStallId = 7001;
constexpr uint32_t kDemoStallOwner = 2000090;
constexpr uint32_t kDemoSaleItem = 512;
constexpr uint32_t kDemoSaleSeconds = 3600;
constexpr uint16_t kDemoSwapIndex = 2;  // the worn sword of the world file
constexpr uint32_t kDemoSwapLocation = 0x02;

Bytes ShopSearchPage() {
  Bytes p;
  Put16(p, kPacketShopSearchResults);
  Put16(p, 0);
  Put8(p, 1);  // the first page
  Put8(p, 0);  // no further page
  Put8(p, 5);  // searches left
  Put32(p, kDemoStallId);
  Put32(p, kDemoStallOwner);
  PutText(p, "Apples by the well", 80);
  Put32(p, kDemoSaleItem);
  Put8(p, 0);
  Put32(p, 30);  // price
  Put16(p, 5);   // amount
  Put8(p, 0);    // refine
  for (int i = 0; i < 4; ++i) Put32(p, 0);
  for (int i = 0; i < 5; ++i) {
    Put16(p, 0);
    Put16(p, 0);
    Put8(p, 0);
  }
  return SetLength(p);
}

Bytes LimitedSale() {
  Bytes p;
  Put16(p, kPacketCashLimitedSaleStart);
  Put32(p, kDemoSaleItem);
  Put32(p, kDemoSaleSeconds);
  return p;
}

void PutLogRecord(Bytes& p, const std::string& name, const std::string& time, uint8_t action, uint32_t item,
                  uint8_t marked = 0) {
  Put32(p, 1);
  Put32(p, item);
  Put32(p, 1);
  Put8(p, action);
  Put32(p, 0);
  for (int i = 0; i < 8; ++i) Put8(p, 0);
  Put8(p, 1);
  Put16(p, 0);
  for (int i = 0; i < 4; ++i) Put32(p, 0);
  PutText(p, name, 24);
  PutText(p, time, 24);
  Put8(p, marked);
}

Bytes GuildStorageLog() {
  Bytes p;
  Put16(p, kPacketGuildStorageLog);
  Put16(p, 0);
  Put16(p, 1);  // the last part
  Put16(p, 2);
  PutLogRecord(p, "Briar", "2026-12-19 10:00", 1, 501);
  PutLogRecord(p, "Aster", "2026-12-19 11:30", 2, 1750, 1);  // shown in red
  return SetLength(p);
}

Bytes InviteSetting() {
  Bytes p;
  Put16(p, kPacketPartyInviteSetting);
  Put8(p, 0);  // invitations accepted
  return p;
}

Bytes PartySharing() {
  Bytes p;
  Put16(p, kPacketPartySharing);
  Put32(p, 1);
  Put8(p, 0);
  Put8(p, 1);
  return p;
}

Bytes SwapSet() {
  Bytes p;
  Put16(p, kPacketSwapSetList);
  Put16(p, 0);
  Put16(p, kDemoSwapIndex);
  Put32(p, kDemoSwapLocation);
  return SetLength(p);
}

}  // namespace

void SendGuildStorageLog(Connection& client) { client.Send(GuildStorageLog()); }

void SendShopAndPartyNotices(Connection& client) {
  client.Send(ShopSearchPage());
  client.Send(LimitedSale());
  client.Send(InviteSetting());
  client.Send(PartySharing());
  client.Send(SwapSet());
}

}  // namespace demoserver
