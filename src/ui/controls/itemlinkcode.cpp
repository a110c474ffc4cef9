#include "ui/controls/itemlinkcode.h"

#include <string>

#include "core/text/textutil.h"
#include "data/itemtexttables.h"
#include "ui/controls/tagmgr.h"

namespace {

// A separator's position in this table names the field that the digits after it fill.
constexpr std::string_view kSeparators = "!#$%&'()*+,-/";
enum Field {
  kFieldLocation = 0,
  kFieldEquipment = 1,
  kFieldItemId = 2,
  kFieldRefine = 3,
  kFieldAppearance = 4,
  kFieldCard = 6,
  kFieldOptionId = 8,
  kFieldOptionParameter = 9,
  kFieldOptionValue = 10,
  kFieldNone = -1,
};

void Store(ItemLinkFields& fields, int field, const std::string& token, bool& inOption) {
  const int32_t value = CTagMgr::Base62Decode(token);
  switch (field) {
    case kFieldLocation: fields.location = value; break;
    case kFieldEquipment: fields.equipmentFlag = value; break;
    case kFieldItemId: fields.itemId = value; break;
    case kFieldRefine: fields.refine = value; break;
    case kFieldAppearance: fields.appearance = value; break;
    case kFieldCard:
      if (fields.cards.size() < ItemLinkFields::kMaxCards) fields.cards.push_back(value);
      break;
    case kFieldOptionId:
      inOption = fields.options.size() < ItemLinkFields::kMaxOptions;
      if (inOption) fields.options.push_back({value, 0, 0});
      break;
    case kFieldOptionParameter:
      if (inOption) fields.options.back().parameter = value;
      break;
    case kFieldOptionValue:
      if (inOption) fields.options.back().value = value;
      break;
    default: break;  // tokens after separators the writer never uses are ignored
  }
}

}  // namespace

bool ItemLinkDecode(std::string_view code, ItemLinkFields& fields) {
  fields = {};
  if (code.size() < 5) return false;
  fields.location = CTagMgr::Base62Decode(std::string(code.substr(0, 5)));
  if (code.size() > 5) fields.equipmentFlag = code[5] - '0';
  int field = kFieldItemId;
  bool inOption = false;
  std::string token;
  // The end of the code counts as one more separator, so a last token is read.
  for (size_t i = 6; i <= code.size(); ++i) {
    const char c = i < code.size() ? code[i] : '\0';
    if (static_cast<unsigned char>(c) >= '0') {
      token += c;
      continue;
    }
    if (!token.empty()) Store(fields, field, token, inOption);
    token.clear();
    const size_t at = kSeparators.find(c);
    field = at == std::string_view::npos ? kFieldNone : static_cast<int>(at);
    if (field != kFieldOptionParameter && field != kFieldOptionValue) inOption = false;
  }
  return true;
}

bool IsReadableItemLink(std::string_view code) {
  ItemLinkFields fields;
  if (!ItemLinkDecode(code, fields)) return false;
  const char* name = GetItemTextEntry(fields.itemId).identifiedName;
  if (!name) return false;
  std::string lower = name;
  StrToLowerMbcs(lower);
  return lower.find("unknown item") == std::string::npos;
}
