// The ring routines: the burst of four type-30 rings on frame 0 only, its tints, walls and
// staggered start, the casting circle by its kind, and the casting-circle ids reaching them.
#include "effects/scripted/builders/ringroutines.h"

#include <gtest/gtest.h>

#include <string>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kMasterId = 4001;
constexpr int32_t kLongEffect = 1580;

class RingRoutinesTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    BuilderCalls().Reset();
    master = &AddWorldActor<kestest::TestActor>(kMasterId);
    master->m_pos = {30, -4, 70};
    effect = master->LaunchEffect(kLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    BuilderCalls().Reset();
    ActorTest::TearDown();
  }

  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
};

TEST_F(RingRoutinesTest, ABurstAfterFrame0ChangesNothing) {
  effect->m_frame = 3;
  effect->SetDuration(40);
  LaunchRingBurst(*effect, 45, "effect\\ring_yellow.tga", 1);
  EXPECT_EQ(effect->GetDuration(), 40);
  EXPECT_TRUE(effect->GetPrimList().empty());
  EXPECT_EQ(effect->m_prim, nullptr);
}

TEST_F(RingRoutinesTest, AShortBurstLastsAtLeast56AndStartsItsRingsStaggered) {
  effect->SetDuration(40);
  LaunchRingBurst(*effect, 45, "effect\\ring_yellow.tga", 1);
  EXPECT_EQ(effect->GetDuration(), 56);
  ASSERT_NE(effect->m_prim, nullptr);
  const CEffectPrim& prim = *effect->m_prim;
  EXPECT_EQ(prim.m_type, 30);
  EXPECT_EQ(prim.m_duration, 56);
  EXPECT_EQ(prim.m_renderFlags, 5);
  EXPECT_EQ(prim.m_scale, 8.0f);
  const int16_t starts[] = {180, 270, 0, 90};
  for (int32_t k = 0; k < 4; ++k) {
    const PrimLayer& layer = prim.m_layers[k];
    EXPECT_EQ(layer.active, 1);
    EXPECT_EQ(layer.alpha, 0) << k;
    EXPECT_EQ(layer.counter, -5 * k) << k;
    EXPECT_EQ(layer.code, starts[k]) << k;
    EXPECT_EQ(layer.spin, 360);
    EXPECT_EQ(layer.phase, 80);
    EXPECT_FLOAT_EQ(layer.scale, 4.1f);
    EXPECT_EQ(layer.angle, 1);
  }
  EXPECT_EQ(effect->m_pos.x, 30.0f) << "the burst follows the master";
}

TEST_F(RingRoutinesTest, TheKindGivesTheTintAndTheWalls) {
  struct Case {
    int32_t kind;
    float tint;
    float firstWall;
  };
  const Case cases[] = {{7, 5, 20}, {2, 5, 25}, {22, 26, 15}, {3, 10, 20}, {23, 27, 20}, {-1, 5, 20}};
  for (const Case& c : cases) {
    CKesEffect* burst = master->LaunchEffect(kLongEffect, {}, 0);
    burst->SetDuration(100);
    LaunchRingBurst(*burst, 25, "effect\\ring_white.tga", c.kind);
    ASSERT_NE(burst->m_prim, nullptr);
    const CEffectPrim& prim = *burst->m_prim;
    EXPECT_EQ(prim.m_scale, c.tint) << c.kind;
    for (int32_t k = 0; k < 4; ++k) {
      EXPECT_EQ(prim.m_layers[k].size, c.firstWall - static_cast<float>(k)) << c.kind << " " << k;
      // A long effect starts its rings at once, brightest first.
      EXPECT_EQ(prim.m_layers[k].alpha, 25 + 45 * (3 - k)) << c.kind;
      EXPECT_EQ(prim.m_layers[k].counter, 0);
    }
  }
}

TEST_F(RingRoutinesTest, TheCastingCircleTakesItsTypeAndTintFromTheKind) {
  struct Case {
    int32_t kind;
    int32_t type;
    float tint;
  };
  for (const Case& c : {Case{33, 25, 0}, Case{6, 23, 6}, Case{2, 23, 2}}) {
    CKesEffect* circle = master->LaunchEffect(kLongEffect, {}, 0);
    circle->SetDuration(40);
    LaunchCastingCircle(*circle, "effect\\ring_blue.tga", c.kind);
    EXPECT_EQ(circle->GetDuration(), 70);
    ASSERT_NE(circle->m_prim, nullptr);
    const CEffectPrim& prim = *circle->m_prim;
    EXPECT_EQ(prim.m_type, c.type) << c.kind;
    EXPECT_EQ(prim.m_scale, c.tint) << c.kind;
    EXPECT_EQ(prim.m_duration, 70);
    const int16_t spans[] = {315, 315, 315, 360}, tilts[] = {70, 57, 45, 89};
    const float walls[] = {25, 22, 19, 250}, radii[] = {4.5f, 5.0f, 5.5f, 4.0f};
    for (int32_t k = 0; k < 4; ++k) {
      const PrimLayer& layer = prim.m_layers[k];
      EXPECT_EQ(layer.active, 1);
      EXPECT_EQ(layer.spin, spans[k]);
      EXPECT_EQ(layer.phase, tilts[k]);
      EXPECT_EQ(layer.size, walls[k]);
      EXPECT_FLOAT_EQ(layer.scale, radii[k]);
      EXPECT_EQ(layer.alpha, k == 3 ? 70 : 180);
      EXPECT_EQ(layer.code, 90 * (k % 3)) << k;
    }
  }
}

TEST_F(RingRoutinesTest, TheCircleIdsReachBuiltRoutinesOnFrame0Only) {
  const int32_t ids[] = {12, 54, 55, 56, 57, 58, 59, 172, 173, 174, 175, 176, 177, 178, 179};
  for (const int32_t id : ids) {
    CKesEffect* circle = master->LaunchEffect(id, {}, 0);
    ASSERT_NE(circle, nullptr) << id;
    world->Update();
    world->Update();
    const int32_t bursts = id == 12 || id == 58 ? 2 : 1;
    EXPECT_EQ(circle->GetPrimList().size(), static_cast<size_t>(bursts)) << id;
    EXPECT_GE(circle->GetDuration(), 56) << id;
  }
  for (const BuilderCallLog::Call& call : BuilderCalls().calls) {
    EXPECT_NE(call.name, "ScriptForId12") << call.id;
    EXPECT_NE(call.name, "ScriptForId54") << call.id;
    EXPECT_NE(call.name, "inline") << call.id;
  }
}

}  // namespace
