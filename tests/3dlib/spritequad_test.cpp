// The depth of a vertex from its rhw, and the two ways an upright sprite quad's vertices are written:
// every drawer of sprites must give the same bits for the same quad.
#include "3dlib/spritequad.h"

#include <gtest/gtest.h>

#include <cstring>

#include "3dlib/renderer.h"

namespace {

TEST(SpriteQuad, DepthFromRhwRunsFromTheNearToTheFarPlane) {
  // z = (d - 10) / d x 1500 / 1490 at depth d: 0 on the near plane, 1 on the far one.
  for (const double depth : {10.0, 10.5, 12.0, 40.0, 100.0, 300.0, 777.0, 1200.0, 1500.0, 2000.0}) {
    const float rhw = static_cast<float>(1.0 / depth);
    const double expected = (1.0 / rhw - 10.0) * rhw * 1500.0 / 1490.0;
    EXPECT_NEAR(ComputeDepthFromRhw(rhw), expected, 3e-7) << "depth " << depth;
  }
}

TEST(SpriteQuad, EdgeDepthsAreTheDepthFromRhwBitForBit) {
  const float rhws[][2] = {{0.1f, 0.0999f}, {0.0123f, 0.0119f}, {1.0f / 1500, 1.0f / 1499}, {0.5f, 0.25f}};
  for (const auto& pair : rhws) {
    const spritequad::Float4 z = spritequad::UprightEdgeDepths(pair[0], pair[1]);
    EXPECT_EQ(z[0], ComputeDepthFromRhw(pair[0])) << pair[0];
    EXPECT_EQ(z[1], ComputeDepthFromRhw(pair[1])) << pair[1];
  }
}

TEST(SpriteQuad, TheBoxWayWritesTheVerticesOfTheScalarWay) {
  struct Case {
    const char* name;
    float left, top, right, bottom;  // as drawn: a mirrored quad has left > right
    float topRhw, bottomRhw;
    bool colorKeyed;
  };
  const Case cases[] = {
      {"upright", 100.25f, 40.5f, 131.75f, 97.125f, 0.0101f, 0.0097f, false},
      {"mirrored", 131.75f, 40.5f, 100.25f, 97.125f, 0.0101f, 0.0097f, false},
      {"colour-keyed", -3.5f, -20.0f, 12.0f, 7.75f, 0.0512f, 0.05f, true},
      {"far off", 799.9f, 599.1f, 812.3f, 640.0f, 1.0f / 1490, 1.0f / 1495, false},
  };
  const float uv[4] = {0.125f, 0.25f, 0.3755f, 0.5f};
  constexpr uint32_t kSpecular = 0xABCDEF01;  // left as the pooled quad had it, both ways
  for (const Case& c : cases) {
    ScreenVertex scalar[4], box[4];
    for (int k = 0; k < 4; ++k) scalar[k].specular = box[k].specular = kSpecular;
    const spritequad::Float4 z = spritequad::UprightEdgeDepths(c.topRhw, c.bottomRhw);
    spritequad::WriteUprightLayerVertices(scalar, uv, c.colorKeyed, c.left, c.right, c.top, c.bottom, c.topRhw,
                                          c.bottomRhw, z[0], z[1], 0x80FF4020);
    spritequad::WriteUprightBoxVertices(box, uv, c.colorKeyed, spritequad::Float4{c.left, c.top, c.right, c.bottom},
                                        spritequad::Float4{c.topRhw, c.bottomRhw, 0, 0}, 0x80FF4020);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(std::memcmp(&scalar[k], &box[k], sizeof(ScreenVertex)), 0) << c.name << " corner " << k;
      EXPECT_EQ(box[k].specular, kSpecular) << c.name << " corner " << k;
    }
    // The corners in strip order: top-left, top-right, bottom-left, bottom-right.
    EXPECT_EQ(box[1].x, c.right + 0.5f) << c.name;
    EXPECT_EQ(box[2].y, c.bottom + 0.5f) << c.name;
    EXPECT_EQ(box[3].rhw, c.bottomRhw) << c.name;
  }
}

}  // namespace
