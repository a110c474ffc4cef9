#pragma once
// The item-link code that travels between "<ITEML>" and "</ITEML>" from one client to the others
// through the server: base-62 fields behind separator bytes (location, equipment flag, item id,
// refine, appearance, cards, random options). Other clients read what this one writes, so the
// writer and the reader are one pair, kept here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CItemRecord;

inline constexpr std::string_view kItemLinkOpen = "<ITEML>";
inline constexpr std::string_view kItemLinkClose = "</ITEML>";

// Random-option ids and values are signed 16-bit numbers and base 62 has no sign: they travel as
// their unsigned 16-bit value and are read back into the signed fields.
struct ItemLinkOption {
  int32_t id = 0;
  int32_t parameter = 0;
  int32_t value = 0;
};

struct ItemLinkFields {
  static constexpr size_t kMaxCards = 4;
  static constexpr size_t kMaxOptions = 5;
  int32_t location = 0;
  int32_t equipmentFlag = 0;
  int32_t itemId = 0;
  int32_t refine = 0;
  int32_t appearance = 0;
  std::vector<int32_t> cards;           // the first four read
  std::vector<ItemLinkOption> options;  // the first five read
};

// The code of an item record: card fields for all four slots when any card is set or the item
// table gives no slot count, else the table's slot count (at most the record's four).
std::string ItemLinkEncode(const CItemRecord& item);

// False for a code shorter than 5 bytes; otherwise the fields read (absent ones stay 0 or empty).
bool ItemLinkDecode(std::string_view code, ItemLinkFields& fields);

// Fills a cleared record from the fields: false (the record named, nothing else set) when the item
// table has no proper name for the item number.
bool ItemLinkToRecord(const ItemLinkFields& fields, CItemRecord& record);

// True when the code reads and its item number has a name in the item table that is not the
// "unknown item" fallback: the links that readers show as items.
bool IsReadableItemLink(std::string_view code);

// One link found in a text: "<ITEML>" at open, its "</ITEML>" ending just before end.
struct ItemLinkSpan {
  size_t open = 0;
  size_t end = 0;
  std::string code;
};

// The next link at or after from whose code reads as a known item: the code is the text between
// the first "</ITEML>" and the last "<ITEML>" before it; spans that give no item are stepped over.
// False when no further span closes. The record, when given, is the link's item.
bool ExtractItemLink(const std::string& text, size_t from, ItemLinkSpan& span, CItemRecord* record = nullptr);
