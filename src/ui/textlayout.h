#pragma once
// Texts laid out for a width in pixels: wrapping into lines, measuring markup, and cutting with
// "...". Widths are sums of the single characters' own widths in the font (CCharWidths), characters
// stepped whole in the process code page. The window services (UIWindow) are built on these.
//
// Markup texts ("^b" bold, "^/b" back to the caller's weight, '^' and a six-character base-16
// colour) are read by the Markup functions only. In plain and markup texts a backslash followed by
// the letter n (as message texts write a line break) ends the line and is left out.
#include <cstdint>
#include <string>
#include <vector>

// A font of the text services: kind (0 the interface font), height in pixels, weight (1 bold).
struct TextFont {
  int kind = 0;
  int height = 12;
  int weight = 0;
};

// Bounds of WrapColorCodedText's work.
inline constexpr int kMaxWrappedLines = 1001;
inline constexpr int kMaxWrappedLineCharacters = 1001;

// The width of a text as the sum of its characters' widths (0 for null or empty).
int MeasureTextWidth(const char* text, int length, const TextFont& font);

// Lines for a width, each with a flag: true when it ended at a carriage return (the return and the
// byte after it belong to it). A character wider than the width stands alone on its line.
void WrapTextWithBreaks(const char* text, int maxWidth, std::vector<std::string>& lines, std::vector<bool>& flags);
// Lines for a width in font 0, 12, normal; colour codes take about no width; a bracketed part
// moves whole to the next line when it fits a line; line breaks are left out (an empty line is a
// single space).
void WrapColorCodedText(const char* text, int maxWidth, std::vector<std::string>& lines);
// Lines and their widths; a width below 1 takes the text's own.
void WrapPlainText(const char* text, int maxWidth, const TextFont& font, std::vector<std::string>& lines,
                   std::vector<int>& widths);
// The same for markup text: the codes take no width, and each line after a colour code begins with
// that code again.
void WrapMarkupText(const char* text, int maxWidth, const TextFont& font, std::vector<std::string>& lines,
                    std::vector<int>& widths);
// The width of a line of markup text as it is written.
int MeasureMarkupText(const char* text, const TextFont& font);

// One piece of a markup line to write: its bytes, where it starts from the line's start, its
// weight and colour.
struct MarkupPiece {
  std::string text;
  int x = 0;
  int weight = 0;
  uint32_t colour = 0;
};
// The pieces of a markup line in writing order, starting in the given weight and colour; stops
// after the character whose end passes limit (which is still written). The line's width is given
// back in width.
std::vector<MarkupPiece> LayoutMarkupLine(const char* text, int limit, const TextFont& font, uint32_t colour,
                                          int& width);

// The text itself when it fits; else its longest start of whole characters that fits with "..."
// after it, followed by "..."; the text itself when not one character fits. One shared buffer.
const char* EllipsizeText(const char* text, int maxWidth, const TextFont& font);
// The text itself when it has at most maxBytes bytes; else its longest start of whole characters
// that does (the text itself when not one character does). One shared buffer.
const char* TruncateTextBytes(const char* text, int maxBytes);
// The characters in reverse order, each multibyte character whole.
std::string ReverseText(const std::string& text);
// The text when it fits; else, in wide characters, shortened from the end (DropLastWideCharacter)
// until it fits with "..." after it; with one unit left, that unit and "...".
std::string CutTextToWidth(const std::string& text, int maxWidth, const TextFont& font);
// Drops the last UTF-16 unit, or the last two when both have bit 7 (0x80) set.
void DropLastWideCharacter(std::u16string& wide);
