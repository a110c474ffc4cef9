// Pack archives are outside input: any bytes must give a clean failure or entries read within the
// file, never a read outside it or an allocation the file cannot justify.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/pack/hpak.h"
#include "support/memblockfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kestest::CMemBlockFile file(std::vector<uint8_t>(data, data + size));
  std::vector<HPakRecord> records;
  CHPak::ListTable(&file, records);
  CHPak pak;
  if (!pak.ReadHeader(&file)) return 0;
  std::vector<uint8_t> buffer;
  for (const CHPakEntry& entry : pak.GetEntries()) {
    CHPakEntry found;
    if (!pak.FindEntry(CResName(entry.m_name), &found)) __builtin_trap();
    if (static_cast<uint64_t>(found.m_realSize) > static_cast<uint64_t>(size) * 1032) __builtin_trap();
    buffer.assign(static_cast<size_t>(found.m_realSize) + 8, 0);
    pak.ReadEntry(found, buffer.data());
  }
  return 0;
}
