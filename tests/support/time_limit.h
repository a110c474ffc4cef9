#pragma once
// Time limits of the tests. Waits for something the client or a fixture does are scaled by one
// factor for slow or loaded machines: KESTRUNE_TEST_TIME_SCALE (a number from 1 to 1000, 1 by
// default; 4 gives every wait four times as long). A test that must not hang runs its body under
// RunWithin.
#include <chrono>
#include <cstdlib>
#include <functional>

namespace kestest {

// The factor of KESTRUNE_TEST_TIME_SCALE (an unreadable value counts as 1).
inline double TimeScale() {
  const char* text = std::getenv("KESTRUNE_TEST_TIME_SCALE");
  if (!text || !*text) return 1.0;
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  return (end && *end == '\0' && scale >= 1.0 && scale <= 1000.0) ? scale : 1.0;
}

// ms times the factor.
inline int ScaledMs(int ms) { return static_cast<int>(ms * TimeScale()); }

// Runs body on a thread of its own and waits at most the scaled limit. A body still running then
// cannot be stopped: the failure is printed with what, and the test program ends at once.
void RunWithin(std::chrono::milliseconds limit, const char* what, const std::function<void()>& body);

}  // namespace kestest
