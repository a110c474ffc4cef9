// The shield dome: fifteen tiles of three shells per layer, its fade in and out, its heading by the
// attached object's facing or its spin, and the tile sizes of its rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kShieldMasterId = 4101;
constexpr int32_t kShieldLongEffect = 1580;
constexpr int32_t kShieldType = 61;

class ShieldDomeTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kShieldMasterId);
    master->m_pos = {0, 0, 100};  // in front of the camera
    effect = master->LaunchEffect(kShieldLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  CEffectPrim& Shield(int16_t alpha = 0, uint8_t colourCode = 0) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kShieldType, 0, 0, 0);
    prim->m_duration = 1000;
    PrimLayer& layer = prim->m_layers[0];
    layer.active = 1;
    layer.alpha = alpha;
    layer.size = 7.8f;
    layer.scale = 1;
    layer.bytes[0] = colourCode;
    return *prim;
  }
  static void Step(CEffectPrim& prim, int32_t ticks = 1) {
    const PrimTypeEntry* entry = RegisteredPrimTypes().Find(kShieldType);
    ASSERT_NE(entry, nullptr);
    for (int32_t i = 0; i < ticks; ++i) entry->step(prim);
  }
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(kShieldType)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }
  // The world point behind a vertex that the identity view projected.
  CVec3 Unprojected(const PrimVertex& v) const {
    float cx = 0, cy = 0, rhw = 0;
    graphics->renderer->ProjectPoint({0, 0, 1}, identity, cx, cy, rhw);
    return {(v.x - cx) / (v.rhw * graphics->renderer->GetXScale()),
            (v.y - cy) / (v.rhw * graphics->renderer->GetYScale()), 1.0f / v.rhw};
  }
  // The side of quad q's square: its longest corner distance is the diagonal.
  float TileSide(const CEffectPrim& prim, int32_t q) const {
    float most = 0;
    for (int32_t r = 2 * q; r < 2 * q + 2; ++r) {
      for (const PrimVertex& a : prim.m_tris[r].vertices) {
        for (const PrimVertex& b : prim.m_tris[r].vertices) {
          const CVec3 d = Unprojected(a) - Unprojected(b);
          most = std::max(most, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        }
      }
    }
    return most / std::sqrt(2.0f);
  }

  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
};

TEST_F(ShieldDomeTest, EachLayerDraws45QuadsWithMiddleRowTilesWiderThanTheOuterRows) {
  CEffectPrim& prim = Shield(100);
  Step(prim);
  ASSERT_EQ(Drawn(prim), 90u);
  // Quads run rows, then columns, then the three shells: row 0 holds quads 0..14.
  for (int32_t q = 0; q < 45; ++q) {
    const float expected = q >= 15 && q < 30 ? 6.0f : 4.0f;
    EXPECT_NEAR(TileSide(prim, q), expected, 0.05f) << q;
  }
  prim.m_layers[2] = prim.m_layers[0];
  EXPECT_EQ(Drawn(prim), 180u) << "every active layer is a shield of its own";
  prim.m_layers[0].active = 0;
  prim.m_layers[2].active = 2;
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(ShieldDomeTest, TheShieldFadesInBy20UpTo100) {
  struct Case {
    int16_t start;
    int16_t after[6];
  };
  const Case cases[] = {{0, {20, 40, 60, 80, 100, 100}}, {90, {110, 110, 110, 110, 110, 110}}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Shield(c.start);
    for (const int16_t expected : c.after) {
      Step(prim);
      EXPECT_EQ(prim.m_layers[0].alpha, expected) << c.start << " tick " << prim.m_layers[0].counter;
    }
  }
}

TEST_F(ShieldDomeTest, FromTick27TheOuterShellSwellsAndTheAlphaFadesTo0) {
  CEffectPrim& prim = Shield(0);
  Step(prim, 26);
  EXPECT_EQ(prim.m_layers[0].values[0], 0.0f);
  EXPECT_EQ(prim.m_layers[0].alpha, 100);
  Step(prim, 1);
  EXPECT_EQ(prim.m_layers[0].alpha, 94);
  Step(prim, 49);
  EXPECT_NEAR(prim.m_layers[0].values[0], 5.0f, 1e-3f) << "50 ticks from tick 27 add 5 to the outer radius";
  EXPECT_EQ(prim.m_layers[0].alpha, 0) << "the fade stops at 0";
  EXPECT_EQ(Drawn(prim), 90u);
  EXPECT_EQ(prim.m_layers[0].active, 1) << "the shield is never switched off";
}

TEST_F(ShieldDomeTest, TheHeadingFollowsTheFacingUnlessTheShieldSpins) {
  master->m_direction = 30;
  CEffectPrim& still = Shield(0, 0);
  CEffectPrim& spinning = Shield(0, 1);
  Step(still);
  Step(spinning);
  EXPECT_EQ(still.m_layers[0].code, 300);
  EXPECT_EQ(spinning.m_layers[0].code, 300) << "the first heading is the object's";
  master->m_direction = 100;
  for (const int16_t expected : {310, 320, 330, 340, 350, 0, 10}) {
    Step(spinning);
    EXPECT_EQ(spinning.m_layers[0].code, expected) << "later turns of the object are ignored";
  }
  Step(still);
  EXPECT_EQ(still.m_layers[0].code, 10);
}

TEST_F(ShieldDomeTest, AnyFacingGivesAHeadingInOneTurnAndNoObjectFacing0) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float facing;
    int16_t heading;
  };
  for (const Case& c : {Case{nan, 270}, Case{inf, 270}, Case{-inf, 270}, Case{-1e9f, -1}, Case{1e30f, -1},
                        Case{89.9f, 359}, Case{-300.5f, 330}, Case{-10, 260}}) {
    master->m_direction = c.facing;
    CEffectPrim& prim = Shield();
    Step(prim);
    const int16_t code = prim.m_layers[0].code;
    EXPECT_TRUE(code >= 0 && code < 360) << c.facing;
    if (c.heading >= 0) {
      EXPECT_EQ(code, c.heading) << c.facing;
    }
    EXPECT_EQ(Drawn(prim), 90u);
  }
  CEffectPrim alone;
  alone.m_type = kShieldType;
  alone.m_layers[0].active = 1;
  Step(alone);
  EXPECT_EQ(alone.m_layers[0].code, 270) << "without a master the shield faces as a facing of 0";
}

TEST_F(ShieldDomeTest, TheColourCodeTintsEveryShellOrLeavesThemTheirOwn) {
  struct Case {
    uint8_t code;
    uint32_t shells[3];
  };
  const Case cases[] = {{2, {0xFF9B00, 0xFF9B00, 0xFF9B00}},
                        {4, {0xFF96FF, 0xFF96FF, 0xFF96FF}},
                        {1, {0xCDFFCD, 0x9BFF9B, 0xE1FFE1}},
                        {9, {0xCDFFCD, 0x9BFF9B, 0xE1FFE1}}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Shield(100, c.code);
    ASSERT_EQ(Drawn(prim), 90u);
    for (int32_t k = 0; k < 3; ++k) {
      EXPECT_EQ(prim.m_tris[2 * k].vertices[0].diffuse & 0xFFFFFFu, c.shells[k]) << int{c.code} << " " << k;
    }
  }
}

}  // namespace
