// The sprite primitives: the drawing of the trail's copies and what it skips; the flyers' target,
// the coin's bounce and its sound; the layer-driven flake's return, the circler's figure of eight
// and the kind-11 riser that stays unseen; the pyramids' pulses and stop; the ribbon and ring trails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/skill_effect_fakes.h"
#include "support/sprite_writers.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kSpriteMasterId = 4701;
constexpr int32_t kSpriteLongEffect = 1580;

class SpritePrimTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kSpriteMasterId);
    master->m_pos = {0, 0, 100};
    effect = master->LaunchEffect(kSpriteLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
    spr = MakeSpr(8, 8);
    // One action of two frames, each one clip of image 0 (frame 1 of image -1).
    kestest::ActFileDesc desc;
    kestest::ActMotionDesc shown, empty;
    shown.layers.push_back({});
    kestest::ActLayerDesc none;
    none.sprIndex = -1;
    empty.layers.push_back(none);
    desc.actions = {{shown, empty}};
    act = MakeAct(desc);
    ASSERT_NE(act, nullptr);
  }
  CEffectPrim* Launch(int32_t type, int32_t duration = 200) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = duration;
    prim->UseResources(spr, act);
    return prim;
  }
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(prim.m_type)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CSprRes* spr = nullptr;
  CActRes* act = nullptr;
  CMatrix identity;
};

TEST_F(SpritePrimTest, EachSegmentDrawsACopyTheOldestFaintestAndSmallest) {
  CEffectPrim* one = Launch(5);
  one->m_pos = {0, 0, 100};
  one->InitSegments();
  const size_t single = Drawn(*one);
  ASSERT_GT(single, 0u);
  CEffectPrim* trail = Launch(5);
  trail->m_segCount = 5;
  trail->m_pos = {0, 0, 100};
  trail->m_alpha = 200;
  trail->InitSegments();
  trail->ShiftSegments();
  EXPECT_EQ(Drawn(*trail), 5 * single);
  EXPECT_FLOAT_EQ(trail->m_segments[4].alpha, 200.0f / 5.0f);
  EXPECT_FLOAT_EQ(trail->m_segments[4].scale, 3.0f / 5.0f);
}

TEST_F(SpritePrimTest, NoImageNoFrameOrOffTheScreenDrawsNothing) {
  CEffectPrim* prim = Launch(5);
  prim->m_pos = {0, 0, 100};
  prim->InitSegments();
  prim->m_curMotion = 1;  // its clip has no image
  EXPECT_EQ(Drawn(*prim), 0u);
  prim->m_curMotion = 7;  // past the action's frames
  EXPECT_EQ(Drawn(*prim), 0u);
  prim->m_curAction = 3;  // an action the file does not hold
  prim->m_curMotion = 0;
  EXPECT_EQ(Drawn(*prim), 0u);
  prim->m_curAction = 0;
  prim->m_pos = {100000, 0, 100};
  prim->InitSegments();
  EXPECT_EQ(Drawn(*prim), 0u) << "wholly off the screen";
}

TEST_F(SpritePrimTest, AFlyerForItsTargetEndsWithinThreeOfIt) {
  effect->m_offset = {0, 0, 130};
  CEffectPrim* bolt = Launch(5);
  bolt->m_flags = 0x1 | 0x100;
  bolt->m_speed = 2;
  bolt->m_loop = 1;
  int ticks = 0;
  while (bolt->Update() && ticks < 100) ++ticks;
  EXPECT_LT(ticks, 100);
  EXPECT_LE(std::fabs(bolt->m_pos.z - 130.0f), 3.0f);
  CEffectPrim* stays = Launch(21);
  stays->m_relPos = {0, -5, 0};
  master->m_pos = {50, 0, 100};
  effect->m_pos = master->m_pos;
  stays->Update();
  EXPECT_FLOAT_EQ(stays->m_pos.x, 0.0f) << "type 21 stays where it was launched";
  EXPECT_FLOAT_EQ(stays->m_pos.y, -5.0f);
}

TEST_F(SpritePrimTest, TheCoinBouncesBackWithTwoThirdsAndRings) {
  kestest::WaveRecorder recorder;
  CEffectPrim* coin = Launch(6);
  coin->m_relPos = {0, -10, 0};
  coin->m_vSpeed = 2;
  coin->m_vAccel = 0.5f;
  coin->m_bounceSound = 1;
  float speedBefore = 0;
  int ticks = 0;
  while (coin->m_vSpeed > 0 && ticks < 50) {
    speedBefore = coin->m_vSpeed + coin->m_vAccel;
    coin->Update();
    ++ticks;
  }
  EXPECT_NEAR(coin->m_vSpeed, speedBefore / -1.5f, 1e-4f);
  ASSERT_EQ(recorder.waves.size(), 1u);
  const std::string& wave = recorder.waves[0];
  EXPECT_TRUE(wave == "effect\\EF_Coin1.wav" || wave == "effect\\EF_Coin2.wav" || wave == "effect\\EF_Coin3.wav")
      << wave;
}

TEST_F(SpritePrimTest, TheFlakeFallenPastTheEffectComesBackAbove) {
  SRand(5);
  CEffectPrim* flake = Launch(40);
  PrimLayer& layer = flake->m_layers[0];
  layer.active = 1;
  layer.size = 4;
  layer.points[6] = 0;
  layer.points[7] = -2;  // two above the effect
  layer.points[8] = 100;
  flake->Update();
  EXPECT_FLOAT_EQ(flake->m_pos.y, -200.0f);
  EXPECT_LE(std::fabs(flake->m_pos.x), 150.0f);
  EXPECT_LE(std::fabs(flake->m_pos.z - 100.0f), 150.0f);
  EXPECT_LE(layer.values[0], 359.0f);
}

TEST_F(SpritePrimTest, TheCirclerOfModeTwoDrawsAFigureOfEight) {
  CEffectPrim* circler = Launch(84);
  PrimLayer& layer = circler->m_layers[0];
  layer.active = 1;
  layer.bytes[0] = 90;  // a quarter turn a tick
  layer.bytes[2] = 2;
  layer.scale = 10;
  std::vector<CVec3> seen;
  for (int i = 0; i < 4; ++i) {
    circler->Update();
    seen.push_back(circler->m_pos);
  }
  // x goes round once in four ticks, z twice.
  EXPECT_NEAR(seen[0].x, 0.0f, 1e-3f);
  EXPECT_NEAR(seen[0].z, 0.0f, 1e-3f);
  EXPECT_NEAR(seen[1].x, -10.0f, 1e-3f);
  EXPECT_NEAR(seen[1].z, 0.0f, 1e-3f);
  EXPECT_NEAR(seen[3].x, 10.0f, 1e-3f);
  CEffectPrim* noStep = Launch(84);
  noStep->m_layers[0].active = 1;
  noStep->m_layers[0].counter = 2599;  // past 2,600 a step of 0 counts as one
  noStep->Update();
  EXPECT_EQ(noStep->m_layers[0].bytes[0], 0);
}

TEST_F(SpritePrimTest, ARiserOfKindElevenStaysUnseenForFiftyTicks) {
  CEffectPrim* riser = Launch(85);
  riser->m_layers[0].active = 1;
  riser->m_layers[0].bytes[0] = 11;
  riser->m_alpha = 100;
  for (int i = 0; i < 50; ++i) {
    riser->Update();
    EXPECT_EQ(riser->m_alpha, 0.0f) << i;
  }
  EXPECT_LT(riser->m_pos.y, 0.0f) << "it rises";
}

TEST_F(SpritePrimTest, ThePulsingPyramidTakesItsSpeedsOnItsPulses) {
  CEffectPrim* pyramid = Launch(117, 600);
  pyramid->m_pendingSpeed = 0.5f;
  pyramid->m_pendingSpeedAccel = 0;
  std::vector<float> speeds;
  for (int i = 0; i <= 6; ++i) {
    pyramid->Update();
    speeds.push_back(pyramid->m_speed);
  }
  EXPECT_FLOAT_EQ(speeds[2], 0.5f);
  EXPECT_FLOAT_EQ(speeds[4], 0.5f) << "frame 4 keeps frame 3's speed";
  EXPECT_FLOAT_EQ(speeds[5], 1.19f);
  pyramid->m_frame = 550;
  pyramid->m_speed = 9;
  pyramid->Update();
  EXPECT_FLOAT_EQ(pyramid->m_speed, 0.5f) << "the pending pair once more at 550";
  pyramid->m_frame = 554;  // 554 mod 6 is 2, but past 550
  pyramid->Update();
  EXPECT_FLOAT_EQ(pyramid->m_speed, 0.5f);
  CEffectPrim* stops = Launch(9);
  stops->m_flags = 0x1;
  stops->m_period = 3;
  stops->m_speed = 2;
  for (int i = 0; i < 6; ++i) stops->Update();
  EXPECT_EQ(stops->m_speed, 0.0f);
  EXPECT_FLOAT_EQ(stops->m_pos.z, 100.0f + 8.0f) << "it travels up to its period";
  stops->m_pos = {0, 0, 100};
  stops->m_scale = 5;
  stops->m_height = 5;
  EXPECT_EQ(Drawn(*stops), 4u) << "four sides and no base";
}

TEST_F(SpritePrimTest, TheTrailsDrawEverySegment) {
  CEffectPrim* ribbon = Launch(10);
  ribbon->m_segCount = 3;
  ribbon->m_radius = 10;
  ribbon->m_angleSpeed = 20;
  ribbon->m_scale = 5;
  ribbon->InitSegments();
  for (int i = 0; i < 3; ++i) ribbon->Update();
  EXPECT_EQ(Drawn(*ribbon), 6u);
  CEffectPrim* ring = Launch(12);
  ring->m_segCount = 30;  // 30 rings of 20 records would pass the 512
  ring->m_radius = 10;
  ring->InitSegments();
  ring->Update();
  EXPECT_EQ(Drawn(*ring), 512u);
  ring->m_segCount = 2;
  EXPECT_EQ(Drawn(*ring), 40u);
}

}  // namespace
