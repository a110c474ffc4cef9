// The store of the weather's snow flakes: a flake steps, fades, animates, ends and draws as the
// type-21 primitive it stands for did (each tick checked against that primitive, launched with the
// same fields on the same effect and stepped beside it), the snowfall launches its two an update
// into the store with the fields the primitive took, the world steps them from its next walk, and
// a flake whose effect went draws without its gate and ends at the next step, as the primitive did.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/player.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primstore_fixture.h"
#include "effects/primitives/snowflakes.h"
#include "effects/scripted/keseffect.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"
#include "support/temp_dir.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kFlakeMasterId = 4801;
constexpr int32_t kSnowfallEffect = 162;
constexpr int32_t kStayingFlyer = 21;
constexpr int kFlakeMotions = 3;

// The launch of a flake: its life, fade, place (turned by yaw round the effect) and size.
struct FlakeLaunch {
  const char* name;
  int32_t duration, fadeOutFrame;
  float yaw, height, z, scale;
  int32_t effectFramesLeft;  // the effect's frames left at the launch (0: far more than the flake's)
};

class SnowFlakeStoreTest : public kestest::PrimStoreTest {
 protected:
  void SetUp() override {
    PrimStoreTest::SetUp();
    LaunchOnMaster(kFlakeMasterId, {10, 0, 150});
    MakeMotionSprite(kFlakeMotions);
  }

  // The primitive as the snowfall launched it before the store.
  CEffectPrim* LaunchPrim(const FlakeLaunch& c) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kStayingFlyer, 0, 0, 0);
    prim->m_origin = effect->m_pos;
    prim->m_duration = c.duration;
    prim->m_matrix.MakeYRotation(DegreeRadians(c.yaw));
    prim->m_relPos = prim->m_matrix.Transform({0.0f, c.height, c.z});
    prim->m_matrix.MakeXRotation(DegreeRadians(90.0f));
    prim->m_matrix.RotateY(DegreeRadians(0.0f));
    prim->m_speed = -0.5f;
    prim->m_speedAccel = 0;
    prim->m_scale = c.scale;
    prim->m_angle3Speed = 0;
    prim->m_alpha = 0;
    prim->m_alphaSpeed = prim->m_maxAlpha / 10.0f;
    prim->m_fadeOutFrame = c.fadeOutFrame;
    prim->UseResources(spr, act);
    prim->InitSegments();
    return prim;
  }
  // The same flake in the store.
  void LaunchFlake(const FlakeLaunch& c) {
    SnowFlake* flake = SnowFlakes.Launch(*effect);
    ASSERT_NE(flake, nullptr);
    flake->duration = c.duration;
    CMatrix turn;
    turn.MakeYRotation(DegreeRadians(c.yaw));
    flake->relPos = turn.Transform({0.0f, c.height, c.z});
    turn.MakeXRotation(DegreeRadians(90.0f));
    turn.RotateY(DegreeRadians(0.0f));
    flake->axis = {turn.m20, turn.m21, turn.m22};
    flake->speed = -0.5f;
    flake->scale = c.scale;
    flake->alpha = 0;
    flake->alphaSpeed = kPrimRecordMaxAlpha / 10.0f;
    flake->fadeOutFrame = c.fadeOutFrame;
    flake->sprites.Use(spr, act);
    flake->argb = SnowFlakeArgb(flake->alpha);
  }
};

TEST_F(SnowFlakeStoreTest, AFlakeStepsFadesAnimatesEndsAndDrawsAsTheTypeTwentyOnePrimitiveDid) {
  const FlakeLaunch launches[] = {
      {"a whole life", 320, 256, 30.0f, -20.0f, 40.0f, 0.62f, 0},
      {"a short life, fading out at once", 9, 1, 200.0f, 5.0f, -30.0f, 0.5f, 0},
      {"an effect that ends first", 120, 96, 75.0f, -10.0f, 10.0f, 0.78f, 40},
      {"an effect in its last frame", 60, 48, 0.0f, 0.0f, 0.0f, 0.55f, 1},
  };
  for (const FlakeLaunch& c : launches) {
    SnowFlakes.Clear();
    effect->m_frame = c.effectFramesLeft > 0 ? effect->GetDuration() - c.effectFramesLeft : 0;
    CEffectPrim* prim = LaunchPrim(c);
    LaunchFlake(c);
    // Drawn before its first step: at the effect's place in the launch colour.
    ExpectDrawnAlike(*prim, SnowFlakes, std::string(c.name) + " before its first step");
    size_t drawnTicks = 0;
    bool fadedWithEffect = false;
    for (int t = 1; t <= c.duration + 2; ++t) {
      const std::string where = std::string(c.name) + " tick " + std::to_string(t);
      const bool primAlive = prim->Update();
      SnowFlakes.Step();
      ASSERT_EQ(SnowFlakes.Records().size(), primAlive ? 1u : 0u) << where;
      if (!primAlive) {
        EXPECT_EQ(t, c.duration + 1) << c.name << ": it ends in the tick its frame passes its duration";
        break;
      }
      const SnowFlake& flake = SnowFlakes.Records()[0];
      const PrimSegment& drawn = prim->m_segments[0];
      EXPECT_EQ(flake.frame, prim->m_frame) << where;
      EXPECT_EQ(flake.pos.x, drawn.pos.x) << where;
      EXPECT_EQ(flake.pos.y, drawn.pos.y) << where;
      EXPECT_EQ(flake.pos.z, drawn.pos.z) << where;
      EXPECT_EQ(flake.scale, drawn.scale) << where;
      EXPECT_EQ(flake.alpha, prim->m_alpha) << where;
      EXPECT_EQ(flake.alphaSpeed, prim->m_alphaSpeed) << where;
      EXPECT_EQ(flake.argb, drawn.argb) << where;
      EXPECT_EQ(flake.motion, prim->m_curMotion) << where;
      EXPECT_EQ(flake.fadingWithMaster, prim->m_fadingWithMaster != 0) << where;
      drawnTicks += ExpectDrawnAlike(*prim, SnowFlakes, where) > 0;
      fadedWithEffect = fadedWithEffect || flake.fadingWithMaster;
    }
    EXPECT_GT(drawnTicks, 0u) << c.name << ": the case must reach the screen";
    EXPECT_EQ(fadedWithEffect, c.effectFramesLeft > 0) << c.name;
    EXPECT_TRUE(SnowFlakes.Records().empty()) << c.name;
    world->DeleteObject(prim);
  }
}

TEST_F(SnowFlakeStoreTest, WithoutATickOrShownEffectAFlakeStandsOrHidesAsThePrimitiveDid) {
  const FlakeLaunch c = {"", 50, 40, 10.0f, -5.0f, 20.0f, 0.6f, 0};
  CEffectPrim* prim = LaunchPrim(c);
  LaunchFlake(c);
  ASSERT_TRUE(prim->Update());
  SnowFlakes.Step();
  WorldState.g_logicTickCount = 0;
  ASSERT_TRUE(prim->Update());
  SnowFlakes.Step();
  ASSERT_EQ(SnowFlakes.Records().size(), 1u);
  EXPECT_EQ(SnowFlakes.Records()[0].frame, 1) << "no step without a logic tick";
  EXPECT_EQ(prim->m_frame, 1);
  EXPECT_GT(ExpectDrawnAlike(*prim, SnowFlakes, "tickless"), 0u);
  // The effects option off and the effect not forced: neither draws.
  context->m_isEffectOn = 0;
  effect->m_forceRender = false;
  EXPECT_EQ(ExpectDrawnAlike(*prim, SnowFlakes, "gated"), 0u);
  EXPECT_EQ(SnowFlakes.DrawnFlakes(), 0u);
  effect->m_forceRender = true;
  EXPECT_GT(ExpectDrawnAlike(*prim, SnowFlakes, "forced"), 0u);
  world->DeleteObject(prim);
}

TEST_F(SnowFlakeStoreTest, AFlakeWhoseEffectWentDrawsUngatedAndEndsAtTheNextStepAsThePrimitiveDid) {
  const FlakeLaunch c = {"", 50, 40, 10.0f, -5.0f, 20.0f, 0.6f, 0};
  CEffectPrim* prim = LaunchPrim(c);
  LaunchFlake(c);
  ASSERT_TRUE(prim->Update());
  SnowFlakes.Step();
  context->m_isEffectOn = 0;
  effect->m_forceRender = false;
  EXPECT_EQ(ExpectDrawnAlike(*prim, SnowFlakes, "gated"), 0u);
  EXPECT_EQ(SnowFlakes.CountOf(*effect), 1u);
  world->DeleteObject(effect);
  ASSERT_EQ(SnowFlakes.Records().size(), 1u);
  EXPECT_EQ(SnowFlakes.MasterOf(SnowFlakes.Records()[0]), nullptr);
  EXPECT_GT(ExpectDrawnAlike(*prim, SnowFlakes, "ungated"), 0u) << "without an effect there is no gate";
  // Without a logic tick as with one.
  WorldState.g_logicTickCount = 0;
  SnowFlakes.Step();
  EXPECT_TRUE(SnowFlakes.Records().empty());
  EXPECT_FALSE(prim->Update());
  world->DeleteObject(prim);
}

TEST_F(SnowFlakeStoreTest, TheSnowfallLaunchesTwoFlakesAnUpdateWithThePrimitivesFieldsSteppedFromTheNextWalk) {
  // The player stands outside the object list, as in a scene that only steps its effects.
  auto playerObject = std::make_unique<CPlayer>();
  CPlayer& player = *playerObject;
  player.m_pos = {-20, 0, 180};
  world->m_player = &player;
  SRand(11);
  CKesEffect* snow = player.LaunchEffect(kSnowfallEffect, {}, 0);
  ASSERT_NE(snow, nullptr);
  snow->m_forceRender = true;
  const size_t objects = world->m_objectList.size();
  world->Update();
  ASSERT_EQ(SnowFlakes.CountOf(*snow), 2u);
  EXPECT_EQ(world->m_objectList.size(), objects) << "no flake is a world object";
  // The fields the old launch wrote, from the same random draws.
  SRand(11);
  for (const SnowFlake& flake : SnowFlakes.Records()) {
    CMatrix turn;
    turn.MakeYRotation(DegreeRadians(static_cast<float>(Rand() % 360)));
    const float z = static_cast<float>(Rand() % 300 - 300);
    const CVec3 relPos = turn.Transform({0.0f, -100.0f, z});
    const float scale = static_cast<float>(Rand() % 15 + 25) / 50.0f;
    EXPECT_EQ(flake.relPos.x, relPos.x);
    EXPECT_EQ(flake.relPos.y, relPos.y);
    EXPECT_EQ(flake.relPos.z, relPos.z);
    EXPECT_EQ(flake.scale, scale);
    EXPECT_EQ(flake.origin.x, player.m_pos.x) << "it falls where the player stood";
    EXPECT_EQ(flake.origin.z, player.m_pos.z);
    EXPECT_EQ(flake.pos.x, player.m_pos.x) << "it draws at the effect's place until its first step";
    EXPECT_EQ(flake.duration, 320);
    EXPECT_EQ(flake.fadeOutFrame, 256);
    EXPECT_EQ(flake.alpha, 0.0f);
    EXPECT_EQ(flake.alphaSpeed, 25.4f);
    EXPECT_EQ(flake.speed, -0.5f);
    EXPECT_EQ(flake.argb, 0x00FFFFFFu);
    EXPECT_EQ(flake.frame, 0) << "a flake launched in a walk waits for the next";
  }
  world->Update();
  ASSERT_EQ(SnowFlakes.Records().size(), 4u);
  EXPECT_EQ(SnowFlakes.Records()[0].frame, 1);
  EXPECT_EQ(SnowFlakes.Records()[3].frame, 0);
  const SnowFlake& first = SnowFlakes.Records()[0];
  EXPECT_FLOAT_EQ(std::fabs(first.pos.y - (first.origin.y + first.relPos.y)), 0.5f) << "half a unit a tick";
  EXPECT_FLOAT_EQ(first.pos.x, first.origin.x + first.relPos.x) << "straight down";
  // The effect goes: its flakes end at the next step, none is left.
  world->DeleteObject(snow);
  world->Update();
  EXPECT_TRUE(SnowFlakes.Records().empty());
  world->m_player = nullptr;
}

// The flakes of an update share the one lookup of their sprite: each holds a use of the cached
// sprite and action, as a flake that looks their names up itself does, and lets go of it at its end.
TEST_F(SnowFlakeStoreTest, TheSnowfallsFlakesEachHoldOneUseOfTheCachedSnowSprite) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  const std::string name = "\xC0\xCC\xC6\xD1\xC6\xAE\\ef_snow";
  kestest::ActFileDesc actFile;
  actFile.actions = {{kestest::ActMotionDesc{}, kestest::ActMotionDesc{}}};
  kestest::SprFrameDesc frame;
  frame.width = frame.height = 4;
  frame.indices.assign(16, 1);
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name + ".act", "sprite\\"),
                         kestest::WriteAct(actFile));
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name + ".spr", "sprite\\"),
                         kestest::WriteSpr(0x101, {frame}, {}, {{0, 0, 0}, {240, 240, 255}}));
  CRes* spr = InstanceCResourceCache()->GetRes((name + ".spr").c_str());
  CRes* act = InstanceCResourceCache()->GetRes((name + ".act").c_str());
  ASSERT_NE(spr, nullptr);
  ASSERT_NE(act, nullptr);
  auto playerObject = std::make_unique<CPlayer>();
  world->m_player = playerObject.get();
  CKesEffect* snow = playerObject->LaunchEffect(kSnowfallEffect, {}, 0);
  ASSERT_NE(snow, nullptr);
  for (int update = 1; update <= 2; ++update) {
    world->Update();
    ASSERT_EQ(SnowFlakes.Records().size(), 2u * update);
    for (const SnowFlake& flake : SnowFlakes.Records()) {
      EXPECT_EQ(flake.sprites.spr, spr);
      EXPECT_EQ(flake.sprites.act, act);
    }
    EXPECT_EQ(spr->UseCount(), 2 * update) << "one use a flake";
    EXPECT_EQ(act->UseCount(), 2 * update);
  }
  world->DeleteObject(snow);
  world->Update();
  EXPECT_TRUE(SnowFlakes.Records().empty());
  EXPECT_EQ(spr->UseCount(), 0);
  EXPECT_EQ(act->UseCount(), 0);
  world->m_player = nullptr;
}

}  // namespace
