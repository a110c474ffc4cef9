// The screen wedge and ring: the wedge's bounce at zero length, its pending values, its triangle;
// the ring's thickness and the records of its segments, never past the last.
#include <gtest/gtest.h>

#include <cmath>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kWedgeMasterId = 4301;
constexpr int32_t kWedgeLongEffect = 1580;

class ScreenWedgeTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kWedgeMasterId);
    effect = master->LaunchEffect(kWedgeLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    effect->m_screenPos = {300, 200, 0};
    WorldState.g_logicTickCount = 1;
  }
  CEffectPrim* Launch(int32_t type) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = 100;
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

TEST_F(ScreenWedgeTest, TheWedgesLengthBouncesAtZeroUnlessItStopsThere) {
  for (int32_t type : {3, 19}) {
    CEffectPrim* wedge = Launch(type);
    wedge->m_height = 5;
    wedge->m_heightSpeed = -3;
    wedge->Update();  // 2
    wedge->Update();  // -1
    EXPECT_FLOAT_EQ(wedge->m_height, -1.0f) << type;
    wedge->Update();  // the bounce: 0, then 3
    EXPECT_FLOAT_EQ(wedge->m_height, 3.0f) << type;
    EXPECT_FLOAT_EQ(wedge->m_pos.x, 300.0f) << type;
    CEffectPrim* stopping = Launch(type);
    stopping->m_flags = 0x1;
    stopping->m_height = 2;
    stopping->m_heightSpeed = -3;
    stopping->Update();
    stopping->Update();
    EXPECT_FLOAT_EQ(stopping->m_height, 0.0f) << type << ": flag 0x1 stops the length";
    EXPECT_FLOAT_EQ(stopping->m_heightSpeed, 0.0f) << type;
  }
}

TEST_F(ScreenWedgeTest, AtTheChangeFrameThePendingValuesAreTakenEvenTheMarker) {
  CEffectPrim* wedge = Launch(3);
  wedge->m_changeFrame = 1;
  wedge->m_heightSpeed = 4;
  wedge->m_pendingSpeed = 2;
  wedge->Update();
  wedge->Update();
  EXPECT_FLOAT_EQ(wedge->m_heightSpeed, 0.0001f);
  EXPECT_FLOAT_EQ(wedge->m_angleSpeed, 2.0f + 0.0001f);
}

TEST_F(ScreenWedgeTest, TheWedgeIsOneTriangleOpenRoundItsAxis) {
  CEffectPrim* wedge = Launch(3);
  wedge->m_pos = {100, 100, 0};
  wedge->m_angle = 90;
  wedge->m_arcAngle = 30;
  wedge->m_height = 10;
  ASSERT_EQ(Drawn(*wedge), 1u);
  const PrimTriangle& t = wedge->m_tris[0];
  EXPECT_FLOAT_EQ(t.vertices[0].x, 100.0f);
  EXPECT_NEAR(t.vertices[1].x, 105.0f, 1e-3f);  // at 60 degrees
  EXPECT_NEAR(t.vertices[1].y, 100.0f - 8.660f, 1e-3f);
  EXPECT_NEAR(t.vertices[2].x, 95.0f, 1e-3f);  // at 120 degrees
  EXPECT_EQ(t.vertices[0].z, 1e-6f);
  EXPECT_EQ(t.vertices[0].rhw, 0.999999f);
}

TEST_F(ScreenWedgeTest, TheRingsSegmentsFileTwoRecordsEachWithinTheLimit) {
  struct Case {
    float step;
    size_t records;
  };
  for (const Case& c : {Case{36, 20}, Case{45, 16}, Case{0.5f, 512}, Case{0, 512}, Case{NAN, 512}}) {
    CEffectPrim* ring = Launch(4);
    ring->m_arcAngle = c.step;
    ring->m_radius = 40;
    ring->m_scale = 10;
    EXPECT_EQ(Drawn(*ring), c.records) << c.step;
  }
}

TEST_F(ScreenWedgeTest, TheRingsThicknessIsItsRadiusUpToTheMostOrAllOfItAsADisc) {
  CEffectPrim* ring = Launch(4);
  ring->m_radiusSpeed = 6;
  ring->m_maxSize = 10;
  ring->Update();
  EXPECT_FLOAT_EQ(ring->m_scale, 6.0f);
  ring->Update();
  EXPECT_FLOAT_EQ(ring->m_scale, 10.0f);
  ring->m_flags = 0x1;
  ring->Update();
  EXPECT_FLOAT_EQ(ring->m_scale, 18.0f);
  ring->m_arcAngle = 90;
  ring->m_pos = {0, 0, 0};
  Drawn(*ring);
  EXPECT_FLOAT_EQ(ring->m_tris[0].vertices[0].x, 0.0f) << "a disc's inner points are its centre";
}

}  // namespace
