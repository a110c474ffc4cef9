// The integer lists (the item move restrictions) come from the packs and the data folder: no file
// gives more numbers than it has bytes, and nothing is read beyond it.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <sys/stat.h>

#include "core/text/texttable.h"
#include "fuzz_quiet.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  const InFuzzScratchFolder scratch;
  static const bool folder = (mkdir("data", 0755), true);
  (void)folder;
  std::FILE* f = std::fopen("data/numbers.txt", "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  std::vector<int32_t> values;
  if (LoadIntegerList(values, "numbers.txt") && values.size() > size) __builtin_trap();
  return 0;
}
