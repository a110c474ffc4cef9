#include "core/text/textutil.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/codepage.h"

namespace {

// Groups the digits of a decimal text in place; a leading sign stays in front of the groups.
void InsertCommas(char* buffer, size_t bufferSize) {
  const char* digits = buffer + (buffer[0] == '-' ? 1 : 0);
  size_t count = std::strlen(digits);
  if (count <= 3) return;
  std::string out(buffer, static_cast<size_t>(digits - buffer));
  for (size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  std::snprintf(buffer, bufferSize, "%s", out.c_str());
}

// Replaces the two-character sequence until none is left, as a pass repeated from the start would:
// a replacement can make a new sequence only with the character before it ("\\\"" gives "\"",
// then "\""), so the search goes on from there.
void Replace(std::string& text, const char* from, char to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos > 0 ? pos - 1 : 0)) {
    text.replace(pos, 2, 1, to);
  }
}

}  // namespace

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

std::string FormatString(const char* format, ...) {
  char buffer[4096];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  if (n < 0) return {};
  return buffer;
}

char* FormatNumberWithCommas(int32_t value, char* buffer) {
  constexpr size_t kRoom = 16;  // "-2,147,483,648" and its zero
  std::snprintf(buffer, kRoom, "%d", value);
  InsertCommas(buffer, kRoom);
  return buffer;
}

char* FormatInt64WithCommas(int64_t value, char* buffer, size_t bufferSize) {
  if (!buffer || bufferSize == 0) return buffer;
  std::snprintf(buffer, bufferSize, "%lld", static_cast<long long>(value));
  InsertCommas(buffer, bufferSize);
  return buffer;
}

std::string Int64WithCommas(int64_t value) {
  char buffer[32];
  return FormatInt64WithCommas(value, buffer, sizeof buffer);
}

std::string FormatNumberDigits(int32_t value, int width) {
  char buffer[24];
  if (width <= 0) {
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.10d", value);
  const std::string text = buffer;
  return text.size() > static_cast<size_t>(width) ? text.substr(text.size() - static_cast<size_t>(width)) : text;
}

std::string FormatNumberGrouped(int32_t value, bool grouped, bool withPlus) {
  char buffer[24];
  if (!grouped) {
    // The plain decimal: the plus sign belongs to the grouped form only.
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
  }
  FormatNumberWithCommas(value, buffer);
  return (withPlus && value > 0 ? "+" : "") + std::string(buffer);
}

void UnescapeText(std::string& text) {
  Replace(text, "\\r", '\r');
  Replace(text, "\\n", '\n');
  Replace(text, "\\\"", '"');
}

std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

void StrToLowerMbcs(char* text) {
  if (!text) return;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
    if (*p >= 0x80) {
      if (!p[1]) break;
      ++p;
    } else if (*p >= 'A' && *p <= 'Z') {
      *p = static_cast<unsigned char>(*p - 'A' + 'a');
    }
  }
}

void StrToLowerMbcs(std::string& text) { StrToLowerMbcs(text.data()); }

void UnderscoreToBlank(char* text) {
  if (!text) return;
  for (char* c = text; *c; ++c) {
    if (static_cast<unsigned char>(*c) >= 0x80) {
      // A double-byte character: its trail byte is never taken for an underscore.
      if (!c[1]) break;
      ++c;
    } else if (*c == '_') {
      *c = ' ';
    }
  }
}

const char* FindLastChar(const char* text, char c) {
  if (!text || !*text) return nullptr;
  for (const char* p = text + std::strlen(text); p != text;) {
    if (*--p == c) return p;
  }
  return nullptr;
}

char* FindLastChar(char* text, char c) {
  return const_cast<char*>(FindLastChar(static_cast<const char*>(text), c));
}

int ParseHexString(const char* text) {
  if (!text) return 0;
  size_t length = std::strlen(text);
  uint32_t value = 0;
  // Digit k places from the end weighs 16^k; places beyond 32 bits fall off.
  for (size_t k = 0; k + 2 < length && k < 8; ++k) {
    value |= static_cast<uint32_t>(HexValue(text[length - 1 - k])) << (4 * k);
  }
  return static_cast<int>(value);
}

void ScrambleLetters(char* text) {
  if (!text) return;
  // Trail bytes of CP949 characters can be letters: they are never changed.
  const plat::CodePage& page = plat::CodePageOf(949);
  for (char* p = text; *p;) {
    char* next = const_cast<char*>(page.Next(p));
    if (next == p + 1) {
      const char c = *p;
      if (c >= 'a' && c <= 'z') *p = static_cast<char>('a' + (c - 'a' + 13) % 26);
      else if (c >= 'A' && c <= 'Z') *p = static_cast<char>('A' + (c - 'A' + 13) % 26);
    }
    p = next;
  }
}
