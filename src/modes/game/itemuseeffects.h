#pragma once
// The look of a used item by its number (itemuseeffects.tsv): the effects started at once, a
// sound and up to two effects, of which the override ranges replace the first.
#include <array>
#include <cstdint>
#include <span>

// The items first..last (both in) and their look; effect ids of 0 are none.
struct ItemUseRow {
  int32_t first;
  int32_t last;
  int32_t effect;
  int32_t second;
  const char* sound;  // null for none
  int32_t atOnce[2];
};
// Both in rising item order, no item in two rows of one list.
extern const std::span<const ItemUseRow> kItemUseRows;
extern const std::span<const ItemUseRow> kItemUseEffectOverrides;

struct ItemUseLook {
  int32_t effect = 0;
  int32_t second = 0;
  const char* sound = nullptr;
  std::array<int32_t, 2> atOnce{};
};
// The item's row with the override of its first effect; all none for an item of no row.
ItemUseLook ItemUseLookOf(int32_t itemNumber);
