// The shop packets: the list of the player's items an NPC shop will buy, the results of buying
// (one line, or a list with a window), the set-up of the own vending shop, the cash shop's
// purchase results, points and opening, and the shop search's pages. Results show as a chat line
// after the chat window is raised.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/requestvalues.h"
#include "context/storesearchstate.h"
#include "context/tradestate.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/resultnotices.h"
#include "modes/game/packets/shopwindows.h"
#include "modes/game/packets/vendingsetup.h"
#include "modes/game/shopmodestate.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/item/pararesultwnd.h"

namespace {

constexpr uint32_t kShopCashDone = 0xFFFF00;
constexpr uint32_t kShopCashRed = 0xFF;

void ShopCashResultLine(int message, uint32_t colour) {
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  windows.ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), colour, 0);
}

// ---- 0x00C7: what the NPC shop will buy ----

constexpr size_t kSellRecordsAt = 4;
constexpr size_t kSellRecordBytes = 10;
constexpr size_t kSellPriceAt = 2;
constexpr size_t kSellOverchargeAt = 6;
constexpr uint8_t kFavouriteMark = 1;
constexpr intptr_t kShopSellMode = 1;

void HandleNpcSellList(CGameMode&, const PacketView& packet) {
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  lists->ClearShopLists();
  const ItemWindowState* locks = ContextItemWindows();
  const bool dealLocked = locks && locks->m_itemDealLock;
  const size_t count = ListRecordCount(packet, kSellRecordsAt, kSellRecordBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kSellRecordsAt + i * kSellRecordBytes;
    CItemRecord owned;
    lists->GetInventoryItem(owned, packet.I16(at));
    if (owned.m_index == 0) continue;
    // Favourites stay out of the sale while the inventory's deal lock guards them.
    if (dealLocked && owned.m_flagA == kFavouriteMark) continue;
    const std::string number = owned.m_itemNumber;
    ItemCartEntry entry;
    entry.index = owned.m_index;
    entry.price = packet.I32(at + kSellPriceAt);
    entry.price2 = packet.I32(at + kSellOverchargeAt);
    entry.type = owned.m_type;
    entry.isIdentified = owned.m_isIdentified;
    entry.itemNumber = number.c_str();
    lists->AddShopStockFromEntry(entry, true);
  }
  UIWindow* shop = shopwindows::Open(kWindowIdItemShop);
  shopwindows::Tell(shop, kWndMsgItemCount, kShopSellMode);
  shopwindows::Tell(shop, kWndMsgRefreshData);
  shopwindows::Tell(shopwindows::Open(kWindowIdItemSell), kWndMsgRefreshData);
}

// ---- 0x0B4E: the purchase's result with what was bought ----

constexpr ResultNotice kBuyListResults[] = {
    {0, 54, kShopCashDone}, {1, 55, kShopCashRed},   {2, 56, kShopCashRed},
    {3, 221, kShopCashRed}, {9, 1940, kShopCashRed}, {-1, 3043, kShopCashRed},
};

constexpr size_t kBoughtAt = 6;
constexpr size_t kBoughtBytes = 10;
constexpr size_t kBoughtAmountAt = 4;
constexpr size_t kBoughtPriceAt = 6;
constexpr int kParaResultBaseHeight = 120;
constexpr int kParaResultRowHeight = 32;
constexpr size_t kParaResultBaseRows = 2;
// The short result's entries stand for no slot of the player's.
constexpr int32_t kBoughtIndex = -1;

void HandleNpcBuyResultList(CGameMode& mode, const PacketView& packet) {
  const int16_t result = packet.I16(4);
  if (const ResultNotice* row = FindResultNotice(kBuyListResults, result)) {
    ShopCashResultLine(row->message, row->colour);
  }
  const size_t count = ListRecordCount(packet, kBoughtAt, kBoughtBytes);
  if (count == 0) {
    SendGameModeMsg(mode, kReqRequest9D8);
    // The purchase list still hidden is closed later without telling the server again.
    if (ItemWindowState* windows = ContextItemWindows()) windows->m_paraShopEnded = 1;
    return;
  }
  auto* list = dynamic_cast<UIParaResultWnd*>(shopwindows::Open(kWindowIdParaResult));
  if (!list) return;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kBoughtAt + i * kBoughtBytes;
    CItemRecord entry;
    entry.m_index = kBoughtIndex;
    entry.SetItemNumber(static_cast<int32_t>(packet.U32(at)));
    entry.m_price = entry.m_price2 = static_cast<int32_t>(packet.U32(at + kBoughtPriceAt));
    entry.m_isIdentified = 1;
    list->AddResultItem(entry, packet.I16(at + kBoughtAmountAt));
  }
  const size_t extraRows = count > kParaResultBaseRows ? count - kParaResultBaseRows : 0;
  shopwindows::Tell(list, kWndMsgItemCount, 0,
                    kParaResultBaseHeight + kParaResultRowHeight * static_cast<int>(extraRows));
  shopwindows::Tell(list, kWndMsgRefreshData);
}

// ---- 0x0810: the own vending shop's set-up ----

constexpr int32_t kFewestShopSlots = 2;
constexpr int32_t kMostShopSlots = 5;
constexpr int kMsgShopAndChatRoom = 587;

void HandleVendingSetup(CGameMode& mode, const PacketView& packet) {
  if (!StartShopSetup(mode)) return;
  int32_t slots = packet.U8(2);
  if (slots < kFewestShopSlots) slots = kFewestShopSlots;
  if (slots > kMostShopSlots) slots = kMostShopSlots;
  RequestValues.m_buyingStoreSlotCount = slots;
  const bool trading = TradeState.m_isTradePending != 0 || TradeState.m_isExchanging != 0 || ShopModeState.isShopOpen;
  if (!trading) {
    ContextWindowNotices().OpenWindow(kWindowIdBuyingStoreMake);
    return;
  }
  ContextWindowNotices().ShowMessageBox(GetMsgString(kMsgShopAndChatRoom), shopwindows::kBoxCaption,
                                        shopwindows::kBoxWidth, shopwindows::kBoxHeight);
  SendGameModeMsg(mode, kReqCloseBuyingStore);
}

// ---- 0x0289, 0x0849: cash purchases ----

constexpr size_t kCashBuyPointsAt = 2;
constexpr size_t kCashBuyFreeAt = 6;
constexpr size_t kCashBuyResultAt = 10;
constexpr uint16_t kCashBuyDone = 0;
constexpr uint16_t kCashBuyDoneAgain = 8;
constexpr int kMsgCashDoneAgain = 1814;
constexpr int kMsgDealDone = 54;

// Every failure says its line in red.
constexpr ResultNotice kCashBuyFailures[] = {
    {1, 1227}, {2, 1228}, {3, 56}, {4, 1229}, {5, 1230}, {6, 1254}, {7, 1813}, {9, 1572},
};

void StoreCashPoints(const PacketView& packet, size_t pointsAt, size_t freeAt) {
  if (ItemWindowState* balances = ContextItemWindows()) {
    balances->m_cashPoints = packet.U32(pointsAt);
    balances->m_freePoints = packet.U32(freeAt);
  }
}

void HandleCashBuyResult(CGameMode&, const PacketView& packet) {
  const uint16_t result = packet.U16(kCashBuyResultAt);
  if (result == kCashBuyDone || result == kCashBuyDoneAgain) {
    StoreCashPoints(packet, kCashBuyPointsAt, kCashBuyFreeAt);
    ContextWindowNotices().RedrawWindow(kWindowIdItemShop);
    if (result == kCashBuyDoneAgain) return ShopCashResultLine(kMsgCashDoneAgain, kShopCashRed);
    return ShopCashResultLine(kMsgDealDone, kShopCashDone);
  }
  if (const ResultNotice* row = FindResultNotice(kCashBuyFailures, result)) {
    ShopCashResultLine(row->message, kShopCashRed);
  }
}

// The cash shop's own messages: its points as it opens, and new points while it is open.
constexpr int kMsgCashShopPoints = 120;
constexpr int kMsgCashShopPointsChanged = 122;

// Both cash shops hear the new amounts: the banner shop (318) and the item shop (184).
void TellOpenCashShop(intptr_t points, intptr_t freePoints) {
  UIWindows* windows = InstanceUIWindows();
  for (int id : {kWindowIdCashShop, kWindowIdNCash}) {
    UIWindow* shop = windows ? windows->FindWindowById(id) : nullptr;
    shopwindows::Tell(shop, kMsgCashShopPointsChanged, points, freePoints);
  }
}

constexpr size_t kCash2ResultAt = 6;
constexpr size_t kCash2PointsAt = 8;
constexpr size_t kCash2FreeAt = 12;
constexpr int kMsgCashFailed = 57;
constexpr ResultNotice kCashBuy2Failures[] = {
    {kCashBuyDoneAgain, kMsgCashDoneAgain}, {9, 1944}, {10, 1945}, {11, 1946}, {12, 1947},
};

void HandleCashBuyResult2(CGameMode&, const PacketView& packet) {
  const int16_t result = packet.I16(kCash2ResultAt);
  if (result == kCashBuyDone || result == kCashBuyDoneAgain) {
    TellOpenCashShop(static_cast<int32_t>(packet.U32(kCash2PointsAt)), static_cast<int32_t>(packet.U32(kCash2FreeAt)));
    if (result == kCashBuyDone) return;
  }
  const ResultNotice* row = FindResultNotice(kCashBuy2Failures, result);
  ShopCashResultLine(row ? row->message : kMsgCashFailed, kShopCashRed);
}

// ---- 0x0845, 0x0A2B, 0x08D3: the cash shop's window and points ----

void HandleCashShopOpen(CGameMode&, const PacketView& packet) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (windows->CloseWindowById(kWindowIdCashShop)) return;
  UIWindow* shop = windows->CreateWindowById(kWindowIdCashShop);
  if (!shop) {
    // The server waits for the shop to be opened; without a window it is told to close it again.
    if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacketCashShopOpenRequest);
    return;
  }
  shopwindows::Tell(shop, kMsgCashShopPoints, static_cast<int32_t>(packet.U32(2)), static_cast<int32_t>(packet.U32(6)));
  // The item shop opens by its id only; when it is open it takes the amounts too.
  shopwindows::Tell(windows->FindWindowById(kWindowIdNCash), kMsgCashShopPoints, static_cast<int32_t>(packet.U32(2)),
                    static_cast<int32_t>(packet.U32(6)));
}

void HandleCashPoints(CGameMode&, const PacketView& packet) {
  TellOpenCashShop(static_cast<int32_t>(packet.U32(2)), static_cast<int32_t>(packet.U32(6)));
}

// ---- 0x083A, 0x0836, 0x0837: the shop search ----

// The search window's page message: a1 1, a2 the page's event (a failure code, or one of these).
constexpr intptr_t kSearchPageKind = 1;
constexpr intptr_t kSearchFirstPage = 370;
constexpr intptr_t kSearchPageDone = 167;

void TellSearchWindow(intptr_t event) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* search = windows ? windows->FindWindowById(kWindowIdSearchStoreInfo) : nullptr;
  shopwindows::Tell(search, kWndMsgRefresh, kSearchPageKind, event);
}

void HandleShopSearchOpen(CGameMode&, const PacketView& packet) {
  StoreSearchState.searchKind = packet.U16(2);
  StoreSearchState.searchesLeft = packet.U8(4);
  ContextWindowNotices().OpenWindow(kWindowIdSearchStoreInfo);
}

constexpr size_t kSearchFirstAt = 4;
constexpr size_t kSearchNextAt = 5;
constexpr size_t kSearchLeftAt = 6;
constexpr size_t kSearchRecordsAt = 7;
constexpr size_t kSearchRecordBytes = 141;
constexpr size_t kSearchOwnerAt = 4;
constexpr size_t kSearchTitleAt = 8;
constexpr size_t kSearchTitleBytes = 80;
constexpr size_t kSearchNumberAt = 88;
constexpr size_t kSearchTypeAt = 92;
constexpr size_t kSearchPriceAt = 93;
constexpr size_t kSearchAmountAt = 97;
constexpr size_t kSearchRefineAt = 99;
constexpr size_t kSearchCardsAt = 100;
constexpr size_t kSearchOptionsAt = 116;

void HandleShopSearchResults(CGameMode&, const PacketView& packet) {
  if (packet.U8(kSearchFirstAt)) {
    TellSearchWindow(kSearchFirstPage);
    StoreSearchState.results.clear();
  }
  StoreSearchState.hasNextPage = packet.U8(kSearchNextAt);
  StoreSearchState.searchesLeft = packet.U8(kSearchLeftAt);
  const size_t count = ListRecordCount(packet, kSearchRecordsAt, kSearchRecordBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kSearchRecordsAt + i * kSearchRecordBytes;
    StoreSearchResult result;
    result.shopId = packet.U32(at);
    result.ownerAccountId = packet.U32(at + kSearchOwnerAt);
    result.title = std::string(packet.FixedText(at + kSearchTitleAt, kSearchTitleBytes));
    result.item.SetItemNumber(static_cast<int32_t>(packet.U32(at + kSearchNumberAt)));
    result.item.m_type = packet.U8(at + kSearchTypeAt);
    result.item.m_price = packet.I32(at + kSearchPriceAt);
    result.item.m_count = packet.I16(at + kSearchAmountAt);
    result.item.m_refine = packet.U8(at + kSearchRefineAt);
    ReadItemCards(packet, at + kSearchCardsAt, result.item);
    ReadItemOptions(packet, at + kSearchOptionsAt, result.item);
    StoreSearchState.results.push_back(std::move(result));
  }
  plat::LogTrace("game: shop search %zu results", StoreSearchState.results.size());
  TellSearchWindow(kSearchPageDone);
}

void HandleShopSearchFailed(CGameMode&, const PacketView& packet) { TellSearchWindow(packet.U8(2)); }

}  // namespace

REGISTER_PACKET_HANDLER(kPacketNpcSellList, HandleNpcSellList);
REGISTER_PACKET_HANDLER(kPacketNpcBuyResultList, HandleNpcBuyResultList);
REGISTER_PACKET_HANDLER(kPacketVendingSetup, HandleVendingSetup);
REGISTER_PACKET_HANDLER(kPacketCashBuyResult, HandleCashBuyResult);
REGISTER_PACKET_HANDLER(kPacketCashBuyResult2, HandleCashBuyResult2);
REGISTER_PACKET_HANDLER(kPacketCashShopOpen0845, HandleCashShopOpen);
REGISTER_PACKET_HANDLER(kPacketCashShopOpen0A2B, HandleCashShopOpen);
REGISTER_PACKET_HANDLER(kPacketCashPoints, HandleCashPoints);
REGISTER_PACKET_HANDLER(kPacketShopSearchOpen, HandleShopSearchOpen);
REGISTER_PACKET_HANDLER(kPacketShopSearchResults, HandleShopSearchResults);
REGISTER_PACKET_HANDLER(kPacketShopSearchFailed, HandleShopSearchFailed);
