#include "support/screen_stillness.h"

#include <algorithm>

namespace kestest {

size_t DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width,
                       const std::optional<MovingBox>& moving) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  const size_t columns = width > 0 ? static_cast<size_t>(width) : 1;
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (moving && moving->Holds(static_cast<int>(i % columns), static_cast<int>(i / columns))) continue;
    ++n;
  }
  return n;
}

}  // namespace kestest
