#include "ui/itemmoverestrictions.h"

#include "data/itemtexttables.h"

namespace {

struct Restriction {
  int flagByte;
  int32_t messageId;
};

constexpr Restriction kShownOrder[] = {{0, 2788}, {2, 2789}, {3, 2790}, {5, 2791}, {1, 2792}, {7, 2794}, {4, 2795}};

}  // namespace

std::vector<int32_t> ItemMoveRestrictionMessages(int32_t itemNumber) {
  std::vector<int32_t> ids;
  if (itemNumber == 0) return ids;
  const ItemMoveInfo& info = GetItemMoveInfo(itemNumber);
  for (const Restriction& r : kShownOrder) {
    if (info.flags[r.flagByte] != 0) ids.push_back(r.messageId);
  }
  return ids;
}

int RestrictionViewerHeight(int lines, int textHeight) {
  return static_cast<int>(textHeight * lines + 10 + (lines - 1) * 4.8 + 1);
}
