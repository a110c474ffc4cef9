// Lookups in the actors' generated status tables.
#include "actors/statustables.h"

#include <algorithm>

std::span<const StatusVisualRow> StatusRowsOf(std::span<const StatusVisualRow> table, int32_t status) {
  const auto first = std::lower_bound(table.begin(), table.end(), status,
                                      [](const StatusVisualRow& row, int32_t s) { return row.status < s; });
  const auto last =
      std::find_if(first, table.end(), [status](const StatusVisualRow& row) { return row.status != status; });
  return {first, last};
}

const MountJobRow* FindMountJob(int32_t spriteJob) {
  const auto found = std::lower_bound(kMountJobRows.begin(), kMountJobRows.end(), spriteJob,
                                      [](const MountJobRow& row, int32_t job) { return row.mounted < job; });
  return found != kMountJobRows.end() && found->mounted == spriteJob ? &*found : nullptr;
}

const CartLookRow* FindCartLook(int32_t look) {
  if (look < 0 || static_cast<size_t>(look) >= kCartLookRows.size()) return nullptr;
  return &kCartLookRows[static_cast<size_t>(look)];
}
