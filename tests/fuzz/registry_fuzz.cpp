// The settings file may be edited by hand: any content must load without stopping the client; a
// damaged file is kept aside whole; what was loaded, once rewritten, loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_scratch.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace {

bool WriteRaw(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = FuzzScratchFolder();
  const std::string path = folder + "/registry.json";
  const std::string aside = path + ".bad";
  std::remove(aside.c_str());
  if (!WriteRaw(path, data, size)) return 0;

  plat::CRegistryStore first(folder);
  first.Snapshot();
  const bool keptAside = plat::PathExists(aside);
  if (keptAside) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(aside, bytes) || bytes != std::vector<uint8_t>(data, data + size)) __builtin_trap();
  }
  if (!first.CreateKey(HKEY_CURRENT_USER, "Fuzz\\Rewrite")) __builtin_trap();  // writes the whole store
  const std::vector<plat::CRegistryStore::Entry> expected = first.Snapshot();

  std::remove(aside.c_str());
  plat::CRegistryStore second(folder);
  if (second.Snapshot() != expected) __builtin_trap();
  if (plat::PathExists(aside)) __builtin_trap();  // a rewritten file is never damaged
  return 0;
}
