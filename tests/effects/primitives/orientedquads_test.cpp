// The oriented shapes: the pending values taken once (or each time for the billboard), homing to
// the target, landing, the texture scroll, the colour cycle's hold, the flip period; the timer and
// the falling streak.
#include <gtest/gtest.h>

#include <cmath>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kOrientedMasterId = 4501;
constexpr int32_t kOrientedLongEffect = 1580;

class OrientedQuadTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kOrientedMasterId);
    master->m_pos = {0, 0, 100};
    effect = master->LaunchEffect(kOrientedLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  CEffectPrim* Launch(int32_t type, int32_t duration = 100) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = duration;
    return prim;
  }
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(prim.m_type)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
};

TEST_F(OrientedQuadTest, PendingValuesApplyOnceAndThenRestAtTheMarker) {
  CEffectPrim* quad = Launch(16);
  quad->m_changeFrame = 0;
  quad->m_pendingWidthSpeed = 2;
  quad->m_pendingHeightSpeed = 0.0001f;
  quad->m_heightSpeed = 1;
  quad->Update();
  EXPECT_FLOAT_EQ(quad->m_width, 2.0f);
  EXPECT_FLOAT_EQ(quad->m_height, 1.0f) << "the marker is not taken";
  EXPECT_EQ(quad->m_changeApplied, 1);
  EXPECT_EQ(quad->m_pendingWidthSpeed, 0.0001f);
  EXPECT_EQ(quad->m_pendingVelocity[1], 0.0001f);
  CEffectPrim* billboard = Launch(22);
  billboard->m_changeFrame = 0;
  billboard->m_pendingWidthSpeed = 2;
  billboard->Update();
  EXPECT_EQ(billboard->m_pendingWidthSpeed, 2.0f) << "the billboard keeps its pending values";
  EXPECT_EQ(billboard->m_changeApplied, 0);
}

TEST_F(OrientedQuadTest, AHomingShapeStopsWithinThreeOfItsTargetAndTheBillboardEnds) {
  effect->m_offset = {0, 0, 130};  // the target, 30 ahead
  for (int32_t type : {16, 22}) {
    CEffectPrim* shot = Launch(type);
    shot->m_origin = master->m_pos;
    shot->m_flags = 0x400;
    shot->m_speed = 4;
    int ticks = 0;
    while (shot->Update() && !shot->m_arrived && ticks < 50) ++ticks;
    EXPECT_EQ(shot->m_arrived, 1) << type;
    EXPECT_LE(std::fabs(shot->m_pos.z - 130.0f), 3.0f + 4.0f) << type;
    EXPECT_LT(ticks, 10) << type;
    const CVec3 kept = shot->m_pos;
    const bool lives = shot->Update();
    EXPECT_EQ(lives, type != 22) << type;
    EXPECT_EQ(shot->m_pos.z, kept.z) << type << ": an arrived shape stays";
  }
}

TEST_F(OrientedQuadTest, ALandingShapeLives25MoreTicksAndTellsItsEffect) {
  CEffectPrim* drop = Launch(15, 200);
  drop->m_flags = 0x4 | 0x100;
  drop->m_relPos = {0, -20, 0};
  drop->m_velocity = {0, 6, 0};
  int ticks = 0;
  while ((drop->m_flags & 0x4) && ticks < 20) {
    drop->Update();
    ++ticks;
  }
  EXPECT_EQ(ticks, 4) << "below the ground (0) on the fourth tick";
  EXPECT_EQ(drop->m_frame, 200 - 25 + 1);
  EXPECT_EQ(effect->m_state, 1);
  EXPECT_EQ(drop->m_speed, 0.0f);
}

TEST_F(OrientedQuadTest, TheScrollStepsTenthsAndTheFlipPeriodCountsAtLeastOne) {
  CEffectPrim* quad = Launch(15);
  quad->m_flags = 0x2;
  quad->m_period = 8;
  quad->Update();
  EXPECT_FLOAT_EQ(quad->m_texV0, 0.8f);
  quad->Update();
  EXPECT_FLOAT_EQ(quad->m_texV0, 0.9f);
  EXPECT_FLOAT_EQ(quad->m_texV1, 1.9f);
  quad->Update();
  EXPECT_FLOAT_EQ(quad->m_texV0, 0.0f);
  CEffectPrim* flips = Launch(15);
  flips->m_flags = 0x20;
  flips->m_flipPeriod = 0;
  flips->m_heightSpeed = 1;
  flips->Update();
  EXPECT_FLOAT_EQ(flips->m_heightSpeed, -1.0f);
  flips->Update();
  EXPECT_FLOAT_EQ(flips->m_heightSpeed, 1.0f);
}

TEST_F(OrientedQuadTest, ACyclingChannelHoldsAtTheTopThenWraps) {
  CEffectPrim* quad = Launch(15);
  quad->m_flags = 0x800;
  quad->m_red = 250;
  quad->m_colorSpeed[0] = 4;
  quad->m_colorHold = 3;
  quad->Update();
  EXPECT_EQ(quad->m_red, 254);
  for (int i = 0; i < 2; ++i) {
    quad->Update();
    EXPECT_EQ(quad->m_red, 254) << i;
  }
  quad->Update();
  EXPECT_EQ(quad->m_red, 0) << "past 254 it wraps";
}

TEST_F(OrientedQuadTest, EachShapeFilesItsRecords) {
  CEffectPrim* quad = Launch(15);
  quad->m_pos = {0, 0, 100};
  quad->m_width = 5;
  quad->m_height = 5;
  EXPECT_EQ(Drawn(*quad), 2u);
  CEffectPrim* crossed = Launch(16);
  crossed->m_pos = {0, 0, 100};
  EXPECT_EQ(Drawn(*crossed), 4u);
  CEffectPrim* billboard = Launch(22);
  billboard->m_pos = {0, 0, 100};
  billboard->m_width = 10;
  billboard->m_height = 10;
  EXPECT_EQ(Drawn(*billboard), 2u);
  EXPECT_EQ(billboard->m_tris[0].vertices[0].z, 0.8f);
  EXPECT_GT(billboard->m_tris[0].vertices[1].x, billboard->m_tris[0].vertices[0].x);
}

TEST_F(OrientedQuadTest, TheTimerOnlyCountsAndTheStreakFallsAsOneBareTriangle) {
  CEffectPrim* timer = Launch(17, 10);
  int ticks = 0;
  while (timer->Update()) ++ticks;
  EXPECT_EQ(ticks + 1, 11) << "frames 0 to 10";
  EXPECT_EQ(RegisteredPrimTypes().Find(17)->draw, nullptr);
  CEffectPrim* streak = Launch(20);
  streak->m_pos = {0, -100, 100};
  for (int i = 0; i < 20; ++i) streak->Update();
  EXPECT_FLOAT_EQ(streak->m_pos.y, 0.0f);
  ASSERT_EQ(Drawn(*streak), 1u);
  const PrimTriangle& t = streak->m_tris[0];
  EXPECT_EQ(t.texture, nullptr);
  EXPECT_EQ(t.vertices[0].diffuse, 0x9CFFFFFFu);
  EXPECT_FLOAT_EQ(t.vertices[1].x, t.vertices[0].x + 1.0f);
  EXPECT_LT(t.vertices[2].y, t.vertices[0].y) << "its upper point is above its foot";
}

}  // namespace
