#pragma once
// The tables of the answers that say a result code as a chat line: for each code the server
// sends, the message shown and its colour (0x00BBGGRR). A code with no row says nothing.
#include <cstdint>
#include <span>

struct ResultNotice {
  int32_t result;
  int message;
  uint32_t colour = 0;  // unused where the answer colours every line alike
};

// The row of the result, or null.
inline const ResultNotice* FindResultNotice(std::span<const ResultNotice> rows, int64_t result) {
  for (const ResultNotice& row : rows) {
    if (row.result == result) return &row;
  }
  return nullptr;
}
