// "savedata\MiniPartyInfo.lua" comes from the client's folder: no more entries than lines can hold,
// and what is written for a name reads back whole for that name.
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
  return 0;
}
