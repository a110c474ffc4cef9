// The outcome of opening the own vending shop, another player's buying store with its sign, and the
// cash shop's tab lists with the update of one entry.
#include "modes/game/packets/vendingsetup.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/itemliststate.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/shopwindows.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/world.h"

namespace vendingsetup {

// ---- 0x0A28: the own shop opened, or not ----

constexpr size_t kOpenResultAt = 2;
constexpr uint8_t kShopOpened = 0;
constexpr uint8_t kShopFailed = 1;
constexpr uint8_t kShopNotHere = 3;
constexpr int kMsgVendingFailed = 2639;
constexpr int kMsgNoShopHere = 3229;
constexpr uint32_t kNoShopHereColour = 0xFF;

void EndShopAttempt(CGameMode& mode) {
  SendGameModeMsg(mode, kReqCloseShopWindows);
  shopwindows::Close(kWindowIdMerchantItemShop);
  shopwindows::Close(kWindowIdMerchantItemPurchase);
  if (ItemListState* lists = ContextItemLists()) {
    lists->ClearVendorLists();
    lists->ClearMyShopList();
  }
}

void HandleVendingOpenResult(CGameMode& mode, const PacketView& packet) {
  const uint8_t result = packet.U8(kOpenResultAt);
  UIWindows* windows = InstanceUIWindows();
  switch (result) {
    case kShopOpened:
      shopwindows::Tell(shopwindows::Open(kWindowIdMerchantItemMyShop), kWndMsgRefreshData);
      // The set-up window prints its sale list as it closes.
      if (IShopSetupView* setup = shopwindows::SetupView(kWindowIdMerchantShopMake)) setup->PrintSaleList();
      shopwindows::Close(kWindowIdMerchantShopMake);
      ShopModeState.isShopOpen = 1;
      break;
    case kShopFailed:
      EndShopAttempt(mode);
      ContextWindowNotices().ShowMessageBox(GetMsgString(kMsgVendingFailed), shopwindows::kBoxCaption,
                                            shopwindows::kBoxWidth, shopwindows::kBoxHeight);
      shopwindows::Close(kWindowIdMerchantShopMake);
      break;
    case kShopNotHere:
      EndShopAttempt(mode);
      shopwindows::Close(kWindowIdMerchantShopMake);
      if (windows) {
        windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgNoShopHere)),
                                  kNoShopHereColour, 0, 0);
      }
      break;
    default: break;
  }
}

// ---- 0x0818: another player's buying store ----

constexpr size_t kStoreOwnerAt = 4;
constexpr size_t kStoreIdAt = 8;
constexpr size_t kStoreLimitAt = 12;
constexpr size_t kStoreEntriesAt = 16;
constexpr size_t kStoreEntryBytes = 11;
constexpr size_t kStorePriceAt = 0;
constexpr size_t kStoreCountAt = 4;
constexpr size_t kStoreTypeAt = 6;
constexpr size_t kStoreNumberAt = 7;

void HandleBuyingStoreItemList(CGameMode&, const PacketView& packet) {
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  lists->ClearVendorStockList();
  const size_t count = ListRecordCount(packet, kStoreEntriesAt, kStoreEntryBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kStoreEntriesAt + i * kStoreEntryBytes;
    CItemRecord record;
    record.m_price = packet.I32(at + kStorePriceAt);
    record.m_price2 = record.m_price;
    record.m_count = packet.I16(at + kStoreCountAt);
    record.m_type = packet.U8(at + kStoreTypeAt);
    // The entries carry no inventory index: they are numbered from 1.
    record.m_index = static_cast<int32_t>(i + 1);
    record.m_isIdentified = 1;
    record.SetItemNumber(packet.I32(at + kStoreNumberAt));
    lists->AddVendorStockItem(record);
  }
  const uint32_t owner = packet.U32(kStoreOwnerAt);
  UIWindow* shop = shopwindows::Open(kWindowIdBuyingStoreItemShop);
  shopwindows::Tell(shop, kWndMsgRefreshData);
  shopwindows::Tell(shop, kWndMsgOwnerActor, owner);
  shopwindows::Tell(shop, kWndMsgShopValue, packet.U32(kStoreLimitAt));
  UIWindow* sell = shopwindows::Open(kWindowIdBuyingStoreItemSell);
  shopwindows::Tell(sell, kWndMsgRefreshData);
  shopwindows::Tell(sell, kWndMsgOwnerActor, owner, packet.U32(kStoreIdAt));
  shopwindows::Tell(shopwindows::Open(kWindowIdBuyingStoreMirrorSell), kWndMsgRefreshData);
  ShopModeState.isShopOpen = 1;
}

// ---- 0x08CA, 0x09C4: the cash shop's tabs ----

constexpr size_t kTabCountAt = 4;
constexpr size_t kTabAt = 6;
constexpr size_t kTabEntriesAt = 8;
constexpr size_t kTabEntryBytes = 8;
constexpr size_t kTabNumberAt = 0;
constexpr size_t kTabPriceAt = 4;
constexpr int32_t kCashItemType = 4;
constexpr int16_t kLimitedTab = 8;
constexpr uint16_t kLimitedTabMark = 0xFFFF;
constexpr size_t kUpdateNumberAt = 2;
constexpr size_t kUpdateCountAt = 6;

void HandleCashShopTabList(CGameMode&, const PacketView& packet) {
  const int16_t tab = packet.I16(kTabAt);
  ItemListState* lists = ContextItemLists();
  if (!lists || tab < 0 || tab >= ItemListState::kCashTabCount) return;
  // The count field is believed only as far as the entries that arrived.
  const int16_t claimed = packet.I16(kTabCountAt);
  const size_t arrived = ListRecordCount(packet, kTabEntriesAt, kTabEntryBytes);
  const size_t count = claimed <= 0 ? 0 : std::min(static_cast<size_t>(claimed), arrived);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kTabEntriesAt + i * kTabEntryBytes;
    CItemRecord record;
    record.m_type = kCashItemType;
    record.m_index = -1;
    record.m_price = packet.I32(at + kTabPriceAt);
    record.m_price2 = record.m_price;
    record.m_isIdentified = 1;
    record.m_equipWordA = tab == kLimitedTab ? kLimitedTabMark : static_cast<uint16_t>(tab);
    record.SetItemNumber(packet.I32(at + kTabNumberAt));
    std::string name;
    record.GetTableName(name);
    record.SetName(name);
    lists->m_cashTabLists[tab].Append(record);
  }
}

void HandleCashShopItemUpdate(CGameMode&, const PacketView& packet) {
  ItemListState* lists = ContextItemLists();
  CItemRecord* entry = lists ? lists->FindCashTabItemByNumber(kLimitedTab, packet.I32(kUpdateNumberAt)) : nullptr;
  if (!entry) return;
  entry->m_count = packet.I32(kUpdateCountAt);
  ContextWindowNotices().Tell(kWindowIdCashShop, kWndMsgRefreshData, 0);
}

}  // namespace vendingsetup

// ---- 0x0814: the buying store's sign ----

void HandleBuyingStoreTitle(CGameMode& mode, const PacketView& packet) {
  constexpr size_t kOwnerAt = 2;
  constexpr size_t kTitleAt = 6;
  constexpr size_t kTitleBytes = 80;
  const std::string title(packet.FixedText(kTitleAt, kTitleBytes));
  CWorld* world = GameModeWorld(mode);
  CGameActor* actor = world ? world->FindActor(packet.I32(kOwnerAt)) : nullptr;
  if (actor) actor->HandleMessage(nullptr, kActorMsgBuyingTitleOn, reinterpret_cast<intptr_t>(title.c_str()), 0, 0, 0);
}

bool StartShopSetup(CGameMode& mode) {
  if (ShopModeState.pendingAction != 0) {
    SendGameModeMsg(mode, kReqCloseVending);
    return false;
  }
  if (ItemListState* lists = ContextItemLists()) lists->ClearShopSetupList();
  return true;
}

REGISTER_PACKET_HANDLER(kPacketVendingOpenResult, vendingsetup::HandleVendingOpenResult);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreItemList, vendingsetup::HandleBuyingStoreItemList);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreTitle, HandleBuyingStoreTitle);
REGISTER_PACKET_HANDLER(kPacketCashShopTabList, vendingsetup::HandleCashShopTabList);
REGISTER_PACKET_HANDLER(kPacketCashShopItemUpdate, vendingsetup::HandleCashShopItemUpdate);
