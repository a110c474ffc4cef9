#include "core/taggedrecord.h"

#include "core/lebytes.h"

std::vector<uint8_t>& MakeTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const void* data, uint32_t length) {
  out.clear();
  out.reserve(6 + static_cast<size_t>(length));
  AppendTaggedRecord(out, tag, data, length);
  return out;
}

void AppendTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const void* data, uint32_t length) {
  LEWriter writer(out);
  writer.U16(tag);
  writer.U32(length);
  // A record always holds the length it states: no data pointer gives zero bytes.
  if (data) writer.Bytes(data, length);
  else writer.Zeros(length);
}

void AppendTaggedU32(std::vector<uint8_t>& out, uint16_t tag, uint32_t value) {
  uint8_t bytes[4];
  StoreLE32(bytes, value);
  AppendTaggedRecord(out, tag, bytes, sizeof bytes);
}

std::vector<uint8_t>& BuildTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const std::vector<uint8_t>& source) {
  // A copy first: the source may be the out vector itself.
  const std::vector<uint8_t> payload = source;
  return MakeTaggedRecord(out, tag, payload.data(), static_cast<uint32_t>(payload.size()));
}

bool NextTaggedRecord(std::span<const uint8_t> bytes, size_t& offset, uint16_t& tag,
                      std::span<const uint8_t>& payload) {
  if (offset > bytes.size()) return false;
  LEReader reader(bytes.data() + offset, bytes.size() - offset);
  uint16_t t = 0;
  uint32_t length = 0;
  if (!reader.U16(t) || !reader.U32(length)) return false;
  const uint8_t* data = reader.Take(length);
  if (!data) return false;
  tag = t;
  payload = std::span<const uint8_t>(data, length);
  offset += reader.Position();
  return true;
}
