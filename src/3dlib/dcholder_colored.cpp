// Text with the window system's colour tags: "^RRGGBB" switches the colour of what follows and is
// neither drawn nor measured.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "3dlib/charsetescape.h"
#include "3dlib/dcholder.h"

namespace {

constexpr int kTagLength = 7;

COLORREF TagColor(const char* tag) {
  const std::string hex(tag + 1, 6);
  const unsigned long rgb = std::strtoul(hex.c_str(), nullptr, 16);
  // 0xRRGGBB in the tag, red in the low byte of a COLORREF.
  return static_cast<COLORREF>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// Calls run(start, length, colour tag or null) for each stretch between tags.
template <class Run>
void ForEachRun(const char* text, int length, Run run) {
  if (!text || length <= 0) return;
  const char* end = text + length;
  const char* start = text;
  const char* tag = nullptr;
  for (const char* p = text; p < end;) {
    if (IsRgbColorTag(p, end)) {
      if (p > start) run(start, static_cast<int>(p - start), tag);
      tag = p;
      p += kTagLength;
      start = p;
    } else {
      ++p;
    }
  }
  if (end > start) run(start, static_cast<int>(end - start), tag);
}

}  // namespace

void CDCHolder::GetTextExtentColored(const char* text, int length, SIZE& out) {
  out = SIZE{};
  ForEachRun(text, length, [&](const char* run, int runLength, const char*) {
    SIZE size{};
    GetTextExtentEscaped(run, runLength, size);
    out.cx += size.cx;
    out.cy = std::max(out.cy, size.cy);
  });
}

void CDCHolder::TextOutColored(int x, int y, const char* text, int length) {
  ForEachRun(text, length, [&](const char* run, int runLength, const char* tag) {
    if (tag) SetTextColor(TagColor(tag));
    TextOutEscaped(x, y, run, runLength);
    SIZE size{};
    GetTextExtentEscaped(run, runLength, size);
    x += size.cx;
  });
}
