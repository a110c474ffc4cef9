#include "ui/textlayout.h"

#include <algorithm>
#include <cstring>

#include "3dlib/charwidths.h"
#include "platform/codepage.h"
#include "ui/colorcodes.h"

namespace {

constexpr const char* kEllipsis = "...";
constexpr const char* kBlackCode = "^000000";

bool IsEscapedBreak(const char* p, const char* end) { return p + 1 < end && p[0] == '\\' && p[1] == 'n'; }

// The markup codes at p: a colour code (7 bytes), "^b" or "^/b"; 0 for none.
int MarkupCodeLength(const char* p, const char* end, uint32_t& colour, int& weight, int callerWeight) {
  if (*p != '^') return 0;
  if (ReadMarkupColorCode(p, end, colour)) return 7;
  if (end - p >= 2 && p[1] == 'b') {
    weight = 1;
    return 2;
  }
  if (end - p >= 3 && p[1] == '/' && p[2] == 'b') {
    weight = callerWeight;
    return 3;
  }
  return 0;
}

// Wraps plain (withMarkup false) or markup text.
void Wrap(const char* text, int maxWidth, const TextFont& font, bool withMarkup, std::vector<std::string>& lines,
          std::vector<int>& widths) {
  if (!text) return;
  const char* end = text + std::strlen(text);
  const plat::CodePage& page = plat::ProcessCodePage();
  const int limit = maxWidth >= 1 ? maxWidth
                                  : (withMarkup ? MeasureMarkupText(text, font)
                                                : MeasureTextWidth(text, static_cast<int>(end - text), font));
  int weight = font.weight;
  CCharWidths* table = &CharWidthsOf(font.kind, font.height, weight);
  std::string colourCode;  // the last colour code seen, which every new line repeats
  std::string line;
  int width = 0;
  bool visible = false;  // the line holds a measured character
  auto endLine = [&] {
    lines.push_back(line);
    widths.push_back(width);
    line = colourCode;
    width = 0;
    visible = false;
  };
  for (const char* p = text; p < end;) {
    if (*p == '\n' || IsEscapedBreak(p, end)) {
      endLine();
      p += *p == '\n' ? 1 : 2;
      continue;
    }
    if (withMarkup) {
      uint32_t colour = 0;
      const int before = weight;
      if (const int code = MarkupCodeLength(p, end, colour, weight, font.weight)) {
        line.append(p, static_cast<size_t>(code));
        if (code == 7) colourCode.assign(p, 7);
        if (weight != before) table = &CharWidthsOf(font.kind, font.height, weight);
        p += code;
        continue;
      }
    }
    const char* next = page.Next(p, end);
    const int w = table->Width(p, static_cast<int>(next - p));
    // A character wider than the whole line stands alone on it.
    if (width + w > limit && visible) {
      endLine();
      continue;
    }
    line.append(p, next);
    width += w;
    visible = true;
    p = next;
  }
  if (visible || line.size() > colourCode.size()) endLine();
}

}  // namespace

int MeasureTextWidth(const char* text, int length, const TextFont& font) {
  if (!text || length <= 0) return 0;
  return CharWidthsOf(font.kind, font.height, font.weight).TextWidth(text, length, plat::ProcessCodePage());
}

void WrapTextWithBreaks(const char* text, int maxWidth, std::vector<std::string>& lines, std::vector<bool>& flags) {
  if (!text || maxWidth < 1) return;
  const char* end = text + std::strlen(text);
  const plat::CodePage& page = plat::ProcessCodePage();
  CCharWidths& table = CharWidthsOf(0, 12, 0);
  const char* p = text;
  while (p < end) {
    const char* lineStart = p;
    int width = 0;
    for (;;) {
      if (p >= end) {
        lines.emplace_back(lineStart, p);
        flags.push_back(false);
        break;
      }
      const char* next = page.Next(p, end);
      if (*p == '\r' && next == p + 1) {
        // The line keeps its carriage return and the line feed of a CR LF pair.
        if (next < end && *next == '\n') ++next;
        lines.emplace_back(lineStart, next);
        flags.push_back(true);
        p = next;
        break;
      }
      const int w = table.Width(p, static_cast<int>(next - p));
      if (width + w > maxWidth) {
        // A character wider than the whole width goes alone on its line rather than never.
        if (p == lineStart) p = next;
        lines.emplace_back(lineStart, p);
        flags.push_back(false);
        break;
      }
      width += w;
      p = next;
    }
  }
}

void WrapColorCodedText(const char* text, int maxWidth, std::vector<std::string>& lines) {
  if (!text || maxWidth == 0 || !*text) return;
  const char* end = text + std::strlen(text);
  const plat::CodePage& page = plat::ProcessCodePage();
  CCharWidths& table = CharWidthsOf(0, 12, 0);
  const int codeWidth = table.TextWidth(kBlackCode, 7, page);
  const char* p = text;
  while (p < end && static_cast<int>(lines.size()) < kMaxWrappedLines) {
    const char* lineStart = p;
    const char* lineEnd = nullptr;  // the line's bytes end here
    const char* next = nullptr;     // the next line starts here
    int width = 0;
    for (int characters = 0;; ++characters) {
      if (p >= end || characters >= kMaxWrappedLineCharacters) {
        lineEnd = next = p;
        break;
      }
      if (*p == '\r' || *p == '\n') {
        lineEnd = p;
        next = p + 1;
        if (*p == '\r' && next < end && *next == '\n') ++next;
        break;
      }
      const char* after = page.Next(p, end);
      int w = table.Width(p, static_cast<int>(after - p));
      if (*p == '^' && end - p >= 7) {
        uint32_t colour = 0;
        ParseColorCode(p, colour);
        if (colour != 0 || std::memcmp(p, kBlackCode, 7) == 0) w -= codeWidth;
      }
      if (*p == '[' && p > lineStart) {
        // A bracketed name that fits a line moves whole to the next one.
        int bracket = 0;
        for (const char* q = p; q < end && bracket <= maxWidth;) {
          const char* qNext = page.Next(q, end);
          bracket += table.Width(q, static_cast<int>(qNext - q));
          if (*q == ']') {
            if (width + bracket > maxWidth && bracket <= maxWidth) {
              lineEnd = next = p;
            }
            break;
          }
          q = qNext;
        }
        if (lineEnd) break;
      }
      if (width + w > maxWidth) {
        lineEnd = next = p;
        break;
      }
      width += w;
      p = after;
    }
    if (next == lineStart) return;  // not even the first character fits: the rest is left out
    if (lineEnd == lineStart) lines.emplace_back(" ");
    else lines.emplace_back(lineStart, lineEnd);
    p = next;
  }
}

void WrapPlainText(const char* text, int maxWidth, const TextFont& font, std::vector<std::string>& lines,
                   std::vector<int>& widths) {
  Wrap(text, maxWidth, font, false, lines, widths);
}

void WrapMarkupText(const char* text, int maxWidth, const TextFont& font, std::vector<std::string>& lines,
                    std::vector<int>& widths) {
  Wrap(text, maxWidth, font, true, lines, widths);
}

int MeasureMarkupText(const char* text, const TextFont& font) {
  int width = 0;
  LayoutMarkupLine(text, 0, font, 0, width);
  return width;
}

std::vector<MarkupPiece> LayoutMarkupLine(const char* text, int limit, const TextFont& font, uint32_t colour,
                                          int& width) {
  std::vector<MarkupPiece> pieces;
  width = 0;
  if (!text) return pieces;
  const char* end = text + std::strlen(text);
  const plat::CodePage& page = plat::ProcessCodePage();
  int weight = font.weight;
  CCharWidths* table = &CharWidthsOf(font.kind, font.height, weight);
  bool writing = true;
  for (const char* p = text; p < end;) {
    if (IsEscapedBreak(p, end)) {
      p += 2;
      continue;
    }
    const int before = weight;
    if (const int code = MarkupCodeLength(p, end, colour, weight, font.weight)) {
      if (weight != before) table = &CharWidthsOf(font.kind, font.height, weight);
      p += code;
      continue;
    }
    const char* next = page.Next(p, end);
    if (writing) {
      if (pieces.empty() || pieces.back().weight != weight || pieces.back().colour != colour) {
        pieces.push_back(MarkupPiece{std::string(), width, weight, colour});
      }
      pieces.back().text.append(p, next);
    }
    width += table->Width(p, static_cast<int>(next - p));
    // The character whose end passes the limit is the last written.
    if (limit > 0 && width > limit) writing = false;
    p = next;
  }
  return pieces;
}

const char* EllipsizeText(const char* text, int maxWidth, const TextFont& font) {
  if (!text) return text;
  const int length = static_cast<int>(std::strlen(text));
  if (MeasureTextWidth(text, length, font) <= maxWidth) return text;
  const plat::CodePage& page = plat::ProcessCodePage();
  CCharWidths& table = CharWidthsOf(font.kind, font.height, font.weight);
  const int room = maxWidth - table.TextWidth(kEllipsis, 3, page);
  const char* end = text + length;
  const char* p = text;
  int width = 0;
  while (p < end) {
    const char* next = page.Next(p, end);
    const int w = table.Width(p, static_cast<int>(next - p));
    if (width + w > room) break;
    width += w;
    p = next;
  }
  if (p == text) return text;
  static std::string buffer;
  buffer.assign(text, p);
  buffer += kEllipsis;
  return buffer.c_str();
}

const char* TruncateTextBytes(const char* text, int maxBytes) {
  if (!text) return text;
  const size_t length = std::strlen(text);
  if (maxBytes < 0 || length <= static_cast<size_t>(maxBytes)) return text;
  const size_t fit = plat::ProcessCodePage().FitBytes(text, length, static_cast<size_t>(maxBytes));
  if (fit == 0) return text;
  static std::string buffer;
  buffer.assign(text, fit);
  return buffer.c_str();
}

std::string ReverseText(const std::string& text) {
  const plat::CodePage& page = plat::ProcessCodePage();
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  std::vector<const char*> starts;
  for (const char* p = begin; p < end; p = page.Next(p, end)) starts.push_back(p);
  std::string out;
  out.reserve(text.size());
  const char* characterEnd = end;
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    out.append(*it, characterEnd);
    characterEnd = *it;
  }
  return out;
}

void DropLastWideCharacter(std::u16string& wide) {
  const size_t n = wide.size();
  if (n == 0) return;
  wide.erase(n >= 2 && (wide[n - 1] & 0x80) && (wide[n - 2] & 0x80) ? n - 2 : n - 1);
}

std::string CutTextToWidth(const std::string& text, int maxWidth, const TextFont& font) {
  if (MeasureTextWidth(text.c_str(), static_cast<int>(text.size()), font) <= maxWidth) return text;
  const int codePage = plat::ProcessCodePage().Number();
  std::u16string wide = plat::CodePageToUtf16(text, codePage);
  for (;;) {
    if (wide.size() < 2) return plat::Utf16ToCodePage(wide, codePage) + kEllipsis;
    DropLastWideCharacter(wide);
    const std::string candidate = plat::Utf16ToCodePage(wide, codePage) + kEllipsis;
    if (MeasureTextWidth(candidate.c_str(), static_cast<int>(candidate.size()), font) <= maxWidth) return candidate;
  }
}
