#include "core/trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void TraceStep(const char* step) {
  static const bool enabled = [] {
    const char* v = std::getenv("KESTRUNE_TRACE");
    return v && *v && *v != '0';
  }();
  if (!enabled) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const double ms = std::chrono::duration<double, std::milli>(now).count();
  std::fprintf(stderr, "kestrune: %s (at %.3f ms)\n", step, ms);
}
