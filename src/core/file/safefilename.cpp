#include "core/file/safefilename.h"

#include <cstring>

void MakeSafeFileName(std::string& name) {
  for (char& c : name) {
    if (c != 0 && std::strchr("\"*/:<>?\\|", c)) c = '_';
  }
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}
