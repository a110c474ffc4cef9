// Bytes from the server are cut into packets: every cut must stay inside the received bytes,
// advance the stream, and never hand on a packet shorter than its own header.
#include <cstddef>
#include <cstdint>

#include "network/connection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  CKesConnection connection;
  connection.PrependReceived(static_cast<int>(size), data);
  static uint8_t buffer[net::kPacketBufferSize];
  int left = static_cast<int>(size);
  uint16_t length = 0;
  while (connection.ReadPacket(buffer, &length)) {
    const std::pair<int, int> kind = InstanceCPacketLengthTable()->Lookup(GetPacketId(buffer));
    if (length < 2 || length > left) __builtin_trap();
    if (kind.first != CPacketLengthTable::kFixed && length < 4) __builtin_trap();
    left -= length;
    if (connection.ReceivedSize() != left) __builtin_trap();
  }
  // What stays is an incomplete packet, or nothing after a framing error.
  if (connection.ReceivedSize() > left) __builtin_trap();
  return 0;
}
