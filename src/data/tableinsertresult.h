#pragma once
// The answer of a script-fed table's row operation: ok and "good", or not ok and why.
#include <string>

struct TableInsertResult {
  bool ok = true;
  std::string message = "good";

  static TableInsertResult Good() { return {}; }
  static TableInsertResult Fail(std::string why) { return {false, std::move(why)}; }
};

// A printf-style text of at most 255 bytes, for the row functions' messages.
std::string FormatRowMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
