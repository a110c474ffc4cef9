// The player's buying store: the opening result, the own store's list of wanted items, its end,
// the sales made to it and to other players' stores, another store's sign taken down; and the
// start and end of a limited sale in the cash shop, told in the notice balloon at the top.
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/itemliststate.h"
#include "context/windownotices.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/shopwindows.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "ui/controls/balloontext.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/world.h"

namespace {

constexpr uint32_t kBuyingStoreRed = 0x0000FF;

void BuyingStoreRedLine(const std::string& text) {
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  windows.ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kBuyingStoreRed, 0);
}

void CloseBuyingStoreSetUp() {
  if (ItemListState* lists = ContextItemLists()) lists->ClearShopSetupList();
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.CloseWindow(kWindowIdBuyingStoreMake);
  windows.CloseWindow(kWindowIdBuyingStoreMirror);
}

// ---- 0x0812: the opening result ----

constexpr int16_t kOpenFailed = 1;
constexpr int16_t kOpenOverweight = 2;
constexpr int16_t kOpenNoGoods = 9;
constexpr int16_t kOpenNotHere = 10;
constexpr int kMsgOpenFailed = 1741;
constexpr int kMsgOverweightBy = 1742;
constexpr int kMsgNoGoods = 1797;
constexpr int kMsgNoStallHere = 3229;
// The store may be filled up to this share of what the player can carry.
constexpr float kStoreLoadShare = 0.9f;
constexpr int32_t kWeightTenths = 10;

void HandleBuyingStoreOpenResult(CGameMode& mode, const PacketView& packet) {
  switch (packet.I16(2)) {
    case kOpenFailed:
      BuyingStoreRedLine(GetMsgString(kMsgOpenFailed));
      CloseBuyingStoreSetUp();
      return;
    case kOpenOverweight: {
      // Single-precision, with the integer tenths dropped first: the figure the server expects.
      const WeightState& carried = GameModeWeight(mode);
      const float load = static_cast<float>(packet.I32(4) / kWeightTenths + carried.m_weight);
      const int32_t over = static_cast<int32_t>(load - kStoreLoadShare * static_cast<float>(carried.m_maxWeight));
      const std::string text = FormatMessageText(GetMsgString(kMsgOverweightBy), {over});
      ContextWindowNotices().ShowMessageBox(text.c_str(), shopwindows::kBoxCaption, shopwindows::kBoxWidth,
                                            shopwindows::kBoxHeight);
      return;
    }
    case kOpenNoGoods: BuyingStoreRedLine(GetMsgString(kMsgNoGoods)); return;
    case kOpenNotHere:
      BuyingStoreRedLine(GetMsgString(kMsgNoStallHere));
      CloseBuyingStoreSetUp();
      return;
    default: return;
  }
}

// ---- 0x0813: the own store's wanted items ----

constexpr size_t kOwnLimitAt = 8;
constexpr size_t kOwnRecordsAt = 12;
constexpr size_t kOwnRecordBytes = 11;
constexpr size_t kOwnCountAt = 4;
constexpr size_t kOwnTypeAt = 6;
constexpr size_t kOwnNumberAt = 7;

void HandleBuyingStoreList(CGameMode&, const PacketView& packet) {
  // The set-up window writes its buy list into the chat as it goes (a replay wrote it then).
  if (!GameModeIsReplayPlaying()) {
    if (IShopSetupView* setup = shopwindows::SetupView(kWindowIdBuyingStoreMake)) setup->PrintBuyList();
  }
  CloseBuyingStoreSetUp();
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  lists->ClearMyShopList();
  const size_t count = ListRecordCount(packet, kOwnRecordsAt, kOwnRecordBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kOwnRecordsAt + i * kOwnRecordBytes;
    CItemRecord record;
    record.m_type = packet.U8(at + kOwnTypeAt);
    record.m_count = packet.I16(at + kOwnCountAt);
    record.m_price = packet.I32(at);
    record.m_price2 = record.m_price;
    // The wanted items carry no inventory index: they are numbered from 1.
    record.m_index = static_cast<int32_t>(i + 1);
    record.m_isIdentified = 1;
    record.SetItemNumber(static_cast<int32_t>(packet.U32(at + kOwnNumberAt)));
    lists->AddMyShopItem(record);
  }
  UIWindow* store = shopwindows::Open(kWindowIdBuyingStoreMyShop);
  shopwindows::Tell(store, kWndMsgRefreshData);
  shopwindows::Tell(store, kWndMsgShopValue, static_cast<int32_t>(packet.U32(kOwnLimitAt)));
  ShopModeState.isShopOpen = 1;
}

// ---- 0x081A: the own store ended ----

constexpr int16_t kEndedLimitReached = 3;
constexpr int16_t kEndedAllBought = 4;
constexpr int kMsgLimitReached = 1743;
constexpr int kMsgAllBought = 1744;

void HandleBuyingStoreEnded(CGameMode& mode, const PacketView& packet) {
  const int16_t result = packet.I16(2);
  if (result == kEndedLimitReached) BuyingStoreRedLine(GetMsgString(kMsgLimitReached));
  if (result == kEndedAllBought) BuyingStoreRedLine(GetMsgString(kMsgAllBought));
  SendGameModeMsg(mode, kReqCloseShopWindows);
  ContextWindowNotices().CloseWindow(kWindowIdBuyingStoreMyShop);
}

// ---- 0x0824: a sale to another store failed ----

constexpr int16_t kSaleFailed = 5;
constexpr int16_t kSaleOverWanted = 6;
constexpr int16_t kSaleBuyerBroke = 7;
constexpr int kMsgTradeFailed = 57;
constexpr int kMsgOverWanted = 1747;
constexpr int kMsgBuyerBroke = 1745;

void HandleBuyingStoreSellFailed(CGameMode&, const PacketView& packet) {
  switch (packet.I16(2)) {
    case kSaleFailed: BuyingStoreRedLine(GetMsgString(kMsgTradeFailed)); break;
    case kSaleOverWanted: {
      CItemRecord item;
      if (const ItemListState* lists = ContextItemLists()) {
        lists->FindInventoryItemByNumber(item, static_cast<int32_t>(packet.U32(4)), false);
      }
      BuyingStoreRedLine(FormatMessageText(GetMsgString(kMsgOverWanted), {item.GetDisplayName()}));
      break;
    }
    case kSaleBuyerBroke: BuyingStoreRedLine(GetMsgString(kMsgBuyerBroke)); break;
    default: break;
  }
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.CloseWindow(kWindowIdBuyingStoreItemShop);
  windows.CloseWindow(kWindowIdBuyingStoreItemSell);
  windows.CloseWindow(kWindowIdBuyingStoreMirrorSell);
}

// ---- 0x081C: an item sold to the own store's owner ----

constexpr int kMsgSoldToStore = 1746;
constexpr uint32_t kSoldColour = 0xFFFF64;

void HandleBuyingStoreItemSold(CGameMode&, const PacketView& packet) {
  const int16_t index = packet.I16(2);
  const int16_t count = packet.I16(4);
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  // A count the server gives as none or fewer sold nothing: the line and the inventory stay.
  if (count <= 0) return;
  CItemRecord item;
  lists->GetInventoryItem(item, index);
  const int64_t total = static_cast<int64_t>(count) * packet.I32(6);
  const std::string text =
      FormatMessageText(GetMsgString(kMsgSoldToStore), {item.GetDisplayName(), static_cast<int>(count), total});
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  windows.ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kSoldColour, 0);
  lists->RemoveInventoryItem(index, count);
}

// ---- 0x0816: another store's sign ----

void HandleBuyingStoreSignRemoved(CGameMode& mode, const PacketView& packet) {
  CWorld* world = GameModeWorld(mode);
  CGameActor* owner = world ? world->FindActor(packet.I32(2)) : nullptr;
  if (owner) owner->HandleMessage(nullptr, kActorMsgBuyingTitleOff, 0, 0, 0, 0);
}

// ---- 0x09B2, 0x09B3: limited sales ----

constexpr int kLimitedSaleTab = 8;
constexpr uint16_t kNoTab = 0xFFFF;
constexpr int32_t kOnSale = -1;
constexpr int kMsgSaleStarted = 2525;
constexpr int kMsgSaleEnded = 2526;
constexpr uint32_t kSaleLineColour = 0x00FFFF;
constexpr uint32_t kSaleStartedBalloonColour = 0x62B0FF;
constexpr uint32_t kSaleEndedBalloonColour = 0xFF3200;
constexpr int kSaleBalloonLineBytes = 72;
constexpr int kSaleBalloonY = 51;
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kLongestSaleMs = 0x7FFFFFFF;
constexpr DWORD kCashCategoryLimitedSale = 8;

void ShowSaleLine(CGameMode& mode, const std::string& text, uint32_t balloonColour) {
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kSaleLineColour, 0);
  DateGeneralNoticeBalloon(mode, timeGetTime());
  UITransBalloonText* balloon = GeneralNoticeBalloon(mode);
  if (!balloon) return;
  balloon->SetText(text, kSaleBalloonLineBytes);
  CentreNoticeBalloon(*balloon, kSaleBalloonY);
  balloon->m_textColor = balloonColour;
  balloon->m_shadowColor = 0;
}

CItemRecord* LimitedSaleEntry(uint32_t itemNumber) {
  ItemListState* lists = ContextItemLists();
  return lists ? lists->FindCashTabItemByNumber(kLimitedSaleTab, static_cast<int32_t>(itemNumber)) : nullptr;
}

void HandleCashLimitedSaleStart(CGameMode& mode, const PacketView& packet) {
  plat::LogTrace("game: limited sale of %u for %u s", packet.U32(2), packet.U32(6));
  if (CItemRecord* entry = LimitedSaleEntry(packet.U32(2))) {
    entry->m_equipWordA = kLimitedSaleTab;
    entry->m_equipWordB = kOnSale;
    // A server's duration in seconds could overflow the millisecond clock's 32 bits: it is held
    // below 2^31 ms.
    int64_t saleMs = static_cast<int64_t>(packet.U32(6)) * kMsPerSecond;
    if (saleMs > kLongestSaleMs) saleMs = kLongestSaleMs;
    entry->m_expireTime = timeGetTime() + static_cast<uint32_t>(saleMs);
    ShowSaleLine(mode, FormatMessageText(GetMsgString(kMsgSaleStarted), {entry->m_name}), kSaleStartedBalloonColour);
  }
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdCashShop)) {
    windows.Tell(kWindowIdCashShop, kWndMsgRefreshData, 0);
    return;
  }
  // The cash shop opens at the limited sale's tab next time.
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                            "CASH_CATEGORY", kCashCategoryLimitedSale);
}

void HandleCashLimitedSaleEnd(CGameMode& mode, const PacketView& packet) {
  if (CItemRecord* entry = LimitedSaleEntry(packet.U32(2))) {
    entry->m_equipWordA = kNoTab;
    ShowSaleLine(mode, FormatMessageText(GetMsgString(kMsgSaleEnded), {entry->m_name}), kSaleEndedBalloonColour);
  }
  ContextWindowNotices().Tell(kWindowIdCashShop, kWndMsgRefreshData, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketBuyingStoreOpenResult, HandleBuyingStoreOpenResult);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreList, HandleBuyingStoreList);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreEnded, HandleBuyingStoreEnded);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreSellFailed, HandleBuyingStoreSellFailed);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreItemSold, HandleBuyingStoreItemSold);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreSignRemoved, HandleBuyingStoreSignRemoved);
REGISTER_PACKET_HANDLER(kPacketCashLimitedSaleStart, HandleCashLimitedSaleStart);
REGISTER_PACKET_HANDLER(kPacketCashLimitedSaleEnd, HandleCashLimitedSaleEnd);
