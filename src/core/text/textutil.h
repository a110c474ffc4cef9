#pragma once
// Small text and number helpers used all over the client.
#include <cstddef>
#include <cstdint>
#include <string>

// printf-style formatting into a string of at most 4,095 characters.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The decimal text with a ',' before every group of three digits ("1,234,567"; "-1,234"). The
// buffer must hold the result (16 bytes always do for 32 bits, 28 for 64 bits).
char* FormatNumberWithCommas(int32_t value, char* buffer);
char* FormatInt64WithCommas(int64_t value, char* buffer, size_t bufferSize);
std::string Int64WithCommas(int64_t value);
// The number texts of amounts, counts and item numbers. With a width, the value zero-padded to at
// least 10 digits and cut to its last width characters (1234 with 3 gives "234", 5 with 5
// "00005"); with width 0 plain decimal.
std::string FormatNumberDigits(int32_t value, int width);
// Plain decimal, or with grouped the digits in groups of three ("-1,000"); with plus a value above
// 0 gets "+" in front of the grouped form.
std::string FormatNumberGrouped(int32_t value, bool grouped, bool withPlus);

// Turns the two-character sequences \r, \n and \" of text read from files into the characters.
void UnescapeText(std::string& text);

// 'A'-'Z' lower-cased; every other byte stays as it is, trail bytes of double-byte characters
// included (as the pack tables and the resource cache compare names).
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string LowerAscii(std::string text);
// Whether two texts are equal with 'A'-'Z' taken as 'a'-'z' (how file name extensions compare).
constexpr bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a && LowerAscii(*a) == LowerAscii(*b); ++a, ++b) {
  }
  return LowerAscii(*a) == LowerAscii(*b);
}

// Lower-cases 'A'-'Z', leaving double-byte characters (a lead byte from 0x80 and the byte after
// it) as they are.
void StrToLowerMbcs(char* text);
void StrToLowerMbcs(std::string& text);
// Every '_' becomes ' ', the trail bytes of double-byte characters left as they are (how the data
// tables write blanks in names).
void UnderscoreToBlank(char* text);

// The last occurrence of c in the text, or null (also for an empty text).
const char* FindLastChar(const char* text, char c);
char* FindLastChar(char* text, char c);

// "0"-"9", "A"-"F", "a"-"f"; nothing else (bytes of 0x80 and above neither).
bool IsHexDigit(char c);
// The value of a hexadecimal digit; 0 for any other character.
int HexValue(char c);

// A hexadecimal text after its two-character prefix ("0x1f" gives 31): digits are read from the
// last character back to the third; any other character counts as a zero digit.
int ParseHexString(const char* text);

// The letter substitution of the texts the Korean service keeps in scrambled form (some XML keys,
// the split item description lines): each ASCII letter is replaced by the one 13 places further in
// its alphabet, so the substitution undoes itself; double-byte characters are stepped over whole.
// The client reads such texts through ScrambleName, and the data writers write them with this.
void ScrambleLetters(char* text);
