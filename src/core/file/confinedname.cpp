#include "core/file/confinedname.h"

#include <cstdio>
#include <string>

#include "platform/log.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The name as it can be printed: bytes below 0x20 and 0x7F as \xNN.
std::string Printable(std::string_view name) {
  std::string out;
  for (char c : name) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\x%02X", b);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

bool IsConfinedName(std::string_view name) {
  if (name.empty()) return true;
  if (IsSeparator(name[0])) return false;
  if (name.size() >= 2 && name[1] == ':' && IsAsciiLetter(name[0])) return false;
  size_t partStart = 0;
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size()) {
      unsigned char b = static_cast<unsigned char>(name[i]);
      if (b < 0x20 || b == 0x7F) return false;
      if (!IsSeparator(name[i])) continue;
    }
    // CP949 trail bytes are never '.', '\' or '/', so parts are found byte by byte.
    if (name.substr(partStart, i - partStart) == "..") return false;
    partStart = i + 1;
  }
  return true;
}

bool AcceptConfinedName(std::string_view name, const char* use) {
  if (IsConfinedName(name)) return true;
  plat::LogWarning("%s name \"%s\" refused: it would leave its folder", use ? use : "file", Printable(name).c_str());
  return false;
}
