#pragma once
// The barter market: what the market offers for which paying item, what the player put into the
// purchase cart, and the cart's total per paying item. Filled by the market list packet; the two
// barter windows (334: the offer, 335: the cart) read and change it.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"
#include "data/itemrecord.h"
#include "ui/windowids.h"

struct BarterItemEntry {
  CItemRecord record;  // m_count: stock or chosen amount; -1 for unlimited stock
  int32_t price = 0;   // of the paying item, per unit
  int32_t currencyItem = 0;
  float weight = 0.0f;  // per unit
  uint8_t unlimited = 0;
  int32_t marketValue = 0;
};

class CBarterMarketItemMgr : public CSingleton<CBarterMarketItemMgr> {
 public:
  static constexpr size_t kPacketEntrySize = 25;
  static constexpr int kMarketWindow = kWindowIdBartermarket;
  static constexpr int kCartWindow = kWindowIdBarterItemPurchase;
  static constexpr int kRefreshMessage = 23;

  CBarterMarketItemMgr();
  virtual ~CBarterMarketItemMgr();

  // One 25-byte entry of the market list packet; false for fewer bytes.
  static bool ReadPacketEntry(std::span<const uint8_t> bytes, BarterItemEntry& out);
  // The market list packet's body after its header: the offer replaced by its whole entries (a
  // trailing part entry is left), then both windows told. The number of entries read.
  size_t FillFromPacket(std::span<const uint8_t> body);
  void AddItemsFromPacket(const BarterItemEntry& entry) { m_marketItems.push_back(entry); }

  void MergeMarketItem(const BarterItemEntry& entry);
  void MergeCartItem(const BarterItemEntry& entry);
  void RemoveMarketItem(const BarterItemEntry& entry);
  void RemoveCartItem(const BarterItemEntry& entry);
  void RecalculateTotals();
  void Clear();

  bool CartContains(const std::string& itemNumber) const;
  int32_t GetMarketCount(const std::string& itemNumber, int32_t currency) const;
  float GetMarketWeight(const std::string& itemNumber, int32_t currency) const;
  int32_t GetCartCount(const std::string& itemNumber, int32_t currency) const;
  int32_t GetCartCountByNumber(const std::string& itemNumber) const;
  float GetCartTotalWeight() const;

  const std::vector<BarterItemEntry>& GetMarketItems() const { return m_marketItems; }
  const std::vector<BarterItemEntry>& GetItemList() const { return m_cartItems; }
  const std::map<int32_t, int32_t>& GetTotals() const { return m_totals; }
  int32_t GetCartSize() const { return static_cast<int32_t>(m_cartItems.size()); }
  int32_t GetMarketSize() const { return static_cast<int32_t>(m_marketItems.size()); }

 private:
  uint8_t m_created = 0;
  std::vector<BarterItemEntry> m_marketItems;
  std::vector<BarterItemEntry> m_cartItems;
  std::map<int32_t, int32_t> m_totals;
};

inline CBarterMarketItemMgr* InstanceCBarterMarketItemMgr() { return CBarterMarketItemMgr::GetInstance(); }
