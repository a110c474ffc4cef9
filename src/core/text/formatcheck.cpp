#include "core/text/formatcheck.h"

#include <cstdio>
#include <cstring>

bool IsIntegerFormat(const char* format, int valueCount) {
  if (!format) return false;
  int conversions = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    if (*p == 'h') {
      ++p;
      if (*p == 'h') ++p;
    }
    if (!*p || !std::strchr("diouxXc", *p)) return false;
    ++conversions;
  }
  return conversions <= valueCount;
}

std::string FormatIntegers(const char* format, std::initializer_list<int> values) {
  if (!format) return {};
  int v[6] = {};
  int count = 0;
  for (int value : values) {
    if (count == 6) break;
    v[count++] = value;
  }
  if (!IsIntegerFormat(format, count)) return format;
  char text[1024];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  // Checked above: only integer conversions, no more than there are values; the rest is ignored.
  std::snprintf(text, sizeof(text), format, v[0], v[1], v[2], v[3], v[4], v[5]);
#pragma GCC diagnostic pop
  return text;
}
