// "Data\Table\EntryQueue.bex" comes from outside: only whole records are read, never more than the
// bytes hold, and what is read writes back to the same table.
#include <cstddef>
#include <cstdint>

#include "windows/social/tablemng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CTableMng table;
  if (!table.ReadBex({data, size})) return 0;
  if (table.Records().size() > size / kEntryQueueRecordBytes) __builtin_trap();
  const std::vector<uint8_t> again = CTableMng::WriteBex(table.Records());
  CTableMng second;
  if (!second.ReadBex(again) || second.Records().size() != table.Records().size()) __builtin_trap();
  if (CTableMng::WriteBex(second.Records()) != again) __builtin_trap();
  return 0;
}
