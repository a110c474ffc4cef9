// The stores of the hit bursts' splinters and lens rings: a splinter (the flyer of type 5 and the
// falling coin of type 6, each with its trail of three) and a lens ring (the light column of type
// 13) step, fade, end and draw as the primitives they stand for did (each tick checked against that
// primitive, launched with the hit burst's fields on the same effect and stepped beside it); the hit
// burst launches them into the stores, the world steps them from its next walk, and those whose
// effect went draw without its gate and end at the next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/hitsplinters.h"
#include "effects/primitives/lensrings.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primstore_fixture.h"
#include "effects/scripted/keseffect.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kBurstMasterId = 4811;
constexpr int32_t kBurstHitEffect = 0;
constexpr int32_t kBurstFlyerType = 5;
constexpr int32_t kBurstCoinType = 6;
constexpr int32_t kBurstColumnType = 13;
constexpr int kBurstMotions = 3;

// A splinter's launch: the kind, its aim, life, speeds, size and shade, and the effect's frames
// left at the launch (0: far more than the splinter's).
struct SplinterLaunch {
  const char* name;
  bool falls;
  float yaw, tilt, reach;
  int32_t duration;
  float speed, vSpeed, scale;
  bool shrinks, chip;
  int32_t effectFramesLeft;
};

// A lens ring's launch: its life, facing, radii, height rates and the effect's frames left.
struct LensLaunch {
  const char* name;
  int32_t duration, fadeShare;
  float facing, top, bottom, height, heightSpeed, heightAccel;
  int32_t effectFramesLeft;
};

class HitBurstStoresTest : public kestest::PrimStoreTest {
 protected:
  void SetUp() override {
    PrimStoreTest::SetUp();
    LaunchOnMaster(kBurstMasterId, {-15, 0, 140});
    MakeMotionSprite(kBurstMotions);
  }

  // The primitive as the hit burst launched it before the store.
  CEffectPrim* LaunchSplinterPrim(const SplinterLaunch& c) {
    CEffectPrim* prim = effect->LaunchEffectPrim(c.falls ? kBurstCoinType : kBurstFlyerType, 0, 0, 0);
    prim->m_angle = c.yaw;
    prim->m_angle2 = c.tilt;
    prim->m_matrix.MakeYRotation(DegreeRadians(c.yaw));
    prim->m_matrix.RotateX(DegreeRadians(c.tilt));
    prim->m_drift = prim->m_matrix.Transform({0.0f, 0.0f, c.reach});
    prim->m_relPos = prim->m_drift;
    prim->m_relPos.y += -10.0f;
    if (c.falls) prim->m_matrix.MakeYRotation(DegreeRadians(c.yaw));
    prim->m_duration = c.duration;
    const float life = static_cast<float>(c.duration);
    prim->m_speed = c.speed;
    prim->m_speedAccel = -0.5f * c.speed / life;
    if (c.falls) {
      prim->m_vSpeed = c.vSpeed;
      prim->m_vAccel = -2.0f * c.vSpeed / life;
    }
    prim->m_scale = c.scale;
    if (c.shrinks) prim->m_scaleSpeed = -c.scale / life;
    if (c.chip) prim->m_red = prim->m_green = prim->m_blue = 20;
    prim->m_fadeOutFrame = 0;
    prim->UseResources(spr, act);
    prim->m_segCount = kSplinterTrail;
    prim->InitSegments();
    return prim;
  }
  void LaunchSplinter(const SplinterLaunch& c) {
    HitSplinter* splinter = HitSplinters.Launch(*effect);
    ASSERT_NE(splinter, nullptr);
    CMatrix aim;
    aim.MakeYRotation(DegreeRadians(c.yaw));
    aim.RotateX(DegreeRadians(c.tilt));
    splinter->relPos = aim.Transform({0.0f, 0.0f, c.reach});
    splinter->relPos.y += -10.0f;
    if (c.falls) aim.MakeYRotation(DegreeRadians(c.yaw));
    splinter->axis = {aim.m20, aim.m21, aim.m22};
    splinter->falls = c.falls;
    splinter->duration = c.duration;
    const float life = static_cast<float>(c.duration);
    splinter->speed = c.speed;
    splinter->speedAccel = -0.5f * c.speed / life;
    if (c.falls) {
      splinter->vSpeed = c.vSpeed;
      splinter->vAccel = -2.0f * c.vSpeed / life;
    }
    splinter->scale = c.scale;
    if (c.shrinks) splinter->scaleSpeed = -c.scale / life;
    if (c.chip) splinter->red = splinter->green = splinter->blue = 20;
    splinter->fadeOutFrame = 0;
    splinter->sprites.Use(spr, act);
    StartSpriteTrail(*splinter);
  }
  CEffectPrim* LaunchLensPrim(const LensLaunch& c) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kBurstColumnType, 0, 0, 0);
    prim->m_duration = c.duration;
    prim->m_angle = c.facing;
    prim->m_angle2 = -90.0f;
    prim->m_matrix.MakeXRotation(DegreeRadians(-90.0f));
    prim->m_matrix.RotateY(DegreeRadians(c.facing));
    prim->m_relPos = {0.0f, -10.0f, 0.0f};
    prim->m_speed = 0.7f;
    prim->m_speedAccel = -0.5f * prim->m_speed / static_cast<float>(c.duration);
    prim->m_size2 = c.top;
    prim->m_maxSize = c.bottom;
    prim->m_height = c.height;
    prim->m_heightSpeed = c.heightSpeed;
    prim->m_heightAccel = c.heightAccel;
    prim->m_fadeOutFrame = c.duration - c.duration / c.fadeShare;
    prim->m_texList.assign(1, &texture);
    return prim;
  }
  void LaunchLens(const LensLaunch& c) {
    LensRing* ring = LensRings.Launch(*effect);
    ASSERT_NE(ring, nullptr);
    ring->duration = c.duration;
    ring->matrix.MakeXRotation(DegreeRadians(-90.0f));
    ring->matrix.RotateY(DegreeRadians(c.facing));
    ring->relPos = {0.0f, -10.0f, 0.0f};
    ring->speed = 0.7f;
    ring->speedAccel = -0.5f * ring->speed / static_cast<float>(c.duration);
    ring->top = c.top;
    ring->bottom = c.bottom;
    ring->height = c.height;
    ring->heightSpeed = c.heightSpeed;
    ring->heightAccel = c.heightAccel;
    ring->fadeOutFrame = c.duration - c.duration / c.fadeShare;
    ring->texture = &texture;
  }
};

TEST_F(HitBurstStoresTest, ASplinterStepsFadesAnimatesEndsAndDrawsItsTrailAsItsPrimitiveDid) {
  const SplinterLaunch launches[] = {
      {"a flyer", false, 30.0f, -20.0f, 5.0f, 20, 1.2f, 0.0f, 1.1f, false, false, 0},
      {"a shrinking flyer", false, 250.0f, 40.0f, 7.0f, 29, 1.8f, 0.0f, 0.9f, true, false, 0},
      {"a dark chip", false, 100.0f, 0.0f, 4.0f, 6, 0.6f, 0.0f, 1.5f, false, true, 0},
      {"a falling coin", true, 160.0f, -45.0f, 6.0f, 29, 1.3f, -1.1f, 1.2f, false, false, 0},
      {"a coin of an effect that ends first", true, 200.0f, 10.0f, 4.0f, 25, 0.9f, -0.5f, 0.7f, false, true, 10},
      {"a flyer of an effect in its last frame", false, 60.0f, 5.0f, 5.0f, 12, 1.0f, 0.0f, 1.0f, false, false, 1},
  };
  for (const SplinterLaunch& c : launches) {
    HitSplinters.Clear();
    effect->m_frame = c.effectFramesLeft > 0 ? effect->GetDuration() - c.effectFramesLeft : 0;
    effect->m_pos = master->m_pos;
    // A coin's effect stands below the ground, so that the coin falls through it and bounces.
    if (c.falls) effect->m_pos.y = 25.0f;
    CEffectPrim* prim = LaunchSplinterPrim(c);
    LaunchSplinter(c);
    // Before its first step the trail stands at the effect's place (off the screen below ground).
    const size_t before = ExpectDrawnAlike(*prim, HitSplinters, std::string(c.name) + " before its first step");
    EXPECT_TRUE(c.falls || before > 0) << c.name;
    bool faded = false, bounced = false;
    size_t drawnTicks = 0;
    for (int t = 1; t <= c.duration + 2; ++t) {
      const std::string where = std::string(c.name) + " tick " + std::to_string(t);
      // The effect moves: the splinter flies from where it stands.
      effect->m_pos.x += 0.25f;
      const float vSpeedBefore = HitSplinters.Records().empty() ? 0.0f : HitSplinters.Records()[0].vSpeed;
      const bool primAlive = prim->Update();
      HitSplinters.Step();
      ASSERT_EQ(HitSplinters.Records().size(), primAlive ? 1u : 0u) << where;
      if (!primAlive) {
        EXPECT_EQ(t, c.duration + 1) << c.name << ": it ends in the tick its frame passes its duration";
        break;
      }
      const HitSplinter& splinter = HitSplinters.Records()[0];
      EXPECT_EQ(splinter.frame, prim->m_frame) << where;
      EXPECT_EQ(splinter.alpha, prim->m_alpha) << where;
      EXPECT_EQ(splinter.alphaSpeed, prim->m_alphaSpeed) << where;
      EXPECT_EQ(splinter.vSpeed, prim->m_vSpeed) << where;
      EXPECT_EQ(splinter.motion, prim->m_curMotion) << where;
      EXPECT_EQ(splinter.fadingWithMaster, prim->m_fadingWithMaster != 0) << where;
      for (int32_t s = 0; s < kSplinterTrail; ++s) {
        const PrimSegment& want = prim->m_segments[s];
        const SpriteTrailSegment& got = splinter.trail[s];
        EXPECT_EQ(got.pos.x, want.pos.x) << where << " segment " << s;
        EXPECT_EQ(got.pos.y, want.pos.y) << where << " segment " << s;
        EXPECT_EQ(got.pos.z, want.pos.z) << where << " segment " << s;
        EXPECT_EQ(got.scale, want.scale) << where << " segment " << s;
        EXPECT_EQ(got.argb, want.argb) << where << " segment " << s;
      }
      drawnTicks += ExpectDrawnAlike(*prim, HitSplinters, where) > 0;
      faded = faded || splinter.fadingWithMaster;
      // The fall speeds up every tick; only a bounce turns it back.
      bounced = bounced || splinter.vSpeed < vSpeedBefore;
    }
    EXPECT_EQ(faded, c.effectFramesLeft > 0) << c.name;
    EXPECT_EQ(bounced, c.falls) << c.name << ": a coin must reach the ground, a flyer never falls";
    EXPECT_GT(drawnTicks, 0u) << c.name << ": the case must reach the screen";
    EXPECT_TRUE(HitSplinters.Records().empty()) << c.name;
    world->DeleteObject(prim);
  }
}

TEST_F(HitBurstStoresTest, ALensRingRisesFadesEndsAndDrawsAsItsLightColumnDid) {
  const LensLaunch launches[] = {
      {"the blue ring", 10, 2, 180.0f, 10.0f, 5.0f, 3.5f, 0.0f, 0.0f, 0},
      {"a growing lens", 15, 3, 75.0f, 1.5f, 1.5f, 0.0f, 0.5f, 0.2f, 0},
      {"a lens that would outgrow its column", 40, 3, 300.0f, 4.0f, 0.5f, 90.0f, 0.25f, 0.15f, 0},
      {"a ring of an effect that ends first", 15, 3, 20.0f, 4.0f, 1.5f, 0.0f, 0.25f, 0.2f, 6},
  };
  for (const LensLaunch& c : launches) {
    LensRings.Clear();
    effect->m_frame = c.effectFramesLeft > 0 ? effect->GetDuration() - c.effectFramesLeft : 0;
    effect->m_pos = master->m_pos;
    CEffectPrim* prim = LaunchLensPrim(c);
    LaunchLens(c);
    EXPECT_GT(ExpectDrawnAlike(*prim, LensRings, std::string(c.name) + " before its first step"), 0u);
    bool faded = false;
    for (int t = 1; t <= c.duration + 2; ++t) {
      const std::string where = std::string(c.name) + " tick " + std::to_string(t);
      effect->m_pos.z -= 0.5f;
      const bool primAlive = prim->Update();
      LensRings.Step();
      ASSERT_EQ(LensRings.Records().size(), primAlive ? 1u : 0u) << where;
      if (!primAlive) {
        EXPECT_EQ(t, c.duration + 1) << c.name;
        break;
      }
      const LensRing& ring = LensRings.Records()[0];
      EXPECT_EQ(ring.frame, prim->m_frame) << where;
      EXPECT_EQ(ring.pos.x, prim->m_pos.x) << where;
      EXPECT_EQ(ring.pos.y, prim->m_pos.y) << where;
      EXPECT_EQ(ring.pos.z, prim->m_pos.z) << where;
      EXPECT_EQ(ring.height, prim->m_height) << where;
      EXPECT_EQ(ring.alpha, prim->m_alpha) << where;
      EXPECT_EQ(ring.argb, prim->m_argb) << where;
      EXPECT_EQ(ring.fadingWithMaster, prim->m_fadingWithMaster != 0) << where;
      EXPECT_GT(ExpectDrawnAlike(*prim, LensRings, where), 0u) << where;
      faded = faded || ring.fadingWithMaster;
    }
    EXPECT_EQ(faded, c.effectFramesLeft > 0) << c.name;
    EXPECT_TRUE(LensRings.Records().empty()) << c.name;
    world->DeleteObject(prim);
  }
}

TEST_F(HitBurstStoresTest, GatedOrGoneEffectsHideOrFreeTheirRecordsAsThePrimitivesDid) {
  const SplinterLaunch splinter = {"", false, 30.0f, -20.0f, 5.0f, 20, 1.2f, 0.0f, 1.1f, false, false, 0};
  const LensLaunch lens = {"", 10, 2, 180.0f, 10.0f, 5.0f, 3.5f, 0.0f, 0.0f, 0};
  CEffectPrim* splinterPrim = LaunchSplinterPrim(splinter);
  CEffectPrim* lensPrim = LaunchLensPrim(lens);
  LaunchSplinter(splinter);
  LaunchLens(lens);
  ASSERT_TRUE(splinterPrim->Update());
  ASSERT_TRUE(lensPrim->Update());
  HitSplinters.Step();
  LensRings.Step();
  // Without a logic tick nothing steps.
  WorldState.g_logicTickCount = 0;
  HitSplinters.Step();
  LensRings.Step();
  EXPECT_EQ(HitSplinters.Records()[0].frame, 1);
  EXPECT_EQ(LensRings.Records()[0].frame, 1);
  // The effects option off and the effect not forced: neither draws; forced, both do.
  context->m_isEffectOn = 0;
  effect->m_forceRender = false;
  EXPECT_EQ(ExpectDrawnAlike(*splinterPrim, HitSplinters, "gated splinter"), 0u);
  EXPECT_EQ(ExpectDrawnAlike(*lensPrim, LensRings, "gated lens"), 0u);
  EXPECT_EQ(HitSplinters.CountOf(*effect), 1u);
  EXPECT_EQ(LensRings.CountOf(*effect), 1u);
  // The effect goes: they draw ungated until the next step, which ends them, tick or none.
  world->DeleteObject(effect);
  EXPECT_EQ(HitSplinters.MasterOf(HitSplinters.Records()[0]), nullptr);
  EXPECT_GT(ExpectDrawnAlike(*splinterPrim, HitSplinters, "ungated splinter"), 0u);
  EXPECT_GT(ExpectDrawnAlike(*lensPrim, LensRings, "ungated lens"), 0u);
  HitSplinters.Step();
  LensRings.Step();
  EXPECT_TRUE(HitSplinters.Records().empty());
  EXPECT_TRUE(LensRings.Records().empty());
  EXPECT_FALSE(splinterPrim->Update());
  EXPECT_FALSE(lensPrim->Update());
  world->DeleteObject(splinterPrim);
  world->DeleteObject(lensPrim);
}

TEST_F(HitBurstStoresTest, RecordsThatEndAtTheFrontOrBetweenLeaveTheOthersInLaunchOrder) {
  // Lives that end first at the front, then between, then the front again, and one launched late.
  const int32_t lives[] = {1, 4, 0, 6, 2, 6, 3, 0, 8};
  for (const int32_t life : lives) {
    LensRing* ring = LensRings.Launch(*effect);
    ASSERT_NE(ring, nullptr);
    ring->duration = life;
  }
  for (int t = 1; t <= 10; ++t) {
    LensRings.BeginStep();
    if (t == 3) LensRings.Launch(*effect)->duration = 20;
    LensRings.Step();
    // Alive after t steps: those whose life is at least t (they end in the tick the frame passes it).
    std::vector<int32_t> want;
    for (const int32_t life : lives) {
      if (life >= t) want.push_back(life);
    }
    if (t >= 3) want.push_back(20);
    std::vector<int32_t> got;
    for (const LensRing& ring : LensRings.Records()) got.push_back(ring.duration);
    EXPECT_EQ(got, want) << "tick " << t;
    EXPECT_EQ(LensRings.CountOf(*effect), want.size()) << "tick " << t;
  }
}

TEST_F(HitBurstStoresTest, AHitLaunchesItsRingAndSplintersIntoTheStoresSteppedFromTheNextWalk) {
  CKesEffect* hit = master->LaunchEffect(kBurstHitEffect, {}, 0);
  ASSERT_NE(hit, nullptr);
  hit->m_forceRender = true;
  const size_t objects = world->m_objectList.size();
  world->Update();
  EXPECT_EQ(LensRings.CountOf(*hit), 1u);
  EXPECT_EQ(HitSplinters.CountOf(*hit), 4u);
  EXPECT_EQ(world->m_objectList.size(), objects) << "no ring or splinter is a world object";
  EXPECT_EQ(hit->m_prim, nullptr) << "no primitive a message could reach";
  ASSERT_EQ(HitSplinters.Records().size(), 4u);
  EXPECT_FALSE(HitSplinters.Records()[0].falls);
  EXPECT_FALSE(HitSplinters.Records()[1].falls);
  EXPECT_TRUE(HitSplinters.Records()[2].falls);
  EXPECT_TRUE(HitSplinters.Records()[3].falls);
  for (const HitSplinter& splinter : HitSplinters.Records()) {
    EXPECT_EQ(splinter.frame, 0) << "launched in a walk, stepped in the next";
    EXPECT_EQ(splinter.fadeOutFrame, 0);
    EXPECT_GE(splinter.duration, 6);
    EXPECT_LT(splinter.duration, 30);
    EXPECT_EQ(splinter.trail[2].pos.x, hit->m_pos.x) << "its trail stands at the launch";
  }
  const LensRing& ring = LensRings.Records()[0];
  EXPECT_EQ(ring.duration, 10);
  EXPECT_EQ(ring.fadeOutFrame, 5);
  EXPECT_EQ(ring.top, 10.0f);
  EXPECT_EQ(ring.bottom, 5.0f);
  world->Update();
  EXPECT_EQ(LensRings.Records()[0].frame, 1);
  EXPECT_EQ(HitSplinters.Records()[0].frame, 1);
  world->DeleteObject(hit);
  world->Update();
  EXPECT_TRUE(HitSplinters.Records().empty());
  EXPECT_TRUE(LensRings.Records().empty());
}

}  // namespace
