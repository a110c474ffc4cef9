#pragma once
// The tagged state records of windows: {16-bit tag, 32-bit length, bytes}. A window that keeps
// state gives its records back on request; the replay snapshots carry them.
#include <cstdint>
#include <vector>

struct UIStateRecord {
  uint16_t tag = 0;
  std::vector<uint8_t> bytes;
};

using UIStateRecords = std::vector<UIStateRecord>;
