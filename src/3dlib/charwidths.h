#pragma once
// The width of single characters in a font, each measured once through the font layer and then
// kept: the text services measure a text as the sum of its characters' own widths, and wrapping
// measures every character of every line. Tables are kept per real font (the kind, height and
// charset the font selection resolves a request to, and the weight) by the font cache, until it
// lets its fonts go.
#include <cstdint>
#include <memory>

#include "platform/codepage.h"

class CDCSurface;
class CDCHolder;

class CCharWidths {
 public:
  CCharWidths(int kind, int height, bool bold);
  ~CCharWidths();
  CCharWidths(const CCharWidths&) = delete;
  CCharWidths& operator=(const CCharWidths&) = delete;

  // The width of the character of length bytes (1 or 2) at ch.
  int Width(const char* ch, int length) {
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (length == 1) {
      const int16_t w = m_single[lead];
      return w >= 0 ? w : MeasureSingle(lead);
    }
    const auto trail = static_cast<unsigned char>(ch[1]);
    const int16_t* row = m_double[lead].get();
    if (row && row[trail] >= 0) return row[trail];
    return MeasureDouble(lead, trail);
  }
  // The sum of the widths of the characters of [text, text + length), stepped in the code page.
  int TextWidth(const char* text, int length, const plat::CodePage& page);
  // The height of a line in the font.
  int Height() { return m_height >= 0 ? m_height : MeasureHeight(); }
  // The code page of the font's charset, the one its texts are stepped in.
  const plat::CodePage& Page() const { return *m_page; }

 private:
  int MeasureSingle(unsigned char byte);
  int MeasureDouble(unsigned char lead, unsigned char trail);
  int Measure(const char* ch, int length);
  int MeasureHeight();

  int16_t m_single[256];
  std::unique_ptr<int16_t[]> m_double[256];  // by lead byte, 256 trail bytes each
  int m_height = -1;
  const plat::CodePage* m_page = nullptr;
  std::unique_ptr<CDCSurface> m_dc;
  std::unique_ptr<CDCHolder> m_holder;
};

// The widths of the font that a request (kind, height, weight 0 or 1) selects now.
CCharWidths& CharWidthsOf(int kind, int height, int weight);
