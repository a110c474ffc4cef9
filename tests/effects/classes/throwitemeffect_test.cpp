// The thrown items: the set-ups by kind and colour variant, the flight frames Aim finds, the steps
// of a flight with its arc and its copies, a throw without a flight, the kunai storm that spins
// its thrower, and the sphere throw bounded by its master's spheres.
#include "effects/classes/throwitemeffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/classes/effectmath.h"
#include "effects/particles/particle.h"
#include "support/pooled_effects.h"

namespace {

// A throw at a point, as the manager makes one at a target object.
class AimedThrow : public CThrowItemEffect {
 public:
  AimedThrow(int32_t kind, CVec3 target, int32_t colour = 1, int32_t master = 0) {
    SetKind(kind);
    SetColor(colour);
    SetMaster(master);
    m_sourcePosition = target;
    m_sourceId = 1;
    OnCreate();
  }
  AimedThrow(int32_t kind, int32_t master) {
    SetKind(kind);
    SetMaster(master);
    OnCreate();
  }
  ~AimedThrow() override { Release(); }
};

using ThrowItemTest = kestest::PooledEffectTest;

TEST_F(ThrowItemTest, PotionsTakeTheColourOfTheirVariant) {
  struct Case {
    int32_t variant;
    int16_t red, green, blue;
    int32_t blend;
  };
  const Case cases[] = {{-1, 255, 135, 135, CParticle::kInverseSrcAlpha},
                        {2, 255, 205, 135, CParticle::kInverseSrcAlpha},
                        {5, 135, 135, 255, CParticle::kInverseSrcAlpha},
                        {6, 255, 255, 255, CParticle::kDefaultDestBlend},
                        {9, 255, 255, 255, CParticle::kInverseSrcAlpha}};
  for (const Case& c : cases) {
    AimedThrow potion(CThrowItemEffect::kPotion, CVec3{100, 0, 0}, c.variant);
    ASSERT_EQ(potion.Particles().size(), 4u);
    const CParticle& p = *potion.Particles()[0];
    EXPECT_EQ(p.m_red, c.red) << c.variant;
    EXPECT_EQ(p.m_green, c.green) << c.variant;
    EXPECT_EQ(p.m_blue, c.blue) << c.variant;
    EXPECT_EQ(p.m_destBlend, c.blend) << c.variant;
    EXPECT_EQ(potion.GetDuration(), 300);
  }
}

TEST_F(ThrowItemTest, AimFindsTheFlightFramesOfEachSetUp) {
  struct Case {
    int32_t kind;
    float distance;
    float speed;
    int32_t frames;
  };
  const Case cases[] = {{CThrowItemEffect::kFireBottle, 100, 4.0f, 26},
                        {CThrowItemEffect::kPotion, 100, 4.0f, 26},
                        {CThrowItemEffect::kEmptyBottle, 50, 2.0f, 26},
                        {CThrowItemEffect::kStone, 50, 2.0f, 26},
                        {CThrowItemEffect::kShuriken, 100, 3.0f, 34},
                        {CThrowItemEffect::kFireKunai, 20, 1.0f, 21},
                        {CThrowItemEffect::kShuriken, 400, 3.0f, 0},
                        // 25 x 2.4 exceeds 60 in single precision.
                        {CThrowItemEffect::kEmptyBottle, 60, 2.4f, 25}};
  for (const Case& c : cases) {
    AimedThrow thrown(c.kind, CVec3{0, 0, c.distance});
    EXPECT_EQ(thrown.GetFlightFrames(), c.frames) << c.kind << " at " << c.distance;
    EXPECT_FLOAT_EQ(thrown.Particles()[0]->m_speedScale, c.speed) << c.kind;
    EXPECT_EQ(thrown.Particles()[0]->m_values[CThrowItemEffect::kDirection].i, 90) << c.kind;
  }
}

// The frame counters at which the item moved, and how far it went in all.
struct Flight {
  std::vector<int32_t> moves;
  float travelled = 0.0f;
  float peakArc = 0.0f;
  int32_t peakAt = -1;
};

Flight Fly(CThrowItemEffect& thrown, int steps) {
  Flight flight;
  const CParticle& item = *thrown.Particles()[0];
  for (int i = 0; i < steps; ++i) {
    const int32_t counter = thrown.GetFrameCounter();
    const float before = item.m_offset.x;
    thrown.Step(0);
    if (item.m_offset.x != before) {
      flight.moves.push_back(counter);
      flight.travelled += item.m_offset.x - before;
      const float arc = item.m_offset.y - item.m_localMatrix.ty;
      if (arc > flight.peakArc + 1e-6f) {
        flight.peakArc = arc;
        flight.peakAt = counter;
      }
    }
  }
  return flight;
}

TEST_F(ThrowItemTest, ABottleWaitsForItsDelayThenFliesPastItsTarget) {
  AimedThrow bottle(CThrowItemEffect::kFireBottle, CVec3{100, 0, 0});
  ASSERT_EQ(bottle.GetStartDelay(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(bottle.IsShown()) << "hidden during the start delay";
    bottle.Step(0);
  }
  EXPECT_FALSE(bottle.IsShown());
  const Flight flight = Fly(bottle, 40);
  EXPECT_TRUE(bottle.IsShown());
  ASSERT_EQ(flight.moves.size(), 23u);
  EXPECT_EQ(flight.moves.front(), 5);
  EXPECT_EQ(flight.moves.back(), 27);
  EXPECT_NEAR(flight.travelled, 92.0f, 1e-3f);
  EXPECT_NEAR(flight.peakArc, 1.0f, 1e-5f);
  EXPECT_EQ(flight.peakAt, 13);

  AimedThrow potion(CThrowItemEffect::kPotion, CVec3{100, 0, 0});
  const Flight potionFlight = Fly(potion, 40);
  ASSERT_EQ(potionFlight.moves.size(), 28u);
  EXPECT_EQ(potionFlight.moves.front(), 0);
  EXPECT_NEAR(potionFlight.travelled, 112.0f, 1e-3f);
}

TEST_F(ThrowItemTest, CopiesRunAheadOfTheItemFainterAndAllFadeAfterLanding) {
  AimedThrow shuriken(CThrowItemEffect::kShuriken, CVec3{30, 0, 0});
  shuriken.Step(0);
  const auto& group = shuriken.Particles();
  const int32_t alphas[] = {255, 105, 80, 55};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(group[j]->m_alpha, alphas[j]) << j;
    EXPECT_NEAR(group[j]->m_offset.x, 3.0f * static_cast<float>(j + 1), 1e-4f) << j;
  }
  for (int i = 0; i < 60; ++i) shuriken.Step(0);
  for (const CParticle* p : group) EXPECT_EQ(p->m_alpha, 0);
}

TEST_F(ThrowItemTest, AThrowWithoutAFlightLandsAtOnceAndFades) {
  // Beyond 99 steps of 3 units, and a potion thrown straight up (speed 0 over distance 0).
  struct Case {
    int32_t kind;
    CVec3 target;
  };
  for (const Case& c :
       {Case{CThrowItemEffect::kKunai, CVec3{400, 0, 0}}, Case{CThrowItemEffect::kPotion, CVec3{0, -20, 0}}}) {
    AimedThrow thrown(c.kind, c.target);
    ASSERT_EQ(thrown.GetFlightFrames(), 0) << c.kind;
    thrown.Step(0);
    const CParticle& item = *thrown.Particles()[0];
    EXPECT_EQ(item.m_alpha, 235) << c.kind;
    EXPECT_FLOAT_EQ(item.m_offset.x, 0.0f) << "it stays where it was thrown from";
    EXPECT_FLOAT_EQ(item.m_offset.y, -8.0f);
    for (float v : {item.m_localMatrix.tx, item.m_localMatrix.ty, item.m_localMatrix.tz, item.m_localMatrix.m00}) {
      EXPECT_TRUE(std::isfinite(v)) << c.kind;
    }
    while (thrown.IsAlive()) thrown.Step(0);
    EXPECT_EQ(item.m_alpha, 0);
  }
}

TEST_F(ThrowItemTest, TheKunaiStormThrowsEightWaysAndSpinsItsThrowerWhileTheFirstIsSeen) {
  auto& thrower = AddWorldActor<kestest::TestActor>(300);
  AimedThrow storm(CThrowItemEffect::kKunaiStorm, 300);
  ASSERT_EQ(storm.Particles().size(), 32u);
  EXPECT_EQ(storm.GetFlightFrames(), 6);
  for (const CParticle* p : storm.Particles()) {
    EXPECT_EQ(p->m_values[CThrowItemEffect::kDirection].i, (180 + 45 * p->m_tags[3]) % 360);
  }
  int turns = 0;
  float travelled = 0.0f;
  const CParticle& first = *storm.Particles()[4];  // the item of group 1, thrown towards 225 degrees
  const float startX = first.m_offset.x, startZ = first.m_offset.z;
  while (storm.IsAlive()) {
    const float before = thrower.m_direction;
    storm.Step(0);
    if (thrower.m_direction != before) ++turns;
  }
  travelled = std::hypot(first.m_offset.x - startX, first.m_offset.z - startZ);
  EXPECT_NEAR(travelled, 10.5f, 1e-3f);
  // Seven updates of flight and twelve of fading with some alpha left (235 down to 15): 19 turns
  // of 45 degrees.
  EXPECT_EQ(turns, 19);
  EXPECT_FLOAT_EQ(thrower.m_direction, 135.0f);
}

TEST_F(ThrowItemTest, TheSphereThrowTakesAtMostTwentyOfItsMastersSpheres) {
  auto& master = AddWorldActor<kestest::TestActor>(301);
  master.m_sphereKind = 3;
  struct Case {
    int32_t spheres;
    size_t thrown;
  };
  for (const Case& c : {Case{5, 5}, Case{0, 0}, Case{-3, 0}, Case{500, 20}}) {
    master.m_sphereCount = c.spheres;
    AimedThrow spheres(CThrowItemEffect::kSphereThrow, CVec3{50, 0, 0}, 1, 301);
    ASSERT_EQ(spheres.Particles().size(), c.thrown) << c.spheres;
    for (const CParticle* p : spheres.Particles()) {
      EXPECT_EQ(p->m_destBlend, CParticle::kDefaultDestBlend);
      EXPECT_FLOAT_EQ(p->m_offset.y, -15.0f);
      EXPECT_FLOAT_EQ(p->m_speedScale, 1.5f);
    }
  }
  AimedThrow masterless(CThrowItemEffect::kSphereThrow, CVec3{50, 0, 0}, 1, 302);
  EXPECT_TRUE(masterless.Particles().empty());
  while (masterless.IsAlive()) masterless.Step(0);
  EXPECT_EQ(masterless.GetFrameCounter(), CEffect::kDefaultDuration);

  AimedThrow coins(CThrowItemEffect::kCoinShower, CVec3{50, 0, 0});
  EXPECT_EQ(coins.Particles().size(), 40u);
}

}  // namespace
