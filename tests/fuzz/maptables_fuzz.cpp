// The view-point, fog, map-position and map-property files come from the packs and the data folder:
// the readers stay inside the bytes, records hold their value counts, map positions go only to the
// groups there are, and the property table gets no cell outside 30 rows of 27.
#include <cstddef>
#include <cstdint>

#include "context/maptables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  for (size_t count : {maptables::kViewPointValues, maptables::kFogValues}) {
    for (const KeyedTextRecord& record : maptables::ReadKeyedTextTable(bytes, count)) {
      if (record.values.size() != count) __builtin_trap();
      int32_t found = 0;
      (void)maptables::FindKeyedText({record}, record.mapName, count, found);
    }
  }

  MapPosState state;
  maptables::ReadMapPosTable(bytes, state);
  if (state.m_mapPosGroups.size() > static_cast<size_t>(maptables::kMaxMapPosGroups)) __builtin_trap();
  for (const auto& [group, rect] : state.m_mapGroupBounds) {
    if (group < 0 || static_cast<size_t>(group) >= state.m_mapPosGroups.size()) __builtin_trap();
    if (state.m_mapPosGroups[static_cast<size_t>(group)].empty() || rect.valid != 1) __builtin_trap();
  }

  size_t cells = 0;
  maptables::ReadMapInfoTable(bytes, [&](int32_t row, int32_t column, int32_t) {
    if (row < 0 || row >= maptables::kMapInfoRows || column < 0 || column >= maptables::kMapInfoColumns) {
      __builtin_trap();
    }
    ++cells;
  });
  if (cells > size) __builtin_trap();
  return 0;
}
