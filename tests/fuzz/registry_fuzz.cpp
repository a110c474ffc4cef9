// The settings file may be edited by hand: any content must load without stopping the client; a
// damaged file is kept aside whole; what was loaded, once rewritten, loads back the same. Names
// taken from the input as key parts (the book's bookmarks keep one key per server and character)
// stay one part each: two names never reach one key, and a value written under them reads back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_scratch.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "windows/character/bookwnd.h"

namespace {

bool WriteRaw(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && ok;
}

// The input's halves as a server and a character name, escaped into one key each.
void CheckNamesAsKeyParts(const std::string& folder, const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string server = input.substr(0, size / 2), character = input.substr(size / 2);
  const std::string a = bookfiles::EscapeKeyPart(server), b = bookfiles::EscapeKeyPart(character);
  if (a.find('\\') != std::string::npos || b.find('\\') != std::string::npos) __builtin_trap();
  // Moving one byte from one name to the other gives another key.
  if (!server.empty()) {
    const std::string moved = bookfiles::EscapeKeyPart(server.substr(0, server.size() - 1)) + "\\" +
                              bookfiles::EscapeKeyPart(server.substr(server.size() - 1) + character);
    if (moved == a + "\\" + b) __builtin_trap();
  }
  plat::CRegistryStore store(folder);
  const std::string key = "Fuzz\\Names\\" + a + "\\" + b;
  if (!store.SetDword(HKEY_LOCAL_MACHINE, key, "page", 2)) return;
  DWORD page = 0;
  plat::CRegistryStore again(folder);
  if (!again.GetDword(HKEY_LOCAL_MACHINE, key, "page", page) || page != 2) __builtin_trap();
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
  CheckNamesAsKeyParts(folder, data, size);
  return 0;
}
