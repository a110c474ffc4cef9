#pragma once
// The notes pinned on the mini map, one file per map: "memo/$$<map>.txt" of the client folder, a
// line "%d\t%d\t%s\r\n" per note (x, y in mini map pixels, the text). Reading splits a line at tab,
// space, comma and line ends; it makes at most 20 points from at most 39 lines, blank ones counted.
// Lines it does not turn into points are kept as they were (blank ones too, in file order after the
// points), so a rewrite after a delete loses nothing it did not show and reads back the same.
// Every write replaces the whole file at once.
#include <cstdint>
#include <string>
#include <vector>

struct MemoPoint {
  int32_t x = 0;
  int32_t y = 0;
  std::string text;
  bool operator==(const MemoPoint&) const = default;
};

struct MemoFileContents {
  std::vector<MemoPoint> points;
  // The lines not read as points, without their line ends, in file order.
  std::vector<std::string> keptLines;
};

namespace memofile {

inline constexpr size_t kMostPoints = 20;
inline constexpr size_t kMostLines = 39;
inline constexpr size_t kLineBytes = 1024;
inline constexpr size_t kTextAfter = 30;

// The file's path for the map, or empty when the map name is no plain file name (nothing is read
// or written then).
std::string PathOf(const std::string& folder, const std::string& mapName);
// The points of the bytes for a mini map of that size, and the lines kept verbatim.
MemoFileContents Parse(const std::string& bytes, int32_t width, int32_t height);
// One line of a note.
std::string FormatLine(const MemoPoint& point);
// The points, then the kept lines, each with "\r\n".
std::string Format(const MemoFileContents& contents);
// Reads the file (empty contents when it is missing or the path empty).
MemoFileContents Load(const std::string& path, int32_t width, int32_t height);
// Writes the whole file at once; false (the file as it was) when it cannot be written.
bool Save(const std::string& path, const MemoFileContents& contents);

}  // namespace memofile
