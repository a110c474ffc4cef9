// The vending and buying-store requests: opening a shop or a store from the set-up list (the title
// is kept as the vending title unless a replay plays), buying from a vendor, selling to a buyer,
// and looking into another's shop at most once a second.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/shoplists.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"

namespace {

using A = intptr_t;

constexpr uint32_t kShopLookGateMs = 1000;
constexpr A kOpen = 1;

using requests::Context;
using requests::Text;
using requests::Windows;

void KeepVendingTitle(const std::string& title) {
  if (!GameModeIsReplayPlaying()) {
    RequestValues.m_vendingTitle = title.substr(0, requests::kShopTitleBytes - 1);
  }
}

// Sends a list packet that fits; false (nothing sent) for one too long.
bool SendList(std::vector<uint8_t> packet) {
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return false;
  requests::SendVariable(packet);
  return true;
}

A ReqOpenVending(CGameMode&, A a1, A a2, A, A) {
  const std::vector<requests::ShopListEntry> entries = requests::SetupEntries(*ContextItemLists());
  const bool open = a2 == kOpen && Text(a1) && !entries.empty();
  const std::string title = a2 == kOpen && Text(a1) ? Text(a1) : "";
  if (!SendList(requests::BuildVendingOpen(title, open, entries))) return 0;
  KeepVendingTitle(title);
  ContextItemLists()->ClearShopSetupList();
  return 0;
}

A ReqOpenBuyingStore(CGameMode&, A a1, A a2, A a3, A) {
  const std::vector<requests::ShopListEntry> entries = requests::SetupEntries(*ContextItemLists());
  const bool opening = a2 == kOpen && Text(a1);
  const std::string title = opening ? Text(a1) : "";
  const auto limit = opening ? static_cast<uint32_t>(a3) : 0u;
  if (!SendList(requests::BuildBuyingStoreOpen(limit, opening && !entries.empty(), title, entries))) return 0;
  KeepVendingTitle(title);
  ContextItemLists()->ClearShopSetupList();
  return 0;
}

// The cell the set-up window keeps for the shop; 0 and 0 while it has none.
std::pair<uint16_t, uint16_t> ShopPlace(int windowId) {
  UIWindows* windows = InstanceUIWindows();
  const auto* setup = dynamic_cast<const IShopSetupView*>(windows ? windows->FindWindowById(windowId) : nullptr);
  int16_t x = 0, y = 0;
  if (!setup || !setup->PlaceCell(x, y)) return {0, 0};
  return {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
}

A ReqOpenVendingB(CGameMode&, A a1, A, A, A) {
  const auto [x, y] = ShopPlace(kWindowIdMerchantShopMake);
  const std::string title = Text(a1) ? Text(a1) : "";
  SendList(requests::BuildVendingOpenAt(title, x, y, requests::SetupEntries(*ContextItemLists())));
  return 0;
}

A ReqOpenBuyingStoreB(CGameMode&, A a1, A a2, A, A) {
  const auto [x, y] = ShopPlace(kWindowIdBuyingStoreMake);
  const std::string title = Text(a1) ? Text(a1) : "";
  if (SendList(requests::BuildBuyingStoreOpenAt(static_cast<uint32_t>(a2), title, x, y,
                                                requests::SetupEntries(*ContextItemLists())))) {
    KeepVendingTitle(title);
  }
  return 0;
}

A ReqVendingBuy(CGameMode&, A a1, A a2, A, A) {
  ContextItemLists()->CopyVendorPurchaseList();
  const std::vector<requests::ShopListEntry> entries = requests::VendorEntries(*ContextItemLists());
  std::vector<uint8_t> packet =
      requests::BuildVendingBuy(static_cast<uint32_t>(a1), static_cast<uint32_t>(a2), entries);
  if (requests::FitsPacketLimit(packet, requests::kListPacketLimit) && !entries.empty()) requests::SendVariable(packet);
  return 0;
}

A ReqBuyingStoreSell(CGameMode&, A a1, A a2, A, A) {
  ContextItemLists()->CopyVendorPurchaseList();
  const std::vector<requests::ShopListEntry> entries = requests::VendorEntries(*ContextItemLists());
  std::vector<uint8_t> packet =
      requests::BuildBuyingStoreSell(static_cast<uint32_t>(a1), static_cast<uint32_t>(a2), entries);
  if (requests::FitsPacketLimit(packet, requests::kListPacketLimit) && !entries.empty()) requests::SendVariable(packet);
  return 0;
}

A ReqBuyerSell(CGameMode&, A a1, A, A, A) {
  const std::vector<requests::ShopListEntry> entries = requests::SellEntries(*ContextItemLists());
  std::vector<uint8_t> packet = requests::BuildBuyerSell(static_cast<uint32_t>(a1), true, entries);
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return 0;
  if (!entries.empty()) requests::SendVariable(packet);
  ContextItemLists()->ClearShopLists();
  return 0;
}

A ReqBuyerSellNone(CGameMode&, A a1, A, A, A) {
  requests::SendVariableWithin(requests::BuildBuyerSell(static_cast<uint32_t>(a1), false, {}),
                               requests::kListPacketLimit);
  ContextItemLists()->ClearShopLists();
  return 0;
}

// Another's shop or store is looked into at most once a second, and not while its window is open.
A LookIntoShop(CGameMode& mode, uint16_t id, int window, A accountId) {
  const uint32_t now = timeGetTime();
  if (static_cast<uint32_t>(accountId) == ContextPlayer()->m_accountId || Windows().FindWindowById(window) ||
      now - GameModeRequestGates(mode).m_lastShopOpenTime < kShopLookGateMs) {
    return 0;
  }
  GameModeRequestGates(mode).m_lastShopOpenTime = now;
  requests::SendBuilt(requests::BuildIdValue(id, static_cast<uint32_t>(accountId)));
  return 0;
}
A ReqVendingList(CGameMode& mode, A a1, A, A, A) {
  return LookIntoShop(mode, kPacketLookIntoShopRequest, kWindowIdMerchantItemShop, a1);
}
A ReqBuyingStoreList(CGameMode& mode, A a1, A, A, A) {
  return LookIntoShop(mode, kPacket0817, kWindowIdBuyingStoreItemShop, a1);
}

using requests::SendIdOnly;
A ReqCloseVending(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket012E); }
A ReqCloseBuyingStore(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0815); }
A ReqRequestA8C(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0A8C); }
A ReqRequestA94(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0A94); }

A ReqRequestA80(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket0A80, a1); }

A ReqCloseVendingWindows(CGameMode& mode, A, A, A, A) {
  GameModeNpcDialog(mode).m_isNpcTalking = 0;
  for (int id : {kWindowIdMerchantItemShop, kWindowIdMerchantItemPurchase, kWindowIdItemCollection,
                 kWindowIdBuyingStoreItemShop, kWindowIdBuyingStoreItemSell, kWindowIdBuyingStoreMirrorSell}) {
    Windows().CloseWindowById(id);
  }
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Vendingrequests, {
                                            {kReqCloseVending, &ReqCloseVending},
                                            {kReqOpenVending, &ReqOpenVending},
                                            {kReqVendingBuy, &ReqVendingBuy},
                                            {kReqVendingList, &ReqVendingList},
                                            {kReqCloseVendingWindows, &ReqCloseVendingWindows},
                                            {kReqBuyerSell, &ReqBuyerSell},
                                            {kReqBuyerSellNone, &ReqBuyerSellNone},
                                            {kReqCloseBuyingStore, &ReqCloseBuyingStore},
                                            {kReqOpenBuyingStore, &ReqOpenBuyingStore},
                                            {kReqBuyingStoreList, &ReqBuyingStoreList},
                                            {kReqBuyingStoreSell, &ReqBuyingStoreSell},
                                            {kReqOpenVendingB, &ReqOpenVendingB},
                                            {kReqRequestA8C, &ReqRequestA8C},
                                            {kReqOpenBuyingStoreB, &ReqOpenBuyingStoreB},
                                            {kReqRequestA94, &ReqRequestA94},
                                            {kReqRequestA80, &ReqRequestA80},
                                        });
