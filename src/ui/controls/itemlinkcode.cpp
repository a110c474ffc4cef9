#include "ui/controls/itemlinkcode.h"

#include <algorithm>
#include <string>

#include "core/text/textutil.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "ui/controls/tagmgr.h"

namespace {

// A separator's position in this table names the field that the digits after it fill.
constexpr std::string_view kSeparators = "!#$%&'()*+,-/";
enum Field {
  kFieldItemId = 2,
  kFieldRefine = 3,
  kFieldAppearance = 4,
  kFieldCard = 6,
  kFieldOptionId = 8,
  kFieldOptionParameter = 9,
  kFieldOptionValue = 10,
  kFieldNone = -1,
};

// The location has five digits, left-padded; a larger mask keeps all of its digits.
constexpr size_t kLocationDigits = 5;
// Items whose type is this when the equipment flag is set.
constexpr int32_t kLinkedEquipmentType = 4;

int32_t Signed16(int32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }

void Store(ItemLinkFields& fields, int field, const std::string& token, bool& inOption) {
  const int32_t value = CTagMgr::Base62Decode(token);
  switch (field) {
    case kFieldItemId: fields.itemId = value; break;
    case kFieldRefine: fields.refine = value; break;
    case kFieldAppearance: fields.appearance = value; break;
    case kFieldCard:
      if (fields.cards.size() < ItemLinkFields::kMaxCards) fields.cards.push_back(value);
      break;
    case kFieldOptionId:
      inOption = fields.options.size() < ItemLinkFields::kMaxOptions;
      if (inOption) fields.options.push_back({Signed16(value), 0, 0});
      break;
    case kFieldOptionParameter:
      if (inOption) fields.options.back().parameter = value;
      break;
    case kFieldOptionValue:
      if (inOption) fields.options.back().value = Signed16(value);
      break;
    default: break;  // tokens after separators the writer never uses are ignored
  }
}

bool IsUnknownItemName(const char* name) {
  if (!name) return true;
  std::string lower = name;
  StrToLowerMbcs(lower);
  return lower.find("unknown item") != std::string::npos;
}

}  // namespace

std::string ItemLinkEncode(const CItemRecord& item) {
  std::string code = CTagMgr::Base62Encode(static_cast<int32_t>(item.m_wearLocation));
  if (code.size() < kLocationDigits) code.insert(0, kLocationDigits - code.size(), '0');
  code += item.IsEquipmentType() ? '1' : '0';
  code += CTagMgr::Base62Encode(item.GetItemNumber());
  if (item.m_refine != 0) code += '%' + CTagMgr::Base62Encode(item.m_refine);
  code += '&' + CTagMgr::Base62Encode(item.m_equipWordA);
  const bool anyCard = std::any_of(std::begin(item.m_cards), std::end(item.m_cards), [](int32_t c) { return c != 0; });
  const int32_t tableSlots = item.GetTableSlotCount();
  // Readers keep four cards; a table that names more slots than a record holds writes four.
  const int cardFields =
      anyCard || tableSlots <= 0 ? CItemRecord::kCardSlots : std::min<int32_t>(tableSlots, CItemRecord::kCardSlots);
  for (int i = 0; i < cardFields; ++i) code += '(' + CTagMgr::Base62Encode(item.m_cards[i]);
  const int options = std::clamp<int32_t>(item.m_optionCount, 0, CItemRecord::kOptionCount);
  for (int i = 0; i < options; ++i) {
    code += '*' + CTagMgr::Base62Encode(item.GetOptionId(i));
    code += '+' + CTagMgr::Base62Encode(item.GetOptionParameter(i));
    code += ',' + CTagMgr::Base62Encode(item.GetOptionValue(i));
  }
  return code;
}

bool ItemLinkDecode(std::string_view code, ItemLinkFields& fields) {
  fields = {};
  if (code.size() < kLocationDigits) return false;
  fields.location = CTagMgr::Base62Decode(code.substr(0, kLocationDigits));
  if (code.size() > kLocationDigits) fields.equipmentFlag = code[kLocationDigits] - '0';
  int field = kFieldItemId;
  bool inOption = false;
  std::string token;
  // The end of the code counts as one more separator, so a last token is read.
  for (size_t i = kLocationDigits + 1; i <= code.size(); ++i) {
    const char c = i < code.size() ? code[i] : '\0';
    if (static_cast<unsigned char>(c) >= '0') {
      token += c;
      continue;
    }
    if (!token.empty()) Store(fields, field, token, inOption);
    token.clear();
    // '!', '#' and '$' name the first three fields, but the writer gives those by position and
    // never writes these separators: what follows them is ignored like any token after an unused one.
    const size_t at = kSeparators.find(c);
    field = at == std::string_view::npos || at <= static_cast<size_t>(kFieldItemId) ? kFieldNone : static_cast<int>(at);
    if (field != kFieldOptionParameter && field != kFieldOptionValue) inOption = false;
  }
  return true;
}

bool ItemLinkToRecord(const ItemLinkFields& fields, CItemRecord& record) {
  record.Clear();
  const char* name = GetItemTextEntry(fields.itemId).identifiedName;
  record.SetName(name ? name : "");
  if (IsUnknownItemName(name)) return false;
  record.m_wearLocation = static_cast<uint32_t>(fields.location);
  if (fields.equipmentFlag != 0) record.m_type = kLinkedEquipmentType;
  record.SetItemNumber(fields.itemId);
  record.m_refine = fields.refine;
  record.m_equipWordA = static_cast<uint16_t>(fields.appearance);
  for (size_t i = 0; i < fields.cards.size() && i < ItemLinkFields::kMaxCards; ++i) {
    record.SetCard(fields.cards[i], static_cast<int>(i));
  }
  const size_t options = std::min(fields.options.size(), ItemLinkFields::kMaxOptions);
  for (size_t i = 0; i < options; ++i) {
    const ItemLinkOption& option = fields.options[i];
    const uint32_t packed =
        static_cast<uint16_t>(option.id) | (static_cast<uint32_t>(static_cast<uint16_t>(option.value)) << 16);
    record.SetRandomOption(packed, static_cast<uint8_t>(option.parameter), static_cast<int>(i));
  }
  record.m_optionCount = static_cast<int32_t>(options);
  record.m_isIdentified = 1;
  return true;
}

bool IsReadableItemLink(std::string_view code) {
  ItemLinkFields fields;
  if (!ItemLinkDecode(code, fields)) return false;
  CItemRecord record;
  return ItemLinkToRecord(fields, record);
}

bool ExtractItemLink(const std::string& text, size_t from, ItemLinkSpan& span, CItemRecord* record) {
  CItemRecord scratch;
  CItemRecord& item = record ? *record : scratch;
  while (from < text.size()) {
    const size_t close = text.find(kItemLinkClose, from);
    if (close == std::string::npos) return false;
    const size_t end = close + kItemLinkClose.size();
    // The last opening before the closing tag: an unclosed "<ITEML>" before it is plain text.
    const size_t open = text.rfind(kItemLinkOpen, close);
    if (open != std::string::npos && open >= from && open + kItemLinkOpen.size() <= close) {
      const size_t codeStart = open + kItemLinkOpen.size();
      const std::string_view code(text.data() + codeStart, close - codeStart);
      ItemLinkFields fields;
      if (ItemLinkDecode(code, fields) && ItemLinkToRecord(fields, item)) {
        span.open = open;
        span.end = end;
        span.code.assign(code);
        return true;
      }
    }
    from = end;
  }
  return false;
}
