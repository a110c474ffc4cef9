#pragma once
// The glyphs of one font, kept once looked up: measuring text asks FreeType nothing after the first
// pass, and drawing renders each glyph once.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gdi.h"

namespace plat {

struct CGlyph {
  int32_t advance = 0;
  int32_t left = 0, top = 0;  // bitmap offset from the pen position on the baseline
  int32_t width = 0, rows = 0;
  std::vector<uint8_t> coverage;  // width x rows, 0..255
  bool hasBitmap = false;
};

class CGlyphCache {
 public:
  CGlyph* Find(char32_t c) {
    if (c < kDirect) return m_direct[c] ? &m_directGlyphs[c] : nullptr;
    auto it = m_glyphs.find(c);
    return it == m_glyphs.end() ? nullptr : &it->second;
  }
  CGlyph* Store(char32_t c, CGlyph&& glyph) {
    if (c < kDirect) {
      m_direct[c] = true;
      return &(m_directGlyphs[c] = std::move(glyph));
    }
    return &(m_glyphs[c] = std::move(glyph));
  }

 private:
  static constexpr char32_t kDirect = 128;  // ASCII without hashing
  bool m_direct[kDirect] = {};
  CGlyph m_directGlyphs[kDirect];
  std::unordered_map<char32_t, CGlyph> m_glyphs;
};

// The glyph of a character; its bitmap is rendered when asked for. Null without a font.
const CGlyph* GetGlyph(HFONT font, char32_t c, bool withBitmap);

}  // namespace plat
