#pragma once
// The reader of the item-link code that travels between "<ITEML>" and "</ITEML>": base-62 fields
// behind separator bytes (location, equipment flag, item id, refine, appearance, cards, random
// options).
#include <cstdint>
#include <string_view>
#include <vector>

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

// False for a code shorter than 5 bytes; otherwise the fields read (absent ones stay 0 or empty).
bool ItemLinkDecode(std::string_view code, ItemLinkFields& fields);

// True when the code reads and its item number has a name in the item table that is not the
// "unknown item" fallback: the links that readers show as items.
bool IsReadableItemLink(std::string_view code);
