// The name-and-numbers tables: "name#number#number#...@" entries, read byte by byte.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "context/runtimerules.h"
#include "core/file/file.h"

namespace {

// The field's leading decimal number; a number past 32 bits stops at the nearest end.
int32_t ClampedNumberOf(const std::string& field) {
  const long long value = std::strtoll(field.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void RuntimeRules::ParseNameNumberTable(std::string_view text, std::vector<NameNumberEntry>& table) {
  table.clear();
  NameNumberEntry entry;
  std::string field;
  bool named = false;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (c == '#') {
      if (!named) entry.name = field;
      else entry.numbers.push_back(ClampedNumberOf(field));
      named = true;
      field.clear();
    } else if (c == '@') {
      table.push_back(std::move(entry));
      entry = NameNumberEntry();
      named = false;
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  std::stable_sort(table.begin(), table.end(),
                   [](const NameNumberEntry& a, const NameNumberEntry& b) { return a.name < b.name; });
}

bool RuntimeRules::LoadNameNumberTable(const char* fileName, std::vector<NameNumberEntry>& table) {
  table.clear();
  CFile file;
  if (!fileName || !file.Open(fileName, 0)) return false;
  const auto* bytes = reinterpret_cast<const char*>(file.GetBuffer());
  ParseNameNumberTable(bytes ? std::string_view(bytes, file.GetSize()) : std::string_view(), table);
  return true;
}
