#include "modes/login/taggedrecord.h"

#include "core/lebytes.h"

std::vector<uint8_t>& MakeTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const void* data, uint32_t length) {
  out.clear();
  out.reserve(6 + static_cast<size_t>(length));
  LEWriter writer(out);
  writer.U16(tag);
  writer.U32(length);
  // A record always holds the length it states: no data pointer gives zero bytes.
  if (data) writer.Bytes(data, length);
  else writer.Zeros(length);
  return out;
}

std::vector<uint8_t>& BuildTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const std::vector<uint8_t>& source) {
  // A copy first: the source may be the out vector itself.
  const std::vector<uint8_t> payload = source;
  return MakeTaggedRecord(out, tag, payload.data(), static_cast<uint32_t>(payload.size()));
}
