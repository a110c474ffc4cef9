#include "network/replayformat.h"

#include <cstdio>
#include <cstring>

#include "core/lebytes.h"
#include "network/netconstants.h"

std::array<uint8_t, 100> BuildReplayBanner() {
  std::array<uint8_t, 100> banner{};
  // "\xA1\xD8" is the reference mark in CP949.
  char text[96];
  int n = std::snprintf(text, sizeof(text), "<< Kestrune Replay File Version 0.%02d >>\r\n \xA1\xD8 Do not modify file! ",
                        net::kReplayVersion);
  std::memcpy(banner.data(), text, static_cast<size_t>(n));
  banner[95] = '\r';
  banner[96] = '\n';
  return banner;
}

uint32_t PackReplayDate(int year, int month, int day) {
  return (static_cast<uint32_t>(year) & 0xFFFF) | ((static_cast<uint32_t>(month) & 0xFF) << 16) |
         ((static_cast<uint32_t>(day) & 0xFF) << 24);
}

uint32_t PackReplayTime(int hour, int minute, int second) {
  return ((static_cast<uint32_t>(hour) & 0xFF) << 8) | ((static_cast<uint32_t>(minute) & 0xFF) << 16) |
         ((static_cast<uint32_t>(second) & 0xFF) << 24);
}

void ScrambleReplayBytes(uint8_t* data, size_t count, uint32_t date, uint32_t time) {
  if (!data) return;
  const uint32_t a = date >> net::kReplayDateShift;
  const uint32_t b = time >> net::kReplayTimeShift;
  for (size_t i = 0; i < count / 4; ++i) {
    uint8_t* word = data + i * 4;
    StoreLE32(word, LoadLE32(word) ^ ((a + static_cast<uint32_t>(i) + 1) * b));
  }
}
