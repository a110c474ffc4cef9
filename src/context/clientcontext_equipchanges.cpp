// Equipping and taking off as the server reports it: the item moves between the inventory and the
// worn slots, the chat names it, and the item windows redraw. Also the costume and shadow slots,
// the ammunition with its status icon, and the new-item marks of the listed items.
#include "context/ammonotice.h"
#include "context/clientcontext.h"
#include "context/equipoperations.h"
#include "context/equipslotindex.h"
#include "context/windownotices.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/windowids.h"

namespace {

constexpr intptr_t kEquippedColor = 0xC8FF00;
constexpr intptr_t kUnequippedColor = 255;
constexpr intptr_t kEquipLineKind = 6;

// "<display name><message>": the messages begin with a blank of their own.
void SayEquipChange(const CItemRecord& record, int message, intptr_t colour) {
  const std::string line = record.GetDisplayName() + GetMsgString(message);
  ContextWindowNotices().ManagerMessage(contextwnd::kChatLineMessage, reinterpret_cast<intptr_t>(line.c_str()), colour,
                                        kEquipLineKind);
}

void TellWornItemsChanged() {
  ContextWindowNotices().RefreshDataWindows();
  ContextWindowNotices().Tell(kWindowIdItemParamChange, contextwnd::kStatusChangedMessage, 0);
}

// Copies the record into every slot its location names, each holding its one piece.
void FillCostumeSlots(CItemRecord (&slots)[CClientContext::kSlotCount], const CItemRecord& record) {
  int32_t numbers[3];
  CClientContext::GetEquipSlotIndices(record.m_wearState, numbers);
  for (int32_t slot : numbers) {
    if (!IsEquipSlotIndex(slot)) continue;
    CItemRecord& worn = slots[slot];
    worn.CopyFrom(record);
    worn.m_count = 1;
    worn.m_expireTime = record.m_expireTime;
    worn.m_equipWordA = record.m_equipWordA;
    worn.m_equipWordB = record.m_equipWordB;
  }
}

void SetNewMark(CItemList& list, int32_t index, uint8_t mark, bool refresh) {
  CItemRecord* entry = list.FindIndex(index);
  if (!entry) return;
  entry->m_listByte1 = mark;
  if (refresh) ContextWindowNotices().RefreshItemWindows();
}

}  // namespace

void EquipItemWithNotice(CClientContext& context, CItemRecord record) {
  SayEquipChange(record, kMsgItemEquipped, kEquippedColor);
  if (record.m_equipWordA == 1) record.m_equipWordA = 2;
  if (context.IsListedFlagValue(static_cast<int32_t>(record.m_wearState))) {
    SetEquipSlotItem(context, record);
  } else {
    int32_t numbers[3];
    context.GetEquipSlotIndices(record.m_wearState, numbers);
    for (int32_t slot : numbers) {
      if (!IsEquipSlotIndex(slot)) continue;
      context.m_equipSlots[slot].CopyFrom(record);
      context.m_equipSlots[slot].m_count = 1;
    }
    ContextWindowNotices().RefreshDataWindows();
  }
  if (record.m_wearState != CClientContext::kAmmoMask) context.RemoveInventoryItem(record.m_index, 1);
  ContextWindowNotices().Tell(kWindowIdItemParamChange, contextwnd::kStatusChangedMessage, 0);
}

void UnequipItemWithNotice(CClientContext& context, uint32_t location, int32_t index) {
  if (location == CClientContext::kAmmoMask) {
    if (const CItemRecord* ammo = context.m_inventoryList.FindIndex(index)) {
      SayEquipChange(*ammo, kMsgItemUnequipped, kUnequippedColor);
    }
    context.SetAmmoIndex(0);
    ContextWindowNotices().Tell(kWindowIdItemParamChange, contextwnd::kStatusChangedMessage, 0);
    return;
  }
  UnequipItem(context, location);
}

void UnequipItem(CClientContext& context, uint32_t location) {
  if (location == CClientContext::kAmmoMask) {
    context.SetAmmoIndex(0);
    return;
  }
  int32_t numbers[3];
  context.GetEquipSlotIndices(location, numbers);
  if (IsEquipSlotIndex(numbers[0])) {
    CItemRecord& worn = context.m_equipSlots[numbers[0]];
    SayEquipChange(worn, kMsgItemUnequipped, kUnequippedColor);
    worn.m_wearState = 0;
    context.AddInventoryItem(worn, true);
    worn.Clear();
    for (int32_t slot : {numbers[1], numbers[2]}) {
      if (IsEquipSlotIndex(slot)) context.m_equipSlots[slot].Clear();
    }
  }
  TellWornItemsChanged();
}

void PlayerState::SetAmmoIndex(int32_t index) {
  m_ammoInventoryIndex = index;
  ContextWindowNotices().RefreshDataWindows();
  ShowAmmoChange(index != 0);
}

void EquipSlotState::SetEquipSlot(int32_t slot, const CItemRecord& record) {
  if (IsEquipSlotIndex(slot)) m_equipSlots[slot].CopyFrom(record);
}

void EquipSlotState::SetCostumeEquipSlot(int32_t slot, const CItemRecord& record) {
  if (IsEquipSlotIndex(slot)) m_costumeEquipSlots[slot].CopyFrom(record);
}

bool SetEquipSlotItem(CClientContext& context, const CItemRecord& record) {
  FillCostumeSlots(context.m_costumeEquipSlots, record);
  context.RefreshItemWindows();
  return true;
}

bool EquipSlotState::SetViewedCostumeItem(const CItemRecord& record) {
  FillCostumeSlots(m_viewedCostumeSlots, record);
  return true;
}

void EquipSlotState::ClearEquipSlots() {
  for (CItemRecord& slot : m_costumeEquipSlots) slot.Clear();
}

void EquipSlotState::ResetViewedCostumeSlots() {
  for (CItemRecord& slot : m_viewedCostumeSlots) slot.Clear();
}

void EquipSlotState::GetEquipSlotItem(CItemRecord& out, int32_t slot) const {
  if (IsEquipSlotIndex(slot)) out = m_costumeEquipSlots[slot];
  else out.Clear();
}

void EquipSlotState::GetViewedCostumeSlotItem(CItemRecord& out, int32_t slot) const {
  if (IsEquipSlotIndex(slot)) out = m_viewedCostumeSlots[slot];
  else out.Clear();
}

void ItemListState::MarkInventoryItemNew(int32_t index) { SetNewMark(m_inventoryList, index, 1, true); }
void ItemListState::MarkMerchantItemNew(int32_t index) { SetNewMark(m_merchantItemList, index, 1, true); }
void ItemListState::MarkStorageItemNew(int32_t index) { SetNewMark(m_storageList, index, 1, true); }
void ItemListState::ClearInventoryItemNew(int32_t index) { SetNewMark(m_inventoryList, index, 0, false); }
void ItemListState::ClearMerchantItemNew(int32_t index) { SetNewMark(m_merchantItemList, index, 0, false); }
void ItemListState::ClearStorageItemNew(int32_t index) { SetNewMark(m_storageList, index, 0, false); }

void ItemListState::ClearInventoryFlagB() {
  auto flagged = [](const CItemRecord& record) { return record.m_flagB == 1; };
  while (CItemRecord* entry = m_inventoryList.FindIf(flagged)) entry->m_flagB = 0;
}
