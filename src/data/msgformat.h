#pragma once
// Formatting of message-table texts. The texts come from a data file, so their conversions are
// matched against the values given rather than trusted: a number conversion takes the next number,
// a text conversion the next text, and a conversion whose value is missing or of the other kind
// stays in the output as it was written.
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
  bool isReal = false;  // a number with a fraction, for the conversion f alone
  int64_t number = 0;
  double real = 0;
  const char* text = "";
};

// Handles the printf conversions d, i, u, x, X, c, f and s with flags, width and precision, and
// "%%". The conversion f takes only a real value, the others never one.
std::string FormatMessageText(const char* format, std::initializer_list<MessageArg> args);

// A time (seconds since the epoch) as local time in the format (strftime's conversions), written
// into a bounded buffer; empty when the time has no local form, the format is null or the text
// would not fit.
std::string FormatLocalTime(int64_t when, const char* format);
