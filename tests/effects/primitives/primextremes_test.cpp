// The darts, glows, arcs, towers, trails, fireflies and animated bands under values no script
// writes: spans, counts, sizes and angles of no number or far past their ranges, no textures, a
// target id that names nobody. Each lives 300 ticks with a drawing after each and stays within its
// records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "effects/primitives/primtypetest.h"

namespace {

constexpr int32_t kExtremeTypes[] = {86,  89,  90,  92,  93,  94,  96,  98,  99,  100, 101, 102, 103, 104,
                                     109, 111, 112, 114, 115, 129, 130, 131, 132, 133, 144, 149, 158, 173};

class PrimExtremesTest : public kestest::PrimTypeTest {};

TEST_F(PrimExtremesTest, EveryTypeOutlivesValuesOfNoNumberAndFarPastTheirRanges) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kHuge = 3e38f;
  const float fills[] = {kNan, kHuge, -kHuge, 1e9f, -7.5f, 25.0f};
  const int16_t spans[] = {std::numeric_limits<int16_t>::max(), std::numeric_limits<int16_t>::min(), 0, 19, 360};
  int32_t round = 0;
  for (const int32_t type : kExtremeTypes) {
    for (const float fill : fills) {
      CEffectPrim& prim = Launch(type, 400);
      prim.m_texCount = round % 3 == 0 ? 0 : 13;
      prim.m_targetId = round % 2 == 0 ? 999999 : 0;
      prim.m_scale = fill;
      for (PrimLayer& layer : prim.m_layers) {
        layer.active = 1;
        layer.alpha = static_cast<int16_t>(round % 2 ? 32000 : -32000);
        layer.spin = spans[round % std::size(spans)];
        layer.code = spans[(round + 1) % std::size(spans)];
        layer.phase = spans[(round + 2) % std::size(spans)];
        layer.angle = spans[(round + 3) % std::size(spans)];
        layer.counter = round % 2 ? 0 : std::numeric_limits<int32_t>::max() - 100;
        layer.size = layer.scale = fill;
        for (float& v : layer.values) v = fill;
        for (float& p : layer.points) p = fill;
        for (uint8_t& b : layer.bytes) b = static_cast<uint8_t>(round * 37);
      }
      for (int32_t tick = 0; tick < 300; ++tick) {
        Step(prim);
        ASSERT_LE(Drawn(prim), static_cast<size_t>(kPrimTriangleCount)) << type << " " << fill;
        graphics->renderer->ResetLists();
      }
      ++round;
    }
  }
}

}  // namespace
