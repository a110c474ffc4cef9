// Player vending shops: the set-up the server allows, the sign over a shop's owner, another
// player's stock with the windows that show it, purchases that failed, the player's own stock and
// the sales the server reports.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/itemliststate.h"
#include "context/requestvalues.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/shopwindows.h"
#include "modes/game/packets/vendingsetup.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace vending {

void VendingLine(const std::string& text, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
  }
}

CGameActor* FindOwner(CGameMode& mode, uint32_t id) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindActor(static_cast<int32_t>(id)) : nullptr;
}

// ---- 0x012D: the set-up allowed ----

constexpr size_t kSetupSlotsAt = 2;
constexpr int32_t kFewestSlots = 3;
constexpr int32_t kMostSlots = 13;
constexpr int kMsgShopBesideChatRoom = 587;

void HandleShopSetupAllowed(CGameMode& mode, const PacketView& packet) {
  if (!StartShopSetup(mode)) return;
  RequestValues.m_shopSlotCount = std::clamp<int32_t>(packet.I16(kSetupSlotsAt), kFewestSlots, kMostSlots);
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdChatRoom) || windows.IsWindowOpen(kWindowIdChatRoomMake)) {
    windows.ShowMessageBox(GetMsgString(kMsgShopBesideChatRoom), shopwindows::kBoxCaption, shopwindows::kBoxWidth,
                           shopwindows::kBoxHeight);
    SendGameModeMsg(mode, kReqCloseVending);
    return;
  }
  windows.OpenWindow(kWindowIdMerchantShopMake);
}

// ---- 0x0131, 0x0132: the sign over the owner ----

constexpr size_t kSignOwnerAt = 2;
constexpr size_t kSignTitleAt = 6;
constexpr size_t kSignTitleBytes = 80;

void HandleShopSign(CGameMode& mode, const PacketView& packet) {
  // A title that fills its 80 bytes has no NUL and is shown whole.
  const std::string title(packet.FixedText(kSignTitleAt, kSignTitleBytes));
  const uint32_t owner = packet.U32(kSignOwnerAt);
  CGameActor* actor = FindOwner(mode, owner);
  if (!actor) return;
  actor->HandleMessage(nullptr, kActorMsgVendingTitleOn, reinterpret_cast<intptr_t>(title.c_str()), 0, 0, 0);
  plat::LogTrace("game: shop sign of %u: %s", owner, title.c_str());
}

void HandleShopClosed(CGameMode& mode, const PacketView& packet) {
  if (CGameActor* actor = FindOwner(mode, packet.U32(kSignOwnerAt))) {
    actor->HandleMessage(nullptr, kActorMsgVendingTitleOff, 0, 0, 0, 0);
  }
}

// ---- 0x0133, 0x0800: another player's stock ----

constexpr size_t kStockOwnerAt = 4;
constexpr size_t kStockShopAt = 8;
constexpr size_t kStockEntriesAt = 12;

void HandleVendorStock(CGameMode&, const PacketView& packet) {
  // The length table lets 0x0133 in from 8 bytes; without its shop id the list would name no shop.
  if (packet.Length() < kStockEntriesAt) {
    plat::LogInfo("vendor stock 0x%04X of %zu bytes names no shop: dropped", packet.Id(), packet.Length());
    return;
  }
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  const uint32_t owner = packet.U32(kStockOwnerAt);
  lists->ClearVendorStockList();
  const size_t count = ListRecordCount(packet, kStockEntriesAt, kVendorEntry63);
  for (size_t i = 0; i < count; ++i) {
    CItemRecord record;
    ReadVendorEntry63(packet, kStockEntriesAt + i * kVendorEntry63, record);
    lists->AddVendorStockItem(record);
  }
  UIWindow* stock = shopwindows::Open(kWindowIdMerchantItemShop);
  shopwindows::Tell(stock, kWndMsgRefreshData);
  shopwindows::Tell(stock, kWndMsgOwnerActor, owner);
  UIWindow* purchase = shopwindows::Open(kWindowIdMerchantItemPurchase);
  shopwindows::Tell(purchase, kWndMsgRefreshData);
  shopwindows::Tell(purchase, kWndMsgOwnerActor, owner, packet.U32(kStockShopAt));
  ShopModeState.isShopBrowsing = 1;
  plat::LogTrace("game: vendor %u, %zu items", owner, count);
}

// ---- 0x0135: a purchase that failed ----

constexpr size_t kFailedIndexAt = 2;
constexpr size_t kFailedStockLeftAt = 4;
constexpr size_t kFailedReasonAt = 6;
constexpr uint32_t kFailedColour = 0x6464FF;
constexpr uint32_t kNoSaleColour = 0x0000FF;
constexpr int kMsgBuyFailed = 229;
constexpr int kMsgBuyFailedStock = 240;

// What a reason says: a line of its own (needs no item), or the item's name with a second text
// (message 229), or the stock left (message 240).
struct PurchaseFailure {
  uint8_t reason;
  enum Form : uint8_t { kOwnLine, kWithText, kWithStock } form;
  int message;  // kOwnLine: the line; kWithText: the text after the name
  uint32_t colour;
};
constexpr PurchaseFailure kPurchaseFailures[] = {
    {1, PurchaseFailure::kWithText, 55, kFailedColour},   {2, PurchaseFailure::kWithText, 56, kFailedColour},
    {4, PurchaseFailure::kWithStock, 0, kFailedColour},   {5, PurchaseFailure::kOwnLine, 281, kFailedColour},
    {6, PurchaseFailure::kOwnLine, 1695, kFailedColour},  {7, PurchaseFailure::kOwnLine, 1797, kNoSaleColour},
    {8, PurchaseFailure::kWithText, 1878, kFailedColour},
};
// Reasons 6 and 7 say their line without looking for the item.
bool NeedsNoItem(uint8_t reason) { return reason == 6 || reason == 7; }

void HandleShopPurchaseFailed(CGameMode&, const PacketView& packet) {
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const uint8_t reason = packet.U8(kFailedReasonAt);
  const auto* failure = std::find_if(std::begin(kPurchaseFailures), std::end(kPurchaseFailures),
                                     [reason](const PurchaseFailure& f) { return f.reason == reason; });
  if (failure == std::end(kPurchaseFailures)) return;
  if (NeedsNoItem(reason)) {
    VendingLine(GetMsgString(failure->message), failure->colour);
    return;
  }
  const ItemListState* lists = ContextItemLists();
  if (!lists) return;
  CItemRecord item;
  lists->FindVendorPurchaseCopy(item, packet.I16(kFailedIndexAt));
  if (item.GetItemNumber() == 0) return;
  const std::string name = item.GetDisplayName();
  switch (failure->form) {
    case PurchaseFailure::kOwnLine: VendingLine(GetMsgString(failure->message), failure->colour); break;
    case PurchaseFailure::kWithText:
      VendingLine(FormatMessageText(GetMsgString(kMsgBuyFailed), {name, GetMsgString(failure->message)}),
                  failure->colour);
      break;
    case PurchaseFailure::kWithStock:
      VendingLine(FormatMessageText(GetMsgString(kMsgBuyFailedStock), {name, packet.I16(kFailedStockLeftAt)}),
                  failure->colour);
      break;
  }
}

// ---- 0x0136: the player's own stock ----

constexpr size_t kMyStockEntriesAt = 8;
constexpr intptr_t kOpenShop = 1;

void HandleMyShopStock(CGameMode& mode, const PacketView& packet) {
  // A replay has no set-up window to have sent the opening: its step runs here.
  if (GameModeIsReplayPlaying()) {
    SendGameModeMsg(mode, kReqOpenVending, reinterpret_cast<intptr_t>(RequestValues.m_vendingTitle.c_str()), kOpenShop);
  }
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  lists->ClearMyShopList();
  const size_t count = ListRecordCount(packet, kMyStockEntriesAt, kMyShopEntry57);
  if (count == 0) {
    SendGameModeMsg(mode, kReqCloseShopWindows);
    shopwindows::Close(kWindowIdMerchantItemShop);
    shopwindows::Close(kWindowIdMerchantItemPurchase);
    lists->ClearVendorLists();
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    CItemRecord record;
    ReadMyShopEntry57(packet, kMyStockEntriesAt + i * kMyShopEntry57, record);
    lists->AddMyShopItem(record);
  }
}

// ---- 0x0137, 0x081B: sales ----

constexpr size_t kSoldIndexAt = 2;
constexpr size_t kSoldAmountAt = 4;
constexpr size_t kBoughtNumberAt = 2;
constexpr size_t kBoughtAmountAt = 6;
constexpr size_t kBoughtValueAt = 8;

uint32_t NowSeconds() { return static_cast<uint32_t>(plat::Clock().UnixTime()); }

void HandleShopItemSold(CGameMode& mode, const PacketView& packet) {
  const int32_t index = packet.U16(kSoldIndexAt);
  // The sold record keeps the price the shop asked.
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->FindMyShopItem(entry, index);
  // These reports name no buyer: the log takes buyer 0 and the client's time, as the later
  // reports' buyer and time.
  GameModeShopItemSold(mode, index, packet.U16(kSoldAmountAt), 0, NowSeconds(), static_cast<uint32_t>(entry.m_price));
}

void HandleBuyingStorePurchase(CGameMode& mode, const PacketView& packet) {
  GameModeShopItemSoldByNumber(mode, packet.I32(kBoughtNumberAt), packet.I16(kBoughtAmountAt),
                               packet.U32(kBoughtValueAt), std::nullopt, 0, NowSeconds());
}

}  // namespace vending

REGISTER_PACKET_HANDLER(kPacketShopSetupAllowed, vending::HandleShopSetupAllowed);
REGISTER_PACKET_HANDLER(kPacketShopSign, vending::HandleShopSign);
REGISTER_PACKET_HANDLER(kPacketShopClosed, vending::HandleShopClosed);
REGISTER_PACKET_HANDLER(kPacketVendorStock0133, vending::HandleVendorStock);
REGISTER_PACKET_HANDLER(kPacketVendorStock0800, vending::HandleVendorStock);
REGISTER_PACKET_HANDLER(kPacketShopPurchaseFailed, vending::HandleShopPurchaseFailed);
REGISTER_PACKET_HANDLER(kPacketMyShopStock, vending::HandleMyShopStock);
REGISTER_PACKET_HANDLER(kPacketShopItemSold, vending::HandleShopItemSold);
REGISTER_PACKET_HANDLER(kPacketBuyingStorePurchase, vending::HandleBuyingStorePurchase);
