// Cell attribute files: the grid must fit the input, and every query must stay inside the grid.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_quiet.h"
#include "resources/attrres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  C3dAttr attr;
  if (!attr.Parse(data, size)) return 0;
  const int w = attr.GetGridWidth(), h = attr.GetGridHeight();
  volatile float sum = 0;
  for (int y = -1; y <= h && y < 64; ++y) {
    for (int x = -1; x <= w && x < 64; ++x) {
      sum = sum + attr.GetHeight(x * 5.0f - w * 2.5f + 2.5f, y * 5.0f - h * 2.5f + 2.5f);
      sum = sum + static_cast<float>(attr.GetCellTypeAt(x * 5.0f - w * 2.5f, y * 5.0f - h * 2.5f));
      sum = sum + (attr.IsWalkableCell(x, y) ? 1.0f : 0.0f);
      CRay ray{{x * 5.0f - w * 2.5f, 100.0f, y * 5.0f - h * 2.5f}, {0.1f, -1.0f, 0.2f}};
      sum = sum + attr.IntersectRayCell(ray, x, y);
    }
  }
  const int32_t rect[4] = {-3, -3, w + 3, h + 3};
  float min, max;
  attr.GetHeightRange(rect, min, max);
  return 0;
}
