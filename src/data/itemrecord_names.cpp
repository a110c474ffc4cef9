// The display name of an item record and the parts it is built from: refine level, card names with
// their multiplicity words, the item's own name, the slot count, and for produced or named items
// the producer's prefixes and name.
#include <cstdio>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"

namespace {

constexpr int kMsgTwoCards = 446;  // 447 three, 448 four
constexpr int kMsgSpecialPrefix = 756;
constexpr int kMsgUnknownCreator = kMsgUnknownName;
constexpr int kMsgProducedDefault = 450;
constexpr int kMsgProducedSpecialItems = 2976;
constexpr int kMsgRankFirst = 459;  // 460, 461
constexpr int kServiceProducerFirst = kServiceBrazil;
constexpr int kServiceNameFirst = kServiceRussia;

const ItemTextEntry& EntryOf(const CItemRecord& record) { return GetItemTextEntry(record.GetItemNumber()); }

int Assign(std::string& out, const std::string& text) {
  out = text;
  return static_cast<int>(out.size());
}

std::string Format(const char* format, const char* text) {
  std::string out = format;
  const size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, text ? text : "");
  return out;
}

std::string FormatNumber(const char* format, int32_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), format, value);
  return buffer;
}

const char* MultiplicityWord(int count) {
  return count >= 2 && count <= 4 ? GetMsgString(kMsgTwoCards + count - 2) : nullptr;
}

// The card parts: each distinct card with a non-empty name part, named once with the word for how
// many slots hold it. prefix: "word card " before the item; postfix: " card word" after it.
std::string CardNames(const int32_t (&cards)[CItemRecord::kCardSlots], bool prefix) {
  int32_t copy[CItemRecord::kCardSlots];
  for (int i = 0; i < CItemRecord::kCardSlots; ++i) copy[i] = cards[i];
  std::string out;
  for (int i = 0; i < CItemRecord::kCardSlots; ++i) {
    if (copy[i] == 0) continue;
    const CardNameEntry& card = GetCardNameEntry(copy[i]);
    const char* part = prefix ? card.prefix : card.postfix;
    if (!part || !*part) continue;
    int count = 1;
    for (int k = i + 1; k < CItemRecord::kCardSlots; ++k) {
      if (copy[k] == copy[i]) {
        copy[k] = 0;
        ++count;
      }
    }
    const char* word = MultiplicityWord(count);
    if (prefix) {
      if (word) out += Format("%s ", word);
      out += Format("%s ", part);
    } else {
      out += Format(" %s", part);
      if (word) out += Format(" %s", word);
    }
  }
  return out;
}

void AppendPart(std::string& name, int (CItemRecord::*part)(std::string&) const, const CItemRecord& record) {
  std::string text;
  if ((record.*part)(text) > 0) name += text;
}

bool IsPlainNameType(int32_t type) {
  switch (type) {
    case 6: case 7: case 10: case 16: case 17: case 18: case 19:
      return true;
    default:
      return type < 4 || type > 20;
  }
}

}  // namespace

int CItemRecord::GetTableName(std::string& out) const {
  const char* name = EntryOf(*this).identifiedName;
  return Assign(out, name ? name : " ");
}

int CItemRecord::GetUnidentifiedName(std::string& out) const {
  const char* name = EntryOf(*this).unidentifiedName;
  return Assign(out, name ? name : " ");
}

const char* CItemRecord::GetResourceName() const {
  const ItemTextEntry& entry = EntryOf(*this);
  return m_isIdentified ? entry.identifiedResource : entry.unidentifiedResource;
}

const std::vector<const char*>& CItemRecord::GetDescriptionLines() const {
  const ItemTextEntry& entry = EntryOf(*this);
  return m_isIdentified ? entry.identifiedDesc : entry.unidentifiedDesc;
}

int32_t CItemRecord::GetTableSlotCount() const { return EntryOf(*this).slotCount; }

int CItemRecord::FormatSlotCount(std::string& out) const {
  const int32_t slots = EntryOf(*this).slotCount;
  if (slots == 0) {
    out.clear();
    return 0;
  }
  return Assign(out, FormatNumber(" [%d]", slots));
}

int CItemRecord::FormatRefine(std::string& out) const { return Assign(out, FormatNumber("+%d ", m_refine)); }

int CItemRecord::FormatSpecialPrefix(std::string& out) const {
  // The message text is a format without arguments: "%%" gives '%'; a conversion that would need
  // an argument is kept as it is written instead of reading one that is not there.
  std::string text = GetMsgString(kMsgSpecialPrefix);
  for (size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 1)) text.erase(at, 1);
  return Assign(out, text);
}

int CItemRecord::GetCardPrefixText(std::string& out) const { return Assign(out, CardNames(m_cards, true)); }

int CItemRecord::GetCardPostfixText(std::string& out) const { return Assign(out, CardNames(m_cards, false)); }

int CItemRecord::GetProducedPrefix(std::string& out) const {
  int message = 0;
  switch (m_cards[1] & 0xFF) {
    case 0: {
      const int32_t number = GetItemNumber();
      message = number == 2634 || number == 2635 ? kMsgProducedSpecialItems : kMsgProducedDefault;
      break;
    }
    case 1: message = 452; break;
    case 2: message = 454; break;
    case 3: message = 451; break;
    case 4: message = 453; break;
    default: out.clear(); return 0;
  }
  return Assign(out, GetMsgString(message));
}

int CItemRecord::GetProducedRankPrefix(std::string& out) const {
  switch ((m_cards[1] >> 8) & 0xFF) {
    case 5: return Assign(out, GetMsgString(kMsgRankFirst));
    case 10: return Assign(out, GetMsgString(kMsgRankFirst + 1));
    case 15: return Assign(out, GetMsgString(kMsgRankFirst + 2));
    default: out.clear(); return 0;
  }
}

int CItemRecord::GetCreatorName(std::string& out) const {
  const uint32_t characterId = static_cast<uint32_t>(m_cards[3]) * 65536u + static_cast<uint32_t>(m_cards[2]);
  std::string name = GetPlayerNameById(characterId);
  return Assign(out, name.empty() ? std::string(GetMsgString(kMsgUnknownCreator)) : name);
}

uint32_t CItemRecord::GetCardCountColor() const {
  if (!HasListedFirstCard()) return 0;
  const int32_t slots = EntryOf(*this).slotCount;
  int extra = 0;
  for (int i = 0; i < kCardSlots; ++i) {
    if (i >= slots && IsCardItem(m_cards[i])) ++extra;
  }
  static const uint32_t kColours[] = {0, 0xADFF2F, 0x00BFFF, 0xFFA500, 0x9400D3};
  return kColours[extra];
}

std::string CItemRecord::GetDisplayName() const {
  std::string name;
  name.reserve(150);
  if (!m_isIdentified) {
    AppendPart(name, &CItemRecord::GetUnidentifiedName, *this);
    return name;
  }
  if (IsInReservedNumberRange() && m_cards[3] == 1) {
    AppendPart(name, &CItemRecord::FormatSpecialPrefix, *this);
    AppendPart(name, &CItemRecord::GetTableName, *this);
    return name;
  }
  if (m_cards[0] == 254 && m_cards[1] == 0) {
    if (m_refine != 0) AppendPart(name, &CItemRecord::FormatRefine, *this);
    if (ClientInfo.ServiceType == kServiceProducerFirst || ClientInfo.ServiceType == kServiceNameFirst) {
      AppendPart(name, &CItemRecord::GetTableName, *this);
      AppendPart(name, &CItemRecord::GetProducedPrefix, *this);
      AppendPart(name, &CItemRecord::GetCreatorName, *this);
    } else {
      AppendPart(name, &CItemRecord::GetCreatorName, *this);
      AppendPart(name, &CItemRecord::GetProducedPrefix, *this);
      AppendPart(name, &CItemRecord::GetTableName, *this);
    }
    return name;
  }
  if (IsPlainNameType(m_type)) {
    AppendPart(name, &CItemRecord::GetTableName, *this);
    return name;
  }
  if (m_refine != 0) AppendPart(name, &CItemRecord::FormatRefine, *this);
  if (HasListedFirstCard()) {
    AppendPart(name, &CItemRecord::GetCardPrefixText, *this);
    AppendPart(name, &CItemRecord::GetTableName, *this);
    AppendPart(name, &CItemRecord::GetCardPostfixText, *this);
    AppendPart(name, &CItemRecord::FormatSlotCount, *this);
  } else if (HasSpecialFirstCard()) {
    if (ClientInfo.ServiceType == kServiceProducerFirst) {
      AppendPart(name, &CItemRecord::GetTableName, *this);
      AppendPart(name, &CItemRecord::GetProducedPrefix, *this);
      AppendPart(name, &CItemRecord::GetProducedRankPrefix, *this);
      AppendPart(name, &CItemRecord::GetCreatorName, *this);
    } else if (ClientInfo.ServiceType == kServiceNameFirst) {
      AppendPart(name, &CItemRecord::GetProducedRankPrefix, *this);
      AppendPart(name, &CItemRecord::GetTableName, *this);
      AppendPart(name, &CItemRecord::GetProducedPrefix, *this);
      AppendPart(name, &CItemRecord::GetCreatorName, *this);
    } else {
      AppendPart(name, &CItemRecord::GetProducedRankPrefix, *this);
      AppendPart(name, &CItemRecord::GetCreatorName, *this);
      AppendPart(name, &CItemRecord::GetProducedPrefix, *this);
      AppendPart(name, &CItemRecord::GetTableName, *this);
    }
  } else {
    AppendPart(name, &CItemRecord::GetTableName, *this);
    AppendPart(name, &CItemRecord::FormatSlotCount, *this);
  }
  return name;
}
