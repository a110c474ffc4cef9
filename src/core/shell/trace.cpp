#include "core/shell/trace.h"

#include <cstdio>
#include <cstdlib>

void TraceStep(const char* step) {
  static const bool enabled = [] {
    const char* v = std::getenv("KESTRUNE_TRACE");
    return v && *v && *v != '0';
  }();
  if (enabled) std::fprintf(stderr, "kestrune: %s\n", step);
}
