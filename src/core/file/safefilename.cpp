#include "core/file/safefilename.h"

#include <cstring>

#include "core/file/confinedname.h"

void MakeSafeFileName(std::string& name) {
  for (char& c : name) {
    if (c == 0) continue;  // the end of a fixed field
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    if (control || std::strchr("\"*/:<>?\\|", c)) c = '_';
  }
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || !IsConfinedName(name)) return false;
  // One part only, and no ".." anywhere: the name is cut and extended after this check (a map name
  // loses ".gat"), and a cut could leave a ".." name.
  return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}
