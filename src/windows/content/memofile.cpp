#include "windows/content/memofile.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/file/safefilename.h"
#include "platform/files.h"
#include "platform/log.h"

namespace memofile {

namespace {

bool IsMemoSeparator(char c) { return c == '\t' || c == ' ' || c == ',' || c == '\r' || c == '\n'; }

std::vector<std::string> MemoTokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : line) {
    if (IsMemoSeparator(c)) {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

// A decimal token as the C library reads it (leading digits; 0 when none).
int32_t MemoNumber(const std::string& token) { return static_cast<int32_t>(std::strtol(token.c_str(), nullptr, 10)); }

constexpr std::string_view kLineEnd = "\r\n";

// The text cut so that the point's line fits a line the reader reads: a long last word would
// otherwise make the rewritten line too long to read back. A cut leaves no blank at its end.
void FitLine(MemoPoint& point) {
  const size_t line = FormatLine(point).size();
  if (line <= kLineBytes) return;
  point.text.resize(point.text.size() - (line - kLineBytes));
  while (!point.text.empty() && point.text.back() == ' ') point.text.pop_back();
}

}  // namespace

std::string PathOf(const std::string& folder, const std::string& mapName) {
  const std::string stem = "$$" + mapName;
  if (mapName.empty() || !IsPlainFileName(stem + ".txt")) {
    plat::LogInfo("memo: the map name \"%s\" is no plain file name: no memo file", mapName.c_str());
    return {};
  }
  return folder + "/" + stem + ".txt";
}

MemoFileContents Parse(const std::string& bytes, int32_t width, int32_t height) {
  MemoFileContents contents;
  size_t at = 0;
  size_t lines = 0;
  bool stopped = false;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    end = end == std::string::npos ? bytes.size() : end + 1;
    std::string line = bytes.substr(at, end - at);
    at = end;
    std::string bare = line;
    while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
    // A line is measured as a rewrite writes it (CR LF at its end), so that it reads the same after.
    const bool readable = !stopped && lines < kMostLines && contents.points.size() < kMostPoints &&
                          bare.size() + kLineEnd.size() <= kLineBytes;
    if (!readable) {
      contents.keptLines.push_back(bare);
      continue;
    }
    ++lines;
    const std::vector<std::string> tokens = MemoTokens(line);
    if (tokens.size() < 2) {
      // A blank line counts among the lines read: it stays, or the rewrite would pull later lines
      // into the lines read and make points of them.
      contents.keptLines.push_back(bare);
      continue;
    }
    MemoPoint point;
    point.x = MemoNumber(tokens[0]);
    point.y = MemoNumber(tokens[1]);
    if (point.x <= 0 || point.x > width || point.y <= 0 || point.y > height) {
      // Reading ends here, as it always did; the rest is kept for the next rewrite.
      stopped = true;
      contents.keptLines.push_back(bare);
      continue;
    }
    for (size_t t = 2; t < tokens.size() && point.text.size() <= kTextAfter; ++t) point.text += " " + tokens[t];
    FitLine(point);
    contents.points.push_back(point);
  }
  return contents;
}

std::string FormatLine(const MemoPoint& point) {
  return std::to_string(point.x) + "\t" + std::to_string(point.y) + "\t" + point.text + "\r\n";
}

std::string Format(const MemoFileContents& contents) {
  std::string out;
  for (const MemoPoint& point : contents.points) out += FormatLine(point);
  for (const std::string& line : contents.keptLines) out += line + "\r\n";
  return out;
}

MemoFileContents Load(const std::string& path, int32_t width, int32_t height) {
  std::vector<uint8_t> bytes;
  if (path.empty() || !plat::ReadWholeFile(path, bytes)) return {};
  return Parse(std::string(bytes.begin(), bytes.end()), width, height);
}

bool Save(const std::string& path, const MemoFileContents& contents) {
  if (path.empty()) return false;
  const std::string bytes = Format(contents);
  return plat::WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace memofile
