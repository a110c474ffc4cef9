// Text tables come from the packs and the data folder: every token must lie inside the file's
// bytes, whatever separators, comments and line ends the file holds. The first byte picks the mode.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "core/text/texttable.h"
#include "fuzz_quiet.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  if (size < 1) return 0;
  const InFuzzScratchFolder scratch;
  static const bool folder = (mkdir("data", 0755), true);
  (void)folder;
  std::FILE* f = std::fopen("data/fuzz.txt", "wb");
  if (!f) return 0;
  std::fwrite(data + 1, 1, size - 1, f);
  std::fclose(f);

  TextTableBuffers store;
  std::vector<char*> tokens;
  const auto mode = static_cast<TextTableMode>(data[0] % 3);
  if (store.LoadTextTable(tokens, "fuzz.txt", mode)) {
    size_t bytes = 0;
    for (const char* token : tokens) {
      if (!token) {
        if (mode != WithRecordMarks) __builtin_trap();
        continue;
      }
      bytes += std::strlen(token) + 1;
    }
    if (bytes > size) __builtin_trap();
  }
  FreeStringVector(store);
  return 0;
}
