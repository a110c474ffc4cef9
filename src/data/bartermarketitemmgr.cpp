#include "data/bartermarketitemmgr.h"

#include <algorithm>

#include "core/lebytes.h"
#include "data/datahooks.h"

namespace {

using BarterList = std::vector<BarterItemEntry>;

// Counts and prices come from the server: their sums and products wrap as 32-bit values do
// instead of overflowing.
int32_t BarterWrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t BarterWrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

BarterList::iterator FindBarterEntry(BarterList& list, const BarterItemEntry& entry, bool limitedOnly = false) {
  return std::find_if(list.begin(), list.end(), [&](const BarterItemEntry& e) {
    return e.record.m_itemNumber == entry.record.m_itemNumber && e.currencyItem == entry.currencyItem &&
           !(limitedOnly && e.unlimited);
  });
}

const BarterItemEntry* FindBarterEntry(const BarterList& list, const std::string& number, int32_t currency) {
  auto it = std::find_if(list.begin(), list.end(), [&](const BarterItemEntry& e) {
    return e.record.m_itemNumber == number && e.currencyItem == currency;
  });
  return it == list.end() ? nullptr : &*it;
}

// Takes the entry's amount off the found one; erases it, and tells its window, when none is left.
void TakeBarterAmount(BarterList& list, BarterList::iterator found, const BarterItemEntry& entry, int window) {
  if (found == list.end()) return;
  found->record.m_count = BarterWrapAdd(found->record.m_count, BarterWrapMul(-1, entry.record.m_count));
  if (found->record.m_count > 0) return;
  list.erase(found);
  GetDataHooks().tellWindow(window, CBarterMarketItemMgr::kRefreshMessage);
}

}  // namespace

CBarterMarketItemMgr::CBarterMarketItemMgr() { m_created = 1; }

CBarterMarketItemMgr::~CBarterMarketItemMgr() = default;

bool CBarterMarketItemMgr::ReadPacketEntry(std::span<const uint8_t> bytes, BarterItemEntry& out) {
  LEReader in(bytes.data(), std::min(bytes.size(), kPacketEntrySize));
  uint32_t number = 0;
  uint8_t type = 0;
  int32_t stock = 0, currency = 0, price = 0, weight = 0, value = 0;
  if (!(in.U32(number) && in.U8(type) && in.I32(stock) && in.I32(currency) && in.I32(price) && in.I32(weight) &&
        in.I32(value))) {
    return false;
  }
  out = BarterItemEntry{};
  out.record.Clear();
  out.record.m_type = type;
  out.record.m_count = stock;
  out.record.m_index = 1;
  out.record.m_listWord = 0;
  out.record.m_isIdentified = 1;
  out.record.SetItemNumber(static_cast<int32_t>(number));
  out.price = price;
  out.currencyItem = currency;
  // The weight travels in tenths; the fraction is dropped.
  out.weight = static_cast<float>(weight / 10);
  out.unlimited = stock == -1 ? 1 : 0;
  out.marketValue = value;
  return true;
}

size_t CBarterMarketItemMgr::FillFromPacket(std::span<const uint8_t> body) {
  Clear();
  size_t count = 0;
  for (size_t at = 0; at + kPacketEntrySize <= body.size(); at += kPacketEntrySize, ++count) {
    BarterItemEntry entry;
    ReadPacketEntry(body.subspan(at, kPacketEntrySize), entry);
    AddItemsFromPacket(entry);
  }
  GetDataHooks().tellWindow(kMarketWindow, kRefreshMessage);
  GetDataHooks().tellWindow(kCartWindow, kRefreshMessage);
  return count;
}

void CBarterMarketItemMgr::MergeMarketItem(const BarterItemEntry& entry) {
  auto found = FindBarterEntry(m_marketItems, entry);
  if (found == m_marketItems.end()) {
    m_marketItems.push_back(entry);
  } else if (!found->unlimited) {
    found->record.m_count = BarterWrapAdd(found->record.m_count, entry.record.m_count);
  }
}

void CBarterMarketItemMgr::MergeCartItem(const BarterItemEntry& entry) {
  auto found = FindBarterEntry(m_cartItems, entry);
  if (found == m_cartItems.end()) {
    m_cartItems.push_back(entry);
  } else {
    found->record.m_count = BarterWrapAdd(found->record.m_count, entry.record.m_count);
  }
}

void CBarterMarketItemMgr::RemoveMarketItem(const BarterItemEntry& entry) {
  TakeBarterAmount(m_marketItems, FindBarterEntry(m_marketItems, entry, true), entry, kMarketWindow);
}

void CBarterMarketItemMgr::RemoveCartItem(const BarterItemEntry& entry) {
  TakeBarterAmount(m_cartItems, FindBarterEntry(m_cartItems, entry), entry, kCartWindow);
}

void CBarterMarketItemMgr::RecalculateTotals() {
  m_totals.clear();
  for (const BarterItemEntry& entry : m_cartItems) {
    int32_t& total = m_totals[entry.currencyItem];
    total = BarterWrapAdd(total, BarterWrapMul(entry.price, entry.record.m_count));
  }
}

void CBarterMarketItemMgr::Clear() {
  m_cartItems.clear();
  m_marketItems.clear();
  m_totals.clear();
}

bool CBarterMarketItemMgr::CartContains(const std::string& itemNumber) const {
  return std::any_of(m_cartItems.begin(), m_cartItems.end(),
                     [&](const BarterItemEntry& e) { return e.record.m_itemNumber == itemNumber; });
}

int32_t CBarterMarketItemMgr::GetMarketCount(const std::string& itemNumber, int32_t currency) const {
  const BarterItemEntry* entry = FindBarterEntry(m_marketItems, itemNumber, currency);
  return entry ? entry->record.m_count : 0;
}

float CBarterMarketItemMgr::GetMarketWeight(const std::string& itemNumber, int32_t currency) const {
  const BarterItemEntry* entry = FindBarterEntry(m_marketItems, itemNumber, currency);
  return entry ? entry->weight : -1.0f;
}

int32_t CBarterMarketItemMgr::GetCartCount(const std::string& itemNumber, int32_t currency) const {
  const BarterItemEntry* entry = FindBarterEntry(m_cartItems, itemNumber, currency);
  return entry ? entry->record.m_count : 0;
}

int32_t CBarterMarketItemMgr::GetCartCountByNumber(const std::string& itemNumber) const {
  int32_t count = 0;
  for (const BarterItemEntry& entry : m_cartItems) {
    if (entry.record.m_itemNumber == itemNumber) count = BarterWrapAdd(count, entry.record.m_count);
  }
  return count;
}

float CBarterMarketItemMgr::GetCartTotalWeight() const {
  float total = 0.0f;
  for (const BarterItemEntry& entry : m_cartItems) total += static_cast<float>(entry.record.m_count) * entry.weight;
  return total;
}
