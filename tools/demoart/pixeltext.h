#pragma once
// A small block font for the words the demo's pictures carry (button captions, the warning
// screens): capitals, digits and a few marks, 5 x 7 cells, drawn at a whole-number scale. Letters it
// lacks are drawn as a space.
#include <functional>
#include <string>

namespace demoart {

inline constexpr int kGlyphWidth = 5, kGlyphHeight = 7, kGlyphAdvance = 6;

// The width in pixels of a line of text at the scale (no space after the last letter).
int PixelTextWidth(const std::string& text, int scale);
// Calls plot(x, y) for every pixel of the text whose top left corner is (x, y); lower-case
// letters are drawn as capitals.
void DrawPixelText(const std::string& text, int x, int y, int scale, const std::function<void(int, int)>& plot);

}  // namespace demoart
