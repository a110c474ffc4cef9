// The ground figures: cell markers over a unit's range on a sloping ground, their creation scale
// on the first step only, the range held to 30; the flat square and its end after 300 steps; the
// map chain's 1,260 links and the pulse of its second strips.
#include "effects/classes/groundfigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "effects/classes/skill.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "resources/attrres.h"
#include "support/actor_fixture.h"
#include "support/map_writers.h"

namespace {

constexpr uint32_t kFigureUnit = 900777;

class GroundFigureTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
  }
  void TearDown() override {
    effects.clear();
    world->m_attr = nullptr;
    CEffectMemoryMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  CSkill& Unit(int32_t range) {
    auto* unit = new CSkill(kFigureUnit);
    unit->m_range = range;
    unit->m_pos = CVec3{50.0f, 0.0f, 50.0f};
    world->m_objectList.push_back(unit);
    world->m_skillList.push_back(unit);
    return *unit;
  }
  template <class T>
  T& Make(int32_t master = 0, CVec3 at = CVec3{0.0f, 0.0f, 40.0f}) {
    auto effect = std::make_unique<T>();
    T& made = *effect;
    made.SetMaster(master);
    made.SetPosition(at);
    made.OnCreate();
    effects.push_back(std::move(effect));
    return made;
  }
  // A ground whose height falls by 0.5 for every world unit along x.
  void SlopedGround() {
    kestest::GatFile gat;
    gat.width = gat.height = 40;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const float left = -2.5f * x, right = -2.5f * (x + 1);
        gat.cells.push_back({{left, right, left, right}, 0});
      }
    }
    const kestest::Bytes bytes = kestest::MakeGat(gat);
    attr = std::make_unique<C3dAttr>();
    ASSERT_TRUE(attr->Parse(bytes.data(), bytes.size()));
    world->m_attr = attr.get();
  }
  std::vector<std::unique_ptr<CEffect>> effects;
  std::unique_ptr<C3dAttr> attr;
};

TEST_F(GroundFigureTest, CellMarkersCoverTheRangeFiveApartAboveTheGround) {
  SlopedGround();
  struct RangeCase {
    int32_t range;
    size_t markers;
  };
  for (const RangeCase& k : {RangeCase{0, 1}, RangeCase{2, 25}, RangeCase{-1, 0}, RangeCase{30, 3721},
                             RangeCase{31, 3721}, RangeCase{1000000, 3721}}) {
    Unit(k.range);
    auto& cells = Make<CCellRangeEffect>(static_cast<int32_t>(kFigureUnit));
    EXPECT_EQ(cells.Markers().size(), k.markers) << k.range;
    cells.Step(static_cast<int32_t>(kFigureUnit));
    for (const CParticle* marker : cells.Markers()) {
      const float x = 50.0f + 5.0f * static_cast<float>(marker->m_tags[2]);
      const float z = 50.0f + 5.0f * static_cast<float>(marker->m_tags[3]);
      ASSERT_FLOAT_EQ(marker->m_position.x, x) << k.range;
      ASSERT_FLOAT_EQ(marker->m_position.z, z) << k.range;
      ASSERT_NEAR(marker->m_position.y, attr->GetHeight(x, z) - 1.2f, 1e-4f) << k.range;
    }
    world->m_skillList.clear();
  }
}

TEST_F(GroundFigureTest, ACellMarkerShowsItsCreationScaleOnTheFirstStepOnly) {
  Unit(1);
  auto& cells = Make<CCellRangeEffect>(static_cast<int32_t>(kFigureUnit));
  cells.Step(static_cast<int32_t>(kFigureUnit));
  cells.Render();
  EXPECT_FLOAT_EQ(cells.Markers().front()->m_localMatrix.m00, 8.0f);
  cells.Step(static_cast<int32_t>(kFigureUnit));
  EXPECT_FLOAT_EQ(cells.Markers().front()->m_localMatrix.m00, 2.5f);
  EXPECT_EQ(cells.Markers().front()->m_destBlend, CParticle::kInverseSrcAlpha);
  Flush();
}

TEST_F(GroundFigureTest, CellMarkersOfAMasterThatIsNoUnitAreNone) {
  auto& cells = Make<CCellRangeEffect>(static_cast<int32_t>(kFigureUnit));
  EXPECT_TRUE(cells.Markers().empty());
  EXPECT_FALSE(cells.IsAlive());
}

TEST_F(GroundFigureTest, TheSquareLiesFlatAndEndsAfter300Steps) {
  auto& square = Make<CSquareRangeEffect>();
  ASSERT_EQ(square.Squares().size(), 1u);
  const CParticle& quad = *square.Squares().front();
  EXPECT_FLOAT_EQ(quad.m_scale, 17.5f);
  EXPECT_EQ(quad.m_red, 92);
  for (int step = 0; step < 299; ++step) square.Step(0);
  EXPECT_TRUE(square.IsAlive());
  // Flat: the quad's up (y) axis is turned into the ground's depth.
  EXPECT_NEAR(quad.m_localMatrix.m11, 0.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(quad.m_localMatrix.m12), 17.5f, 1e-4f);
  square.Step(0);
  EXPECT_FALSE(square.IsAlive());
}

TEST_F(GroundFigureTest, MagicFloorDiscsSpinAndCloudsOpenTurnAndFadeInTheirCycle) {
  auto& floor = Make<CMagicFloorEffect>();
  ASSERT_EQ(floor.Discs().size(), 6u);
  ASSERT_EQ(floor.Clouds().size(), 168u);
  const CParticle& cloud = *floor.Clouds()[5];
  const float start = cloud.m_angle;
  floor.Step(0);
  EXPECT_EQ(cloud.m_alpha, 51) << "the cycle's first step";
  const int32_t spins[6] = {1, 1, 2, 2, 359, 359};
  for (int i = 0; i < 6; ++i)
    EXPECT_FLOAT_EQ(floor.Discs()[static_cast<size_t>(i)]->m_angle, static_cast<float>(spins[i]));
  EXPECT_FLOAT_EQ(cloud.m_angle, std::fmod(start + 5.0f, 360.0f));
  for (int step = 1; step < 300; ++step) {
    floor.Step(0);
    const int32_t want = step < 12 ? 51 + step : step <= 100 ? 62 : std::max(0, 62 - (step - 100));
    ASSERT_EQ(cloud.m_alpha, want) << step;
  }
  EXPECT_EQ(cloud.m_values[2].i, 180) << "the arc stops widening at 180";
  floor.Step(0);
  EXPECT_EQ(cloud.m_alpha, 51) << "the next cycle";
  // The bands hang at their heights: the right edge's bottom lies at -h on the ring's radius.
  for (const CParticle* c : floor.Clouds()) {
    ASSERT_FLOAT_EQ(c->m_corners[3].y, -c->m_speedScale);
    const float r2 = c->m_corners[3].x * c->m_corners[3].x + c->m_corners[3].z * c->m_corners[3].z;
    ASSERT_NEAR(r2, c->m_scale * c->m_scale, 0.05f * c->m_scale * c->m_scale);
  }
}

TEST_F(GroundFigureTest, TheMagicFloorsDiscsTakeTheToolsValues) {
  auto& floor = Make<CMagicFloorEffect>();
  floor.SetDiscToolValues(12.5f, 40, 90);
  floor.ReinitParticles();
  for (const CParticle* disc : floor.Discs()) {
    EXPECT_FLOAT_EQ(disc->m_scale, 12.5f);
    EXPECT_FLOAT_EQ(disc->m_angle, 40.0f);
    EXPECT_EQ(disc->m_alpha, 90);
    EXPECT_EQ(disc->m_destBlend, 7);
  }
  floor.SetDiscToolValues(std::numeric_limits<float>::quiet_NaN(), 0, 0);
  floor.ReinitParticles();
  EXPECT_FLOAT_EQ(floor.Discs().front()->m_scale, 12.5f) << "a size that is no number is not taken";
}

TEST_F(GroundFigureTest, ChainStripsSixToElevenHoldFullThenFadeByThree) {
  auto& chain = Make<CMapChainEffect>();
  ASSERT_EQ(chain.Links().size(), 1260u);
  const CParticle* steady = chain.Links().front();
  const CParticle* pulsing = chain.Links()[6 * 21];
  ASSERT_EQ(pulsing->m_tags[3], 6);
  for (int step = 1; step <= 340; ++step) {
    chain.Step(0);
    const int32_t want = step <= 251 ? 255 : std::max(0, 255 - 3 * (step - 251));
    ASSERT_EQ(pulsing->m_alpha, want) << step;
    ASSERT_EQ(steady->m_alpha, 255) << step;
  }
  EXPECT_FLOAT_EQ(steady->m_angle, 340.0f) << "a degree a step";
  chain.Step(0);
  chain.Step(0);
  chain.Step(0);
  EXPECT_GE(steady->m_angle, 0.0f);
  EXPECT_LT(steady->m_angle, 360.0f) << "the spin wraps";
}

TEST_F(GroundFigureTest, ChainLinksLieOnAVerticalCircleTouchingTheGround) {
  auto& chain = Make<CMapChainEffect>();
  chain.Step(0);
  for (const CParticle* link : chain.Links()) {
    // The middle of each link's right edge lies on the circle of radius 14 around (0, -14, 0),
    // in the plane of its ring's azimuth.
    const float x = (link->m_corners[1].x + link->m_corners[3].x) / 2;
    const float y = (link->m_corners[1].y + link->m_corners[3].y) / 2;
    const float z = (link->m_corners[1].z + link->m_corners[3].z) / 2;
    ASSERT_NEAR(x * x + (y + 14.0f) * (y + 14.0f) + z * z, 196.0f, 0.5f);
  }
}

}  // namespace
