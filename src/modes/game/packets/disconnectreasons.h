#pragma once
// What the disconnection notice (0x0081) says for its reason, as rows of disconnectreasons.tsv
// (scripts/gen-disconnect-reasons.py writes disconnectreasondata.cpp): the message of the text,
// whether the reason's number follows it, and the service type a row holds for.
#include <cstdint>
#include <span>

// The reason of the row said for every reason without a row of its own.
inline constexpr int16_t kDisconnectOtherReason = -1;
// The service type of a row that holds for every service type.
inline constexpr int32_t kDisconnectAnyService = -1;

struct DisconnectReasonRow {
  int16_t reason;       // 0 to 255, or kDisconnectOtherReason
  int32_t serviceType;  // or kDisconnectAnyService
  int32_t message;
  bool withNumber;  // the text is followed by "(", the reason in decimal, ")"
};

// Every row of a listed reason, by reason, the rows of one service type before the row for any.
extern const std::span<const DisconnectReasonRow> kDisconnectReasonRows;

// The row that says the reason under the service type: the reason's row for that service type,
// else its row for any, else the row of every other reason.
const DisconnectReasonRow& DisconnectReasonFor(uint8_t reason, int32_t serviceType);
