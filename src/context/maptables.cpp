#include "context/maptables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/mapname.h"

namespace maptables {
namespace {

bool IsLineBreak(uint8_t c) { return c == '\r' || c == '\n'; }

std::string TokenOf(std::span<const uint8_t> bytes, size_t start, size_t end) {
  return std::string(reinterpret_cast<const char*>(bytes.data()) + start, end - start);
}

// atoi's value, with the wrap of a number too long for 32 bits made explicit.
int32_t WrappedNumberOf(const std::string& token) {
  return static_cast<int32_t>(static_cast<uint32_t>(std::strtoll(token.c_str(), nullptr, 10)));
}

// The row of the map position file that the '#' tokens are filling.
struct MapPosRow {
  bool hasGroup = false;
  bool hasName = false;
  int32_t group = 0;
  std::string name;
  std::vector<int32_t> values;
};

// The smallest rectangle that holds both.
MapRect Union(const MapRect& a, const MapRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom),
          1};
}

// Every row is filed under the group it names, whatever came before it, so that a file whose
// groups do not start at 0 or do not come in blocks keeps each map in its own group; a group the
// count does not cover has no map, and its rows are skipped.
class MapPosReader {
 public:
  explicit MapPosReader(MapPosState& state) : m_state(state) {}

  void Token(const std::string& token) {
    if (!m_row.hasGroup) {
      m_row.hasGroup = true;
      m_row.group = WrappedNumberOf(token);
      return;
    }
    if (!m_row.hasName) {
      m_row.hasName = true;
      m_row.name = token;
      return;
    }
    m_row.values.push_back(WrappedNumberOf(token));
    if (m_row.values.size() == 4) {
      StoreRow();
      m_row = MapPosRow();
    }
  }

 private:
  bool HasGroup(int32_t group) const {
    return group >= 0 && group < static_cast<int32_t>(m_state.m_mapPosGroups.size());
  }
  void StoreRow() {
    // A row before the count, or of a group the count does not cover, has no map to go to.
    if (!HasGroup(m_row.group)) return;
    const MapRect rect{m_row.values[0], m_row.values[1], m_row.values[2], m_row.values[3], 1};
    m_state.m_mapPosGroups[static_cast<size_t>(m_row.group)][m_row.name] = rect;
    auto [bounds, first] = m_state.m_mapGroupBounds.try_emplace(m_row.group, rect);
    if (!first) bounds->second = Union(bounds->second, rect);
  }

  MapPosState& m_state;
  MapPosRow m_row;
};

// The map property file's scan: the position of the next byte, and the cells filled so far.
class MapInfoScanner {
 public:
  MapInfoScanner(std::span<const uint8_t> bytes, const PropertySetter& setProperty)
      : m_bytes(bytes), m_set(setProperty) {}

  void Run() {
    const size_t size = m_bytes.size();
    bool afterBlockComment = false;
    while (m_row < kMapInfoRows && m_pos < size) {
      const size_t at = m_pos++;
      // The file's last byte is never examined.
      if (m_pos >= size) break;
      const uint8_t c = m_bytes[at];
      const bool reexamined = afterBlockComment;
      afterBlockComment = false;
      if (c == '/') {
        const uint8_t next = m_bytes[m_pos];
        if (next == '*') {
          if (!SkipBlockComment()) return;
          afterBlockComment = true;
        } else if (next == '/' && !reexamined) {
          if (!SkipLineComment()) return;
        }
        // Any other '/' is skipped alone; so is a block comment's closing one before a second
        // comment's opening slash, which is then examined as usual.
      } else if (c == '\r') {
        ++m_pos;  // with the LF after it
      } else if (c != ' ' && c != '\t') {
        ReadToken(at);
      }
    }
  }

 private:
  // From the byte after "/*" to the closing "*/", leaving the closing '/' as the next byte; false
  // when the comment is still open at the end.
  bool SkipBlockComment() {
    for (size_t i = m_pos + 1; i + 1 < m_bytes.size(); ++i) {
      if (m_bytes[i] == '*' && m_bytes[i + 1] == '/') {
        m_pos = i + 1;
        return true;
      }
    }
    return false;
  }
  bool SkipLineComment() {
    for (size_t i = m_pos + 1; i < m_bytes.size(); ++i) {
      if (m_bytes[i] == '\n') {
        m_pos = i + 1;
        return true;
      }
    }
    return false;
  }
  void ReadToken(size_t start) {
    size_t end = start + 1;
    while (end < m_bytes.size() && m_bytes[end] != ' ' && m_bytes[end] != '\t' && m_bytes[end] != '\r') ++end;
    m_pos = end;
    if (end < m_bytes.size()) m_pos = m_bytes[end] == '\r' ? end + 2 : end + 1;
    // The token keeps its first 15 bytes.
    const std::string token = TokenOf(m_bytes, start, std::min(end, start + 15));
    m_set(m_row, m_column, WrappedNumberOf(token));
    if (++m_column == kMapInfoColumns) {
      m_column = 0;
      ++m_row;
    }
  }

  std::span<const uint8_t> m_bytes;
  const PropertySetter& m_set;
  size_t m_pos = 0;
  int32_t m_row = 0;
  int32_t m_column = 0;
};

}  // namespace

std::vector<KeyedTextRecord> ReadKeyedTextTable(std::span<const uint8_t> bytes, size_t valueCount) {
  std::vector<KeyedTextRecord> table;
  KeyedTextRecord current;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t c = bytes[i];
    if (IsLineBreak(c)) {
      start = i + 1;
    } else if (c == '#') {
      std::string token = TokenOf(bytes, start, i);
      start = i + 1;
      if (current.mapName.empty()) {
        current.mapName = std::move(token);
      } else {
        current.values.push_back(std::move(token));
        if (current.values.size() == valueCount) {
          table.push_back(std::move(current));
          current = KeyedTextRecord();
        }
      }
    }
  }
  std::stable_sort(table.begin(), table.end(),
                   [](const KeyedTextRecord& a, const KeyedTextRecord& b) { return a.mapName < b.mapName; });
  return table;
}

const std::vector<std::string>& FindKeyedText(const std::vector<KeyedTextRecord>& table, const std::string& mapName,
                                              size_t valueCount, int32_t& found) {
  static const std::vector<std::string> kNoViewPoint(kViewPointValues), kNoFog(kFogValues);
  const std::vector<std::string>& kNone = valueCount == kFogValues ? kNoFog : kNoViewPoint;
  found = 0;
  const std::string name = NormalizeInstancedMapName(mapName);
  auto it = std::lower_bound(table.begin(), table.end(), name,
                             [](const KeyedTextRecord& e, const std::string& n) { return e.mapName < n; });
  if (it == table.end() || it->mapName != name) return kNone;
  found = 1;
  return it->values;
}

void ReadMapPosTable(std::span<const uint8_t> bytes, MapPosState& state) {
  state.m_mapGroupBounds.clear();
  state.m_mapPosGroups.clear();
  MapPosReader reader(state);
  bool counted = false;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t c = bytes[i];
    if (c == '@' && !counted) {
      // Only the file's first '@' ends the count; it leaves the token start where it is.
      counted = true;
      state.m_mapPosGroupCount = WrappedNumberOf(TokenOf(bytes, start, i));
      // A count beyond any world view's regions makes no more maps than kMaxMapPosGroups.
      state.m_mapPosGroups.resize(static_cast<size_t>(std::clamp(state.m_mapPosGroupCount, 0, kMaxMapPosGroups)));
    } else if (IsLineBreak(c)) {
      start = i + 1;
    } else if (c == '#') {
      reader.Token(TokenOf(bytes, start, i));
      start = i + 1;
    }
  }
}

void ReadMapInfoTable(std::span<const uint8_t> bytes, const PropertySetter& setProperty) {
  MapInfoScanner(bytes, setProperty).Run();
}

}  // namespace maptables
