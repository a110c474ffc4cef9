// The store of the yellow column's ground rings: a ring widens, fades, ends and draws as the
// trailing ring primitive (type 12) it stands for did (each tick checked against that primitive,
// launched with the column's fields on the same effect and stepped beside it), the column lays its
// rings into the store and the world steps them from its next walk, and a ring whose effect went
// draws without its gate and ends at the next step, as the primitive did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/groundrings.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primstore_fixture.h"
#include "effects/scripted/keseffect.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kGroundRingMasterId = 4901;
constexpr int32_t kYellowColumn = 8;
constexpr int32_t kTrailingRing = 12;

// The column's launch of a ring: its life, the effect's frames left (0: far more) and an arc.
struct RingLaunch {
  const char* name;
  int32_t duration;
  int32_t effectFramesLeft;
  float arcAngle;
};

class GroundRingStoreTest : public kestest::PrimStoreTest {
 protected:
  void SetUp() override {
    PrimStoreTest::SetUp();
    LaunchOnMaster(kGroundRingMasterId, {5, -10, 120});
  }

  // The primitive as the column launched it before the store.
  CEffectPrim* LaunchPrim(const RingLaunch& c) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kTrailingRing, 0, 0, 0);
    prim->m_duration = c.duration;
    prim->m_renderFlags |= 0x200;
    prim->m_radius = 2;
    prim->m_arcAngle = c.arcAngle;
    prim->m_maxSize = 10;
    prim->m_angle2 = 90;
    prim->m_matrix.MakeXRotation(prim->m_angle2 / 180.0f * 3.14159f);
    prim->m_radiusSpeed = 1.25f;
    prim->m_radiusAccel = prim->m_radiusSpeed / static_cast<float>(prim->m_duration) * -0.5f;
    prim->m_alpha = 200;
    prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / 2;
    prim->InitSegments();
    prim->m_texList.assign(1, &texture);
    return prim;
  }
  void LaunchRing(const RingLaunch& c) {
    GroundRing* ring = GroundRings.Launch(*effect);
    ASSERT_NE(ring, nullptr);
    ring->duration = c.duration;
    ring->renderFlags |= 0x200;
    ring->radius = 2;
    ring->arcAngle = c.arcAngle;
    ring->maxSize = 10;
    ring->angle2 = 90;
    ring->matrix.MakeXRotation(ring->angle2 / 180.0f * 3.14159f);
    ring->radiusSpeed = 1.25f;
    ring->radiusAccel = ring->radiusSpeed / static_cast<float>(ring->duration) * -0.5f;
    ring->alpha = 200;
    ring->fadeOutFrame = ring->duration - ring->duration / 2;
    ring->argb = GroundRingArgb(ring->alpha);
    ring->texture = &texture;
  }
};

TEST_F(GroundRingStoreTest, ARingWidensFadesEndsAndDrawsAsTheTrailingRingPrimitiveDid) {
  const RingLaunch launches[] = {
      {"a column's ring", 60, 0, 22.5f},
      {"a short ring", 5, 0, 22.5f},
      {"an effect that ends first", 80, 30, 22.5f},
      {"an arc below a degree", 4, 0, 0.25f},
  };
  for (const RingLaunch& c : launches) {
    GroundRings.Clear();
    effect->m_frame = c.effectFramesLeft > 0 ? effect->GetDuration() - c.effectFramesLeft : 0;
    CEffectPrim* prim = LaunchPrim(c);
    LaunchRing(c);
    EXPECT_GT(ExpectDrawnAlike(*prim, GroundRings, std::string(c.name) + " before its first step"), 0u);
    bool faded = false;
    for (int t = 1; t <= c.duration + 2; ++t) {
      const std::string where = std::string(c.name) + " tick " + std::to_string(t);
      // The effect moves: the ring stands on it.
      effect->m_pos.x += 0.5f;
      const bool primAlive = prim->Update();
      GroundRings.Step();
      ASSERT_EQ(GroundRings.Records().size(), primAlive ? 1u : 0u) << where;
      if (!primAlive) {
        EXPECT_EQ(t, c.duration + 1) << c.name;
        break;
      }
      const GroundRing& ring = GroundRings.Records()[0];
      EXPECT_EQ(ring.frame, prim->m_frame) << where;
      EXPECT_EQ(ring.radius, prim->m_segments[0].radius) << where;
      EXPECT_EQ(ring.scale, prim->m_scale) << where;
      EXPECT_EQ(ring.alpha, prim->m_alpha) << where;
      EXPECT_EQ(ring.argb, prim->m_segments[0].argb) << where;
      EXPECT_EQ(ring.pos.x, prim->m_segments[0].pos.x) << where;
      faded = faded || ring.fadingWithMaster;
      EXPECT_GT(ExpectDrawnAlike(*prim, GroundRings, where), 0u) << where;
    }
    EXPECT_EQ(faded, c.effectFramesLeft > 0) << c.name;
    EXPECT_TRUE(GroundRings.Records().empty()) << c.name;
    world->DeleteObject(prim);
  }
}

TEST_F(GroundRingStoreTest, ARingWhoseEffectWentDrawsUngatedAndEndsAtTheNextStepAsThePrimitiveDid) {
  const RingLaunch c = {"", 40, 0, 22.5f};
  CEffectPrim* prim = LaunchPrim(c);
  LaunchRing(c);
  ASSERT_TRUE(prim->Update());
  GroundRings.Step();
  WorldState.g_logicTickCount = 0;
  ASSERT_TRUE(prim->Update());
  GroundRings.Step();
  EXPECT_EQ(GroundRings.Records()[0].frame, 1) << "no step without a logic tick";
  context->m_isEffectOn = 0;
  effect->m_forceRender = false;
  EXPECT_EQ(ExpectDrawnAlike(*prim, GroundRings, "gated"), 0u);
  world->DeleteObject(effect);
  ASSERT_EQ(GroundRings.Records().size(), 1u);
  EXPECT_EQ(GroundRings.MasterOf(GroundRings.Records()[0]), nullptr);
  EXPECT_GT(ExpectDrawnAlike(*prim, GroundRings, "ungated"), 0u) << "without an effect there is no gate";
  GroundRings.Step();
  EXPECT_TRUE(GroundRings.Records().empty());
  EXPECT_FALSE(prim->Update());
  world->DeleteObject(prim);
}

TEST_F(GroundRingStoreTest, TheYellowColumnLaysItsRingsIntoTheStoreSteppedFromTheNextWalk) {
  CKesEffect* column = master->LaunchEffect(kYellowColumn, {}, 0);
  ASSERT_NE(column, nullptr);
  world->Update();
  ASSERT_EQ(GroundRings.CountOf(*column), 1u) << "a ring in its first frame";
  const GroundRing& ring = GroundRings.Records()[0];
  EXPECT_EQ(ring.frame, 0) << "a ring launched in a walk waits for the next";
  EXPECT_EQ(ring.duration, column->GetDuration());
  EXPECT_EQ(ring.fadeOutFrame, ring.duration - ring.duration / 2);
  EXPECT_EQ(ring.renderFlags, 0x201u);
  EXPECT_EQ(ring.argb, 0xC8FFFFFFu);
  for (CGameObject* object : world->m_objectList) {
    const auto* prim = dynamic_cast<const CEffectPrim*>(object);
    EXPECT_FALSE(prim && prim->m_master == column && prim->m_type == kTrailingRing) << "no ring is a world object";
  }
  world->Update();
  ASSERT_GE(GroundRings.Records().size(), 1u);
  EXPECT_EQ(GroundRings.Records()[0].frame, 1);
  EXPECT_FLOAT_EQ(GroundRings.Records()[0].radius, 2.0f + 1.25f + GroundRings.Records()[0].radiusAccel);
  world->DeleteObject(column);
  world->Update();
  EXPECT_TRUE(GroundRings.Records().empty());
}

}  // namespace
