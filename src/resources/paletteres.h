#pragma once
// Palette files (".pal", default folder "palette\"): a replacement palette for sprite frames (hair
// and clothes colours). The first 1024 bytes are 256 entries of red, green, blue and one unused
// byte; the rest of the file is ignored.
#include <cstdint>

#include "resources/res.h"

// 256-entry palettes to 16-bit A1R5G5B5 words: entries read as bytes b0 (red), b1, b2; magenta
// (b0 >= 254, b1 <= 3, b2 >= 254) becomes 0x0421, transparent.
void ConvertPixelsToArgb1555(uint32_t* out, const uint8_t* in, int count);

class CPaletteRes : public CRes {
 public:
  CRes* Clone() const override { return new CPaletteRes(); }
  bool Load(const char* path) override;
  void Reset() override {}

  uint8_t m_pal[256][4] = {};  // as read
  uint32_t m_palette[256] = {};  // A1R5G5B5 in 32-bit words
};
