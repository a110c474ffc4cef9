#include "data/itemrecord.h"

#include <cstdlib>
#include <cstring>

#include "core/lebytes.h"
#include "data/itemtexttables.h"

namespace {

bool IsEquipmentTypeNumber(int32_t type) {
  switch (type) {
    case 4: case 5: case 8: case 9: case 11: case 12: case 13: case 14: case 15: case 20:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CItemRecord::Clear() {
  m_type = 0;
  m_wearLocation = 0;
  m_index = 0;
  m_wearState = 0;
  m_count = 0;
  m_price = 0;
  m_price2 = 0;
  for (int32_t& card : m_cards) card = 0;
  m_itemNumber.clear();
  m_name.clear();
  m_isIdentified = 0;
  m_isDamaged = 0;
  m_refine = 0;
  m_equipWordA = 0;
  m_expireTime = 0;
  m_equipWordB = 0;
  m_flagA = 0;
  m_flagB = 0;
  m_listValue1 = 0;
  m_listByte1 = 0;
  m_optionCount = 0;
  std::memset(m_options, 0, sizeof(m_options));
  m_isListed = 0;
}

CItemRecord& CItemRecord::CopyFrom(const CItemRecord& other) {
  if (this == &other) return *this;
  m_type = other.m_type;
  m_wearLocation = other.m_wearLocation;
  m_index = other.m_index;
  m_wearState = other.m_wearState;
  m_count = other.m_count;
  m_price = other.m_price;
  m_price2 = other.m_price2;
  std::memcpy(m_cards, other.m_cards, sizeof(m_cards));
  m_itemNumber = other.m_itemNumber;
  m_isIdentified = other.m_isIdentified;
  m_isDamaged = other.m_isDamaged;
  m_refine = other.m_refine;
  m_equipWordB = other.m_equipWordB;
  m_listByte1 = other.m_listByte1;
  m_flagA = other.m_flagA;
  m_flagB = other.m_flagB;
  m_optionCount = other.m_optionCount;
  std::memcpy(m_options, other.m_options, sizeof(m_options));
  m_name = other.m_name;
  m_expireTime = other.m_expireTime;
  m_equipWordA = other.m_equipWordA;
  m_isListed = other.m_isListed;
  m_listValue1 = other.m_listValue1;
  return *this;
}

void CItemRecord::SetItemNumber(int32_t number) { m_itemNumber = std::to_string(number); }

bool CItemRecord::SetName(const std::string& text) {
  m_name = text;
  return !m_name.empty();
}

void CItemRecord::SetCard(int32_t value, int index) {
  if (index >= 0 && index < kCardSlots) m_cards[index] = value;
}

void CItemRecord::SetRandomOption(uint32_t packed, uint8_t parameter, int index) {
  if (index < 0 || index >= kOptionCount) return;
  uint8_t* option = m_options + index * kOptionBytes;
  StoreLE16(option, static_cast<uint16_t>(packed & 0xFFFF));
  StoreLE16(option + 2, static_cast<uint16_t>(packed >> 16));
  option[4] = parameter;
}

uint16_t CItemRecord::GetOptionId(int index) const {
  return index >= 0 && index < kOptionCount ? LoadLE16(m_options + index * kOptionBytes) : 0;
}

uint16_t CItemRecord::GetOptionValue(int index) const {
  return index >= 0 && index < kOptionCount ? LoadLE16(m_options + index * kOptionBytes + 2) : 0;
}

uint8_t CItemRecord::GetOptionParameter(int index) const {
  return index >= 0 && index < kOptionCount ? m_options[index * kOptionBytes + 4] : 0;
}

void CItemRecord::FillFromCartEntry(const ItemCartEntry& entry) {
  m_itemNumber = entry.itemNumber ? entry.itemNumber : "";
  m_price = entry.price;
  m_price2 = entry.price2;
  m_index = entry.index;
  m_type = entry.type;
  m_isIdentified = entry.isIdentified;
  m_isListed = entry.index != -1 ? 1 : 0;
}

void CItemRecord::AssignFromEntry(const ItemWindowEntry& entry) {
  m_price = entry.price;
  m_price2 = entry.price2;
  m_count = entry.count;
  m_itemNumber = entry.itemNumber;
  m_index = entry.index;
  m_type = entry.type;
  m_isIdentified = entry.isIdentified;
  m_refine = entry.refine;
  std::memcpy(m_cards, entry.cards, sizeof(m_cards));
  if (entry.optionCount > kOptionCount) {
    m_optionCount = 0;
    return;
  }
  m_optionCount = entry.optionCount;
  std::memcpy(m_options, entry.options, sizeof(m_options));
}

int32_t CItemRecord::GetItemNumber() const { return std::atoi(m_itemNumber.c_str()); }

bool CItemRecord::IsEquipmentType() const { return IsEquipmentTypeNumber(m_type); }

bool CItemRecord::HasSpecialFirstCard() const { return m_cards[0] == 254 || m_cards[0] == 255; }

bool CItemRecord::IsInReservedNumberRange() const {
  const int32_t number = GetItemNumber();
  return (number >= 9001 && number <= 9499) || (number >= 10000 && number <= 10999);
}

bool CItemRecord::IsNumber994To997Or1000() const {
  const int32_t number = GetItemNumber();
  return number == 1000 || (number >= 994 && number <= 997);
}

bool CItemRecord::IsNumber994To997() const {
  const int32_t number = GetItemNumber();
  return number >= 994 && number <= 997;
}

bool CItemRecord::IsNumber501To599() const {
  const int32_t number = GetItemNumber();
  return number >= 501 && number <= 599;
}

bool CItemRecord::HasListedFirstCard() const {
  if (IsCardItem(m_cards[0])) return true;
  if (IsInReservedNumberRange() || !IsEquipmentType() || HasSpecialFirstCard()) return false;
  for (int i = 1; i < kCardSlots; ++i) {
    if (IsCardItem(m_cards[i])) return true;
  }
  return false;
}
