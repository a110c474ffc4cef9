// The item record as replays carry it: one tagged record per field between an opening and a
// closing marker.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "data/itemrecord.h"

namespace {

// Replaces the first bytes of a little-endian field by at most its width of payload: a short
// record changes the low bytes only, a long one no more than the field.
template <class T>
void OverlayField(T& field, const uint8_t* payload, size_t available) {
  static_assert(sizeof(T) <= 4);
  uint8_t bytes[4] = {};
  // The usual record holds exactly the field: a copy of fixed width, which replays of thousands of
  // items make many times.
  if (available >= sizeof(T)) {
    std::memcpy(bytes, payload, sizeof(T));
    field = static_cast<T>(LoadLE32(bytes));
    return;
  }
  uint32_t value = static_cast<uint32_t>(field);
  StoreLE32(bytes, value);
  std::memcpy(bytes, payload, std::min(available, sizeof(T)));
  field = static_cast<T>(LoadLE32(bytes));
}

}  // namespace

std::vector<uint8_t> CItemRecord::ToTaggedRecords() const {
  std::vector<uint8_t> out;
  out.reserve(172 + m_name.size());
  AppendTaggedRecord(out, kTagBegin, nullptr, 0);
  AppendTaggedU32(out, kTagType, static_cast<uint32_t>(m_type));
  AppendTaggedU32(out, kTagWearLocation, m_wearLocation);
  AppendTaggedU32(out, kTagIndex, static_cast<uint32_t>(m_index));
  AppendTaggedU32(out, kTagWearState, m_wearState);
  AppendTaggedU32(out, kTagCount, static_cast<uint32_t>(m_count));
  AppendTaggedU32(out, kTagPrice, static_cast<uint32_t>(m_price));
  AppendTaggedU32(out, kTagPrice2, static_cast<uint32_t>(m_price2));
  uint8_t cards[16];
  for (int i = 0; i < kCardSlots; ++i) StoreLE32(cards + 4 * i, static_cast<uint32_t>(m_cards[i]));
  AppendTaggedRecord(out, kTagCards, cards, sizeof(cards));
  AppendTaggedU32(out, kTagItemNumber, static_cast<uint32_t>(GetItemNumber()));
  AppendTaggedRecord(out, kTagName, m_name.data(), static_cast<uint32_t>(m_name.size()));
  AppendTaggedRecord(out, kTagIdentified, &m_isIdentified, 1);
  AppendTaggedRecord(out, kTagDamaged, &m_isDamaged, 1);
  AppendTaggedU32(out, kTagRefine, static_cast<uint32_t>(m_refine));
  uint8_t word[2];
  StoreLE16(word, m_equipWordA);
  AppendTaggedRecord(out, kTagEquipWordA, word, 2);
  AppendTaggedU32(out, kTagExpireTime, m_expireTime);
  AppendTaggedU32(out, kTagEquipWordB, static_cast<uint32_t>(m_equipWordB));
  AppendTaggedRecord(out, kTagEnd, nullptr, 0);
  return out;
}

int32_t CItemRecord::FromTaggedRecords(std::span<const uint8_t> bytes) {
  if (bytes.size() < 6 || LoadLE16(bytes.data()) != kTagBegin) return -1;
  const size_t size = bytes.size();
  size_t p = 6;
  while (size - p >= 6) {
    const uint16_t tag = LoadLE16(bytes.data() + p);
    const uint32_t length = LoadLE32(bytes.data() + p + 2);
    p += 6;
    if (tag == kTagEnd) return static_cast<int32_t>(p);
    const uint8_t* payload = bytes.data() + p;
    // What the record states and what the vector still holds: never read beyond either.
    const size_t available = std::min<size_t>(length, size - p);
    switch (tag) {
      case kTagType: OverlayField(m_type, payload, available); break;
      case kTagWearLocation: OverlayField(m_wearLocation, payload, available); break;
      case kTagIndex: OverlayField(m_index, payload, available); break;
      case kTagWearState: OverlayField(m_wearState, payload, available); break;
      case kTagCount: OverlayField(m_count, payload, available); break;
      case kTagPrice: OverlayField(m_price, payload, available); break;
      case kTagPrice2: OverlayField(m_price2, payload, available); break;
      case kTagCards: {
        if (available >= sizeof(m_cards)) {
          for (int i = 0; i < kCardSlots; ++i) m_cards[i] = static_cast<int32_t>(LoadLE32(payload + 4 * i));
          break;
        }
        uint8_t cards[16];
        for (int i = 0; i < kCardSlots; ++i) StoreLE32(cards + 4 * i, static_cast<uint32_t>(m_cards[i]));
        std::memcpy(cards, payload, std::min(available, sizeof(cards)));
        for (int i = 0; i < kCardSlots; ++i) m_cards[i] = static_cast<int32_t>(LoadLE32(cards + 4 * i));
        break;
      }
      case kTagItemNumber: {
        // The number held so far matters only to a record shorter than the field.
        int32_t number = available >= sizeof(number) ? 0 : GetItemNumber();
        OverlayField(number, payload, available);
        SetItemNumber(number);
        break;
      }
      case kTagName: {
        const size_t limit = std::min(available, kMaxTaggedNameBytes);
        const auto* text = reinterpret_cast<const char*>(payload);
        m_name.assign(text, strnlen(text, limit));
        break;
      }
      case kTagIdentified: OverlayField(m_isIdentified, payload, available); break;
      case kTagDamaged: OverlayField(m_isDamaged, payload, available); break;
      case kTagRefine: OverlayField(m_refine, payload, available); break;
      case kTagEquipWordA: OverlayField(m_equipWordA, payload, available); break;
      case kTagExpireTime: OverlayField(m_expireTime, payload, available); break;
      case kTagEquipWordB: OverlayField(m_equipWordB, payload, available); break;
      default: break;
    }
    // The stated length always moves on; one that runs past the end ends the run there.
    if (length > size - p) return static_cast<int32_t>(size);
    p += length;
  }
  return static_cast<int32_t>(p);
}
