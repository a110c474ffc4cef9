// "savedata\MiniPartyInfo.lua" comes from the client's folder: no more entries than lines can hold,
// what is written for a name reads back whole for that name, and the rewrite at exit keeps the
// other characters' records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/savedfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first bytes up to a zero name the playing character.
  size_t nameEnd = 0;
  while (nameEnd < size && nameEnd < 40 && data[nameEnd] != 0) ++nameEnd;
  const std::string name(reinterpret_cast<const char*>(data), nameEnd);
  const std::span<const uint8_t> text(data, size);
  const std::vector<MiniPartyEntry> entries = ReadMiniPartyLines(text, name);
  // The shortest line that gives an entry is "{,,," with an empty name (the closing brace is not
  // needed).
  if (entries.size() > size / 4) __builtin_trap();
  // A name that cannot break its own line reads back what was written.
  if (name.find_first_of(",}{\n") != std::string::npos) return 0;
  const std::string written = WriteMiniPartyLines(entries, name);
  const std::vector<MiniPartyEntry> again =
      ReadMiniPartyLines({reinterpret_cast<const uint8_t*>(written.data()), written.size()}, name);
  if (again.size() != entries.size()) __builtin_trap();
  for (size_t i = 0; i < again.size(); ++i) {
    if (again[i].id != entries[i].id || again[i].value != entries[i].value) __builtin_trap();
  }
  // The rewrite at exit keeps every other character's records as they read, refuses nothing of its
  // own and gives this character back its entries.
  const std::string merged = MergeMiniPartyLines(text, entries, name);
  const std::span<const uint8_t> mergedText(reinterpret_cast<const uint8_t*>(merged.data()), merged.size());
  size_t refused = 0;
  const std::vector<MiniPartyRecord> before = ReadMiniPartyRecords(text);
  const std::vector<MiniPartyRecord> after = ReadMiniPartyRecords(mergedText, &refused);
  if (refused != 0) __builtin_trap();
  const std::string wanted = name.substr(0, kMiniPartyNameBytes);
  size_t kept = 0;
  for (const MiniPartyRecord& record : before) {
    if (record.name == wanted) continue;
    if (kept >= after.size() || after[kept].name != record.name) __builtin_trap();
    for (int n = 0; n < 3; ++n) {
      if (after[kept].numbers[n] != record.numbers[n]) __builtin_trap();
    }
    ++kept;
  }
  if (ReadMiniPartyLines(mergedText, name).size() != entries.size()) __builtin_trap();
  return 0;
}
