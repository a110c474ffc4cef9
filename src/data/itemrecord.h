#pragma once
// One item as the client holds it: in the inventory, the equipment slots, storage, the cart, shop,
// vending, exchange and mail lists and the drag state. A plain value type: constructed empty,
// cleared before reuse, copied freely. Replays carry it as a short run of tagged records.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The fixed entry of the shop stock list.
struct ItemCartEntry {
  int32_t index = 0;
  int32_t price = 0;
  int32_t price2 = 0;
  int32_t type = 0;
  uint8_t isIdentified = 0;
  const char* itemNumber = nullptr;  // zero-terminated decimal text
};

// The list entry of the shop and exchange windows.
struct ItemWindowEntry {
  int32_t price = 0;
  int32_t price2 = 0;
  int32_t count = 0;
  std::string itemNumber;
  int32_t index = 0;
  int32_t type = 0;
  uint8_t isIdentified = 0;
  int32_t refine = 0;
  int32_t cards[4] = {};
  int32_t optionCount = 0;
  uint8_t options[25] = {};
};

class CItemRecord {
 public:
  static constexpr int kCardSlots = 4;
  static constexpr int kOptionCount = 5;
  static constexpr int kOptionBytes = 5;  // 16-bit id, 16-bit value, 8-bit parameter, packed
  static constexpr size_t kListTextSize = 24;
  static constexpr size_t kMaxTaggedNameBytes = 259;

  // Tags of the tagged form.
  static constexpr uint16_t kTagBegin = 281;
  static constexpr uint16_t kTagEnd = 282;
  static constexpr uint16_t kTagType = 283;
  static constexpr uint16_t kTagWearLocation = 284;
  static constexpr uint16_t kTagIndex = 285;
  static constexpr uint16_t kTagWearState = 286;
  static constexpr uint16_t kTagCount = 287;
  static constexpr uint16_t kTagPrice = 288;
  static constexpr uint16_t kTagPrice2 = 289;
  static constexpr uint16_t kTagCards = 290;
  static constexpr uint16_t kTagItemNumber = 291;
  static constexpr uint16_t kTagName = 292;
  static constexpr uint16_t kTagIdentified = 293;
  static constexpr uint16_t kTagDamaged = 294;
  static constexpr uint16_t kTagRefine = 295;
  static constexpr uint16_t kTagEquipWordA = 296;
  static constexpr uint16_t kTagExpireTime = 297;
  static constexpr uint16_t kTagEquipWordB = 298;

  // Every field starts as Clear() leaves it (its initialiser).
  CItemRecord() = default;
  // Copy construction copies every field; assignment is CopyFrom, which leaves the list-specific
  // fields of the target alone. The lists keep those fields across the handlers' assignments.
  CItemRecord(const CItemRecord& other) = default;
  // Moving is copy construction without copying the texts: lists that grow move their entries.
  CItemRecord(CItemRecord&& other) noexcept = default;
  CItemRecord& operator=(const CItemRecord& other) { return CopyFrom(other); }

  void Clear();
  CItemRecord& CopyFrom(const CItemRecord& other);

  void SetItemNumber(int32_t number);
  bool SetName(const std::string& text);
  void SetCard(int32_t value, int index);
  void SetRandomOption(uint32_t packed, uint8_t parameter, int index);
  void FillFromCartEntry(const ItemCartEntry& entry);
  void AssignFromEntry(const ItemWindowEntry& entry);

  // The option i as {id, value, parameter}; zeros for an index outside 0..4.
  uint16_t GetOptionId(int index) const;
  uint16_t GetOptionValue(int index) const;
  uint8_t GetOptionParameter(int index) const;

  int32_t GetItemNumber() const;  // atoi of the text
  bool IsEquipmentType() const;
  bool HasSpecialFirstCard() const;
  bool IsInReservedNumberRange() const;
  bool IsNumber994To997Or1000() const;
  bool IsNumber994To997() const;
  bool IsNumber501To599() const;
  bool HasListedFirstCard() const;
  bool NameLess(const CItemRecord& other) const { return m_name < other.m_name; }

  // Display names, from the item text tables. The buffer forms write their text into out and
  // return its length (0: nothing written).
  std::string GetDisplayName() const;
  int GetTableName(std::string& out) const;
  int GetUnidentifiedName(std::string& out) const;
  const char* GetResourceName() const;
  const std::vector<const char*>& GetDescriptionLines() const;
  int32_t GetTableSlotCount() const;
  int FormatSlotCount(std::string& out) const;
  int FormatRefine(std::string& out) const;
  int FormatSpecialPrefix(std::string& out) const;
  int GetCardPrefixText(std::string& out) const;
  int GetCardPostfixText(std::string& out) const;
  int GetProducedPrefix(std::string& out) const;
  int GetProducedRankPrefix(std::string& out) const;
  int GetCreatorName(std::string& out) const;
  uint32_t GetCardCountColor() const;
  static std::string TextIfPositive(int32_t count, const std::string& text) { return count > 0 ? text : std::string(); }

  // The tagged form: 281, 283 ... 298, 282.
  std::vector<uint8_t> ToTaggedRecords() const;
  // Reads a run made by ToTaggedRecords: the offset just behind the 282 header, the offset reached
  // when the bytes end first, or -1 when the vector is empty or does not begin with 281.
  int32_t FromTaggedRecords(std::span<const uint8_t> bytes);

  int32_t m_type = 0;
  uint32_t m_wearLocation = 0;
  int32_t m_index = 0;
  uint32_t m_wearState = 0;
  int32_t m_count = 0;
  int32_t m_price = 0;
  int32_t m_price2 = 0;
  int32_t m_cards[kCardSlots] = {};
  std::string m_itemNumber;
  uint32_t m_auxValue = 0;
  std::string m_name;
  uint8_t m_isIdentified = 0;
  uint8_t m_isDamaged = 0;
  int32_t m_refine = 0;
  uint16_t m_equipWordA = 0;
  uint32_t m_expireTime = 0;
  uint16_t m_listWord = 0;
  int32_t m_equipWordB = 0;
  uint8_t m_flagA = 0;
  uint8_t m_flagB = 0;
  int32_t m_listValue1 = 0;
  uint8_t m_listByte1 = 0;
  int32_t m_listValue2 = 0;
  int32_t m_listValue3 = 0;
  uint8_t m_listByte2 = 0;
  char m_listText1[kListTextSize] = {};
  char m_listText2[kListTextSize] = {};
  int32_t m_optionCount = 0;
  uint8_t m_options[kOptionCount * kOptionBytes] = {};
  uint8_t m_isListed = 0;
};
