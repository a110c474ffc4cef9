#pragma once
// Text code pages. The game data and the server speak CP949 (and a few other Windows code pages);
// the operating system speaks UTF-8 (file names, window title, clipboard, dialogs).
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Converts between two Windows code pages given by number (949, 932, 936, 950, 874, 1250-1258,
// and 65001 for UTF-8). Characters that cannot be converted become '?'. Returns false only when a
// code page is unknown, leaving out empty.
bool ConvertCodePage(const std::string& in, int fromCodePage, int toCodePage, std::string& out);

std::string Cp949ToUtf8(const std::string& text);
std::string Utf8ToCp949(const std::string& text);
// UTF-32 code points of a text in the given code page (for glyph look-up).
std::u32string CodePageToUtf32(const std::string& text, int codePage);
// The same into out, for hot paths: converters are kept per thread and ASCII is copied directly.
// Unconvertible bytes become '?'. False for an unknown code page (out empty).
bool CodePageToUtf32(const char* text, size_t length, int codePage, std::u32string& out);

}  // namespace plat
