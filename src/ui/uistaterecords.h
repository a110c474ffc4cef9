#pragma once
// The tagged state records of windows: {16-bit tag, 32-bit length, bytes}. A window that keeps
// state gives its records back on request; the replay snapshots carry them.
//
// Every saving window writes one block: an empty record of its base tag B, data records from
// B + 2 upward, and an empty record of B + 1 that ends it. The window manager's own blocks follow
// the same shape. The bytes a block is read from come from a replay file, possibly someone else's:
// the reader walks whole records only, and the payload helpers cut a payload to the field it fills.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/taggedrecord.h"

struct UIStateRecord {
  uint16_t tag = 0;
  std::vector<uint8_t> bytes;
};

using UIStateRecords = std::vector<UIStateRecord>;

// Building a block: a record of the bytes given (none for a marker), of a 32-bit value, of a
// text's bytes without a terminator.
void AddStateRecord(UIStateRecords& records, uint16_t tag, const void* data = nullptr, size_t length = 0);
void AddStateInt32(UIStateRecords& records, uint16_t tag, int32_t value);
void AddStateText(UIStateRecords& records, uint16_t tag, const std::string& text);

// A block that holds no data: its opening and its closing record.
UIStateRecords EmptyStateBlock(uint16_t begin, uint16_t end);

// The records as one run of tagged records, in order.
std::vector<uint8_t> JoinStateRecords(const UIStateRecords& records);

// Reads a block that opens with a record of tag begin: its six header bytes must be there and its
// tag must be begin, else nothing is read and the answer is -1. Reading then goes on from offset 6,
// handing fn (tag, payload) for every record up to the first of tag end, which stops the walk
// behind its header. A record whose header or payload runs past the bytes stops it too, before
// that record: none of its bytes reach fn. Answers the offset reached.
template <class Fn>
int64_t ReadStateBlock(std::span<const uint8_t> bytes, uint16_t begin, uint16_t end, Fn&& fn) {
  LEReader header(bytes.data(), bytes.size());
  uint16_t first = 0;
  uint32_t firstLength = 0;
  if (!header.U16(first) || !header.U32(firstLength) || first != begin) return -1;
  size_t offset = header.Position();
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  for (size_t at = offset; at < bytes.size() && NextTaggedRecord(bytes, offset, tag, payload); at = offset) {
    if (tag == end) return static_cast<int64_t>(at + 6);  // the end record's header is the last read
    fn(tag, payload);
  }
  return static_cast<int64_t>(offset);
}

// A window's own block (base tag B, end B + 1). False, with fn never called, when the block does
// not open with B: the window is left as it is.
template <class Fn>
bool ReadWindowStateBlock(std::span<const uint8_t> block, uint16_t base, Fn&& fn) {
  return ReadStateBlock(block, base, static_cast<uint16_t>(base + 1), fn) >= 0;
}

// Payloads into fixed fields. A payload shorter than its field replaces the field's first bytes
// and leaves the rest as they were; a longer one is cut to the field.
int32_t StatePayloadInt32(std::span<const uint8_t> payload, int32_t current);
void StatePayloadInt32s(std::span<const uint8_t> payload, std::span<int32_t> fields);
// A text field of 260 bytes: the payload up to its first zero byte, at most 259 bytes.
inline constexpr size_t kStateTextLimit = 259;
std::string StatePayloadText(std::span<const uint8_t> payload);
