#include <string>
#include <vector>

#include "ui/textlayout.h"
#include "ui/uiwindow.h"

namespace {

bool IsDoubleByteLead(const char* at, const char* end) {
  return at + 1 < end && (static_cast<unsigned char>(at[0]) & 0x80) && (static_cast<unsigned char>(at[1]) & 0x80);
}

}  // namespace

bool UIWindow::WrapTextToWidth(const char* text, int width, std::vector<std::string>& lines) {
  if (!text) return false;
  const TextFont font;
  const int length = static_cast<int>(std::char_traits<char>::length(text));
  if (MeasureTextWidth(text, length, font) <= width && !std::char_traits<char>::find(text, length, '\n')) {
    lines.emplace_back(text);
    return false;
  }
  const char* end = text + length;
  const char* lineStart = text;
  const char* at = text;
  int lineWidth = 0;  // widths add up character by character
  while (at < end) {
    if (*at == '\n') {
      lines.emplace_back(lineStart, at);
      lineStart = ++at;
      lineWidth = 0;
      continue;
    }
    const int step = IsDoubleByteLead(at, end) ? 2 : 1;
    const int charWidth = MeasureTextWidth(at, step, font);
    // A character that alone is wider than the width still takes a line of its own.
    if (at > lineStart && lineWidth + charWidth > width) {
      lines.emplace_back(lineStart, at);
      lineStart = at;
      lineWidth = 0;
    }
    lineWidth += charWidth;
    at += step;
  }
  if (lineStart < end) lines.emplace_back(lineStart, end);
  return true;
}
