// The store of the drift sprites: a drifter (type 8, as the drifter scripts launch it) swings,
// drifts, fades, animates, ends and draws its trail as the primitive it stands for did (each tick
// checked against that primitive, launched with the same fields on the same effect and stepped
// beside it); several draw in launch order; the drifters in place launch into the store, the world
// steps them from its next walk, and those whose effect went draw without its gate and end at the
// next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/primitives/driftsprites.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primstore_fixture.h"
#include "effects/scripted/keseffect.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kDriftMasterId = 4813;
constexpr int32_t kDriftInPlace = 383;
constexpr int32_t kDriftType = 8;
constexpr int32_t kDriftPrimTrail = 7;
constexpr int kDriftMotions = 3;

// A drifter's launch: its anchor, heading, speeds, swing, side, size, shade, life and fade, and the
// effect's frames left at the launch (0: far more than the drifter's).
struct DriftLaunch {
  const char* name;
  CVec3 anchor;
  float angle, speed, vSpeed, vAccel, swingSpeed, swingAccel, side, scale;
  int32_t red, green, blue;
  int32_t duration, fadeOutFrame;
  int32_t effectFramesLeft;
};

class DriftSpriteStoreTest : public kestest::PrimStoreTest {
 protected:
  void SetUp() override {
    PrimStoreTest::SetUp();
    LaunchOnMaster(kDriftMasterId, {-15, 0, 140});
    MakeMotionSprite(kDriftMotions);
  }

  // The primitive as the drifter scripts launched it before the store.
  CEffectPrim* LaunchDriftPrim(const DriftLaunch& c) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kDriftType, 0, 0, 0);
    prim->m_duration = c.duration;
    prim->m_relPos = c.anchor;
    prim->m_angle = c.angle;
    prim->m_speed = c.speed;
    prim->m_vSpeed = c.vSpeed;
    prim->m_vAccel = c.vAccel;
    prim->m_angle2Speed = c.swingSpeed;
    prim->m_angle2Accel = c.swingAccel;
    prim->m_angle3 = c.side;
    prim->m_matrix.MakeYRotation(DegreeRadians(prim->m_angle));
    prim->m_velocity = prim->m_matrix.Transform({0, 0, 1});
    prim->m_rotAxis[0] = prim->m_velocity.x;
    prim->m_rotAxis[1] = prim->m_velocity.y;
    prim->m_rotAxis[2] = prim->m_velocity.z;
    prim->m_red = c.red;
    prim->m_green = c.green;
    prim->m_blue = c.blue;
    prim->m_scale = c.scale;
    prim->m_fadeOutFrame = c.fadeOutFrame;
    prim->UseResources(spr, act);
    prim->m_segCount = kDriftPrimTrail;
    prim->InitSegments();
    return prim;
  }
  DriftSprite* LaunchDrift(const DriftLaunch& c) {
    DriftSprite* drift = DriftSprites.Launch(*effect);
    if (!drift) return nullptr;
    drift->duration = c.duration;
    drift->relPos = c.anchor;
    drift->angle = c.angle;
    drift->speed = c.speed;
    drift->vSpeed = c.vSpeed;
    drift->vAccel = c.vAccel;
    drift->swingSpeed = c.swingSpeed;
    drift->swingAccel = c.swingAccel;
    drift->side = c.side;
    drift->red = c.red;
    drift->green = c.green;
    drift->blue = c.blue;
    drift->scale = c.scale;
    drift->fadeOutFrame = c.fadeOutFrame;
    drift->sprites.Use(spr, act);
    CDriftSpriteStore::Start(*drift);
    return drift;
  }
};

// The drifters of the scripts (in place at speed 0, toward a target) and others past them. The
// scripts' drifters slow their drift and swing by 4/60 a tick.
constexpr float kRate = 4.0f / 60;
const DriftLaunch kDriftLaunches[] = {
    {"a pale drifter in place", {0, -10, 0}, -135, 0, 2, -kRate, -2, kRate, -90, 1.3f, 230, 230, 230, 60, -1, 0},
    {"a green drifter in place ahead", {0, -10, 0}, 0, 0, 2, -kRate, -2, kRate, 0, 1.5f, 170, 255, 201, 60, -1, 0},
    {"toward the target", {20, -10, -6}, -73.3f, 0.7f, 2, -kRate, -2, kRate, 90, 1.9f, 190, 222, 255, 60, -1, 0},
    {"a yaw past a turn", {-3, 2, 8}, 400.6f, 0.2f, -1, 0.03f, 1.5f, -0.02f, 37.5f, 0.8f, 20, 90, 119, 30, 18, 0},
    {"an effect that ends first", {0, -10, 0}, -20, 0, 2, -kRate, -2, kRate, -90, 1, 60, 60, 60, 60, -1, 14},
    {"an effect in its last frame", {5, -10, 0}, 250, 0.4f, 2, -0.1f, -2, 0.1f, 90, 1.2f, 255, 255, 255, 20, -1, 1},
};

TEST_F(DriftSpriteStoreTest, ADrifterSwingsDriftsFadesAnimatesEndsAndDrawsItsTrailAsItsPrimitiveDid) {
  for (const DriftLaunch& c : kDriftLaunches) {
    DriftSprites.Clear();
    effect->m_frame = c.effectFramesLeft > 0 ? effect->GetDuration() - c.effectFramesLeft : 0;
    // Far enough ahead that the sixty units of a drift stay on the screen.
    effect->m_pos = master->m_pos + CVec3{15, 0, 160};
    CEffectPrim* prim = LaunchDriftPrim(c);
    ASSERT_NE(LaunchDrift(c), nullptr) << c.name;
    EXPECT_GT(ExpectDrawnAlike(*prim, DriftSprites, std::string(c.name) + " before its first step"), 0u) << c.name;
    bool faded = false, animated = false;
    size_t drawnTicks = 0;
    for (int t = 1; t <= c.duration + 2; ++t) {
      const std::string where = std::string(c.name) + " tick " + std::to_string(t);
      // The effect moves: the drifter swings about where it stands.
      effect->m_pos.x += 0.25f;
      effect->m_pos.z -= 0.125f;
      const bool primAlive = prim->Update();
      DriftSprites.Step();
      ASSERT_EQ(DriftSprites.Records().size(), primAlive ? 1u : 0u) << where;
      if (!primAlive) {
        EXPECT_EQ(t, c.duration + 1) << c.name << ": it ends in the tick its frame passes its duration";
        break;
      }
      const DriftSprite& drift = DriftSprites.Records()[0];
      EXPECT_EQ(drift.frame, prim->m_frame) << where;
      EXPECT_EQ(drift.pos.x, prim->m_pos.x) << where;
      EXPECT_EQ(drift.pos.y, prim->m_pos.y) << where;
      EXPECT_EQ(drift.pos.z, prim->m_pos.z) << where;
      EXPECT_EQ(drift.offset.x, prim->m_offset.x) << where;
      EXPECT_EQ(drift.offset.z, prim->m_offset.z) << where;
      EXPECT_EQ(drift.swingAt, prim->m_angle2) << where;
      EXPECT_EQ(drift.swingSpeed, prim->m_angle2Speed) << where;
      EXPECT_EQ(drift.vSpeed, prim->m_vSpeed) << where;
      EXPECT_EQ(drift.alpha, prim->m_alpha) << where;
      EXPECT_EQ(drift.alphaSpeed, prim->m_alphaSpeed) << where;
      EXPECT_EQ(drift.motion, prim->m_curMotion) << where;
      EXPECT_EQ(drift.fadingWithMaster, prim->m_fadingWithMaster != 0) << where;
      for (int32_t s = 0; s < kDriftTrail; ++s) {
        const PrimSegment& want = prim->m_segments[s];
        const SpriteTrailSegment& got = drift.trail[s];
        EXPECT_EQ(got.pos.x, want.pos.x) << where << " segment " << s;
        EXPECT_EQ(got.pos.y, want.pos.y) << where << " segment " << s;
        EXPECT_EQ(got.pos.z, want.pos.z) << where << " segment " << s;
        EXPECT_EQ(got.scale, want.scale) << where << " segment " << s;
        EXPECT_EQ(got.argb, want.argb) << where << " segment " << s;
      }
      drawnTicks += ExpectDrawnAlike(*prim, DriftSprites, where) > 0;
      faded = faded || drift.fadingWithMaster;
      animated = animated || drift.motion != 0;
    }
    EXPECT_EQ(faded, c.effectFramesLeft > 0) << c.name;
    EXPECT_EQ(animated, c.duration >= 8) << c.name;
    EXPECT_GT(drawnTicks, static_cast<size_t>(c.duration) / 2) << c.name << ": the case must stay on the screen";
    EXPECT_TRUE(DriftSprites.Records().empty()) << c.name;
    world->DeleteObject(prim);
  }
}

TEST_F(DriftSpriteStoreTest, DriftersDrawInLaunchOrderAsTheirPrimitivesDid) {
  std::vector<CEffectPrim*> prims;
  for (const DriftLaunch& c : kDriftLaunches) {
    if (c.effectFramesLeft > 0) continue;
    prims.push_back(LaunchDriftPrim(c));
    ASSERT_NE(LaunchDrift(c), nullptr) << c.name;
  }
  for (int t = 1; t <= 6; ++t) {
    for (CEffectPrim* prim : prims) ASSERT_TRUE(prim->Update());
    DriftSprites.Step();
    ASSERT_EQ(DriftSprites.Records().size(), prims.size());
    EXPECT_GT(ExpectDrawnAlike(prims, DriftSprites, "tick " + std::to_string(t)), 0u);
  }
  EXPECT_GT(DriftSprites.DrawnClips(), 0u);
  for (CEffectPrim* prim : prims) world->DeleteObject(prim);
}

TEST_F(DriftSpriteStoreTest, AGatedOrGoneEffectHidesOrFreesItsDriftersAsThePrimitiveDid) {
  const DriftLaunch& c = kDriftLaunches[2];
  CEffectPrim* prim = LaunchDriftPrim(c);
  ASSERT_NE(LaunchDrift(c), nullptr);
  ASSERT_TRUE(prim->Update());
  DriftSprites.Step();
  // Without a logic tick nothing steps.
  WorldState.g_logicTickCount = 0;
  DriftSprites.Step();
  EXPECT_EQ(DriftSprites.Records()[0].frame, 1);
  // The effects option off and the effect not forced: it does not draw.
  context->m_isEffectOn = 0;
  effect->m_forceRender = false;
  EXPECT_EQ(ExpectDrawnAlike(*prim, DriftSprites, "gated"), 0u);
  EXPECT_EQ(DriftSprites.CountOf(*effect), 1u);
  // The effect goes: it draws ungated until the next step, which ends it, tick or none.
  world->DeleteObject(effect);
  EXPECT_EQ(DriftSprites.MasterOf(DriftSprites.Records()[0]), nullptr);
  EXPECT_GT(ExpectDrawnAlike(*prim, DriftSprites, "ungated"), 0u);
  DriftSprites.Step();
  EXPECT_TRUE(DriftSprites.Records().empty());
  EXPECT_FALSE(prim->Update());
  world->DeleteObject(prim);
}

TEST_F(DriftSpriteStoreTest, TheDriftersInPlaceLaunchIntoTheStoreSteppedFromTheNextWalk) {
  CKesEffect* drifters = master->LaunchEffect(kDriftInPlace, {}, 0);
  ASSERT_NE(drifters, nullptr);
  const size_t objects = world->m_objectList.size();
  world->Update();
  ASSERT_EQ(DriftSprites.CountOf(*drifters), 3u) << "three a frame";
  EXPECT_EQ(world->m_objectList.size(), objects) << "no drifter is a world object";
  const DriftSprite& first = DriftSprites.Records()[0];
  EXPECT_EQ(first.frame, 0) << "launched in a walk, stepped in the next";
  EXPECT_EQ(first.duration, 60);
  EXPECT_EQ(first.side, -90.0f);
  EXPECT_EQ(first.trail[0].pos.x, drifters->m_pos.x) << "it stands at its effect's place until its first step";
  for (int t = 0; t < 6; ++t) world->Update();
  ASSERT_EQ(DriftSprites.CountOf(*drifters), 15u) << "fifteen over frames 0 to 4";
  EXPECT_EQ(DriftSprites.Records()[0].frame, 6);
  EXPECT_EQ(DriftSprites.Records()[14].frame, 2);
  world->DeleteObject(drifters);
  world->Update();
  EXPECT_TRUE(DriftSprites.Records().empty());
}

}  // namespace
