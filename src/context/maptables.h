#pragma once
// The per-map tables the client context reads at start-up: the view points and fog parameters
// (texts by map name), the world view's map positions by group, and the readers of their files and
// of the map property table "MapInfoTable.scp". The readers take the file's bytes and keep to them.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "context/contexttypes.h"

// A map name and its value texts (nine for a view point, four for the fog).
using KeyedTextRecord = FogParameterEntry;

// A rectangle of the world view's design canvas; valid is 1 for a stored entry.
struct MapRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t valid = 0;
  bool operator==(const MapRect&) const = default;
};

// The map positions (CClientContext::m_mapPos).
struct MapPosState {
  int32_t m_mapPosGroupCount = -1;                             // -1 until the file declares it
  std::vector<std::map<std::string, MapRect>> m_mapPosGroups;  // group g's maps at g
  std::map<int32_t, MapRect> m_mapGroupBounds;                 // each group's bounding rectangle
  int32_t m_mapPosScaled = 0;                                  // 1 once scaled to the screen

  void Reset() { *this = MapPosState(); }
};

namespace maptables {

inline constexpr size_t kViewPointValues = 9;
inline constexpr size_t kFogValues = 4;
inline constexpr int32_t kMapInfoRows = 30;
inline constexpr int32_t kMapInfoColumns = 27;
inline constexpr int32_t kMaxMapPosGroups = 1024;

// Records of '#'-ended tokens, a map name and then valueCount values each; CR and LF drop the text
// before them that no '#' ended. Sorted by name (byte order). A record cut short is dropped.
std::vector<KeyedTextRecord> ReadKeyedTextTable(std::span<const uint8_t> bytes, size_t valueCount);
// The values of the map's record; the instance prefix of a name ("123" of "1234@map") is left out
// first. found says whether the map has one; without, a shared list of valueCount empty texts.
const std::vector<std::string>& FindKeyedText(const std::vector<KeyedTextRecord>& table, const std::string& mapName,
                                              size_t valueCount, int32_t& found);

// The group count (the text before the file's first '@'), then rows of six '#'-ended tokens:
// group, map name, left, top, right, bottom. Each row goes to the group it names, and the group's
// bounds grow to hold it; rows before the count or whose group has no map are skipped.
void ReadMapPosTable(std::span<const uint8_t> bytes, MapPosState& state);

// The map property file: integers separated by blanks, tabs and line breaks, with "//" and "/* */"
// comments, 27 to a row and 30 rows at most, handed to the setter (row, column, value).
using PropertySetter = std::function<void(int32_t row, int32_t column, int32_t value)>;
void ReadMapInfoTable(std::span<const uint8_t> bytes, const PropertySetter& setProperty);

}  // namespace maptables
