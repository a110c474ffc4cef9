// The spoke stars: the inward chevron stream's entries and wraps, the bent streams' first
// distances, the blade's scroll split, the texture frame taken within the list, and loops that stay
// at the drawn counts whatever the lengths hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "3dlib/texture.h"
#include "effects/primitives/primtypetest.h"

namespace {

class SpokesTest : public kestest::PrimTypeTest {
 protected:
  // One spoke along +x: layer 0 only, the others off.
  CEffectPrim& Star(int32_t type, float scale, float size = 15) {
    CEffectPrim& prim = Launch(type);
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.alpha = 255;
    layer.scale = scale;
    layer.size = size;
    layer.values[0] = -5;
    return prim;
  }
  // The distances of the drawn chevrons of a spoke along +x: the middle of each quad's x extent.
  std::vector<float> ChevronDistances(CEffectPrim& prim) {
    const size_t records = Drawn(prim);
    std::vector<float> out;
    for (size_t q = 0; q < records / 2; ++q) {
      float least = 1e9f, most = -1e9f;
      for (size_t r = 2 * q; r < 2 * q + 2; ++r) {
        for (const PrimVertex& v : prim.m_tris[r].vertices) {
          least = std::min(least, Unprojected(v).x);
          most = std::max(most, Unprojected(v).x);
        }
      }
      out.push_back(std::round((least + most) * 0.5f - prim.m_pos.x));
    }
    return out;
  }
};

TEST_F(SpokesTest, TheInwardStreamEntersAt100AndWrapsEveryChevronLength) {
  CEffectPrim& prim = Star(164, 100);
  struct Case {
    int32_t tick;
    std::vector<float> distances;
  };
  const Case cases[] = {
      {1, {99}},
      {100, {15, 30, 45, 60, 75}},
      {101, {14, 29, 44, 59, 74, 89}},
  };
  int32_t at = 0;
  for (const Case& c : cases) {
    Step(prim, c.tick - at);
    at = c.tick;
    EXPECT_EQ(ChevronDistances(prim), c.distances) << "tick " << c.tick;
  }
}

TEST_F(SpokesTest, ChevronLoopsStayAtTheirCountsWhateverTheLengthsHold) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float lengths[][2] = {{kNaN, 15}, {-1e9f, 15}, {1e30f, 15}, {0, 0}, {0, -1e9f}, {kInf, kNaN}, {50, 1e-30f}};
  for (const int32_t type : {164, 165}) {
    for (const auto& [scale, size] : lengths) {
      CEffectPrim& prim = Star(type, scale, size);
      prim.m_layers[0].values[10] = scale;
      for (int32_t tick = 0; tick < 3; ++tick) {
        Step(prim);
        // 164: six chevrons a spoke; 165: two streams of seven.
        EXPECT_LE(Drawn(prim), type == 164 ? 12u : 28u) << type << " " << scale << " " << size;
      }
    }
  }
}

TEST_F(SpokesTest, TheBentStreamsStartAtTheirFirstDriftsAndFadeIn) {
  CEffectPrim& prim = Star(165, 0);
  PrimLayer& layer = prim.m_layers[0];
  layer.alpha = 0;
  layer.values[10] = 0;
  Step(prim);
  EXPECT_NEAR(layer.scale, 14.34f, 1e-4f);
  EXPECT_EQ(layer.values[10], 14.0f);
  EXPECT_EQ(layer.alpha, 2);
  EXPECT_EQ(Drawn(prim), 2u * (6 + 6)) << "14.34 to 89.34 and 14 to 89 by 15: the seventh is past 100";
  layer.alpha = 254;
  Step(prim);
  EXPECT_EQ(layer.alpha, 255);
}

TEST_F(SpokesTest, TheBentPathTurnsFiveDegreesAtEachMark) {
  CEffectPrim& prim = Star(165, 10, 200);  // one chevron a stream: the next is past the reach
  prim.m_layers[0].values[10] = 90;
  ASSERT_EQ(Drawn(prim), 4u);
  // The chevrons are symmetric about their centre: the middle of their extent is the path point.
  auto centre = [&](int32_t q) {
    CVec3 least{1e9f, 1e9f, 1e9f}, most{-1e9f, -1e9f, -1e9f};
    for (int32_t r = 2 * q; r < 2 * q + 2; ++r) {
      for (const PrimVertex& v : prim.m_tris[r].vertices) {
        const CVec3 p = Unprojected(v);
        least = {std::min(least.x, p.x), std::min(least.y, p.y), std::min(least.z, p.z)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y), std::max(most.z, p.z)};
      }
    }
    return (least + most) * 0.5f - prim.m_pos;
  };
  EXPECT_NEAR(centre(0).x, 10.0f, 0.05f);
  EXPECT_NEAR(centre(0).z, 0.0f, 0.05f);
  // 90: 20 along 0, 13 along 5, 10 and 15, 12 along 20, 13 along 25, the last 6 along 30.
  float x = 20, z = 0;
  const float pieces[][2] = {{13, 5}, {13, 10}, {13, 15}, {12, 20}, {13, 25}, {6, 30}};
  for (const auto& [length, degrees] : pieces) {
    x += length * std::cos(degrees * 3.14159265f / 180.0f);
    z += length * std::sin(degrees * 3.14159265f / 180.0f);
  }
  EXPECT_NEAR(centre(1).x, x, 0.05f);
  EXPECT_NEAR(centre(1).z, z, 0.05f);
}

TEST_F(SpokesTest, TheBladeSplitsEachSectionAtOneLessItsScroll) {
  CEffectPrim& prim = Star(166, 6);
  PrimLayer& layer = prim.m_layers[0];
  auto uRange = [&](int32_t q) {
    float least = 2, most = -1;
    for (int32_t r = 2 * q; r < 2 * q + 2; ++r) {
      for (const PrimVertex& v : prim.m_tris[r].vertices) {
        least = std::min(least, v.u);
        most = std::max(most, v.u);
      }
    }
    return std::pair{least, most};
  };
  layer.values[9] = 0;
  ASSERT_EQ(Drawn(prim), 12u) << "three sections of two quads";
  EXPECT_EQ(uRange(0), std::pair(0.0f, 1.0f));
  EXPECT_EQ(uRange(1), std::pair(0.0f, 0.0f));
  // The root section is 24 long and 12 wide: whole in the first quad, no length in the second.
  EXPECT_NEAR(QuadDiagonal(prim, 0), std::sqrt(24.0f * 24.0f + 12.0f * 12.0f), 0.05f);
  EXPECT_NEAR(QuadDiagonal(prim, 1), 12.0f, 0.05f);
  layer.values[9] = 0.25f;
  Drawn(prim);
  EXPECT_EQ(uRange(0), std::pair(0.25f, 1.0f));
  EXPECT_EQ(uRange(1), std::pair(0.0f, 0.25f));
  EXPECT_NEAR(QuadDiagonal(prim, 0), std::sqrt(18.0f * 18.0f + 12.0f * 12.0f), 0.05f);
  layer.values[2] = 0.4f;
  layer.values[9] = 0.7f;
  Step(prim);
  EXPECT_NEAR(layer.values[9], 0.1f, 1e-5f) << "the scroll wraps below 1";
}

TEST_F(SpokesTest, TheTextureFrameIsTakenWithinTheList) {
  CTexture textures[3];
  CEffectPrim& prim = Star(163, 50);
  PrimLayer& layer = prim.m_layers[0];
  struct Case {
    int32_t texCount;
    float frame;
    const CTexture* expected;
  };
  const Case cases[] = {
      {3, 1.9f, &textures[1]},   {1, 1.9f, &textures[0]},
      {3, 257.0f, &textures[1]},  // the frame's low byte: 1
      {0, 1.0f, nullptr},        {3, std::numeric_limits<float>::quiet_NaN(), &textures[0]},
  };
  for (const Case& c : cases) {
    prim.m_texList.assign({&textures[0], &textures[1], &textures[2]});
    prim.m_texList.resize(static_cast<size_t>(c.texCount));
    prim.m_texCount = c.texCount;
    layer.values[1] = c.frame;
    ASSERT_EQ(Drawn(prim), 2u);
    EXPECT_EQ(prim.m_tris[0].texture, c.expected) << c.texCount << " " << c.frame;
  }
  prim.m_texCount = 2;
  layer.values[1] = 0;
  Step(prim);
  EXPECT_EQ(layer.values[1], 1.0f);
  Step(prim);
  EXPECT_EQ(layer.values[1], 0.0f) << "the frame goes back to 0 on reaching the count";
  prim.m_texCount = 0;
  Step(prim);
  EXPECT_EQ(layer.values[1], 0.0f);
}

TEST_F(SpokesTest, ALayerOffOrWithoutAlphaIsNeitherDrawnNorStepped) {
  for (const int32_t type : {162, 163, 164, 165, 166}) {
    CEffectPrim& prim = Star(type, 50);
    PrimLayer& layer = prim.m_layers[0];
    EXPECT_GT(Drawn(prim), 0u) << type;
    layer.alpha = 0;
    EXPECT_EQ(Drawn(prim), 0u) << type;
    layer.alpha = 200;
    layer.active = 0;
    EXPECT_EQ(Drawn(prim), 0u) << type;
    Step(prim);
    EXPECT_EQ(layer.counter, 0) << type;
  }
}

}  // namespace
