#pragma once
// Text code pages. The game data and the server speak CP949 (and a few other Windows code pages);
// the operating system speaks UTF-8 (file names, window title, clipboard, dialogs).
//
// Code page numbers are the Windows ones; 0 stands for the system's ANSI code page, which Linux
// does not have: it is taken from the locale's language (ansi code page of that language on
// Windows), 1252 for the C locale.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Converts between two Windows code pages given by number (949, 932, 936, 950, 874, 1250-1258,
// 1145, 1200 for UTF-16LE, 12000 for UTF-32LE and 65001 for UTF-8; 0 the ANSI code page).
// Characters that cannot be converted become '?'. Returns false only when a code page is unknown,
// leaving out empty.
bool ConvertCodePage(const std::string& in, int fromCodePage, int toCodePage, std::string& out);

std::string Cp949ToUtf8(const std::string& text);
// Whether the bytes are well-formed UTF-8 (plain ASCII is): text the system gave, or a JSON text.
bool IsWellFormedUtf8(const std::string& text);
std::string Utf8ToCp949(const std::string& text);
// UTF-32 code points of a text in the given code page (for glyph look-up).
std::u32string CodePageToUtf32(const std::string& text, int codePage);
// The same into out, for hot paths: converters are kept per thread and ASCII is copied directly.
// Unconvertible bytes become '?'. False for an unknown code page (out empty).
bool CodePageToUtf32(const char* text, size_t length, int codePage, std::u32string& out);
// UTF-16 (the input method's and the wide clipboard's form) to and from a code page.
std::u16string CodePageToUtf16(const std::string& text, int codePage);
std::string Utf16ToCodePage(const std::u16string& text, int codePage);

// The character stepping of one code page: the double-byte code pages 932, 936, 949 and 950 know
// their lead bytes, every other code page steps byte by byte.
class CodePage {
 public:
  explicit CodePage(int number);
  // The number as given (0 stays 0) and the one it stands for.
  int Number() const { return m_number; }
  int Effective() const { return m_effective; }
  bool IsLeadByte(unsigned char byte) const { return m_lead[byte]; }
  // The start of the next character of a zero-terminated text: a zero stays where it is, a lead
  // byte followed by a zero is one byte.
  const char* Next(const char* p) const {
    if (*p == 0) return p;
    return m_lead[static_cast<unsigned char>(*p)] && p[1] != 0 ? p + 2 : p + 1;
  }
  // The same inside [p, end): a lead byte that ends the range is one byte; p at end stays.
  const char* Next(const char* p, const char* end) const {
    if (p >= end) return p;
    return m_lead[static_cast<unsigned char>(*p)] && p + 1 < end ? p + 2 : p + 1;
  }
  // The start of the character before p, found by stepping from start; start when p is not after it.
  const char* Prev(const char* start, const char* p) const;
  // The first byte c at a character start in [text, end), or end; a trail byte equal to c is not a
  // match.
  const char* Find(const char* text, const char* end, char c) const;
  // The length of the longest run of whole characters from text that fits in maxBytes bytes.
  size_t FitBytes(const char* text, size_t length, size_t maxBytes) const;

 private:
  int m_number;
  int m_effective;
  bool m_lead[256];
};

// The code page object of a number (built once per number and kept).
const CodePage& CodePageOf(int number);

// The process code page: what multibyte text of the process is stepped and converted with (the
// system's "thread" code page is the same object). 949 until the client chooses one.
const CodePage& ProcessCodePage();
void SetProcessCodePage(int number);

// The system's ANSI code page: the locale's language's (LC_ALL, LC_CTYPE, LANG).
int AnsiCodePage();
// Windows language identifiers (primary language in the low 10 bits, sublanguage above) of a
// locale name such as "ko_KR.UTF-8"; English (United States) for "C", "POSIX" and unknown names.
uint16_t LangIdOfLocaleName(const char* locale);
// The ANSI code page of a locale name's language.
int AnsiCodePageOfLocaleName(const char* locale);
// The user's interface language (LC_ALL, LC_MESSAGES, LANG) and the keyboard's language, which
// Linux has no layout number for: the locale's (LC_ALL, LC_CTYPE, LANG).
uint16_t UserDefaultLangId();
uint16_t KeyboardLangId();

}  // namespace plat
