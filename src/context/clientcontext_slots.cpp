// The fixed slot arrays: what the player wears, what a viewed character wears, the costume slots
// and both sides of an exchange. Slot numbers 0 to 9 index the arrays; 15 names the ammunition.
#include "context/clientcontext.h"
#include "context/equipslotindex.h"
#include "context/itemslotmerge.h"
#include "context/windownotices.h"
#include "ui/windowids.h"

namespace {

// A location mask as slot bits; 32768 (the ammunition) is answered before this.
uint32_t SlotBitsOfMask(uint32_t mask) {
  switch (mask) {
    case 1024: return 256;
    case 2048: return 512;
    case 3072: return 768;
    case 4096: return 1;
    case 5120: return 257;
    case 6144: return 513;
    case 7168: return 769;
    case 8192: return 4;
    case 16384: case 131072: return 2;
    case 65536: return 16;
    case 262144: return 32;
    case 524288: return 64;
    case 1048576: return 8;
    case 2097152: return 128;
    default: return mask;
  }
}

// Which worn slot an unworn item of a location would replace: the array (0 equipment, 1 costume)
// and the slot, or slot -1 for a location that names none.
struct LocationSlot {
  int array;
  int slot;
};
LocationSlot SlotOfLocation(uint32_t location) {
  switch (location) {
    case 1: return {0, 0};
    case 2: case 34: return {0, 1};
    case 4: return {0, 2};
    case 136: return {0, 3};
    case 16: return {0, 4};
    case 32: return {0, 5};
    case 64: return {0, 6};
    case 256: case 257: case 768: case 769: return {0, 8};
    case 512: case 513: return {0, 9};
    case 4096: return {1, 0};
    case 131072: return {1, 1};
    case 8192: return {1, 2};
    case 1048576: return {1, 3};
    case 65536: return {1, 4};
    case 262144: return {1, 5};
    case 524288: return {1, 6};
    case 2097152: return {1, 7};
    case 1024: case 3072: case 5120: case 7168: return {1, 8};
    case 2048: case 6144: return {1, 9};
    default: return {0, -1};
  }
}

void CopySlot(CItemRecord& out, const CItemRecord (&slots)[CClientContext::kSlotCount], int slot) {
  if (IsEquipSlotIndex(slot)) out = slots[slot];
  else out.Clear();
}

void FindInSlots(CItemRecord& out, const CItemRecord (&slots)[CClientContext::kSlotCount], int32_t index,
                 int32_t& slotOut) {
  for (int slot = 0; slot < CClientContext::kSlotCount; ++slot) {
    if (slots[slot].m_index == index) {
      out = slots[slot];
      slotOut = slot;
      return;
    }
  }
  out.Clear();
}

void ClearExchangeSide(CItemRecord (&slots)[CClientContext::kSlotCount], int32_t& amount) {
  amount = 0;
  for (CItemRecord& slot : slots) slot.m_count = 0;
}

void MergeExchange(CItemRecord (&slots)[CClientContext::kSlotCount], const CItemRecord& record) {
  // With all ten in use the offer is not stored.
  MergeIntoSlots(slots, record);
  ContextWindowNotices().Tell(kWindowIdExchange, contextwnd::kRefreshMessage, 0);
}

int32_t CountUsed(const CItemRecord (&slots)[CClientContext::kSlotCount]) {
  int32_t used = 0;
  for (const CItemRecord& slot : slots) used += slot.m_count != 0 ? 1 : 0;
  return used;
}

}  // namespace

void EquipSlotState::GetEquipSlotIndices(uint32_t mask, int32_t out[3]) {
  out[0] = out[1] = out[2] = -1;
  if (mask == kAmmoMask) {
    out[0] = kAmmoSlot;
    return;
  }
  const uint32_t bits = SlotBitsOfMask(mask);
  int filled = 0;
  for (int slot = 0; slot < kSlotCount && filled < 3; ++slot) {
    if (bits & (1u << slot)) out[filled++] = slot;
  }
}

bool EquipSlotState::EquipItem(const CItemRecord& record) {
  int32_t slots[3];
  GetEquipSlotIndices(record.m_wearState, slots);
  for (int32_t slot : slots) {
    if (!IsEquipSlotIndex(slot)) continue;
    m_equipSlots[slot] = record;
    m_equipSlots[slot].m_count = 1;
  }
  ContextWindowNotices().RefreshDataWindows();
  return true;
}

void EquipSlotState::ResetEquipSlots() {
  for (CItemRecord& slot : m_equipSlots) slot.Clear();
  ContextWindowNotices().RefreshDataWindows();
}

void CClientContext::GetEquipSlotOrAmmoItem(CItemRecord& out, int slot) const {
  if (slot == kAmmoSlot) GetInventoryItem(out, m_ammoInventoryIndex);
  else CopySlot(out, m_equipSlots, slot);
}

void EquipSlotState::GetViewedEquipSlotItem(CItemRecord& out, int slot) const {
  CopySlot(out, m_viewedEquipSlots, slot);
}

CItemRecord* CClientContext::GetEquippedItemForLocation(const CItemRecord& record) {
  if (record.m_wearState == 0) {
    const LocationSlot at = SlotOfLocation(record.m_wearLocation);
    if (at.slot < 0) return nullptr;
    CItemRecord& slot = at.array == 0 ? m_equipSlots[at.slot] : m_costumeEquipSlots[at.slot];
    return slot.m_count != 0 ? &slot : nullptr;
  }
  if (record.m_wearState == kAmmoMask && m_ammoInventoryIndex != record.m_index) {
    return m_inventoryList.FindIndex(m_ammoInventoryIndex);
  }
  return nullptr;
}

void EquipSlotState::FindItemInSlotArrayC(CItemRecord& out, int32_t index, int32_t& slot) const {
  FindInSlots(out, m_costumeEquipSlots, index, slot);
}

void EquipSlotState::FindItemInSlotArrayD(CItemRecord& out, int32_t index, int32_t& slot) const {
  FindInSlots(out, m_equipSlots, index, slot);
}

bool EquipSlotState::SetViewedEquipItem(const CItemRecord& record) {
  int32_t slots[3];
  GetEquipSlotIndices(record.m_wearState, slots);
  for (int32_t slot : slots) {
    if (!IsEquipSlotIndex(slot)) continue;
    CItemRecord& viewed = m_viewedEquipSlots[slot];
    viewed = record;
    viewed.m_count = 1;
    viewed.m_expireTime = record.m_expireTime;
    viewed.m_equipWordA = record.m_equipWordA;
    viewed.m_equipWordB = record.m_equipWordB;
  }
  return true;
}

void EquipSlotState::ResetViewedEquipSlots() {
  for (CItemRecord& slot : m_viewedEquipSlots) slot.Clear();
}

void EquipSlotState::GetMyExchangeSlot(CItemRecord& out, int n) const { CopySlot(out, m_myExchangeSlots, n); }

void EquipSlotState::GetPartnerExchangeSlot(CItemRecord& out, int n) const { CopySlot(out, m_partnerExchangeSlots, n); }

void EquipSlotState::ClearMyExchangeSlots() { ClearExchangeSide(m_myExchangeSlots, m_myExchangeAmount); }

void EquipSlotState::ClearPartnerExchangeSlots() { ClearExchangeSide(m_partnerExchangeSlots, m_partnerExchangeAmount); }

void EquipSlotState::MergeMyExchangeItem(const CItemRecord& record) { MergeExchange(m_myExchangeSlots, record); }

void EquipSlotState::MergePartnerExchangeItem(const CItemRecord& record) {
  MergeExchange(m_partnerExchangeSlots, record);
}

int32_t EquipSlotState::CountMyExchangeSlots() const { return CountUsed(m_myExchangeSlots); }

int32_t EquipSlotState::CountPartnerExchangeSlots() const { return CountUsed(m_partnerExchangeSlots); }

std::string CClientContext::GetItemNumberTextByIndex(int32_t index) const {
  if (const CItemRecord* owned = m_inventoryList.FindIndex(index)) return owned->m_itemNumber;
  for (const CItemRecord& slot : m_equipSlots) {
    if (slot.m_count == 1 && slot.m_index == index) return slot.m_itemNumber;
  }
  return "\xB0\xCB\xC0\xBA\xB9\xB0\xBE\xE0";  // 검은물약 (black potion)
}
