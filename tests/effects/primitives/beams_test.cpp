// The beams and bars: the target beam's growth, its target by whole id or the local player, its
// loss for good, its styles' colours and alphas, the bars' delayed start, and the tube's ring.
#include <gtest/gtest.h>

#include <cmath>

#include "3dlib/mathtables.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtubes.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kBeamMasterId = 4301;
constexpr int32_t kBeamLongEffect = 1580;
constexpr uint32_t kBeamAccount = 2000007;

class BeamsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kBeamMasterId);
    master->m_pos = {0, 0, 100};
    effect = master->LaunchEffect(kBeamLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  CEffectPrim& Beam(float targetId, int32_t style = 0, int16_t alpha = 60) {
    CEffectPrim* prim = effect->LaunchEffectPrim(38, 0, 0, 0);
    prim->m_duration = 1000;
    PrimLayer& layer = prim->m_layers[0];
    layer.active = 1;
    layer.alpha = alpha;
    layer.size = 0.5f;
    layer.values[0] = targetId;
    layer.values[4] = static_cast<float>(style);
    return *prim;
  }
  static void Step(CEffectPrim& prim, int32_t ticks = 1) {
    const PrimTypeEntry* entry = RegisteredPrimTypes().Find(prim.m_type);
    ASSERT_NE(entry, nullptr) << prim.m_type;
    for (int32_t i = 0; i < ticks; ++i) entry->step(prim);
  }
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(prim.m_type)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }
  static CVec3 Point(const PrimLayer& layer, int32_t first) {
    return {layer.points[first], layer.points[first + 1], layer.points[first + 2]};
  }
  // The share of the way from A to B that the drawn far end reaches. With a radius of 0 every
  // ring point is its end point, and A and B stand at one depth: screen x is linear in world x.
  float Reach(CEffectPrim& prim) {
    const PrimLayer& layer = prim.m_layers[0];
    float ax = 0, bx = 0, y = 0, rhw = 0;
    graphics->renderer->ProjectPoint(Point(layer, 3), identity, ax, y, rhw);
    graphics->renderer->ProjectPoint(Point(layer, 9), identity, bx, y, rhw);
    if (Drawn(prim) == 0) return -1;
    float ex = ax;
    for (const PrimVertex& v : prim.m_tris[0].vertices) {
      if (std::fabs(v.x - ax) > std::fabs(ex - ax)) ex = v.x;
    }
    return (ex - ax) / (bx - ax);
  }

  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
};

TEST_F(BeamsTest, TheBeamShootsOutOverFifteenTicks) {
  auto& target = AddWorldActor<kestest::TestActor>(4302);
  target.m_pos = {40, 0, 100};
  CEffectPrim& beam = Beam(4302);
  beam.m_layers[0].size = 0;
  struct Case {
    int32_t tick;
    float share;
  };
  for (const Case& c : {Case{1, GetSinByDegree(6)}, Case{14, GetSinByDegree(84)}, Case{15, 1.0f}, Case{40, 1.0f}}) {
    Step(beam, c.tick - beam.m_layers[0].counter);
    ASSERT_EQ(beam.m_layers[0].counter, c.tick);
    EXPECT_NEAR(Reach(beam), c.share, 2e-3f) << c.tick;
  }
  const PrimLayer& layer = beam.m_layers[0];
  EXPECT_EQ(Point(layer, 3).y, -8.0f) << "both ends are lifted by 8";
  EXPECT_EQ(Point(layer, 9).x, 40.0f);
  EXPECT_EQ(Point(layer, 9).y, -8.0f);
}

TEST_F(BeamsTest, TheLocalPlayersIdFollowsThePlayerNotAnActorOfThatId) {
  auto* context = InstanceCClientContext();
  ASSERT_NE(context, nullptr);
  const uint32_t account = context->m_accountId;
  context->m_accountId = kBeamAccount;
  auto& player = AddWorldPlayer<CPlayer>(static_cast<int32_t>(kBeamAccount));
  player.m_pos = {-30, 0, 90};
  auto& impostor = AddWorldActor<kestest::TestActor>(static_cast<int32_t>(kBeamAccount));
  impostor.m_pos = {30, 0, 90};
  CEffectPrim& beam = Beam(static_cast<float>(kBeamAccount));
  beam.m_targetId = static_cast<int32_t>(kBeamAccount);
  Step(beam);
  EXPECT_EQ(beam.m_layers[0].points[9], -30.0f);
  context->m_accountId = account;
}

TEST_F(BeamsTest, TheWholeIdFindsItsActorWhereTheFloatCopyWouldMiss) {
  auto& near = AddWorldActor<kestest::TestActor>(16777216);
  near.m_pos = {-20, 0, 100};
  auto& far = AddWorldActor<kestest::TestActor>(16777217);
  far.m_pos = {20, 0, 100};
  CEffectPrim& beam = Beam(static_cast<float>(16777217));
  ASSERT_EQ(beam.m_layers[0].values[0], 16777216.0f) << "the float copy cannot hold the id";
  beam.m_targetId = 16777217;
  Step(beam);
  EXPECT_EQ(beam.m_layers[0].points[9], 20.0f);
}

TEST_F(BeamsTest, ALostTargetSwitchesTheBeamOffForGood) {
  auto& target = AddWorldActor<kestest::TestActor>(4303);
  CEffectPrim& beam = Beam(4303);
  Step(beam, 3);
  EXPECT_EQ(beam.m_layers[0].active, 1);
  world->m_actorList.remove(&target);  // gone from the look-ups
  Step(beam);
  EXPECT_EQ(beam.m_layers[0].active, 0);
  EXPECT_EQ(beam.m_layers[0].alpha, 0);
  world->m_actorList.push_back(&target);
  Step(beam, 5);
  EXPECT_EQ(beam.m_layers[0].active, 0) << "a target that comes back does not bring the beam back";
  EXPECT_EQ(Drawn(beam), 0u);
  for (const float none : {0.0f, -5.0f, std::nanf("")}) {
    CEffectPrim& idle = Beam(none);
    Step(idle);
    EXPECT_EQ(idle.m_layers[0].active, 0) << none;
  }
}

TEST_F(BeamsTest, StylesPickTheTubesColoursAndAlphasDoubledAtMost255) {
  AddWorldActor<kestest::TestActor>(4304).m_pos = {30, 0, 100};
  struct Case {
    int32_t style;
    int16_t alpha;
    uint32_t inner, outer;
    uint32_t innerAlpha, outerAlpha;
  };
  const Case cases[] = {{4, 100, 0x323232, 0x323232, 50, 50},   {0, 100, 0xFFFF00, 0x0000FF, 100, 200},
                        {2, 100, 0x006496, 0xFF3200, 100, 200}, {3, 100, 0xFF59B6, 0xFF59B6, 100, 200},
                        {7, 200, 0xFFFF00, 0x0000FF, 200, 255}, {4, 101, 0x323232, 0x323232, 50, 50}};
  for (const Case& c : cases) {
    CEffectPrim& beam = Beam(4304, c.style, c.alpha);
    Step(beam, 20);
    beam.m_layers[0].alpha = c.alpha;
    ASSERT_EQ(Drawn(beam), 40u) << "two tubes of ten sides";
    const PrimTriangle& inner = beam.m_tris[0];
    const PrimTriangle& outer = beam.m_tris[20];
    EXPECT_EQ(inner.vertices[0].diffuse & 0xFFFFFFu, c.inner) << c.style;
    EXPECT_EQ(outer.vertices[0].diffuse & 0xFFFFFFu, c.outer) << c.style;
    EXPECT_EQ(inner.vertices[0].diffuse >> 24, c.innerAlpha) << c.style;
    EXPECT_EQ(outer.vertices[0].diffuse >> 24, c.outerAlpha) << c.style;
  }
}

TEST_F(BeamsTest, ABarStartedAt10BelowWaitsTenTicks) {
  CEffectPrim* bar = effect->LaunchEffectPrim(69, 0, 0, 0);
  PrimLayer& layer = bar->m_layers[0];
  layer.active = 1;
  layer.counter = -10;
  layer.alpha = 50;
  layer.size = 1;
  layer.scale = 12;
  layer.code = 90;
  layer.points[2] = 100;
  layer.points[3] = 7;
  Step(*bar, 10);
  EXPECT_EQ(layer.alpha, 50);
  EXPECT_EQ(layer.points[3], 7.0f) << "the end point waits too";
  Step(*bar);
  EXPECT_EQ(layer.alpha, 58);
  EXPECT_NEAR(layer.points[3], 0.0f, 1e-4f);
  EXPECT_NEAR(layer.points[5], 112.0f, 1e-4f);
  EXPECT_EQ(Drawn(*bar), 20u) << "two pentagonal tubes";
  Step(*bar, 200);
  EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(layer.active, 1);
  EXPECT_EQ(Drawn(*bar), 0u);
}

TEST_F(BeamsTest, TheTubesRingClosesOnItsFirstPoint) {
  for (const int32_t heading : {0, 45, 137, 359}) {
    const TubeShape tube{{1, 2, 3}, {4, 5, 6}, heading, 2.5f, 36, 1.5f};
    const CVec3 first = TubePoint(tube, tube.from, 0), last = TubePoint(tube, tube.from, 360);
    EXPECT_NEAR(first.x, last.x, 1e-5f) << heading;
    EXPECT_NEAR(first.y, last.y, 1e-5f) << heading;
    EXPECT_NEAR(first.z, last.z, 1e-5f) << heading;
    EXPECT_NEAR(first.y, 2 - 1.5f, 1e-5f) << "the lift raises the ring";
  }
}

}  // namespace
