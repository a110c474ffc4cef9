// Yes-or-no questions over the context's item lists and slot arrays, asked by the shop, exchange,
// vending and equipment windows and by the attack path.
#include <algorithm>

#include "context/clientcontext.h"
#include "context/equipslotindex.h"

namespace {

constexpr int kLastCashTab = CClientContext::kCashTabCount - 1;

bool AllUsed(const EquipSlotArray& slots) {
  return std::all_of(std::begin(slots), std::end(slots), [](const CItemRecord& slot) { return slot.m_count != 0; });
}

bool HasNumber(const EquipSlotArray& slots, int32_t itemNumber) {
  return std::any_of(std::begin(slots), std::end(slots),
                     [itemNumber](const CItemRecord& slot) { return slot.GetItemNumber() == itemNumber; });
}

}  // namespace

bool ItemListState::AreCashTabsEmpty() const {
  return std::all_of(std::begin(m_cashTabLists), std::end(m_cashTabLists),
                     [](const CItemList& tab) { return tab.Empty(); });
}

bool ItemListState::IsCashTabItem(int32_t itemNumber) const {
  return m_cashTabLists[kLastCashTab].FindNumber(itemNumber) != nullptr;
}

bool ItemListState::IsInShopStock(int32_t index) const { return m_shopStockList.FindIndex(index) != nullptr; }

bool ItemListState::IsInventoryIndexOfKind(int32_t index) const { return m_inventoryList.FindIndex(index) != nullptr; }

bool CClientContext::AreSellItemsValid() const {
  // An entry whose inventory record is gone cannot be sold, whatever count the entry holds.
  return std::all_of(m_sellList.begin(), m_sellList.end(), [this](const CItemRecord& entry) {
    const CItemRecord* owned = m_inventoryList.FindIndex(entry.m_index);
    return owned && owned->m_count >= entry.m_count;
  });
}

bool CClientContext::IsEquippedOrAmmo(int32_t index) const {
  if (index != 0 && index == m_ammoInventoryIndex) return true;
  return std::any_of(std::begin(m_equipSlots), std::end(m_equipSlots),
                     [index](const CItemRecord& slot) { return slot.m_count == 1 && slot.m_index == index; });
}

bool CClientContext::CheckAmmoForAttack(int32_t itemNumber) const {
  // Without an inventory record at the ammunition index there is no ammunition to match.
  const CItemRecord* ammo = m_inventoryList.FindIndex(m_ammoInventoryIndex);
  if (ammo && ammo->GetItemNumber() == itemNumber) return true;
  return HasNumber(m_equipSlots, itemNumber) || HasNumber(m_costumeEquipSlots, itemNumber);
}

bool EquipSlotState::AreMyExchangeSlotsFull() const { return AllUsed(m_myExchangeSlots); }

bool EquipSlotState::IsInMyExchange(int32_t index) const {
  return std::any_of(std::begin(m_myExchangeSlots), std::end(m_myExchangeSlots),
                     [index](const CItemRecord& slot) { return slot.m_count != 0 && slot.m_index == index; });
}

bool ItemListState::IsInMyShop(int32_t index) const { return m_myShopList.FindIndex(index) != nullptr; }

bool EquipSlotState::ArePartnerExchangeSlotsFull() const { return AllUsed(m_partnerExchangeSlots); }

int32_t ItemListState::GetVendorStockPrice(int32_t itemNumber) const {
  const CItemRecord* entry = m_vendorStockList.FindNumber(itemNumber);
  return entry ? entry->m_price : -1;
}
