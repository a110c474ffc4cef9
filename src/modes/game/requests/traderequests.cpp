// The NPC shop, trade, alternative-currency and barter requests. A list packet longer than the
// server takes is not sent and the request changes nothing (requestservices.h); the vending and
// buying-store requests have their own file.
#include <string>
#include <vector>

#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/tradestate.h"
#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/bartermarketitemmgr.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/shoplists.h"
#include "modes/game/requests/socialpackets.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using A = intptr_t;

constexpr int kMsgAlreadyTrading = 72;
constexpr int kMsgAlreadyInTrade = 51;
constexpr int kMsgTradeSlotsFull = 297;
using requests::kColourRed;
constexpr int32_t kServiceTypeOneTrade = 6;
constexpr int kShopWindows[] = {kWindowIdSayDialog,
                                kWindowIdChoose,
                                kWindowIdChooseSellBuy,
                                kWindowIdItemShop,
                                kWindowIdItemPurchase,
                                kWindowIdItemSell,
                                kWindowIdMerchantItemShop,
                                kWindowIdMerchantItemPurchase,
                                kWindowIdItemCollection,
                                kWindowIdItemParamChange,
                                kWindowIdBuyingStoreItemShop,
                                kWindowIdBuyingStoreItemSell,
                                kWindowIdBuyingStoreMirrorSell,
                                kWindowIdParaItemShop,
                                kWindowIdParaResult,
                                kWindowIdParaItemPurchase,
                                kWindowIdBartermarket,
                                kWindowIdBarterItemPurchase};
// The replay's client event of an item added to the trade.
constexpr uint16_t kTradeEventTag = 2222;
constexpr uint16_t kTradeEventKind = 903;
constexpr uint16_t kTradeEventBytes = 10;
constexpr char kReplayTimeWithoutExtra = '*';

using requests::Context;
using requests::Windows;
bool IsOpen(int id) { return Windows().FindWindowById(id) != nullptr; }
void Close(std::initializer_list<int> ids) {
  for (int id : ids) Windows().CloseWindowById(id);
}

// The NPC shop lists go out when the player is alive and chose something; the lists and the
// shop's windows go either way, unless the packet is too long, when nothing changes.
A SendShopList(CGameMode& mode, const std::vector<uint8_t>& packet, bool empty, std::initializer_list<int> windows) {
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return 0;
  if (!empty && !GameModeRequestGates(mode).m_isDead) requests::SendVariableWithin(packet, requests::kListPacketLimit);
  ContextItemLists()->ClearShopLists();
  Close(windows);
  return 0;
}

A ReqNpcBuy(CGameMode& mode, A, A, A, A) {
  const std::vector<requests::ShopListEntry> entries = requests::PurchaseEntries(*ContextItemLists());
  return SendShopList(mode, requests::BuildNpcBuy(entries), entries.empty(),
                      {kWindowIdChooseSellBuy, kWindowIdItemShop, kWindowIdItemPurchase});
}

A ReqNpcSell(CGameMode& mode, A, A, A, A) {
  const std::vector<requests::ShopListEntry> entries = requests::SellEntries(*ContextItemLists());
  return SendShopList(mode, requests::BuildNpcSell(entries), entries.empty(),
                      {kWindowIdChooseSellBuy, kWindowIdItemShop, kWindowIdItemSell});
}

A ChooseSellBuy(const CGameMode& mode, A npcId, uint8_t kind) {
  if (!GameModeRequestGates(mode).m_isDead)
    requests::SendBuilt(requests::BuildIdValueByte(kPacketBuySellRequest, static_cast<uint32_t>(npcId), kind));
  return 0;
}
A ReqNpcChooseSell(CGameMode& mode, A a1, A, A, A) { return ChooseSellBuy(mode, a1, 1); }
A ReqNpcChooseBuy(CGameMode& mode, A a1, A, A, A) { return ChooseSellBuy(mode, a1, 0); }

A ReqCloseShopWindows(CGameMode& mode, A, A, A, A) {
  GameModeNpcDialog(mode).m_isNpcTalking = 0;
  ShopModeState.isShopOpen = 0;
  for (int id : kShopWindows) Windows().CloseWindowById(id);
  SendGameModeMsg(mode, kReqShowIllustration, reinterpret_cast<A>(""), -1, 0, 0);
  return 0;
}

A ReqTradeRequest(CGameMode& mode, A a1, A, A, A) {
  if (ClientInfo.ServiceType == kServiceTypeOneTrade && IsOpen(kWindowIdExchangeAccept)) {
    Windows().OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    requests::ChatMessage(kMsgAlreadyTrading, kColourRed);
    return 0;
  }
  SendGameModeMsg(mode, kReqCloseShopWindows, 0, 0, 0, 0);
  ContextItemLists()->ClearShopLists();
  std::string name;
  GameModeSetChatText(mode, name, static_cast<int32_t>(a1));
  if (name.empty()) return 0;
  TradeState.m_partnerName = name;
  requests::SendBuilt(requests::BuildIdValue(kPacket00E4, static_cast<uint32_t>(a1)));
  return 0;
}

A ReqTradeAnswer(CGameMode& mode, A a1, A, A, A) {
  SendGameModeMsg(mode, kReqCloseShopWindows, 0, 0, 0, 0);
  ContextItemLists()->ClearShopLists();
  requests::SendBuilt(requests::BuildIdByte(kPacket00E6, static_cast<uint8_t>(a1)));
  return 0;
}

void TradeRefusal(int messageId) {
  Windows().OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  requests::ChatMessage(messageId, kColourRed);
}

void NoteTradeAddForReplay(int32_t amount) {
  if (!uirecord::IsRecording()) return;
  CReplayMgr* replay = InstanceCReplayMgr();
  if (!replay) return;
  uint8_t event[kTradeEventBytes] = {};
  StoreLE16(event, kTradeEventTag);
  StoreLE16(event + 2, kTradeEventKind);
  StoreLE16(event + 4, kTradeEventBytes);
  StoreLE32(event + 6, static_cast<uint32_t>(amount));
  replay->RecordPacket(kTradeEventBytes, event, kReplayTimeWithoutExtra, 0);
}

A ReqTradeAddItem(CGameMode& mode, A a1, A a2, A, A) {
  const auto index = static_cast<int32_t>(a1);
  if (ContextEquipSlots()->IsInMyExchange(index)) {
    TradeRefusal(kMsgAlreadyInTrade);
    return 0;
  }
  if (ContextEquipSlots()->AreMyExchangeSlotsFull() && index != 0) {
    TradeRefusal(kMsgTradeSlotsFull);
    return 0;
  }
  if (GameModeRequestGates(mode).m_isTradeAddPending) return 0;
  GameModeRequestGates(mode).m_isTradeAddPending = 1;
  GameModeRequestGates(mode).m_tradeAddAmount = static_cast<int32_t>(a2);
  requests::SendBuilt(requests::BuildIdShortLong(kPacket00E8, static_cast<uint16_t>(a1), static_cast<uint32_t>(a2)));
  NoteTradeAddForReplay(GameModeRequestGates(mode).m_tradeAddAmount);
  return 0;
}

using requests::SendIdOnly;
A ReqTradeLock(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket00EB); }
A ReqTradeCancel(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket00ED); }
A ReqTradeCommit(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket00EF); }
A ReqRequest9D4(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket09D4); }
A ReqRequest9D8(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket09D8); }

A ReqPointShopBuy(CGameMode& mode, A a1, A, A, A) {
  const std::vector<requests::ShopListEntry> entries = requests::PurchaseEntries(*ContextItemLists());
  const std::vector<uint8_t> packet = requests::BuildPointShopBuy(static_cast<uint32_t>(a1), entries);
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return 0;
  if (!entries.empty() && !GameModeRequestGates(mode).m_isDead)
    requests::SendVariableWithin(packet, requests::kListPacketLimit);
  ContextItemLists()->ClearShopLists();
  return 0;
}

// The alternative-currency purchases: an empty list closes the shop; a chosen one goes out and the
// purchase window hides.
A SendCurrencyShop(CGameMode& mode, const std::vector<uint8_t>& packet, bool empty) {
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return 0;
  if (empty) {
    Windows().CloseWindowById(kWindowIdParaItemPurchase);
    SendGameModeMsg(mode, kReqCloseShopWindows, 0, 0, 0, 0);
  } else {
    if (!GameModeRequestGates(mode).m_isDead) requests::SendVariableWithin(packet, requests::kListPacketLimit);
    if (UIWindow* purchase = Windows().FindWindowById(kWindowIdParaItemPurchase)) purchase->SetShow(0);
    Windows().CloseWindowById(kWindowIdItemCollection);
  }
  ContextItemLists()->ClearShopLists();
  Windows().CloseWindowById(kWindowIdParaItemShop);
  return 0;
}

A ReqCurrencyShopBuy(CGameMode& mode, A, A, A, A) {
  const std::vector<requests::ShopListEntry> entries = requests::PurchaseEntries(*ContextItemLists());
  return SendCurrencyShop(mode, requests::BuildCurrencyShopBuy(entries), entries.empty());
}

A ReqCurrencyShopBuyB(CGameMode& mode, A, A, A, A) {
  const std::vector<requests::ShopListEntry> entries = requests::PurchaseEntries(*ContextItemLists());
  return SendCurrencyShop(mode, requests::BuildCurrencyShopBuyB(entries), entries.empty());
}

A ReqBarterBuy(CGameMode& mode, A, A, A, A) {
  const CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  if (!barter) return 0;
  std::vector<requests::ShopListEntry> entries;
  for (const BarterItemEntry& item : barter->GetItemList()) {
    requests::ShopListEntry entry = requests::ShopEntryOf(item.record);
    CItemRecord paying;
    ContextItemLists()->FindInventoryItemByNumber(paying, item.currencyItem, false);
    entry.index = paying.m_index != 0 ? static_cast<uint16_t>(paying.m_index) : 0xFFFF;
    entry.extra = static_cast<uint32_t>(item.marketValue);
    entries.push_back(entry);
  }
  std::vector<uint8_t> packet = requests::BuildBarterBuy(entries);
  if (!requests::FitsPacketLimit(packet, requests::kListPacketLimit)) return 0;
  if (!entries.empty() && !GameModeRequestGates(mode).m_isDead) requests::SendVariable(packet);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Traderequests, {
                                          {kReqNpcBuy, &ReqNpcBuy},
                                          {kReqNpcSell, &ReqNpcSell},
                                          {kReqNpcChooseSell, &ReqNpcChooseSell},
                                          {kReqNpcChooseBuy, &ReqNpcChooseBuy},
                                          {kReqCloseShopWindows, &ReqCloseShopWindows},
                                          {kReqTradeRequest, &ReqTradeRequest},
                                          {kReqTradeAnswer, &ReqTradeAnswer},
                                          {kReqTradeAddItem, &ReqTradeAddItem},
                                          {kReqTradeLock, &ReqTradeLock},
                                          {kReqTradeCancel, &ReqTradeCancel},
                                          {kReqTradeCommit, &ReqTradeCommit},
                                          {kReqPointShopBuy, &ReqPointShopBuy},
                                          {kReqCurrencyShopBuy, &ReqCurrencyShopBuy},
                                          {kReqCurrencyShopBuyB, &ReqCurrencyShopBuyB},
                                          {kReqRequest9D4, &ReqRequest9D4},
                                          {kReqRequest9D8, &ReqRequest9D8},
                                          {kReqBarterBuy, &ReqBarterBuy},
                                      });
