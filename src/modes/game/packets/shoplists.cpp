// The later shop packets and item changes: vending and buying-store lists with a kind byte, the
// shop set-up answers, the alternative-currency shop, equipment whose refine, cards or options
// changed, the refine announcement, a partner's trade item, a ground item with its drop display,
// item merging, the inventory expansion and the synthesis and upgrade boxes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/item.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/requestvalues.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/grounditems.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/resultnotices.h"
#include "modes/game/packets/shopwindows.h"
#include "modes/game/shopmodestate.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/controls/balloontext.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "windows/item/pararesultwnd.h"
#include "windows/shop/riveroboxwnd.h"

namespace shoplists {

constexpr uint32_t kShopNoticeColour = 0xFF;

void ShopListNotice(int message, uint32_t colour = kShopNoticeColour) { ChatNoticeLine(GetMsgString(message), colour); }

bool IsShopWindowOpen(int id) { return ContextWindowNotices().IsWindowOpen(id); }

// ---- 0x0A8D, 0x0A91: a shop's list with its kind ----

constexpr size_t kKindOwnerAt = 4;
constexpr size_t kKindShopAt = 8;
constexpr size_t kKindAt = 12;
constexpr size_t kKindTimeAt = 13;
constexpr uint8_t kOwnShopKind = 1;
constexpr size_t kVendorKindEntriesAt = 17;
constexpr size_t kBuyingLimitAt = 17;
constexpr size_t kBuyingEntriesAt = 25;
constexpr size_t kBuyingEntry11 = 11;
constexpr size_t kBuyingPriceAt = 0;
constexpr size_t kBuyingCountAt = 4;
constexpr size_t kBuyingTypeAt = 6;
constexpr size_t kBuyingNumberAt = 7;

// The entries go to the own shop's list (kind 1) or to the stock of the shop being browsed.
void StoreShopEntries(bool own, const std::vector<CItemRecord>& entries) {
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  if (own) {
    lists->ClearMyShopList();
    for (const CItemRecord& r : entries) lists->AddMyShopItem(r);
  } else {
    lists->ClearVendorStockList();
    for (const CItemRecord& r : entries) lists->AddVendorStockItem(r);
  }
}

// The own shop listed by the server (already open before this session): it gains the button that
// ends the shop and counts its time down.
void ShowOwnShop(UIWindow* shop) {
  if (auto* own = dynamic_cast<IOwnShopView*>(shop)) own->ShowCloseShopButton();
}

void SetShopTime(UIWindow* shop, uint32_t durationMs) {
  if (auto* timed = dynamic_cast<IShopTimeView*>(shop)) timed->SetRemainingTime(durationMs);
}

void HandleVendorStockEx(CGameMode&, const PacketView& packet) {
  std::vector<CItemRecord> entries(ListRecordCount(packet, kVendorKindEntriesAt, kVendorEntry63));
  for (size_t i = 0; i < entries.size(); ++i) {
    ReadVendorEntry63(packet, kVendorKindEntriesAt + i * kVendorEntry63, entries[i]);
  }
  const bool own = packet.U8(kKindAt) == kOwnShopKind;
  const uint32_t owner = packet.U32(kKindOwnerAt);
  const uint32_t durationMs = packet.U32(kKindTimeAt);
  StoreShopEntries(own, entries);
  if (own) {
    UIWindow* shop = shopwindows::Open(kWindowIdMerchantItemMyShop);
    ShowOwnShop(shop);
    shopwindows::Tell(shop, kWndMsgRefreshData);
    shopwindows::Tell(shop, kWndMsgOwnerActor, owner);
    SetShopTime(shop, durationMs);
  } else {
    UIWindow* stock = shopwindows::Open(kWindowIdMerchantItemShop);
    shopwindows::Tell(stock, kWndMsgRefreshData);
    shopwindows::Tell(stock, kWndMsgOwnerActor, owner);
    SetShopTime(stock, durationMs);
    UIWindow* purchase = shopwindows::Open(kWindowIdMerchantItemPurchase);
    shopwindows::Tell(purchase, kWndMsgRefreshData);
    shopwindows::Tell(purchase, kWndMsgOwnerActor, owner, packet.U32(kKindShopAt));
  }
  ShopModeState.isShopBrowsing = 1;
}

void ReadBuyingEntry11(const PacketView& packet, size_t at, int32_t position, CItemRecord& out) {
  out.Clear();
  out.m_count = packet.I16(at + kBuyingCountAt);
  out.m_price = packet.I32(at + kBuyingPriceAt);
  out.m_price2 = out.m_price;
  out.m_type = packet.U8(at + kBuyingTypeAt);
  out.m_isIdentified = 1;
  out.m_index = position;
  out.SetItemNumber(packet.I32(at + kBuyingNumberAt));
}

void HandleBuyingStoreStock(CGameMode&, const PacketView& packet) {
  std::vector<CItemRecord> entries(ListRecordCount(packet, kBuyingEntriesAt, kBuyingEntry11));
  for (size_t i = 0; i < entries.size(); ++i) {
    ReadBuyingEntry11(packet, kBuyingEntriesAt + i * kBuyingEntry11, static_cast<int32_t>(i + 1), entries[i]);
  }
  const bool own = packet.U8(kKindAt) == kOwnShopKind;
  const uint32_t owner = packet.U32(kKindOwnerAt);
  const uint32_t limit = packet.U32(kBuyingLimitAt);
  const uint32_t durationMs = packet.U32(kKindTimeAt);
  StoreShopEntries(own, entries);
  if (own) {
    UIWindow* shop = shopwindows::Open(kWindowIdBuyingStoreMyShop);
    ShowOwnShop(shop);
    shopwindows::Tell(shop, kWndMsgRefreshData);
    shopwindows::Tell(shop, kWndMsgShopValue, limit);
    shopwindows::Tell(shop, kWndMsgOwnerActor, owner);
    SetShopTime(shop, durationMs);
  } else {
    UIWindow* stock = shopwindows::Open(kWindowIdBuyingStoreItemShop);
    shopwindows::Tell(stock, kWndMsgRefreshData);
    shopwindows::Tell(stock, kWndMsgOwnerActor, owner);
    shopwindows::Tell(stock, kWndMsgShopValue, limit);
    SetShopTime(stock, durationMs);
    UIWindow* sell = shopwindows::Open(kWindowIdBuyingStoreItemSell);
    shopwindows::Tell(sell, kWndMsgRefreshData);
    shopwindows::Tell(sell, kWndMsgOwnerActor, owner, packet.U32(kKindShopAt));
    shopwindows::Tell(shopwindows::Open(kWindowIdBuyingStoreMirrorSell), kWndMsgRefreshData);
  }
  ShopModeState.isShopBrowsing = 1;
}

// ---- 0x0A81: the answer to opening a shop ----

constexpr size_t kOpenShopTypeAt = 2;
constexpr size_t kOpenResultAt = 3;
constexpr uint8_t kVendingShopType = 100;
constexpr uint8_t kBuyingShopType = 101;

constexpr ResultNotice kShopOpenNotices[] = {{2, 2983}, {3, 1954}, {8, 56}};

void CloseShopSetup(uint8_t type) {
  if (ItemListState* lists = ContextItemLists()) lists->ClearShopSetupList();
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.CloseWindow(type == kBuyingShopType ? kWindowIdBuyingStoreMake : kWindowIdMerchantShopMake);
}

// The set-up window stays for another try: it is shown again and takes input.
void ReleaseShopSetup(uint8_t type) {
  if (IShopSetupView* setup =
          shopwindows::SetupView(type == kBuyingShopType ? kWindowIdBuyingStoreMake : kWindowIdMerchantShopMake)) {
    setup->SetBusy(false);
  }
}

void HandleShopOpenResult(CGameMode&, const PacketView& packet) {
  const uint8_t type = packet.U8(kOpenShopTypeAt);
  if (type != kVendingShopType && type != kBuyingShopType) return;
  const uint8_t result = packet.U8(kOpenResultAt);
  switch (result) {
    case 0: CloseShopSetup(type); break;
    case 4:
    case 6:
    case 7:
      CloseShopSetup(type);
      if (type == kBuyingShopType) ContextWindowNotices().CloseWindow(kWindowIdBuyingStoreMirror);
      break;
    case 1:
    case 2:
    case 3: ReleaseShopSetup(type); break;
    case 8:
      if (type == kBuyingShopType) ReleaseShopSetup(type);
      break;
    default: break;
  }
  if (const ResultNotice* notice = FindResultNotice(kShopOpenNotices, result)) ShopListNotice(notice->message);
}

// ---- 0x0A93, 0x0A7E: the set-up the server allows ----

constexpr size_t kSetupSlotsAt = 2;
constexpr int32_t kFewestBuyingSlots = 2;
constexpr int32_t kMostBuyingSlots = 5;
constexpr int32_t kFewestVendingSlots = 3;
constexpr int32_t kMostVendingSlots = 13;
constexpr int kMsgShopBesideChatRoom = 587;

// Stores the slots and opens the set-up window, unless a chat room (or, for the buying store, the
// vending set-up) stands in the way; the mode that waits for another action is told instead.
void BeginShopSetup(CGameMode& mode, int32_t slots, int setupWindow, int waitingMessage,
                    const std::vector<int16_t>& indexes) {
  if (ShopModeState.pendingAction != 0) {
    SendGameModeMsg(mode, waitingMessage);
    return;
  }
  RequestValues.m_shopSlotCount = slots;
  if (ItemListState* lists = ContextItemLists()) lists->ClearShopSetupList();
  IContextWindowNotices& windows = ContextWindowNotices();
  const bool blocked = windows.IsWindowOpen(kWindowIdChatRoom) || windows.IsWindowOpen(kWindowIdChatRoomMake) ||
                       (setupWindow == kWindowIdBuyingStoreMake && windows.IsWindowOpen(kWindowIdMerchantShopMake));
  if (blocked) {
    windows.ShowMessageBox(GetMsgString(kMsgShopBesideChatRoom), shopwindows::kBoxCaption, shopwindows::kBoxWidth,
                           shopwindows::kBoxHeight);
    // The server holds the placed set-up open until it hears the refusal.
    SendGameModeMsg(mode, waitingMessage);
    return;
  }
  windows.OpenWindow(setupWindow);
  if (IShopSetupView* setup = shopwindows::SetupView(setupWindow)) {
    setup->PreparePlacedShop(static_cast<int32_t>(indexes.size()), indexes.data());
  }
}

void HandleBuyingStoreSetup(CGameMode& mode, const PacketView& packet) {
  BeginShopSetup(mode, std::clamp<int32_t>(packet.U8(kSetupSlotsAt), kFewestBuyingSlots, kMostBuyingSlots),
                 kWindowIdBuyingStoreMake, kReqRequestA94, {});
}

constexpr size_t kVendingSetupSlotsAt = 4;
constexpr size_t kVendingSetupIndexesAt = 5;
constexpr size_t kVendingSetupIndexBytes = 2;

void HandleVendingSetup(CGameMode& mode, const PacketView& packet) {
  // The inventory indexes the shop may sell, as many as arrived.
  std::vector<int16_t> indexes(ListRecordCount(packet, kVendingSetupIndexesAt, kVendingSetupIndexBytes));
  for (size_t i = 0; i < indexes.size(); ++i) {
    indexes[i] = packet.I16(kVendingSetupIndexesAt + i * kVendingSetupIndexBytes);
  }
  BeginShopSetup(mode, std::clamp<int32_t>(packet.U8(kVendingSetupSlotsAt), kFewestVendingSlots, kMostVendingSlots),
                 kWindowIdMerchantShopMake, kReqRequestA8C, indexes);
}

// ---- 0x0AA9, 0x0AAB: the alternative-currency shop ----

constexpr size_t kParaEntriesAt = 4;
constexpr size_t kParaShopEntry34 = 34;
constexpr size_t kParaNumberAt = 0;
constexpr size_t kParaTypeAt = 4;
constexpr size_t kParaPriceAt = 5;
constexpr size_t kParaCountAt = 9;
constexpr size_t kParaSecondValueAt = 13;
constexpr size_t kParaRefineAt = 15;
constexpr size_t kParaCardsAt = 16;
constexpr size_t kParaIndexAt = 32;
constexpr int32_t kSaleValueDivisor = 10;

void HandleParaShopStock(CGameMode&, const PacketView& packet) {
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  lists->ClearShopLists();
  const size_t count = ListRecordCount(packet, kParaEntriesAt, kParaShopEntry34);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kParaEntriesAt + i * kParaShopEntry34;
    CItemRecord record;
    record.Clear();
    record.SetItemNumber(packet.I32(at + kParaNumberAt));
    record.m_type = packet.U8(at + kParaTypeAt);
    record.m_price = packet.I32(at + kParaPriceAt);
    record.m_price2 = record.m_price;
    record.m_count = packet.I32(at + kParaCountAt);
    record.m_refine = packet.U8(at + kParaRefineAt);
    ReadItemCards(packet, at + kParaCardsAt, record);
    record.m_index = packet.U16(at + kParaIndexAt);
    record.m_isIdentified = 1;
    // The sale value rides in the record's first list value, which the lists copy.
    record.m_listValue1 = packet.U16(at + kParaSecondValueAt) / kSaleValueDivisor;
    // Matched by its index in the purchase list and the request.
    record.m_isListed = 1;
    if (record.m_count > 0) lists->AppendShopStockItem(record);
  }
  for (int id : {kWindowIdParaItemShop, kWindowIdParaItemPurchase}) {
    UIWindow* window = shopwindows::Open(id);
    shopwindows::Tell(window, kWndMsgItemCount);
    shopwindows::Tell(window, kWndMsgRefreshData);
  }
}

constexpr size_t kParaResultAt = 4;
constexpr size_t kParaResultEntriesAt = 5;
constexpr size_t kParaResultEntry29 = 29;
constexpr size_t kParaResultCountAt = 4;
constexpr size_t kParaResultPriceAt = 6;
constexpr size_t kParaResultRefineAt = 10;
constexpr size_t kParaResultCardsAt = 11;
constexpr size_t kParaResultIndexAt = 27;
constexpr int32_t kParaResultBaseHeight = 120;
constexpr int32_t kParaResultRowHeight = 32;
constexpr size_t kParaResultRowsFrom = 3;
constexpr int kMsgParaPurchaseFailed = 3043;

// The result window's height: its rows show from three entries on.
int32_t ParaResultHeight(size_t count) {
  return count >= kParaResultRowsFrom ? kParaResultBaseHeight + kParaResultRowHeight * static_cast<int32_t>(count)
                                      : kParaResultBaseHeight;
}

void HandleParaPurchaseResult(CGameMode&, const PacketView& packet) {
  auto* result = dynamic_cast<UIParaResultWnd*>(shopwindows::Open(kWindowIdParaResult));
  if (!result) return;
  const size_t count = ListRecordCount(packet, kParaResultEntriesAt, kParaResultEntry29);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kParaResultEntriesAt + i * kParaResultEntry29;
    CItemRecord record;
    record.SetItemNumber(static_cast<int32_t>(packet.U32(at)));
    record.m_count = packet.I16(at + kParaResultCountAt);
    record.m_price = record.m_price2 = static_cast<int32_t>(packet.U32(at + kParaResultPriceAt));
    record.m_refine = packet.U8(at + kParaResultRefineAt);
    ReadItemCards(packet, at + kParaResultCardsAt, record);
    record.m_index = packet.U16(at + kParaResultIndexAt);
    record.m_isIdentified = 1;
    result->AddItem(record);
  }
  shopwindows::Tell(result, kWndMsgItemCount, 0, ParaResultHeight(count));
  shopwindows::Tell(result, kWndMsgRefreshData);
  if (packet.U8(kParaResultAt) == 0) ShopListNotice(kMsgParaPurchaseFailed);
}

// ---- 0x0ADD: a ground item with its drop display ----

constexpr size_t kGroundExIdAt = 2;
constexpr size_t kGroundExNumberAt = 6;
constexpr size_t kGroundExTypeAt = 10;
constexpr size_t kGroundExIdentifiedAt = 12;
constexpr size_t kGroundExCellXAt = 13;
constexpr size_t kGroundExCellYAt = 15;
constexpr size_t kGroundExSubXAt = 17;
constexpr size_t kGroundExSubYAt = 18;
constexpr size_t kGroundExCountAt = 19;
constexpr size_t kGroundExEffectFlagAt = 21;
constexpr size_t kGroundExEffectValueAt = 22;

void HandleGroundItemEx(CGameMode& mode, const PacketView& packet) {
  ItemAppearRecord record;
  record.name = std::to_string(packet.I32(kGroundExNumberAt));
  record.gid = packet.I32(kGroundExIdAt);
  record.itemType = packet.U16(kGroundExTypeAt);
  record.identified = packet.U8(kGroundExIdentifiedAt);
  record.cellX = packet.I16(kGroundExCellXAt);
  record.cellY = packet.I16(kGroundExCellYAt);
  record.subX = packet.U8(kGroundExSubXAt);
  record.subY = packet.U8(kGroundExSubYAt);
  record.amount = packet.I16(kGroundExCountAt);
  record.isFalling = 1;
  record.showDropEffect = packet.U8(kGroundExEffectFlagAt);
  record.itemClass = packet.U16(kGroundExEffectValueAt);
  PlaceGroundItem(mode, record);
}

// ---- 0x0B13, 0x0AB9: equipment whose refine, cards or options changed ----

constexpr size_t kChangedIndexAt = 2;
constexpr size_t kUpgradedDamagedAt = 4;
constexpr size_t kUpgradedRefineAt = 5;
constexpr size_t kUpgradedCardsAt = 7;
constexpr size_t kUpgradedOptionsAt = 23;
constexpr size_t kReformedRefineAt = 4;
constexpr size_t kReformedCardsAt = 6;
constexpr size_t kReformedOptionsAt = 22;

void DescribeChangedItem(const CItemRecord& record) {
  ContextWindowNotices().Tell(kWindowIdItemCollection, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record));
}

void HandleItemUpgraded(CGameMode&, const PacketView& packet) {
  ItemListState* lists = ContextItemLists();
  EquipSlotState* slots = ContextEquipSlots();
  if (!lists || !slots) return;
  const int32_t index = packet.U16(kChangedIndexAt);
  enum { kInInventory, kInEquipment, kInCostume } where = kInInventory;
  CItemRecord record;
  int32_t slot = -1;
  lists->GetInventoryItem(record, index);
  if (record.m_index == 0) {
    slots->FindItemInSlotArrayD(record, index, slot);
    where = kInEquipment;
    if (slot < 0) {
      slots->FindItemInSlotArrayC(record, index, slot);
      where = kInCostume;
    }
  }
  // An index held nowhere has nothing to change (a new record would appear from nothing).
  if (where != kInInventory && slot < 0) return;
  record.m_isDamaged = packet.U8(kUpgradedDamagedAt);
  record.m_refine = packet.U16(kUpgradedRefineAt);
  ReadItemCards(packet, kUpgradedCardsAt, record);
  ReadItemOptions(packet, kUpgradedOptionsAt, record);
  switch (where) {
    case kInInventory: lists->UpdateInventoryItem(record, true); break;
    case kInEquipment: slots->SetEquipSlot(slot, record); break;
    case kInCostume: slots->SetCostumeEquipSlot(slot, record); break;
  }
  if (IsShopWindowOpen(kWindowIdItemCollection)) DescribeChangedItem(record);
}

void HandleItemReformed(CGameMode&, const PacketView& packet) {
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  CItemRecord record;
  lists->GetInventoryItem(record, packet.U16(kChangedIndexAt));
  if (record.m_index == 0) return;
  record.m_refine = packet.U16(kReformedRefineAt);
  ReadItemCards(packet, kReformedCardsAt, record);
  ReadItemOptions(packet, kReformedOptionsAt, record);
  lists->UpdateInventoryItem(record, true);
  ContextWindowNotices().OpenWindow(kWindowIdItemCollection);
  DescribeChangedItem(record);
}

// ---- 0x0ADA: a refine announcement ----

constexpr size_t kRefinerNameAt = 2;
constexpr size_t kRefinerNameBytes = 24;
constexpr size_t kRefinedNumberAt = 26;
constexpr size_t kRefinedLevelAt = 30;
constexpr size_t kRefineSuccessAt = 31;
constexpr int kMsgRefineSucceeded = 3271;
constexpr int kMsgRefineFailed = 3272;
constexpr uint32_t kAnnouncementColour = 0x62B0FF;
constexpr int kAnnouncementLineBytes = 72;
constexpr int kAnnouncementTop = 51;

void HandleRefineAnnouncement(CGameMode& mode, const PacketView& packet) {
  CItemRecord item;
  item.Clear();
  item.SetItemNumber(packet.I32(kRefinedNumberAt));
  const std::string name(packet.FixedText(kRefinerNameAt, kRefinerNameBytes));
  const int message = packet.U8(kRefineSuccessAt) == 1 ? kMsgRefineSucceeded : kMsgRefineFailed;
  const std::string text = FormatMessageText(
      GetMsgString(message), {name, static_cast<int>(packet.U8(kRefinedLevelAt)), item.GetDisplayName()});
  DateAnnouncementBalloon(mode, timeGetTime());
  if (UITransBalloonText* balloon = AnnouncementBalloon(mode)) {
    balloon->SetText(text, kAnnouncementLineBytes);
    CentreNoticeBalloon(*balloon, kAnnouncementTop);
    balloon->m_textColor = kAnnouncementColour;
  }
  ChatNoticeLine(text, kAnnouncementColour);
}

// ---- 0x0A96: an item the trade partner put in ----

constexpr size_t kTradeNumberAt = 2;
constexpr size_t kTradeTypeAt = 6;
constexpr size_t kTradeCountAt = 7;
constexpr size_t kTradeIdentifiedAt = 11;
constexpr size_t kTradeDamagedAt = 12;
constexpr size_t kTradeRefineAt = 13;
constexpr size_t kTradeCardsAt = 14;
constexpr size_t kTradeOptionsAt = 30;
constexpr size_t kTradeLocationsAt = 55;
constexpr size_t kTradeExtra3At = 59;

void HandleTradeItemAdded(CGameMode& mode, const PacketView& packet) {
  const int32_t count = packet.I32(kTradeCountAt);
  // A negative count is no offer a trade can hold: the trade is cancelled (the item still shows).
  if (count < 0) SendGameModeMsg(mode, kReqTradeCancel);
  EquipSlotState* slots = ContextEquipSlots();
  if (!slots) return;
  const int32_t number = packet.I32(kTradeNumberAt);
  if (number == 0) {
    slots->SetPartnerExchangeAmount(count);
    return;
  }
  CItemRecord record;
  record.Clear();
  record.m_type = packet.U8(kTradeTypeAt);
  record.SetItemNumber(number);
  record.m_count = count;
  record.m_isIdentified = packet.U8(kTradeIdentifiedAt);
  record.m_isDamaged = packet.U8(kTradeDamagedAt);
  record.m_refine = packet.U8(kTradeRefineAt);
  ReadItemCards(packet, kTradeCardsAt, record);
  ReadItemOptions(packet, kTradeOptionsAt, record);
  record.m_index = -1;
  record.m_wearLocation = packet.U32(kTradeLocationsAt);
  record.m_equipWordB = packet.U16(kTradeExtra3At);
  slots->AddPartnerExchangeItem(record);
}

// ---- 0x096F, 0x096D: item merging ----

constexpr size_t kMergedIndexAt = 2;
constexpr size_t kMergedCountAt = 4;
constexpr size_t kMergeResultAt = 6;
constexpr uint32_t kMergedColour = 0x64FFFF;
constexpr int kMsgMerged = 2171;
constexpr int kMsgMergeFailed1 = 2172;
constexpr int kMsgMergeFailed2 = 2173;
constexpr size_t kMergeIndexesAt = 4;
constexpr size_t kMergeIndexBytes = 2;

void HandleMergeResult(CGameMode&, const PacketView& packet) {
  switch (packet.U8(kMergeResultAt)) {
    case 0:
      ShopListNotice(kMsgMerged, kMergedColour);
      shopwindows::Tell(IsShopWindowOpen(kWindowIdMergeItem) ? shopwindows::Open(kWindowIdMergeItem) : nullptr,
                        kWndMsgRefresh, packet.U16(kMergedIndexAt), packet.U16(kMergedCountAt));
      break;
    case 1: ShopListNotice(kMsgMergeFailed1); break;
    case 2: ShopListNotice(kMsgMergeFailed2); break;
    default: break;
  }
  ContextWindowNotices().CloseWindow(kWindowIdMergeItem);
}

void HandleMergeCandidates(CGameMode&, const PacketView& packet) {
  const size_t count = ListRecordCount(packet, kMergeIndexesAt, kMergeIndexBytes);
  if (count == 0) {
    // Nothing to merge: the server is told the merge is over.
    if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacket0974);
    return;
  }
  std::vector<uint16_t> indexes(count);
  for (size_t i = 0; i < count; ++i) indexes[i] = packet.U16(kMergeIndexesAt + i * kMergeIndexBytes);
  shopwindows::Tell(shopwindows::Open(kWindowIdMergeItem), kWndMsgSetUp, reinterpret_cast<intptr_t>(indexes.data()),
                    static_cast<intptr_t>(count));
}

// ---- 0x0B15, 0x0B17, 0x0B18: the inventory expansion ----

constexpr size_t kExpansionResultAt = 2;
constexpr size_t kExpansionItemAt = 3;
constexpr size_t kExpansionValueAt = 2;
constexpr int kMsgExpansionAsk = 3561;
constexpr int kMsgExpansionRefusedFirst = 3562;  // results 1..4: 3562..3565
constexpr int kMsgExpanded = 3566;
constexpr uint8_t kLastRefusal = 4;
constexpr int32_t kBaseInventorySlots = 100;
constexpr int32_t kExpansionStep = 10;
constexpr int32_t kMostExpansion = 100;
constexpr uint32_t kExpandedColour = 0xFFFF00;

int32_t ExpansionValue() {
  const ItemWindowState* state = ContextItemWindows();
  return state ? state->m_extraInventorySlots : 0;
}

// Results 1..4 each have their refusal line.
bool ExpansionRefused(uint8_t result) {
  if (result < 1 || result > kLastRefusal) return false;
  ShopListNotice(kMsgExpansionRefusedFirst + result - 1);
  return true;
}

void HandleInventoryExpansionAsk(CGameMode& mode, const PacketView& packet) {
  const uint8_t result = packet.U8(kExpansionResultAt);
  if (result != 0) {
    ExpansionRefused(result);
    return;
  }
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  const ItemTextEntry& item = GetItemTextEntry(packet.I32(kExpansionItemAt));
  const int32_t slots = kBaseInventorySlots + ExpansionValue();
  const std::string question = FormatMessageText(
      GetMsgString(kMsgExpansionAsk), {item.identifiedName ? item.identifiedName : "", slots, slots + kExpansionStep});
  const int answer = windows->MessageBox(question.c_str(), UIMessageBox::kKindYesNo, 0, 0, 0, shopwindows::kBoxCaption,
                                         shopwindows::kBoxWidth, shopwindows::kBoxHeight, 0);
  SendGameModeMsg(mode, answer == kBtnYes ? kReqRequestB16 : kReqRequestB19);
}

void HandleInventoryExpansionResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(kExpansionResultAt);
  if (result == 0) {
    ShopListNotice(kMsgExpanded, kExpandedColour);
    return;
  }
  ExpansionRefused(result);
}

void HandleInventoryExpansionValue(CGameMode&, const PacketView& packet) {
  const int32_t value = packet.I16(kExpansionValueAt);
  // Outside 0..100 no inventory could show it: a negative value would shrink the base slots.
  if (value < 0 || value > kMostExpansion) return;
  ItemWindowState* state = ContextItemWindows();
  if (!state) return;
  state->m_extraInventorySlots = value;
  if (IsShopWindowOpen(kWindowIdItem)) ContextWindowNotices().Tell(kWindowIdItem, kWndMsgRefreshData, 0);
}

// ---- 0x0A4E, 0x0A50, 0x0AB4, 0x0AB7: the synthesis and upgrade boxes ----

constexpr size_t kBoxItemAt = 2;
constexpr size_t kBoxResultAt = 2;
constexpr int kMsgBoxIngredientsMissing = 2897;

// An answer of the server lets the box take input again.
template <class Box>
void ReleaseBox(int id) {
  UIWindows* windows = InstanceUIWindows();
  if (auto* box = dynamic_cast<Box*>(windows ? windows->FindWindowById(id) : nullptr)) box->SetBusy(0);
}

void HandleSynthesisBoxOpen(CGameMode&, const PacketView& packet) {
  if (IsShopWindowOpen(kWindowIdRiveroBox)) return;
  if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(shopwindows::Open(kWindowIdRiveroBox))) {
    box->LoadBoxInfo(packet.I32(kBoxItemAt));
  }
}

void HandleSynthesisBoxResult(CGameMode&, const PacketView& packet) {
  const uint16_t result = packet.U16(kBoxResultAt);
  if (!IsShopWindowOpen(kWindowIdRiveroBox)) return;
  if (result != 0) ReleaseBox<UIRiveroBoxWnd>(kWindowIdRiveroBox);
  if (result == 0) {
    ContextWindowNotices().CloseWindow(kWindowIdRiveroBox);
  } else if (result == 5 || result == 7) {
    UIWindows* windows = InstanceUIWindows();
    if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(windows ? windows->FindWindowById(kWindowIdRiveroBox) : nullptr)) {
      box->ShowNotice(kMsgBoxIngredientsMissing);
    }
  }
}

void HandleUpgradeBoxOpen(CGameMode&, const PacketView& packet) {
  if (IsShopWindowOpen(kWindowIdRiveroUpgradeBox)) return;
  shopwindows::Tell(shopwindows::Open(kWindowIdRiveroUpgradeBox), kWndMsgRefreshData, packet.I32(kBoxItemAt));
}

void HandleUpgradeBoxResult(CGameMode&, const PacketView& packet) {
  if (!IsShopWindowOpen(kWindowIdRiveroUpgradeBox)) return;
  if (packet.U16(kBoxResultAt) != 0) {
    ReleaseBox<UIRiveroUpgradeBoxWnd>(kWindowIdRiveroUpgradeBox);
  } else {
    ContextWindowNotices().CloseWindow(kWindowIdRiveroUpgradeBox);
  }
}

}  // namespace shoplists

REGISTER_PACKET_HANDLER(kPacketVendorStockEx, shoplists::HandleVendorStockEx);
REGISTER_PACKET_HANDLER(kPacketBuyingStoreStock, shoplists::HandleBuyingStoreStock);
REGISTER_PACKET_HANDLER(kPacketShopOpenResult, shoplists::HandleShopOpenResult);
REGISTER_PACKET_HANDLER(kPacket0A93, shoplists::HandleBuyingStoreSetup);
REGISTER_PACKET_HANDLER(kPacket0A7E, shoplists::HandleVendingSetup);
REGISTER_PACKET_HANDLER(kPacketParaShopStock, shoplists::HandleParaShopStock);
REGISTER_PACKET_HANDLER(kPacketParaPurchaseResult, shoplists::HandleParaPurchaseResult);
REGISTER_PACKET_HANDLER(kPacketGroundItemEx, shoplists::HandleGroundItemEx);
REGISTER_PACKET_HANDLER(kPacketItemUpgraded, shoplists::HandleItemUpgraded);
REGISTER_PACKET_HANDLER(kPacketItemReformed, shoplists::HandleItemReformed);
REGISTER_PACKET_HANDLER(kPacketRefineAnnouncement, shoplists::HandleRefineAnnouncement);
REGISTER_PACKET_HANDLER(kPacketTradeItemAdded, shoplists::HandleTradeItemAdded);
REGISTER_PACKET_HANDLER(kPacketMergeResult, shoplists::HandleMergeResult);
REGISTER_PACKET_HANDLER(kPacketMergeCandidates, shoplists::HandleMergeCandidates);
REGISTER_PACKET_HANDLER(kPacketInventoryExpansionAsk, shoplists::HandleInventoryExpansionAsk);
REGISTER_PACKET_HANDLER(kPacketInventoryExpansionResult, shoplists::HandleInventoryExpansionResult);
REGISTER_PACKET_HANDLER(kPacketExtraInventorySlots, shoplists::HandleInventoryExpansionValue);
REGISTER_PACKET_HANDLER(kPacketSynthesisBoxOpen, shoplists::HandleSynthesisBoxOpen);
REGISTER_PACKET_HANDLER(kPacketSynthesisBoxResult, shoplists::HandleSynthesisBoxResult);
REGISTER_PACKET_HANDLER(kPacketUpgradeBoxOpen, shoplists::HandleUpgradeBoxOpen);
REGISTER_PACKET_HANDLER(kPacketUpgradeBoxResult, shoplists::HandleUpgradeBoxResult);
