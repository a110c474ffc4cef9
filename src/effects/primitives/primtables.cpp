#include "effects/primitives/primtables.h"

#include <algorithm>

namespace {

constexpr int32_t kDefaultKey = -1;

}  // namespace

const PrimTableRow* FindPrimTableRow(PrimTable table, int32_t key) {
  const auto before = [](const PrimTableRow& row, std::pair<PrimTable, int32_t> wanted) {
    return std::pair(row.table, row.key) < wanted;
  };
  const auto it = std::lower_bound(kPrimTableRows.begin(), kPrimTableRows.end(), std::pair(table, key), before);
  return it != kPrimTableRows.end() && it->table == table && it->key == key ? &*it : nullptr;
}

const PrimTableRow* FindPrimTableRowOrDefault(PrimTable table, int32_t key) {
  const PrimTableRow* row = FindPrimTableRow(table, key);
  return row ? row : FindPrimTableRow(table, kDefaultKey);
}

float PrimTableValue(PrimTable table, int32_t key, int32_t index, float fallback) {
  const PrimTableRow* row = FindPrimTableRow(table, key);
  return row && index >= 0 && index < row->count ? row->values[index] : fallback;
}

bool FindPrimColour(PrimTable table, int32_t key, PrimColour& out) {
  const PrimTableRow* row = FindPrimTableRowOrDefault(table, key);
  if (!row) return false;
  int32_t* fields[] = {&out.red, &out.green, &out.blue, &out.mode, &out.kind};
  for (int32_t i = 0; i < row->count && i < 5; ++i) *fields[i] = static_cast<int32_t>(row->values[i]);
  return true;
}
