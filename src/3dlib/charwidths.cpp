#include "3dlib/charwidths.h"

#include <algorithm>

#include "3dlib/charset.h"
#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "3dlib/fontcache.h"

CCharWidths::CCharWidths(int kind, int height, bool bold)
    : m_dc(std::make_unique<CDCSurface>(nullptr, 0, 0)), m_holder(std::make_unique<CDCHolder>()) {
  std::fill(std::begin(m_single), std::end(m_single), int16_t{-1});
  m_holder->Acquire(m_dc.get());
  m_holder->SelectFont(kind, height, bold);
  m_page = &plat::CodePageOf(CharsetToCodePage(m_holder->GetCharset()));
}

CCharWidths::~CCharWidths() = default;

int CCharWidths::Measure(const char* ch, int length) {
  SIZE size;
  m_holder->GetTextExtentEscaped(ch, length, size);
  return static_cast<int>(std::clamp<LONG>(size.cx, 0, INT16_MAX));
}

int CCharWidths::MeasureSingle(unsigned char byte) {
  const char ch = static_cast<char>(byte);
  return m_single[byte] = static_cast<int16_t>(Measure(&ch, 1));
}

int CCharWidths::MeasureDouble(unsigned char lead, unsigned char trail) {
  auto& row = m_double[lead];
  if (!row) {
    row = std::make_unique<int16_t[]>(256);
    std::fill(row.get(), row.get() + 256, int16_t{-1});
  }
  const char ch[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  return row[trail] = static_cast<int16_t>(Measure(ch, 2));
}

int CCharWidths::TextWidth(const char* text, int length, const plat::CodePage& page) {
  if (!text || length <= 0) return 0;
  int width = 0;
  const char* end = text + length;
  for (const char* p = text; p < end;) {
    const char* next = page.Next(p, end);
    width += Width(p, static_cast<int>(next - p));
    p = next;
  }
  return width;
}

int CCharWidths::MeasureHeight() {
  SIZE size;
  m_holder->GetTextExtentEscaped("A", 1, size);
  return m_height = static_cast<int>(size.cy);
}

CCharWidths& CharWidthsOf(int kind, int height, int weight) {
  // The request resolves to a real font by the language (font kind 0 becomes the language's face
  // and may grow): tables are kept by what it resolves to.
  // Text is measured often: the request is resolved without a holder.
  const ResolvedFont font = ResolveFontRequest(kind, height);
  std::unique_ptr<CCharWidths>& table =
      InstanceFontCache()->CharWidthsSlot(font.kind, font.height, font.charset, weight != 0);
  if (!table) table = std::make_unique<CCharWidths>(kind, height, weight != 0);
  return *table;
}
