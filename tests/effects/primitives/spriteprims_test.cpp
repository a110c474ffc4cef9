// The sprite primitives: the drawing of the trail's copies, what it skips and the mirrored clip;
// the flyers' target, the coin's bounce and its sound, the spiral and the axis drift; the
// layer-driven flake's return, the circler's figure of eight, the kind-11 riser that stays unseen,
// the placed sprites and the fading mote; the pyramids' pulses and stop; the ribbon and ring trails.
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

TEST_F(SpritePrimTest, AMirroredClipSwapsItsEdgesButKeepsItsPlace) {
  // Action 0: the clip as it is; action 1: the same clip with its mirror bit, both 4 px right.
  kestest::ActFileDesc desc;
  kestest::ActMotionDesc plain, mirrored;
  kestest::ActLayerDesc clip;
  clip.x = 4;
  plain.layers.push_back(clip);
  clip.flags = 1;
  mirrored.layers.push_back(clip);
  desc.actions = {{plain}, {mirrored}};
  CActRes* both = MakeAct(desc);
  ASSERT_NE(both, nullptr);
  struct Seen {
    float left, right, uAtLeft, uAtRight;
  };
  const auto draw = [&](int32_t action) {
    CEffectPrim* prim = Launch(5);
    prim->UseResources(spr, both);
    prim->m_curAction = action;
    prim->m_pos = {0, 0, 100};
    prim->InitSegments();
    EXPECT_EQ(Drawn(*prim), 1u) << action;
    const std::vector<kestest::DrawState> draws = Flush();
    Seen seen{1e9f, -1e9f, 0, 0};
    for (const kestest::DrawState& d : draws) {
      for (const gfx::ScreenVertex2& v : d.vertices) {
        if (v.x < seen.left) seen.left = v.x, seen.uAtLeft = v.u1;
        if (v.x > seen.right) seen.right = v.x, seen.uAtRight = v.u1;
      }
    }
    return seen;
  };
  const Seen as = draw(0), swapped = draw(1);
  EXPECT_LT(as.uAtLeft, as.uAtRight);
  EXPECT_GT(swapped.uAtLeft, swapped.uAtRight) << "the image runs the other way";
  EXPECT_FLOAT_EQ(swapped.uAtLeft, as.uAtRight);
  EXPECT_FLOAT_EQ(swapped.left, as.left) << "over the same columns";
  EXPECT_FLOAT_EQ(swapped.right, as.right);
}

TEST_F(SpritePrimTest, TheSpiralWindsRoundTheEffectRisingAndWidening) {
  CEffectPrim* spiral = Launch(7);
  spiral->m_radius = 10;
  spiral->m_angleSpeed = 90;
  spiral->m_vSpeed = -1;
  spiral->m_changeFrame = 2;  // the third tick
  spiral->m_pendingSpeed = -3;
  spiral->m_pendingSpeedAccel = 0;
  const CVec3 expected[4] = {{10, -1, 100}, {0, -2, 90}, {-10, -3, 100}, {0, -6, 110}};
  for (const CVec3& at : expected) {
    ASSERT_TRUE(spiral->Update());
    EXPECT_NEAR(spiral->m_pos.x, at.x, 1e-3f);
    EXPECT_NEAR(spiral->m_pos.y, at.y, 1e-3f);
    EXPECT_NEAR(spiral->m_pos.z, at.z, 1e-3f);
  }
  master->m_pos = {30, 0, 100};
  effect->m_pos = master->m_pos;
  spiral->Update();
  EXPECT_NEAR(spiral->m_pos.x, 40.0f, 1e-3f) << "round the effect where it is now";
}

TEST_F(SpritePrimTest, TheSpiralsRadiusKeysReadEachVectorByItsOwnLength) {
  struct Case {
    const char* name;
    std::vector<float> values, accels;
    float radii[4];
  };
  const Case cases[] = {
      {"speed key only", {2}, {}, {10, 10, 12, 14}},
      {"accel key only", {}, {0.5f}, {10, 10, 10.5f, 11.5f}},
      {"both", {2}, {0.5f}, {10, 10, 12.5f, 15.5f}},
  };
  for (const Case& c : cases) {
    CEffectPrim* spiral = Launch(7);
    spiral->m_radius = 10;
    spiral->m_useRadiusKeys = 1;
    spiral->m_keyFrames = {1};
    spiral->m_keyValues = c.values;
    spiral->m_keyMaxAlpha = c.accels;
    for (const float radius : c.radii) {
      spiral->Update();
      EXPECT_FLOAT_EQ(spiral->m_radius, radius) << c.name;
    }
  }
}

TEST_F(SpritePrimTest, AnEndedActionEndsTheSpiralButNotTheDrift) {
  for (const int32_t type : {7, 8}) {
    CEffectPrim* prim = Launch(type, 50);
    prim->m_loop = 0;
    prim->m_frameDelay = 1;
    int32_t ticks = 0;
    while (prim->Update() && ticks < 100) ++ticks;
    EXPECT_EQ(ticks, type == 7 ? 1 : 50) << type << ": two frames, or the duration";
  }
}

TEST_F(SpritePrimTest, TheDriftSwingsAboutItsAxisAndPullsBack) {
  CEffectPrim* drift = Launch(8);
  drift->m_rotAxis[1] = 1;  // about the vertical
  drift->m_angle3 = 90;
  drift->m_angle2Speed = 2;
  drift->m_speed = 1;
  drift->m_vAccel = 0.25f;
  drift->Update();
  EXPECT_FLOAT_EQ(drift->m_angle2, 2.0f);
  EXPECT_NEAR(drift->m_drift.x, 0.0f, 1e-4f) << "(2, 0, 0) turned a quarter about y";
  EXPECT_NEAR(std::fabs(drift->m_drift.z), 2.0f, 1e-4f);
  EXPECT_NEAR(drift->m_offset.z, -0.75f, 1e-5f) << "pulled back by speed less the vertical speed";
  drift->Update();
  EXPECT_NEAR(drift->m_offset.z, -0.75f - 0.5f, 1e-5f);
  EXPECT_NEAR(drift->m_pos.z, 100.0f - 1.25f + drift->m_drift.z, 1e-4f);
}

TEST_F(SpritePrimTest, PlacedSpritesStandWhereTheirScriptPutsThem) {
  CEffectPrim* placed = Launch(46);
  PrimLayer& at = placed->m_layers[0];
  at.active = 1;
  at.points[6] = 5;
  at.points[7] = -3;
  at.points[8] = 90;
  placed->Update();
  EXPECT_FLOAT_EQ(placed->m_pos.x, 5.0f);
  EXPECT_FLOAT_EQ(placed->m_pos.y, -3.0f);
  EXPECT_FLOAT_EQ(placed->m_pos.z, 90.0f);
  at.active = 0;
  at.points[6] = 50;
  effect->m_pos = {20, 0, 100};
  placed->Update();
  EXPECT_FLOAT_EQ(placed->m_pos.x, 5.0f) << "off, it keeps its last place";
  for (const uint8_t onEffect : {uint8_t{0}, uint8_t{1}}) {
    CEffectPrim* sprite = Launch(51);
    PrimLayer& layer = sprite->m_layers[0];
    layer.active = 1;
    layer.bytes[4] = onEffect;
    layer.points[6] = -7;
    layer.points[8] = 80;
    effect->m_pos = {20, 0, 100};
    sprite->Update();
    sprite->Update();
    EXPECT_EQ(layer.counter, 2);
    EXPECT_FLOAT_EQ(sprite->m_pos.x, onEffect ? 20.0f : -7.0f) << int{onEffect};
    EXPECT_FLOAT_EQ(sprite->m_pos.z, onEffect ? 100.0f : 80.0f) << int{onEffect};
    layer.active = 0;
    effect->m_pos = {25, 0, 100};
    sprite->Update();
    EXPECT_FLOAT_EQ(sprite->m_pos.x, 25.0f) << "off, it is on the effect";
    EXPECT_EQ(layer.counter, 2);
  }
}

TEST_F(SpritePrimTest, TheMoteRisesSwaysAndFadesToNothing) {
  SRand(3);
  CEffectPrim* mote = Launch(124);
  PrimLayer& layer = mote->m_layers[0];
  layer.active = 1;
  layer.size = 0.5f;
  layer.values[1] = 100;  // the first sway heads up from 0
  layer.points[8] = 100;
  mote->m_alpha = 10;
  const float alphas[5] = {7, 4, 1, 0, 0};
  for (const float alpha : alphas) {
    mote->Update();
    EXPECT_FLOAT_EQ(mote->m_alpha, alpha);
  }
  EXPECT_FLOAT_EQ(mote->m_pos.y, -2.5f);
  EXPECT_FLOAT_EQ(layer.values[0], 15.0f);
  EXPECT_GT(mote->m_pos.x, 0.0f) << "swayed by the sines of its first angle";
  for (int i = 0; i < 400; ++i) {
    mote->Update();
    ASSERT_GE(layer.values[0], 0.0f);
    ASSERT_LE(layer.values[0], 359.0f);
    ASSERT_GE(layer.values[2], 0.0f);
    ASSERT_LE(layer.values[2], 359.0f);
  }
}

TEST_F(SpritePrimTest, BothSpiralRibbonsLayTheSameBandAndFadeAlongIt) {
  for (const int32_t type : {10, 11}) {
    CEffectPrim* ribbon = Launch(type);
    ribbon->m_radius = 10;
    ribbon->m_angleSpeed = 90;
    ribbon->m_heightSpeed = -1;
    ribbon->m_scale = 5;
    ribbon->m_alpha = 200;
    ribbon->InitSegments();
    ribbon->Update();
    const float corners[12] = {0, 0, 90, 10, -1, 100, 0, -5, 90, 10, -6, 100};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(ribbon->m_segments[0].points[i], corners[i], 1e-4f) << type << i;
    EXPECT_EQ(Drawn(*ribbon), 2u) << type << ": one segment, one band";
    EXPECT_FLOAT_EQ(ribbon->m_tris[0].vertices[0].u, 0.0f);
    EXPECT_FLOAT_EQ(ribbon->m_tris[0].vertices[0].v, 1.0f);
    EXPECT_FLOAT_EQ(ribbon->m_tris[1].vertices[0].u, 1.0f) << "the second starts at the raised far corner";
    EXPECT_FLOAT_EQ(ribbon->m_tris[1].vertices[0].v, 0.0f);
    EXPECT_FLOAT_EQ(ribbon->m_angle, 90.0f);
    EXPECT_FLOAT_EQ(ribbon->m_relPos.y, -1.0f);
    ribbon->m_segCount = 4;
    ribbon->InitSegments();
    for (int i = 0; i < 4; ++i) ribbon->Update();
    ASSERT_EQ(Drawn(*ribbon), 8u);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(ribbon->m_tris[2 * s].vertices[0].diffuse >> 24, static_cast<uint32_t>(200 - 50 * s)) << type << s;
    }
  }
}

TEST_F(SpritePrimTest, OlderRingsKeepTheirRadiusButTakeTheCurrentWidthOrAreDiscs) {
  float cx = 0, cy = 0, rhw = 0, unitX = 0;
  graphics->renderer->ProjectPoint({0, 0, 100}, identity, cx, cy, rhw);
  graphics->renderer->ProjectPoint({1, 0, 100}, identity, unitX, cy, rhw);
  const float perUnit = unitX - cx;
  for (const uint32_t disc : {0u, 1u}) {
    CEffectPrim* ring = Launch(12);
    ring->m_flags = disc;
    ring->m_segCount = 3;
    ring->m_radius = 10;
    ring->m_radiusSpeed = 1;
    ring->m_maxSize = 3;
    ring->InitSegments();
    for (int i = 0; i < 3; ++i) ring->Update();
    EXPECT_FLOAT_EQ(ring->m_scale, disc ? 13.0f : 3.0f);
    ASSERT_EQ(Drawn(*ring), 60u);
    for (int s = 0; s < 3; ++s) {
      // Its first triangle: the inner point at angle 0, then the outer one at angle 0 third.
      const PrimTriangle& first = ring->m_tris[20 * s];
      const float radius = ring->m_segments[s].radius;
      EXPECT_FLOAT_EQ(radius, 13.0f - static_cast<float>(s)) << disc << s;
      EXPECT_NEAR((first.vertices[2].x - cx) / perUnit, radius, 1e-3f) << disc << s;
      EXPECT_NEAR((first.vertices[0].x - cx) / perUnit, radius - ring->m_scale, 1e-3f) << disc << s;
    }
  }
}

}  // namespace
