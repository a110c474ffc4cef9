// The null device's render area keeps a clear of the whole area in one colour without writing it:
// whatever is read back afterwards is what clearing and writing the memory at once would give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx_device.h"
#include "platform/gfx_surface.h"

namespace {

constexpr uint32_t kNullAreaWidth = 12;
constexpr uint32_t kNullAreaHeight = 6;

// One step done to the device and, the plain way, to a surface standing for its memory.
struct NullAreaStep {
  enum Kind { kClear, kClipClear, kWrite, kRead } kind;
  RECT rect;
  uint32_t argb;
};

struct NullAreaCase {
  std::string name;
  std::vector<NullAreaStep> steps;
  bool touched;  // whether the device's memory had to be written
};

const RECT kNullWhole{0, 0, static_cast<LONG>(kNullAreaWidth), static_cast<LONG>(kNullAreaHeight)};

std::vector<NullAreaCase> NullAreaCases() {
  using S = NullAreaStep;
  return {
      {"whole clears only", {{S::kClear, kNullWhole, 0xFF336699}, {S::kClear, kNullWhole, 0xFF000000}}, false},
      {"a clear larger than the area", {{S::kClear, RECT{-4, -4, 40, 40}, 0xFF00FF00}}, false},
      {"a part cleared in the kept colour",
       {{S::kClear, kNullWhole, 0xFF112233}, {S::kClear, RECT{1, 1, 3, 3}, 0xFF112233}},
       false},
      {"a part cleared in another colour",
       {{S::kClear, kNullWhole, 0xFF112233}, {S::kClear, RECT{2, 1, 7, 4}, 0xFFFF0000}},
       true},
      {"a part under the clip",
       {{S::kClear, kNullWhole, 0xFF0000FF}, {S::kClipClear, RECT{3, 2, 9, 5}, 0xFFFFFFFF}},
       true},
      {"a write over a kept colour",
       {{S::kClear, kNullWhole, 0xFF445566}, {S::kWrite, RECT{4, 1, 8, 5}, 0xFFABCDEF}},
       true},
      {"black again after a write",
       {{S::kWrite, RECT{0, 0, 5, 5}, 0xFFFFFFFF}, {S::kClear, kNullWhole, 0xFF000000}, {S::kRead, {}, 0}},
       true},
      {"a read between clears",
       {{S::kClear, kNullWhole, 0xFF808080}, {S::kRead, {}, 0}, {S::kClear, kNullWhole, 0xFF202020}},
       true},
      {"a part cleared before a whole clear",
       {{S::kClear, RECT{0, 0, 2, 2}, 0xFFFF00FF}, {S::kClear, kNullWhole, 0xFF00FFFF}},
       true},
  };
}

class NullDeviceArea : public testing::TestWithParam<NullAreaCase> {};

TEST_P(NullDeviceArea, ReadsBackWhatAnEagerAreaHolds) {
  gfx::NullDevice device;
  device.defaultWidth = kNullAreaWidth;
  device.defaultHeight = kNullAreaHeight;
  ASSERT_EQ(device.Open(gfx::DisplayRequest{}), gfx::OpenError::None);
  gfx::Surface eager(kNullAreaWidth, kNullAreaHeight, device.DisplayFormat());
  for (const NullAreaStep& step : GetParam().steps) {
    const uint32_t pixel = gfx::ArgbToPixel(eager.Format(), step.argb);
    switch (step.kind) {
      case NullAreaStep::kClear: {
        device.Clear(step.rect, gfx::CLEAR_TARGET, step.argb, 1.0f, 0);
        RECT cut{std::max<LONG>(step.rect.left, 0), std::max<LONG>(step.rect.top, 0),
                 std::min<LONG>(step.rect.right, kNullWhole.right),
                 std::min<LONG>(step.rect.bottom, kNullWhole.bottom)};
        gfx::ColorFill(eager, &cut, pixel);
        break;
      }
      case NullAreaStep::kClipClear:
        device.SetScreenClip(&step.rect);
        device.Clear(kNullWhole, gfx::CLEAR_TARGET, step.argb, 1.0f, 0);
        device.SetScreenClip(nullptr);
        gfx::ColorFill(eager, &step.rect, pixel);
        break;
      case NullAreaStep::kWrite: {
        const auto w = static_cast<uint32_t>(step.rect.right - step.rect.left);
        const auto h = static_cast<uint32_t>(step.rect.bottom - step.rect.top);
        gfx::Surface patch(w, h, device.DisplayFormat());
        gfx::ColorFill(patch, nullptr, pixel);
        ASSERT_TRUE(device.WriteRenderTarget(patch, nullptr, &step.rect, false));
        gfx::ColorFill(eager, &step.rect, pixel);
        break;
      }
      case NullAreaStep::kRead: {
        gfx::Surface copy(kNullAreaWidth, kNullAreaHeight, device.DisplayFormat());
        ASSERT_TRUE(device.ReadRenderTarget(copy));
        break;
      }
    }
  }
  EXPECT_EQ(device.RenderTargetTouched(), GetParam().touched);
  gfx::Surface readBack(kNullAreaWidth, kNullAreaHeight, device.DisplayFormat());
  ASSERT_TRUE(device.ReadRenderTarget(readBack));
  for (uint32_t y = 0; y < kNullAreaHeight; ++y) {
    for (uint32_t x = 0; x < kNullAreaWidth; ++x) {
      ASSERT_EQ(readBack.ReadPixel(0, x, y), eager.ReadPixel(0, x, y)) << "pixel " << x << "," << y;
    }
  }
  // The caller's own view of the area holds the same pixels.
  EXPECT_EQ(device.RenderTarget()->ReadPixel(0, kNullAreaWidth - 1, kNullAreaHeight - 1),
            eager.ReadPixel(0, kNullAreaWidth - 1, kNullAreaHeight - 1));
}

INSTANTIATE_TEST_SUITE_P(Steps, NullDeviceArea, testing::ValuesIn(NullAreaCases()),
                         [](const testing::TestParamInfo<NullAreaCase>& info) {
                           std::string name;
                           for (char c : info.param.name) name += (c == ' ') ? '_' : c;
                           return name;
                         });

}  // namespace
