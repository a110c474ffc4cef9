#include "modes/game/itemuseeffects.h"

#include <algorithm>

namespace {

// The row holding the item, or null.
const ItemUseRow* FindItemUseRow(std::span<const ItemUseRow> rows, int32_t itemNumber) {
  const auto after = std::upper_bound(rows.begin(), rows.end(), itemNumber,
                                      [](int32_t item, const ItemUseRow& row) { return item < row.first; });
  if (after == rows.begin()) return nullptr;
  const ItemUseRow& row = *(after - 1);
  return itemNumber <= row.last ? &row : nullptr;
}

}  // namespace

ItemUseLook ItemUseLookOf(int32_t itemNumber) {
  ItemUseLook look;
  if (const ItemUseRow* row = FindItemUseRow(kItemUseRows, itemNumber)) {
    look.effect = row->effect;
    look.second = row->second;
    look.sound = row->sound;
    look.atOnce = {row->atOnce[0], row->atOnce[1]};
  }
  if (const ItemUseRow* row = FindItemUseRow(kItemUseEffectOverrides, itemNumber)) look.effect = row->effect;
  return look;
}
