// The store search: the chat line "store search" opens the client's search window (0x083A) with
// five searches; a search (0x0835) is answered with the wares of the demo's vendors among the
// asked item numbers and within the price range, one page (0x0836), or with the status of no
// result (0x0837, 0) or of no search left (0x0837, 2). Choosing a found store (0x083C) brings the
// vendor's cell (0x083D); the close (0x083B) is only logged. All hits fit one page, so the client
// never asks for a next one.
#include "demoserver/storesearch.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint8_t kStoreSearchesGiven = 5;
constexpr uint8_t kStoreSearchNoResult = 0;
constexpr uint8_t kStoreSearchNoneLeft = 2;
constexpr size_t kStoreSearchKindAt = 4, kStoreSearchHighestAt = 5, kStoreSearchLowestAt = 9,
                 kStoreSearchItemCountAt = 13, kStoreSearchIdsAt = 15;
constexpr size_t kStoreSearchNameBytes = 80;
constexpr size_t kStoreSearchOptions = 5;

// The searches each character has left, from its last opening of the window.
struct SearchesLeft {
  std::map<uint32_t, uint8_t> byCharacter;
};

struct StoreSearchHit {
  const ActorData* vendor;
  const VendorWare* ware;
};

void PutStoreSearchEntry(Bytes& p, const StoreSearchHit& hit) {
  Put32(p, hit.vendor->id);  // the demo's shops are one per vendor: its id names both
  Put32(p, hit.vendor->id);
  PutText(p, hit.vendor->shopTitle, kStoreSearchNameBytes);
  const ItemEntry& item = hit.ware->item;
  Put32(p, static_cast<uint32_t>(item.itemNumber));
  Put8(p, item.type);
  Put32(p, hit.ware->price);
  Put16(p, static_cast<uint16_t>(item.count));
  Put8(p, item.refine);
  for (int32_t card : item.cards) Put32(p, static_cast<uint32_t>(card));
  for (size_t i = 0; i < kStoreSearchOptions; ++i) {
    Put16(p, item.options[i].id);
    Put16(p, item.options[i].value);
    Put8(p, item.options[i].parameter);
  }
}

Bytes StoreSearchFailed(uint8_t status) {
  Bytes p;
  Put16(p, kPacketShopSearchFailed);
  Put8(p, status);
  return p;
}

void HandleStoreSearch(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->character) return;
  uint8_t& left = world.FeatureState<SearchesLeft>().byCharacter[player->character->info.charId];
  if (left == 0) {
    client.Send(StoreSearchFailed(kStoreSearchNoneLeft));
    return;
  }
  --left;
  const uint32_t highest = packet.U32(kStoreSearchHighestAt), lowest = packet.U32(kStoreSearchLowestAt);
  std::vector<int32_t> items;
  for (size_t i = 0; i < packet.U8(kStoreSearchItemCountAt); ++i) {
    items.push_back(static_cast<int32_t>(packet.U32(kStoreSearchIdsAt + 4 * i)));
  }
  std::vector<StoreSearchHit> hits;
  // Only selling stores stand on the demo map: a search for buyers finds none.
  if (packet.U8(kStoreSearchKindAt) == 0) {
    for (const ActorData& vendor : world.Data().actors) {
      for (const VendorWare& ware : vendor.wares) {
        const bool asked = std::find(items.begin(), items.end(), ware.item.itemNumber) != items.end();
        if (asked && ware.price >= lowest && (highest == 0 || ware.price <= highest)) hits.push_back({&vendor, &ware});
      }
    }
  }
  world.LogLine("store search for " + std::to_string(items.size()) + " items: " + std::to_string(hits.size()) +
                " found");
  if (hits.empty()) {
    client.Send(StoreSearchFailed(kStoreSearchNoResult));
    return;
  }
  Bytes p;
  Put16(p, kPacketShopSearchResults);
  Put16(p, 0);
  Put8(p, 1);  // the first page
  Put8(p, 0);  // no further page
  Put8(p, left);
  for (const StoreSearchHit& hit : hits) PutStoreSearchEntry(p, hit);
  client.Send(SetLength(p));
}

void HandleStoreSearchClose(DemoWorld& world, Connection& client, const PacketView&) {
  if (world.PlayerOf(client)) world.LogLine("store search closed");
}

void HandleStoreSearchChoose(DemoWorld& world, Connection& client, const PacketView& packet) {
  if (!world.PlayerOf(client)) return;
  const LiveActor* vendor = world.FindActor(packet.U32(2));
  if (!vendor || vendor->data->wares.empty()) return;
  Bytes p;
  Put16(p, kPacketShopSearchStorePosition);
  Put16(p, static_cast<uint16_t>(vendor->mover.x));
  Put16(p, static_cast<uint16_t>(vendor->mover.y));
  client.Send(p);
  world.LogLine("store search marked " + vendor->data->name);
}

}  // namespace

void OpenStoreSearch(DemoWorld& world, Connection& client) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->character) return;
  world.FeatureState<SearchesLeft>().byCharacter[player->character->info.charId] = kStoreSearchesGiven;
  Bytes p;
  Put16(p, kPacketShopSearchOpen);
  Put16(p, 0);  // the kind: stores are chosen without a question
  Put8(p, kStoreSearchesGiven);
  client.Send(p);
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketShopSearchRequest, HandleStoreSearch);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketShopSearchClose, HandleStoreSearchClose);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketShopSearchChooseStore, HandleStoreSearchChoose);

}  // namespace demoserver
