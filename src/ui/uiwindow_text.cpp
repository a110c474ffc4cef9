// Text written into a window's surface and measured: plain, centred, right-aligned, shadowed,
// outlined, bold, vertical and colour-coded.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "3dlib/charsetescape.h"
#include "3dlib/charwidths.h"
#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "3dlib/screentext.h"
#include "platform/codepage.h"
#include "ui/colorcodes.h"
#include "ui/uiwindow.h"

namespace {

// The bytes of a text to write: length bytes (0: all of it), never past its end.
int TextLength(const char* text, int length) {
  if (!text) return 0;
  if (length <= 0) return static_cast<int>(std::strlen(text));
  return static_cast<int>(strnlen(text, static_cast<size_t>(length)));
}

// The text context of one operation: the surface's device context with the font selected.
class TextWriter {
 public:
  TextWriter(CDCBitmap* dc, int fontKind, int height, int weight) : m_ok(dc && m_holder.Acquire(dc)) {
    m_holder.SelectFont(fontKind, height, weight != 0);
  }
  // Writes in the colour, on an opaque background of the given colour when there is one.
  void Write(int x, int y, const char* text, int length, uint32_t colour, const uint32_t* background = nullptr) {
    if (!m_ok || length <= 0) return;
    m_holder.SetTextColor(colour);
    if (background) {
      m_holder.SetBkMode(plat::OPAQUE);
      m_holder.SetBkColor(*background);
    } else {
      m_holder.SetBkMode(plat::TRANSPARENT);
    }
    m_holder.TextOutEscaped(x, y, text, length);
  }
  // The outline colour one pixel left, right, up and down, then the text.
  void WriteOutlined(int x, int y, const char* text, int length, uint32_t colour, uint32_t outline,
                     const uint32_t* background) {
    Write(x - 1, y, text, length, outline);
    Write(x + 1, y, text, length, outline);
    Write(x, y - 1, text, length, outline);
    Write(x, y + 1, text, length, outline);
    Write(x, y, text, length, colour, background);
  }

 private:
  CDCHolder m_holder;
  bool m_ok;
};

// A piece of a colour-coded text between codes: what to write (with the text's charset escape in
// front), its colour and its width without the escape.
struct ColourRun {
  std::string text;
  uint32_t colour;
  int width;
};

}  // namespace

int UIWindow::GetTextWidth(const char* text, int length, int fontKind, int height, int weight) {
  const int n = TextLength(text, length);
  if (n == 0) return 0;
  // Charset escapes are measured as the renderer writes them; everything else character by character.
  if (FindCharsetEscape(text, n) < n) return static_cast<int>(MeasureText(text, n, fontKind, height, weight).cx);
  return CharWidthsOf(fontKind, height, weight).TextWidth(text, n, plat::ProcessCodePage());
}

int UIWindow::GetTextHeight(const char* text, int length, int fontKind, int height, int weight) {
  const int n = TextLength(text, length);
  if (n == 0) return 0;
  if (FindCharsetEscape(text, n) < n) return static_cast<int>(MeasureText(text, n, fontKind, height, weight).cy);
  return CharWidthsOf(fontKind, height, weight).Height();
}

SIZE UIWindow::GetTextExtent(const char* text, int length, int fontKind, int height, int weight) {
  SIZE size;
  size.cx = GetTextWidth(text, length, fontKind, height, weight);
  size.cy = GetTextHeight(text, length, fontKind, height, weight);
  return size;
}

void UIWindow::TextOut(int x, int y, const char* text, int length, int fontKind, int height, uint32_t colour,
                       int weight) {
  const int n = TextLength(text, length);
  const uint32_t background = m_textBackgroundColor;
  TextWriter(m_dc, fontKind, height, weight)
      .Write(x, y, text, n, colour, m_opaqueTextBackground ? &background : nullptr);
}

void UIWindow::TextOutCentered(int x, int y, const char* text, int width, int fontKind, int height, uint32_t colour,
                               int weight) {
  if (!text) return;
  // Both halves are cut to whole pixels on their own.
  if (width != 0) x += width / 2 - GetTextWidth(text, 0, fontKind, height, weight) / 2;
  TextOut(x, y, text, 0, fontKind, height, colour, weight);
}

void UIWindow::TextOutRight(int x, int y, const char* text, int length, int fontKind, int height, uint32_t colour,
                            int weight) {
  if (!text) return;
  TextOut(x - GetTextWidth(text, length, fontKind, height, weight), y, text, length, fontKind, height, colour, weight);
}

void UIWindow::TextOutShadow(int x, int y, const char* text, int length, uint32_t colour, uint32_t shadowColour,
                             int fontKind, int height, int weight) {
  const int n = TextLength(text, length);
  TextWriter writer(m_dc, fontKind, height, weight);
  writer.Write(x + 1, y + 1, text, n, shadowColour);
  writer.Write(x, y, text, n, colour);
}

void UIWindow::TextOutOutlined(int x, int y, const char* text, int length, uint32_t colour, uint32_t outlineColour,
                               int fontKind, int height, int weight) {
  const int n = TextLength(text, length);
  const uint32_t background = m_textBackgroundColor;
  TextWriter(m_dc, fontKind, height, weight)
      .WriteOutlined(x, y, text, n, colour, outlineColour, m_opaqueTextBackground ? &background : nullptr);
}

void UIWindow::TextOutOutlinedRight(int x, int y, const char* text, int length, uint32_t colour, uint32_t outlineColour,
                                    int fontKind, int height, int weight) {
  if (!text) return;
  TextOutOutlined(x - GetTextWidth(text, length, fontKind, height, weight), y, text, length, colour, outlineColour,
                  fontKind, height, weight);
}

void UIWindow::TextOutOutlinedShifted(int x, int y, const char* text, int length, uint32_t colour,
                                      uint32_t outlineColour, int fontKind, int height, int weight) {
  if (!text) return;
  TextOutOutlined(x + GetTextHeight(text, length, fontKind, height, weight), y, text, length, colour, outlineColour,
                  fontKind, height, weight);
}

void UIWindow::TextOutBold(int x, int y, const char* text, uint32_t colour, uint32_t secondColour, int length,
                           int fontKind, int height) {
  const int n = TextLength(text, length);
  TextWriter writer(m_dc, fontKind, height, 0);
  writer.Write(x, y, text, n, colour);
  writer.Write(x - 1, y, text, n, secondColour);
}

void UIWindow::TextOutWithBackground(int x, int y, const char* text, int length, int fontKind, int height,
                                     uint32_t colour, uint32_t backgroundColour) {
  TextWriter(m_dc, fontKind, height, 0).Write(x, y, text, TextLength(text, length), colour, &backgroundColour);
}

namespace {

// The characters of a vertical text: after its first charset escape when it has one, each with that
// escape in front so that it keeps the charset.
std::vector<std::string> VerticalCharacters(const char* text, int n) {
  std::vector<std::string> characters;
  const int escapeAt = FindCharsetEscape(text, n);
  const std::string escape = escapeAt < n ? std::string(text + escapeAt, 3) : std::string();
  const char* end = text + n;
  const plat::CodePage& page = plat::ProcessCodePage();
  for (const char* p = escapeAt < n ? text + escapeAt + 3 : text; p < end;) {
    const char* next = page.Next(p, end);
    characters.push_back(escape + std::string(p, next));
    p = next;
  }
  return characters;
}

}  // namespace

void UIWindow::TextOutVertical(int x, int y, const char* text, int length, int fontKind, int height, uint32_t colour) {
  const int n = TextLength(text, length);
  if (!m_dc || n == 0) return;
  const std::vector<std::string> characters = VerticalCharacters(text, n);
  std::vector<SIZE> sizes;
  int widest = 0;
  for (const std::string& c : characters) {
    sizes.push_back(GetTextExtent(c.c_str(), static_cast<int>(c.size()), fontKind, height, 0));
    widest = std::max<int>(widest, sizes.back().cx);
  }
  TextWriter writer(m_dc, fontKind, height, 0);
  for (size_t i = 0; i < characters.size(); ++i) {
    writer.Write(x + (widest - sizes[i].cx) / 2, y, characters[i].c_str(), static_cast<int>(characters[i].size()),
                 colour);
    y += sizes[i].cy;
  }
}

int UIWindow::GetVerticalTextHeight(const char* text, int length, int fontKind, int height) {
  const int n = TextLength(text, length);
  if (n == 0) return 0;
  int total = 0;
  for (const std::string& c : VerticalCharacters(text, n)) {
    total += GetTextHeight(c.c_str(), static_cast<int>(c.size()), fontKind, height, 0);
  }
  return total;
}

void UIWindow::DrawNumberText(int32_t value, const char* text, int x, int y) {
  const NumberColors colours = GetNumberColors(value);
  const int n = TextLength(text, 0);
  TextWriter writer(m_dc, 0, 12, 0);
  writer.Write(x, y, text, n, static_cast<uint32_t>(colours.text));
  if (colours.second != -1) writer.Write(x - 1, y, text, n, static_cast<uint32_t>(colours.second));
}

namespace {

// The runs of a colour-coded text; colour comes in and leaves with the last code met. A text of at
// least seven bytes that begins with '^' begins with a code, read without being looked for.
std::vector<ColourRun> ColourRuns(UIWindow& window, const char* text, int n, uint32_t& colour, int fontKind, int height,
                                  int weight) {
  std::vector<ColourRun> runs;
  const int escapeAt = FindCharsetEscape(text, n);
  const std::string escape = escapeAt < n ? std::string(text + escapeAt, 3) : std::string();
  const char* end = text + n;
  const char* p = text;
  if (n >= 7 && *p == '^') p = ParseColorCode(p, colour);
  while (p < end) {
    const char* next = FindColorCode(p, end);
    if (next == p) {
      p = ParseColorCode(p, colour);
      continue;
    }
    const std::string run(p, next);
    const int width = window.GetTextWidth(run.c_str(), static_cast<int>(run.size()), fontKind, height, weight);
    const bool needsEscape = !escape.empty() && run.compare(0, escape.size(), escape) != 0;
    runs.push_back(ColourRun{needsEscape ? escape + run : run, colour, width});
    p = next;
  }
  return runs;
}

}  // namespace

void UIWindow::TextOutColorCodedAt(int x, int y, const char* text, int length, uint32_t& colour, int fontKind,
                                   int height, bool shadow) {
  const int n = TextLength(text, length);
  if (!m_dc || n == 0) return;
  const uint32_t background = m_textBackgroundColor;
  TextWriter writer(m_dc, fontKind, height, 0);
  for (const ColourRun& run : ColourRuns(*this, text, n, colour, fontKind, height, 0)) {
    const int bytes = static_cast<int>(run.text.size());
    if (shadow) writer.Write(x + 1, y + 1, run.text.c_str(), bytes, 0);
    writer.Write(x, y, run.text.c_str(), bytes, run.colour, m_opaqueTextBackground ? &background : nullptr);
    x += run.width;
  }
}

void UIWindow::TextOutColorCodedOutlined(int x, int y, const char* text, int length, uint32_t& colour,
                                         uint32_t outlineColour, int fontKind, int height, int weight) {
  const int n = TextLength(text, length);
  if (!m_dc || n == 0) return;
  TextWriter writer(m_dc, fontKind, height, weight);
  for (const ColourRun& run : ColourRuns(*this, text, n, colour, fontKind, height, weight)) {
    writer.WriteOutlined(x, y, run.text.c_str(), static_cast<int>(run.text.size()), run.colour, outlineColour, nullptr);
    x += run.width;
  }
}

void UIWindow::TextOutColorCodedRight(int x, int y, const char* text, int length, uint32_t& colour, int fontKind,
                                      int height) {
  const int n = TextLength(text, length);
  if (!m_dc || n == 0) return;
  const std::vector<ColourRun> runs = ColourRuns(*this, text, n, colour, fontKind, height, 0);
  // Each run starts where the text from its start to the end ends at x.
  int rest = 0;
  for (const ColourRun& run : runs) rest += run.width;
  TextWriter writer(m_dc, fontKind, height, 0);
  for (const ColourRun& run : runs) {
    writer.Write(x - rest, y, run.text.c_str(), static_cast<int>(run.text.size()), run.colour);
    rest -= run.width;
  }
}

int UIWindow::GetColorCodedTextWidth(const char* text, int length, int fontKind, int height, int weight) {
  const int n = TextLength(text, length);
  if (n == 0) return 0;
  int width = GetTextWidth(text, n, fontKind, height, weight);
  const char* code = FindColorCode(text, text + n);
  if (code < text + n) {
    uint32_t colour = 0;
    ParseColorCode(code, colour);
    // A coloured part opened and closed again: two codes taken out, a little room kept.
    if (colour != 0) width -= 2 * GetTextWidth("^000000", 7, 0, 12, 0) - 6;
  }
  return width;
}
