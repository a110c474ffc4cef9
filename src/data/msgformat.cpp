#include "data/msgformat.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

std::string FormatMessageText(const char* format, std::initializer_list<MessageArg> args) {
  std::string out;
  if (!format) return out;
  std::vector<MessageArg> values(args);
  size_t next = 0;
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    // %[flags][width][.precision][length]conversion, width and precision as digits only.
    const char* start = p++;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    const char* lengthAt = p;
    while (*p && std::strchr("hlLqjzt", *p)) ++p;
    const char conversion = *p;
    if (!conversion) {
      out.append(start);
      break;
    }
    ++p;
    std::string spec(start, lengthAt);  // without the length letters
    const bool numeric = std::strchr("diuxXc", conversion) != nullptr;
    const bool real = conversion == 'f';
    const bool text = conversion == 's';
    if ((!numeric && !real && !text) || next >= values.size() || values[next].isText != text ||
        values[next].isReal != real) {
      out.append(start, p);
      continue;
    }
    const MessageArg& value = values[next++];
    char buffer[512];
    if (text) {
      std::snprintf(buffer, sizeof(buffer), (spec + "s").c_str(), value.text);
      // A text longer than the buffer goes in whole.
      if (std::strlen(value.text) >= sizeof(buffer) - 1) {
        out += value.text;
        continue;
      }
    } else if (real) {
      std::snprintf(buffer, sizeof(buffer), (spec + "f").c_str(), value.real);
    } else if (conversion == 'c') {
      std::snprintf(buffer, sizeof(buffer), (spec + "c").c_str(), static_cast<int>(value.number));
    } else {
      std::snprintf(buffer, sizeof(buffer), (spec + "ll" + conversion).c_str(), static_cast<long long>(value.number));
    }
    out += buffer;
  }
  return out;
}

std::string FormatLocalTime(int64_t when, const char* format) {
  if (!format) return {};
  const std::time_t time = static_cast<std::time_t>(when);
  std::tm local{};
  if (!localtime_r(&time, &local)) return {};
  char text[128];
  const size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}
