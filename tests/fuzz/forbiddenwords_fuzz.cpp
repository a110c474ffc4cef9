// The forbidden-word filter gets texts from other players: any bytes are tested and masked without
// reading or writing beyond the text, and masking never lengthens it. The first bytes choose the
// words (up to four, cut at '\n'); the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ui/forbiddenwordfilter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CForbiddenWordFilter filter;
  size_t at = 0;
  for (int i = 0; i < 4 && at < input.size(); ++i) {
    const size_t end = input.find('\n', at);
    const std::string word = input.substr(at, end == std::string::npos ? std::string::npos : end - at);
    filter.AddWord(word.c_str());
    at = end == std::string::npos ? input.size() : end + 1;
  }
  std::string text = input.substr(at);
  const std::string plain = text.c_str();  // what a zero-terminated caller would pass
  const bool clean = filter.IsClean(plain.c_str());
  std::string masked = plain;
  filter.Filter(masked);
  if (masked.size() > plain.size()) __builtin_trap();
  if (clean && masked != plain) __builtin_trap();
  std::string buffer = plain;
  filter.Filter(buffer.data(), nullptr);
  if (std::strlen(buffer.c_str()) > plain.size()) __builtin_trap();
  return 0;
}
