#pragma once
// The map-server ids that have code and the family of handlers that owns each
// (codedids.tsv, generated into codedidsdata.cpp by scripts/gen-coded-ids.py).
#include <cstddef>
#include <cstdint>

struct CodedPacketId {
  uint16_t id;
  const char* family;
  uint16_t answer;  // a challenge's answer id, else 0
};

// In rising id order.
extern const CodedPacketId kCodedPacketIds[];
extern const size_t kCodedPacketIdCount;

// The row of a coded id, or null.
const CodedPacketId* FindCodedPacketId(uint16_t id);
// The family of a coded id, or null for an id without code.
const char* CodedPacketFamily(uint16_t id);
