#include "effects/classes/strkinds.h"

#include <algorithm>

const StrKindRow* FindStrKind(int32_t kind) {
  const auto it = std::lower_bound(kStrKinds.begin(), kStrKinds.end(), kind,
                                   [](const StrKindRow& row, int32_t k) { return row.last < k; });
  return it != kStrKinds.end() && it->first <= kind ? &*it : nullptr;
}

std::span<const StrKindCue> StrKindCuesOf(const StrKindRow& row) {
  return kStrKindCues.subspan(row.firstCue, row.cueCount);
}
