#pragma once
// How a web work item ended: where the outcome was set, its text and whether it succeeded. The
// completions read only the flag; the rest is for the log.
#include <cstdint>
#include <string>

struct AsyncWorkResult {
  int32_t line = 0;
  std::string file;
  std::string text = "unknwon";
  bool success = false;
};
