#include "resources/sprrle.h"

std::vector<uint8_t> EncodeSpriteRle(const uint8_t* pixels, size_t count) {
  std::vector<uint8_t> out;
  out.reserve(count);
  uint32_t run = 0;  // pixels of the open run of index 0, 0 when none is open
  for (size_t i = 0; i < count; ++i) {
    const uint8_t p = pixels[i];
    if (p == 0) {
      if (run == 0) out.push_back(0);
      if (++run == 255) {
        out.push_back(255);
        run = 0;
      }
      continue;
    }
    if (run != 0) {
      out.push_back(static_cast<uint8_t>(run));
      run = 0;
    }
    out.push_back(p);
  }
  if (run != 0) out.push_back(static_cast<uint8_t>(run));
  out.shrink_to_fit();
  return out;
}

std::vector<uint8_t> DecodeSpriteRle(const uint8_t* data, size_t size, size_t count) {
  std::vector<uint8_t> out(count);
  CRleReader reader(data, size);
  for (uint8_t& p : out) p = reader.Next();
  return out;
}
