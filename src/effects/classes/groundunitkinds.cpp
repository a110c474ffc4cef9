#include "effects/classes/groundunitkinds.h"

#include <algorithm>

namespace {

template <class Row>
const Row* FindGroundUnitRow(std::span<const Row> rows, int32_t kind) {
  auto it = std::lower_bound(rows.begin(), rows.end(), kind, [](const Row& r, int32_t k) { return r.kind < k; });
  return it != rows.end() && it->kind == kind ? &*it : nullptr;
}

}  // namespace

const GroundUnitPlacement* FindGroundUnitPlacement(int32_t kind) {
  return FindGroundUnitRow(kGroundUnitPlacements, kind);
}
const GroundUnitStep* FindGroundUnitStep(int32_t kind) { return FindGroundUnitRow(kGroundUnitSteps, kind); }
const char* FindGroundUnitModel(int32_t kind) {
  const GroundUnitModel* row = FindGroundUnitRow(kGroundUnitModels, kind);
  return row ? row->name : nullptr;
}
