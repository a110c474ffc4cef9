#include "core/text/numbertext.h"

#include <cmath>
#include <cstdlib>
#include <limits>

int32_t TextToInt32(const char* text) {
  if (!text) return 0;
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

float TextToFloat(const char* text) {
  if (!text) return 0.0f;
  const float value = std::strtof(text, nullptr);
  if (std::isinf(value)) return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  return value;
}
