#pragma once
// Test names and failure messages with the bytes of 0x80 and above written as \xNN, so that texts
// in the client's code page stay readable.
#include <string>

namespace kestest {

inline std::string EscapedText(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x80) {
      out += *p;
    } else {
      static const char* const kHex = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace kestest
