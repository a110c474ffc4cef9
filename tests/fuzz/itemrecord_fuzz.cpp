// Item records travel in replay files, which players share: reading their tagged form must stay
// inside the bytes, keep the name within its bound, and report an offset inside the vector.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/itemrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  CItemRecord record;
  const int32_t offset = record.FromTaggedRecords(bytes);
  if (offset < -1 || (offset >= 0 && static_cast<size_t>(offset) > bytes.size())) __builtin_trap();
  if (record.m_name.size() > CItemRecord::kMaxTaggedNameBytes) __builtin_trap();
  // What was read writes back and reads again the same.
  CItemRecord again;
  if (again.FromTaggedRecords(record.ToTaggedRecords()) < 0) __builtin_trap();
  if (again.ToTaggedRecords() != record.ToTaggedRecords()) __builtin_trap();
  return 0;
}
