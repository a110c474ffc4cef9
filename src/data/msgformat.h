#pragma once
// Formatting of message-table texts. The texts come from a data file, so their conversions are
// matched against the values given rather than trusted: a number conversion takes the next number,
// a text conversion the next text, a real conversion the next real, and a conversion whose value is
// missing or of another kind stays in the output as it was written.
#include <cstdint>
#include <initializer_list>
#include <string>

struct MessageArg {
  MessageArg(int64_t n) : isText(false), number(n) {}                  // NOLINT: implicit on purpose
  MessageArg(int n) : isText(false), number(n) {}                      // NOLINT
  MessageArg(uint32_t n) : isText(false), number(n) {}                 // NOLINT
  MessageArg(double r) : isText(false), isReal(true), real(r) {}       // NOLINT
  MessageArg(const char* t) : isText(true), text(t ? t : "") {}        // NOLINT
  MessageArg(const std::string& t) : isText(true), text(t.c_str()) {}  // NOLINT
  bool isText;
  bool isReal = false;
  int64_t number = 0;
  double real = 0.0;
  const char* text = "";
};

// Handles the printf conversions d, i, u, x, X, c, s and f with flags, width and precision, and "%%".
std::string FormatMessageText(const char* format, std::initializer_list<MessageArg> args);
