#include "support/wave_writers.h"

#include <vector>

#include "core/lebytes.h"

namespace kestest {

std::string MakeWave(uint16_t tag, uint16_t bits, uint16_t blockAlign, const std::string& extra,
                     const std::string& data, bool chunkBeforeFormat) {
  constexpr uint32_t kRate = 8000;
  std::vector<uint8_t> body;
  LEWriter w(body);
  w.Bytes("WAVE", 4);
  if (chunkBeforeFormat) w.Bytes("LIST\x03\0\0\0abc\0", 12);  // odd size, padded
  w.Bytes("fmt ", 4);
  w.U32(static_cast<uint32_t>(16 + extra.size()));
  w.U16(tag);
  w.U16(1);  // one channel
  w.U32(kRate);
  w.U32(kRate * blockAlign);
  w.U16(blockAlign);
  w.U16(bits);
  w.Bytes(extra.data(), extra.size());
  w.Bytes("data", 4);
  w.U32(static_cast<uint32_t>(data.size()));
  w.Bytes(data.data(), data.size());
  std::vector<uint8_t> file;
  LEWriter f(file);
  f.Bytes("RIFF", 4);
  f.U32(static_cast<uint32_t>(body.size()));
  f.Bytes(body.data(), body.size());
  return std::string(file.begin(), file.end());
}

}  // namespace kestest
