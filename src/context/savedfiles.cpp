#include "context/savedfiles.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The decimal number at the position, read as atoi does (blanks, a sign, digits), the position
// moved past the digits. Values beyond 32 bits are cut as the file was written with 32-bit ones.
int32_t ReadMiniPartyNumber(std::span<const uint8_t> text, size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  int64_t value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    if (value < (int64_t{1} << 40)) value = value * 10 + (text[at] - '0');
    ++at;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(negative ? -value : value));
}

// Moves past the next comma of the line; false at the line's end.
bool SkipMiniPartyComma(std::span<const uint8_t> text, size_t& at) {
  while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != '\n') ++at;
  if (at >= text.size() || text[at] != ',') return false;
  ++at;
  return true;
}

bool IsMiniPartyBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string MiniPartyRecordLine(const std::string& name, int32_t flag, int32_t id, int32_t value) {
  return "{" + name + "," + std::to_string(flag) + "," + std::to_string(id) + "," + std::to_string(value) + "}\r\n";
}

}  // namespace

std::string WriteMiniPartyLines(const std::vector<MiniPartyEntry>& entries, const std::string& name) {
  std::string text;
  for (const MiniPartyEntry& entry : entries) text += MiniPartyRecordLine(name, entry.flag, entry.id, entry.value);
  return text;
}

std::vector<MiniPartyRecord> ReadMiniPartyRecords(std::span<const uint8_t> text, size_t* refusedLines) {
  std::vector<MiniPartyRecord> records;
  size_t refused = 0;
  bool lineRefused = false;
  size_t at = 0;
  while (at < text.size()) {
    const uint8_t c = text[at++];
    if (c == '\n') {
      refused += lineRefused ? 1 : 0;
      lineRefused = false;
    }
    if (c != '{') {
      lineRefused = lineRefused || !IsMiniPartyBlank(c);
      continue;
    }
    MiniPartyRecord record;
    while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != '\n') {
      if (record.name.size() < kMiniPartyNameBytes) record.name += static_cast<char>(text[at]);
      ++at;
    }
    bool whole = true;
    for (int32_t& number : record.numbers) {
      if (!(whole = SkipMiniPartyComma(text, at))) break;
      number = ReadMiniPartyNumber(text, at);
    }
    if (!whole) {
      lineRefused = true;
      continue;
    }
    if (at < text.size() && text[at] == '}') ++at;
    records.push_back(std::move(record));
  }
  if (refusedLines) *refusedLines = refused + (lineRefused ? 1 : 0);
  return records;
}

std::vector<MiniPartyEntry> ReadMiniPartyLines(std::span<const uint8_t> text, const std::string& name) {
  const std::string wanted = name.substr(0, kMiniPartyNameBytes);
  std::vector<MiniPartyEntry> entries;
  for (const MiniPartyRecord& record : ReadMiniPartyRecords(text)) {
    if (record.name == wanted) entries.push_back({1, record.numbers[1], record.numbers[2]});
  }
  return entries;
}

std::string MergeMiniPartyLines(std::span<const uint8_t> text, const std::vector<MiniPartyEntry>& entries,
                                const std::string& name, size_t* refusedLines) {
  const std::string wanted = name.substr(0, kMiniPartyNameBytes);
  std::string merged;
  for (const MiniPartyRecord& record : ReadMiniPartyRecords(text, refusedLines)) {
    if (record.name == wanted) continue;
    merged += MiniPartyRecordLine(record.name, record.numbers[0], record.numbers[1], record.numbers[2]);
  }
  return merged + WriteMiniPartyLines(entries, name);
}

std::string EmblemServerPart(const std::string& serverName) {
  std::string part;
  for (unsigned char c : serverName) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (plain) {
      part += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      part += escaped;
    }
  }
  return part;
}

std::string EmblemFileName(const std::string& serverName, int32_t guildId, int32_t version) {
  return EmblemServerPart(serverName) + "_" + std::to_string(guildId) + "_" + std::to_string(version) + ".ebm";
}

bool IsEmblemFileOf(const std::string& fileName, const std::string& serverName, int32_t guildId) {
  const std::string prefix = EmblemServerPart(serverName) + "_" + std::to_string(guildId) + "_";
  const std::string suffix = ".ebm";
  if (fileName.size() <= prefix.size() + suffix.size() || fileName.compare(0, prefix.size(), prefix) != 0 ||
      fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  // The version between them: digits, with a sign for a negative one.
  size_t at = prefix.size();
  const size_t end = fileName.size() - suffix.size();
  if (fileName[at] == '-') ++at;
  if (at >= end) return false;
  for (; at < end; ++at) {
    if (fileName[at] < '0' || fileName[at] > '9') return false;
  }
  return true;
}
