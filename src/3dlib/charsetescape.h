#pragma once
// Charset prefixes in text: "|" and two hexadecimal digits switch the GDI charset of the text that
// follows (message texts carry one while the option is on). Colour tags "^RRGGBB" are the window
// system's; the text output does not draw either.
#include <cstdint>

// The index of the first prefix among the first min(length, string length) bytes (all three
// characters inside), or length when there is none or the option is off.
int FindCharsetEscape(const char* text, int length);
// The option is on and the text starts with a prefix.
bool IsCharsetEscapeAt(const char* text);
// The text starts with "^" and six hexadecimal digits, all before end.
bool IsRgbColorTag(const char* text, const char* end);
// The charset number of the prefix at text[0].
int ParseCharsetEscape(const char* text);
