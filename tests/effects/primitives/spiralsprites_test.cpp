// The store of the spiral sprites: a spiral (type 7, as the yellow column launches it) steps, fades,
// animates, ends and draws as the primitive it stands for did (each tick checked against that
// primitive, launched with the same fields on the same effect and stepped beside it); the yellow
// column launches into the store, the world steps it from its next walk, and those whose effect
// went draw without its gate and end at the next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primstore_fixture.h"
#include "effects/primitives/spiralsprites.h"
#include "effects/scripted/keseffect.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kSpiralMasterId = 4812;
constexpr int32_t kSpiralYellowColumn = 8;
constexpr int32_t kSpiralType = 7;
constexpr int kSpiralMotions = 3;

// A spiral's launch: its circle, turn, climb, size, life and fade, and the effect's frames left at
// the launch (0: far more than the spiral's).
struct SpiralLaunch {
  const char* name;
  float radius, angle, angleSpeed, vSpeed, vAccel, scale;
  int32_t duration, fadeOutFrame;
  int32_t effectFramesLeft;
};

class SpiralSpriteStoreTest : public kestest::PrimStoreTest {
 protected:
  void SetUp() override {
    PrimStoreTest::SetUp();
    LaunchOnMaster(kSpiralMasterId, {-15, 0, 140});
    MakeMotionSprite(kSpiralMotions);
  }

  // The primitive as the yellow column launched it before the store.
  CEffectPrim* LaunchSpiralPrim(const SpiralLaunch& c) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kSpiralType, 0, 0, 0);
    prim->m_radius = c.radius;
    prim->m_duration = c.duration;
    prim->m_angle = c.angle;
    prim->m_angleSpeed = c.angleSpeed;
    prim->m_vSpeed = c.vSpeed;
    prim->m_vAccel = c.vAccel;
    prim->m_matrix.MakeYRotation(DegreeRadians(prim->m_angle));
    prim->m_relPos = prim->m_matrix.Transform({0.0f, 0.0f, prim->m_radius});
    prim->m_scale = c.scale;
    prim->m_fadeOutFrame = c.fadeOutFrame;
    prim->UseResources(spr, act);
    prim->InitSegments();
    return prim;
  }
  void LaunchSpiral(const SpiralLaunch& c) {
    SpiralSprite* spiral = SpiralSprites.Launch(*effect);
    ASSERT_NE(spiral, nullptr);
    spiral->radius = c.radius;
    spiral->duration = c.duration;
    spiral->angle = c.angle;
    spiral->angleSpeed = c.angleSpeed;
    spiral->vSpeed = c.vSpeed;
    spiral->vAccel = c.vAccel;
    CMatrix turn;
    turn.MakeYRotation(DegreeRadians(spiral->angle));
    spiral->relPos = turn.Transform({0.0f, 0.0f, spiral->radius});
    spiral->scale = c.scale;
    spiral->fadeOutFrame = c.fadeOutFrame;
    spiral->sprites.Use(spr, act);
  }
};

TEST_F(SpiralSpriteStoreTest, ASpiralTurnsClimbsFadesAnimatesEndsAndDrawsAsItsPrimitiveDid) {
  const SpiralLaunch launches[] = {
      {"a rising yellow particle", 1.0f, 40.0f, 3.0f, 0.6f, 0.6f / 40.0f * -0.5f, 0.2f, 40, 27, 0},
      {"a wide sinking particle", 2.4f, 300.0f, 6.0f, -1.79f, -1.79f / 40.0f * -0.5f, 0.2f, 40, 27, 0},
      {"a large particle that turns past a full circle", 1.7f, 355.0f, 9.0f, 0.1f, -0.001f, 1.1f, 60, 40, 0},
      {"a particle of an effect that ends first", 1.7f, 120.0f, 6.0f, -0.4f, 0.005f, 0.7f, 40, 27, 12},
      {"a particle of an effect in its last frame", 1.0f, 10.0f, 3.0f, 0.3f, -0.004f, 0.9f, 20, 13, 1},
      {"a particle that fades from its launch", 1.3f, 200.0f, 4.0f, 0.0f, 0.0f, 0.8f, 9, 0, 0},
  };
  for (const SpiralLaunch& c : launches) {
    SpiralSprites.Clear();
    effect->m_frame = c.effectFramesLeft > 0 ? effect->GetDuration() - c.effectFramesLeft : 0;
    effect->m_pos = master->m_pos;
    CEffectPrim* prim = LaunchSpiralPrim(c);
    LaunchSpiral(c);
    EXPECT_GT(ExpectDrawnAlike(*prim, SpiralSprites, std::string(c.name) + " before its first step"), 0u) << c.name;
    bool faded = false, animated = false;
    size_t drawnTicks = 0;
    for (int t = 1; t <= c.duration + 2; ++t) {
      const std::string where = std::string(c.name) + " tick " + std::to_string(t);
      // The effect moves: the spiral turns round where it stands.
      effect->m_pos.x += 0.25f;
      effect->m_pos.z -= 0.125f;
      const bool primAlive = prim->Update();
      SpiralSprites.Step();
      ASSERT_EQ(SpiralSprites.Records().size(), primAlive ? 1u : 0u) << where;
      if (!primAlive) {
        EXPECT_EQ(t, c.duration + 1) << c.name << ": it ends in the tick its frame passes its duration";
        break;
      }
      const SpiralSprite& spiral = SpiralSprites.Records()[0];
      EXPECT_EQ(spiral.frame, prim->m_frame) << where;
      EXPECT_EQ(spiral.pos.x, prim->m_pos.x) << where;
      EXPECT_EQ(spiral.pos.y, prim->m_pos.y) << where;
      EXPECT_EQ(spiral.pos.z, prim->m_pos.z) << where;
      EXPECT_EQ(spiral.angle, prim->m_angle) << where;
      EXPECT_EQ(spiral.vSpeed, prim->m_vSpeed) << where;
      EXPECT_EQ(spiral.relPos.y, prim->m_relPos.y) << where;
      EXPECT_EQ(spiral.scale, prim->m_segments[0].scale) << where;
      EXPECT_EQ(spiral.alpha, prim->m_alpha) << where;
      EXPECT_EQ(spiral.alphaSpeed, prim->m_alphaSpeed) << where;
      EXPECT_EQ(spiral.motion, prim->m_curMotion) << where;
      EXPECT_EQ(spiral.fadingWithMaster, prim->m_fadingWithMaster != 0) << where;
      // A fast climber leaves the screen: only the ticks that draw something are counted.
      drawnTicks += ExpectDrawnAlike(*prim, SpiralSprites, where) > 0;
      faded = faded || spiral.fadingWithMaster;
      animated = animated || spiral.motion != 0;
    }
    EXPECT_EQ(faded, c.effectFramesLeft > 0) << c.name;
    EXPECT_EQ(animated, c.duration >= 8) << c.name;
    EXPECT_GT(drawnTicks, static_cast<size_t>(c.duration) / 4) << c.name << ": the case must stay on the screen";
    EXPECT_TRUE(SpiralSprites.Records().empty()) << c.name;
    world->DeleteObject(prim);
  }
}

TEST_F(SpiralSpriteStoreTest, AGatedOrGoneEffectHidesOrFreesItsSpiralsAsThePrimitiveDid) {
  const SpiralLaunch c = {"", 1.0f, 40.0f, 3.0f, 0.6f, -0.0075f, 0.9f, 40, 27, 0};
  CEffectPrim* prim = LaunchSpiralPrim(c);
  LaunchSpiral(c);
  ASSERT_TRUE(prim->Update());
  SpiralSprites.Step();
  // Without a logic tick nothing steps.
  WorldState.g_logicTickCount = 0;
  SpiralSprites.Step();
  EXPECT_EQ(SpiralSprites.Records()[0].frame, 1);
  // The effects option off and the effect not forced: it does not draw.
  context->m_isEffectOn = 0;
  effect->m_forceRender = false;
  EXPECT_EQ(ExpectDrawnAlike(*prim, SpiralSprites, "gated"), 0u);
  EXPECT_EQ(SpiralSprites.CountOf(*effect), 1u);
  // The effect goes: it draws ungated until the next step, which ends it, tick or none.
  world->DeleteObject(effect);
  EXPECT_EQ(SpiralSprites.MasterOf(SpiralSprites.Records()[0]), nullptr);
  EXPECT_GT(ExpectDrawnAlike(*prim, SpiralSprites, "ungated"), 0u);
  SpiralSprites.Step();
  EXPECT_TRUE(SpiralSprites.Records().empty());
  EXPECT_FALSE(prim->Update());
  world->DeleteObject(prim);
}

TEST_F(SpiralSpriteStoreTest, TheYellowColumnLaunchesItsParticlesIntoTheStoreSteppedFromTheNextWalk) {
  CKesEffect* column = master->LaunchEffect(kSpiralYellowColumn, {}, 0);
  ASSERT_NE(column, nullptr);
  column->m_forceRender = true;
  const size_t objects = world->m_objectList.size();
  world->Update();
  ASSERT_EQ(SpiralSprites.CountOf(*column), 1u);
  EXPECT_EQ(world->m_objectList.size(), objects) << "no particle is a world object";
  const SpiralSprite& first = SpiralSprites.Records()[0];
  EXPECT_EQ(first.frame, 0) << "launched in a walk, stepped in the next";
  EXPECT_EQ(first.duration, 40);
  EXPECT_EQ(first.fadeOutFrame, 27);
  EXPECT_EQ(first.scale, 0.2f);
  EXPECT_LE(first.vSpeed, 0.6f);
  EXPECT_GE(first.vSpeed, -1.79f);
  EXPECT_EQ(first.vAccel, first.vSpeed / 40.0f * -0.5f);
  EXPECT_EQ(first.pos.x, column->m_pos.x) << "it stands at its effect's place until its first step";
  // The wider of its two circles turns faster.
  EXPECT_TRUE((first.radius == 1.0f && first.angleSpeed == 3.0f) || (first.radius == 1.7f && first.angleSpeed == 6.0f))
      << first.radius << " " << first.angleSpeed;
  world->Update();
  world->Update();
  ASSERT_EQ(SpiralSprites.CountOf(*column), 2u) << "a particle every second frame";
  EXPECT_EQ(SpiralSprites.Records()[0].frame, 2);
  EXPECT_EQ(SpiralSprites.Records()[1].frame, 0);
  world->DeleteObject(column);
  world->Update();
  EXPECT_TRUE(SpiralSprites.Records().empty());
}

}  // namespace
