#include "ui/uistaterecords.h"

#include <algorithm>
#include <cstring>

void AddStateRecord(UIStateRecords& records, uint16_t tag, const void* data, size_t length) {
  UIStateRecord& record = records.emplace_back();
  record.tag = tag;
  if (data && length > 0) {
    const auto* p = static_cast<const uint8_t*>(data);
    record.bytes.assign(p, p + length);
  }
}

UIStateRecords EmptyStateBlock(uint16_t begin, uint16_t end) {
  UIStateRecords records;
  AddStateRecord(records, begin);
  AddStateRecord(records, end);
  return records;
}

void AddStateInt32(UIStateRecords& records, uint16_t tag, int32_t value) {
  uint8_t bytes[4];
  StoreLE32(bytes, static_cast<uint32_t>(value));
  AddStateRecord(records, tag, bytes, sizeof(bytes));
}

void AddStateText(UIStateRecords& records, uint16_t tag, const std::string& text) {
  AddStateRecord(records, tag, text.data(), text.size());
}

std::vector<uint8_t> JoinStateRecords(const UIStateRecords& records) {
  std::vector<uint8_t> out;
  for (const UIStateRecord& r : records)
    AppendTaggedRecord(out, r.tag, r.bytes.data(), static_cast<uint32_t>(r.bytes.size()));
  return out;
}

int32_t StatePayloadInt32(std::span<const uint8_t> payload, int32_t current) {
  int32_t field = current;
  StatePayloadInt32s(payload, std::span<int32_t>(&field, 1));
  return field;
}

void StatePayloadInt32s(std::span<const uint8_t> payload, std::span<int32_t> fields) {
  // The fields as the little-endian bytes they were saved as, overwritten by what the payload holds.
  std::vector<uint8_t> bytes(fields.size() * 4);
  for (size_t i = 0; i < fields.size(); ++i) StoreLE32(bytes.data() + 4 * i, static_cast<uint32_t>(fields[i]));
  const size_t count = std::min(payload.size(), bytes.size());
  if (count > 0) std::memcpy(bytes.data(), payload.data(), count);
  LEReader reader(bytes.data(), bytes.size());
  for (int32_t& field : fields) reader.I32(field);
}

std::string StatePayloadText(std::span<const uint8_t> payload) {
  const size_t limit = std::min(payload.size(), kStateTextLimit);
  if (limit == 0) return {};
  const auto* begin = reinterpret_cast<const char*>(payload.data());
  const auto* zero = static_cast<const char*>(std::memchr(begin, 0, limit));
  return std::string(begin, zero ? static_cast<size_t>(zero - begin) : limit);
}
