// "ProhibitionLog.gd" comes from the client's folder: every record read has zero-terminated names,
// no more records come than the bytes can hold, and what is read writes back to the same records.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "context/chatbanlog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<ChatBanRecord> records = chatbanlog::ParseLog({data, size});
  // The smallest record is two empty names (4 bytes each) and five numbers.
  if (records.size() > size / 28) __builtin_trap();
  for (const ChatBanRecord& record : records) {
    if (strnlen(record.targetName, sizeof(record.targetName)) == sizeof(record.targetName)) __builtin_trap();
    if (strnlen(record.issuerName, sizeof(record.issuerName)) == sizeof(record.issuerName)) __builtin_trap();
  }
  const std::vector<uint8_t> again = chatbanlog::BuildLog(records);
  if (chatbanlog::ParseLog(again).size() != records.size()) __builtin_trap();
  (void)chatbanlog::BuildText(records);
  return 0;
}
