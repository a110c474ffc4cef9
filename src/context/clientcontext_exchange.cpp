// The player's side of a trade as items and money are offered, and the vending set-up's amounts
// and prices.
#include "context/clientcontext.h"
#include "context/tradeoperations.h"
#include "context/windownotices.h"
#include "core/saturating.h"
#include "ui/windowids.h"

namespace {

void TellExchangeWindow() { ContextWindowNotices().Tell(kWindowIdExchange, contextwnd::kRefreshMessage, 0); }

CItemRecord* FindUsed(CItemRecord (&slots)[CClientContext::kSlotCount], int32_t index) {
  for (CItemRecord& slot : slots) {
    if (slot.m_count != 0 && slot.m_index == index) return &slot;
  }
  return nullptr;
}

CItemRecord* FirstFree(CItemRecord (&slots)[CClientContext::kSlotCount]) {
  for (CItemRecord& slot : slots) {
    if (slot.m_count == 0) return &slot;
  }
  return nullptr;
}

// The record at position n in list order; null past the end.
CItemRecord* NthRecord(CItemList& list, int32_t n) {
  if (n < 0) return nullptr;
  int32_t position = 0;
  return list.FindIf([&](const CItemRecord&) { return position++ == n; });
}

}  // namespace

bool AddMyExchangeItem(CClientContext& context, const CItemRecord& record) {
  if (context.AreMyExchangeSlotsFull()) return false;
  context.RemoveInventoryItem(record.m_index, record.m_count);
  if (CItemRecord* slot = FindUsed(context.m_myExchangeSlots, record.m_index))
    slot->m_count = AddSaturated(slot->m_count, record.m_count);
  else if (CItemRecord* free = FirstFree(context.m_myExchangeSlots)) free->CopyFrom(record);
  TellExchangeWindow();
  return true;
}

void EquipSlotState::SetMyExchangeItem(const CItemRecord& record) {
  if (CItemRecord* slot = FindUsed(m_myExchangeSlots, record.m_index)) slot->m_count = record.m_count;
  else if (CItemRecord* free = FirstFree(m_myExchangeSlots)) free->CopyFrom(record);
  TellExchangeWindow();
}

void EquipSlotState::AddPartnerExchangeItem(const CItemRecord& record) {
  if (CItemRecord* free = FirstFree(m_partnerExchangeSlots)) free->CopyFrom(record);
  TellExchangeWindow();
}

void EquipSlotState::SetMyExchangeAmount(int32_t amount) {
  m_myExchangeAmount = amount;
  TellExchangeWindow();
}

void EquipSlotState::SetPartnerExchangeAmount(int32_t amount) {
  m_partnerExchangeAmount = amount;
  TellExchangeWindow();
}

void ItemListState::SetShopSetupAmount(int32_t n, int32_t value) {
  if (CItemRecord* listed = NthRecord(m_shopSetupList, n)) listed->m_count = value;
}

void ItemListState::SetShopSetupPrices(int32_t n, int32_t value) {
  if (CItemRecord* listed = NthRecord(m_shopSetupList, n)) {
    listed->m_price = value;
    listed->m_price2 = value;
  }
}
