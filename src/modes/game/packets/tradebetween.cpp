// A trade between two players once it runs: the answer to the player's trade request (the trade
// window opens on acceptance), the confirmation of what the player offered, and what the partner
// puts in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "context/shownvalues.h"
#include "context/tradestate.h"
#include "core/saturating.h"
#include "core/shell/gamerequestids.h"
#include "data/itemrecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemrequeststate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/socialoutcomes.h"
#include "modes/game/requestgatestate.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace tradebetween {

// The trade window's opening message: a1 the partner's name, a2 its character id, a3 its level.
constexpr int kWndMsgTradeOpened = 50;

constexpr size_t kReplyResultAt = 2;
constexpr size_t kReplyPartnerIdAt = 3;
constexpr size_t kReplyPartnerLevelAt = 7;
constexpr uint8_t kTradeAccepted = 3;

constexpr size_t kAckIndexAt = 2;
constexpr size_t kAckResultAt = 4;
constexpr uint8_t kOfferTaken = 0;

constexpr size_t kAddedNumberAt = 2;
constexpr size_t kAddedTypeAt = 6;
constexpr size_t kAddedCountAt = 7;
constexpr size_t kAddedIdentifiedAt = 11;
constexpr size_t kAddedDamagedAt = 12;
constexpr size_t kAddedRefineAt = 13;
constexpr size_t kAddedCardsAt = 14;
constexpr size_t kAddedOptionsAt = 30;

void OpenTradeWindow(CGameMode& mode, intptr_t partnerId, intptr_t partnerLevel) {
  SendGameModeMsg(mode, kReqCloseShopWindows, 0, 0, 0, 0);
  TradeState.m_isExchanging = 1;
  if (EquipSlotState* context = ContextEquipSlots()) {
    context->ClearMyExchangeSlots();
    context->ClearPartnerExchangeSlots();
  }
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  // Rebuilt from scratch for every trade.
  windows->CloseWindowById(kWindowIdExchange);
  if (UIWindow* trade = windows->CreateWindowById(kWindowIdExchange)) {
    trade->HandleMessage(nullptr, kWndMsgTradeOpened, reinterpret_cast<intptr_t>(TradeState.m_partnerName.c_str()),
                         partnerId, partnerLevel, 0);
  }
}

void SayOutcome(SocialOutcomeTable table, int32_t outcome, const std::string& name) {
  if (const SocialOutcomeRow* row = FindSocialOutcome(table, outcome)) {
    ShowSocialChatWindow();
    SaySocialOutcome(*row, name);
  }
}

// 0x00E7.
void HandleExchangeReply(CGameMode& mode, const PacketView& packet) {
  const uint8_t result = packet.U8(kReplyResultAt);
  if (result == kTradeAccepted) OpenTradeWindow(mode, 0, 0);
  else SayOutcome(SocialOutcomeTable::kExchangeReply, result, TradeState.m_partnerName);
}

// 0x01F5: the level is signed.
void HandleExchangeReplyEx(CGameMode& mode, const PacketView& packet) {
  const uint8_t result = packet.U8(kReplyResultAt);
  if (result == kTradeAccepted) {
    OpenTradeWindow(mode, static_cast<intptr_t>(packet.U32(kReplyPartnerIdAt)), packet.I16(kReplyPartnerLevelAt));
  } else {
    SayOutcome(SocialOutcomeTable::kExchangeReplyEx, result, TradeState.m_partnerName);
  }
}

// 0x00EA: the offer the player made (an inventory index, or 0 for money) was taken or refused.
void HandleExchangeItemAck(CGameMode& mode, const PacketView& packet) {
  GameModeRequestGates(mode).m_isTradeAddPending = 0;
  GameModeItemRequest(mode).m_isItemRequestReady = 1;
  const uint8_t result = packet.U8(kAckResultAt);
  if (result != kOfferTaken) {
    SayOutcome(SocialOutcomeTable::kExchangeOffer, result, TradeState.m_partnerName);
    return;
  }
  EquipSlotState* context = ContextEquipSlots();
  if (!context) return;
  PlayerState& player = *ContextPlayer();
  const int32_t amount = GameModeRequestGates(mode).m_tradeAddAmount;
  const uint16_t index = packet.U16(kAckIndexAt);
  if (index == 0) {
    SetPlayerMoney(player, SubtractSaturated(player.m_money, amount));
    ContextItemLists()->RefreshItemWindows();
    context->SetMyExchangeAmount(AddSaturated(amount, context->m_myExchangeAmount));
    return;
  }
  // An index the inventory no longer holds offers nothing (its copy would be an empty item).
  const CItemRecord* entry = ContextItemLists()->m_inventoryList.FindIndex(index);
  if (!entry) return;
  CItemRecord offered = *entry;
  offered.m_count = amount;
  ContextAddMyExchangeItem(offered);
}

void AddPartnerItem(CGameMode& mode, const PacketView& packet, bool withOptions) {
  const int32_t count = packet.I32(kAddedCountAt);
  // A negative count is no offer a trade can hold: the trade is cancelled.
  if (count < 0) SendGameModeMsg(mode, kReqTradeCancel, 0, 0, 0, 0);
  EquipSlotState* context = ContextEquipSlots();
  if (!context) return;
  const uint32_t number = packet.U32(kAddedNumberAt);

  if (number == 0) {
    context->SetPartnerExchangeAmount(count);
    return;
  }
  CItemRecord record;
  record.Clear();
  record.m_type = packet.U8(kAddedTypeAt);
  record.SetItemNumber(static_cast<int32_t>(number));
  record.m_isIdentified = packet.U8(kAddedIdentifiedAt);
  record.m_isDamaged = packet.U8(kAddedDamagedAt);
  record.m_refine = packet.U8(kAddedRefineAt);
  ReadItemCards(packet, kAddedCardsAt, record);
  record.m_index = -1;
  record.m_count = count;
  if (withOptions) ReadItemOptions(packet, kAddedOptionsAt, record);
  context->AddPartnerExchangeItem(record);
}

void HandleExchangeItemAdded(CGameMode& mode, const PacketView& packet) { AddPartnerItem(mode, packet, false); }
void HandleExchangeItemAddedEx(CGameMode& mode, const PacketView& packet) { AddPartnerItem(mode, packet, true); }

}  // namespace tradebetween

REGISTER_PACKET_HANDLER(kPacketExchangeReply, tradebetween::HandleExchangeReply);
REGISTER_PACKET_HANDLER(kPacketExchangeReplyEx, tradebetween::HandleExchangeReplyEx);
REGISTER_PACKET_HANDLER(kPacketExchangeItemAck, tradebetween::HandleExchangeItemAck);
REGISTER_PACKET_HANDLER(kPacketExchangeItemAdded, tradebetween::HandleExchangeItemAdded);
REGISTER_PACKET_HANDLER(kPacketExchangeItemAddedEx, tradebetween::HandleExchangeItemAddedEx);
