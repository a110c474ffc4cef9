#include "core/file/safefilename.h"

#include <cstring>

void MakeSafeFileName(std::string& name) {
  for (char& c : name) {
    if (c != 0 && std::strchr("\"*/:<>?\\|", c)) c = '_';
  }
}
