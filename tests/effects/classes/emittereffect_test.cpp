// The particle fountain on a seeded sequence: its default start speeds, its emission by rate with
// the carried fraction, the slot set, the stop at the cull distance and the cull after the last
// particle, the particle count and its bounds, settings that read their defaults, and its end.
#include "effects/classes/emittereffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "core/syslib/random.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "support/actor_fixture.h"

namespace {

constexpr CVec3 kNearPlayer{0.0f, 0.0f, 40.0f};

class EmitterEffectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    SRand(11);
  }
  void TearDown() override {
    emitters.clear();
    CEffectMemoryMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  // An emitter whose particles draw nothing at random but their rate: fixed bounds draw no number.
  CEmitterEffect& MakeFixed(float life = 100.0f) {
    CEmitterEffect& e = Add();
    e.m_lifeMin = e.m_lifeMax = life;
    e.m_sizeMin = e.m_sizeMax = 4.0f;
    e.m_speedMin = e.m_speedMax = CVec3{0.0f, -1.0f, 0.0f};
    e.m_spread = CVec3{};
    e.OnCreate();
    return e;
  }
  CEmitterEffect& Add(CVec3 at = kNearPlayer) {
    emitters.push_back(std::make_unique<CEmitterEffect>());
    emitters.back()->SetPosition(at);
    return *emitters.back();
  }
  std::vector<std::unique_ptr<CEmitterEffect>> emitters;
};

TEST(ParticleSlotSet, SlotsAreTakenInAddressOrderUntilAllAreInUse) {
  CParticle particles[3] = {{CVec3{}, 1}, {CVec3{}, 1}, {CVec3{}, 1}};
  CParticle stranger(CVec3{}, 1);
  CParticleSlotSet slots;
  for (int i = 2; i >= 0; --i) slots.Add(&particles[i]);
  slots.Add(&particles[1]);  // already there
  EXPECT_EQ(slots.Size(), 3u);
  for (CParticle& expected : particles) EXPECT_EQ(slots.Acquire(), &expected);
  EXPECT_EQ(slots.Acquire(), nullptr) << "all in use";
  slots.Release(&stranger);
  slots.Release(&particles[1]);
  slots.Release(&particles[1]);  // idle already
  EXPECT_EQ(slots.InUseCount(), 2u);
  EXPECT_FALSE(slots.IsInUse(&particles[1]));
  EXPECT_FALSE(slots.IsInUse(&stranger));
  EXPECT_EQ(slots.Acquire(), &particles[1]);
  slots.Clear();
  EXPECT_EQ(slots.InUseCount(), 0u);
  EXPECT_EQ(slots.Acquire(), nullptr);
}

TEST_F(EmitterEffectTest, DefaultStartSpeedsLieWithinTheirBoundsCountingUpward) {
  CEmitterEffect& e = Add();
  e.OnCreate();
  ASSERT_EQ(e.Particles().size(), 40u);
  float lowest = 100.0f, highest = -100.0f;
  for (int round = 0; round < 25; ++round) {
    e.ReinitParticles();
    for (const CParticle* p : e.Particles()) {
      lowest = std::min(lowest, p->m_velocity.y);
      highest = std::max(highest, p->m_velocity.y);
      EXPECT_GE(p->m_velocity.x, -2.0f);
      EXPECT_LE(p->m_velocity.x, 2.0f + 1e-4f);
      EXPECT_GE(p->m_offset.y, -12.0f - 1e-4f) << "spread 2 around 10 above";
      EXPECT_LE(p->m_offset.y, -8.0f + 1e-4f);
      EXPECT_EQ(p->m_alpha, 0);
    }
  }
  EXPECT_GE(lowest, 2.0f - 1e-4f);
  EXPECT_LE(highest, 5.0f + 1e-4f);
  EXPECT_GT(highest, 4.0f) << "the span reaches upward to 5";
}

TEST_F(EmitterEffectTest, EmissionFollowsTheDrawnRatesWithTheCarriedFraction) {
  CEmitterEffect& e = MakeFixed();
  e.m_particleCount = 40;
  // The same draws the emitter makes, one rate per tick: the emitted total is the whole part of
  // the rates summed over the ticks per second (within one for the float carry).
  SRand(5);
  std::vector<int> rates;
  for (int tick = 0; tick < 60; ++tick) rates.push_back(static_cast<int>(RandomRange(20.0f, 100.0f)));
  SRand(5);
  int sum = 0;
  for (int tick = 0; tick < 60; ++tick) {
    e.Step(0);
    sum += rates[static_cast<size_t>(tick)];
    const int want = std::min(sum / 60, 40);
    EXPECT_NEAR(static_cast<int>(e.Slots().InUseCount()), want, 1) << "tick " << tick;
  }
  EXPECT_GT(e.Slots().InUseCount(), 15u);
}

TEST_F(EmitterEffectTest, AFullFountainEmitsNothingUntilAParticleExpires) {
  CEmitterEffect& e = MakeFixed(1.0f);  // 60 ticks each
  e.m_rateMin = e.m_rateMax = 6000.0f;  // 100 a tick
  e.Step(0);
  EXPECT_EQ(e.Slots().InUseCount(), 40u);
  std::vector<int32_t> ages;
  for (const CParticle* p : e.Particles()) ages.push_back(p->m_age);
  for (int tick = 0; tick < 59; ++tick) e.Step(0);
  // Nothing was re-emitted: every particle aged on since the first tick.
  for (size_t i = 0; i < ages.size(); ++i) EXPECT_EQ(e.Particles()[i]->m_age, ages[i] + 59);
  e.Step(0);  // the particles reach their life and go idle, then are emitted again
  e.Step(0);
  EXPECT_EQ(e.Slots().InUseCount(), 40u);
  EXPECT_LT(e.Particles().front()->m_age, 5);
}

TEST_F(EmitterEffectTest, ALifeOfZeroNeverExpires) {
  CEmitterEffect& e = MakeFixed(0.0f);
  e.m_rateMin = e.m_rateMax = 6000.0f;
  for (int tick = 0; tick < 400; ++tick) e.Step(0);
  EXPECT_EQ(e.Slots().InUseCount(), 40u);
  EXPECT_EQ(e.Particles().front()->m_age, 400);
}

TEST_F(EmitterEffectTest, FarFromThePlayerEmissionStopsAndTheCullWaitsForTheLastParticle) {
  CEmitterEffect& e = MakeFixed(2.0f);  // 120 ticks
  e.m_rateMin = e.m_rateMax = 600.0f;   // 10 a tick
  e.Step(0);
  const size_t emitted = e.Slots().InUseCount();
  ASSERT_EQ(emitted, 10u);
  e.SetPosition(CVec3{200.0f, 0.0f, 0.0f});
  e.Step(0);
  EXPECT_EQ(e.Slots().InUseCount(), emitted) << "no emission from 130 on";
  EXPECT_FALSE(e.IsCulled()) << "particles still live";
  EXPECT_EQ(e.GetFrameCounter(), 2);
  for (int tick = 0; tick < 130 && !e.IsCulled(); ++tick) e.Step(0);
  EXPECT_TRUE(e.IsCulled());
  EXPECT_EQ(e.Slots().InUseCount(), 0u);
  const int32_t frozen = e.GetFrameCounter();
  e.Step(0);
  EXPECT_EQ(e.GetFrameCounter(), frozen);
  e.SetPosition(kNearPlayer);
  e.Step(0);
  EXPECT_FALSE(e.IsCulled());
  EXPECT_EQ(e.Slots().InUseCount(), 10u);
}

TEST_F(EmitterEffectTest, TheParticleCountStartsOverOnlyWhenItChangesAndStaysInBounds) {
  CEmitterEffect& e = Add();
  e.OnCreate();
  const std::vector<CParticle*> first = e.Particles();
  e.SetParticleCount(40);
  EXPECT_EQ(e.Particles(), first) << "the same count changes nothing";
  struct CountCase {
    int32_t asked;
    size_t made;
  };
  for (const CountCase& k : {CountCase{41, 41}, CountCase{0, 0}, CountCase{-5, 40}, CountCase{1000, 1000},
                             CountCase{1001, 40}, CountCase{std::numeric_limits<int32_t>::max(), 40}}) {
    e.SetParticleCount(k.asked);
    EXPECT_EQ(e.Particles().size(), k.made) << k.asked;
    EXPECT_EQ(e.Slots().Size(), k.made) << k.asked;
    EXPECT_EQ(e.Slots().InUseCount(), 0u) << k.asked;
  }
}

TEST_F(EmitterEffectTest, SettingsNoFountainCanRunOnReadTheirDefaults) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct SettingCase {
    float rateMin, rateMax, lifeMin, lifeMax, step;
    float wantRateMin, wantLifeMax, wantStep;
  };
  for (const SettingCase& k :
       {SettingCase{nan, 50, 1, 2, 0.02f, 20, 2, 0.02f}, SettingCase{-1, 50, 1, 2, 0.02f, 20, 2, 0.02f},
        SettingCase{10, inf, 1, 2, 0.02f, 20, 2, 0.02f}, SettingCase{10, 50, 1, nan, 0.02f, 10, 10, 0.02f},
        SettingCase{10, 50, -3, 2, 0.02f, 10, 10, 0.02f}, SettingCase{10, 50, 1, 2, nan, 10, 2, 1.0f / 60.0f},
        SettingCase{10, 50, 1, 2, 5.0f, 10, 2, 1.0f / 60.0f}, SettingCase{10, 50, 0, 0, 0.02f, 10, 0, 0.02f}}) {
    CEmitterEffect& e = Add();
    e.m_rateMin = k.rateMin;
    e.m_rateMax = k.rateMax;
    e.m_lifeMin = k.lifeMin;
    e.m_lifeMax = k.lifeMax;
    e.m_timeStep = k.step;
    e.OnCreate();
    EXPECT_EQ(e.m_rateMin, k.wantRateMin);
    EXPECT_EQ(e.m_lifeMax, k.wantLifeMax);
    EXPECT_FLOAT_EQ(e.m_timeStep, k.wantStep);
    for (int tick = 0; tick < 5; ++tick) e.Step(0);
    for (const CParticle* p : e.Particles()) EXPECT_TRUE(std::isfinite(p->m_position.y));
  }
}

TEST_F(EmitterEffectTest, SpeedsSizesAndSpreadsPastWhatAMapShowsReadTheirDefaults) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const CEmitterEffect defaults;
  CEmitterEffect& e = Add();
  e.m_speedMin = CVec3{nan, 0, 0};
  e.m_speedMax = CVec3{0, 0, 1e9f};
  e.m_acceleration = CVec3{0, -std::numeric_limits<float>::infinity(), 0};
  e.m_spread = CVec3{3, 3, 3};  // kept
  e.m_sizeMin = -1.0f;
  e.OnCreate();
  EXPECT_EQ(e.m_speedMin.x, defaults.m_speedMin.x);
  EXPECT_EQ(e.m_speedMax.z, defaults.m_speedMax.z);
  EXPECT_EQ(e.m_acceleration.y, defaults.m_acceleration.y);
  EXPECT_EQ(e.m_spread.y, 3.0f);
  EXPECT_EQ(e.m_sizeMin, defaults.m_sizeMin);
  for (float scale : {nan, 1e9f, -std::numeric_limits<float>::infinity()}) {
    e.SetSpeedScale(scale);
    EXPECT_EQ(e.m_speedScale, 1.0f) << scale;
  }
  e.SetSpeedScale(2.5f);
  for (const CParticle* p : e.Particles()) EXPECT_EQ(p->m_speedScale, 2.5f);
}

TEST_F(EmitterEffectTest, AnEndFrameEndsTheFountainOnceTheCounterPassesIt) {
  for (const auto& [endFrame, aliveAt10] :
       {std::pair{-1, true}, std::pair{0, true}, std::pair{9, false}, std::pair{10, true}}) {
    CEmitterEffect& e = MakeFixed();
    e.m_endFrame = endFrame;
    for (int tick = 0; tick < 10; ++tick) e.Step(0);
    EXPECT_EQ(e.IsAlive(), aliveAt10) << endFrame;
  }
}

TEST_F(EmitterEffectTest, EmittedParticlesRiseFadeInAndDrawAsBillboards) {
  CEmitterEffect& e = Add();
  e.m_rateMin = e.m_rateMax = 6000.0f;
  e.OnCreate();
  const int32_t count = static_cast<int32_t>(e.Particles().size());
  for (int tick = 0; tick < 20; ++tick) e.Step(0);
  for (const CParticle* p : e.Particles()) {
    EXPECT_EQ(p->m_alpha, 4 * 20) << "up by 4 a tick";
    EXPECT_FLOAT_EQ(p->m_position.y, kNearPlayer.y + p->m_offset.y);
    EXPECT_LT(p->m_velocity.y, 5.0f - 2.0f * 20.0f / 60.0f + 1e-3f) << "slowed by the acceleration";
    EXPECT_FLOAT_EQ(p->m_localMatrix.m00, p->m_scale);
  }
  e.Render();
  for (const CParticle* p : e.Particles()) EXPECT_EQ(p->m_polygon.quad[0].diffuse, p->Colour());
  EXPECT_EQ(count, 40);
  Flush();
}

// The camera's turns are built once and kept while the camera holds still: the particles' matrices
// and quads over a run of camera moves are those of the turns built afresh for every particle.
TEST_F(EmitterEffectTest, KeptCameraTurnsGiveEachParticleTheQuadOfTurnsBuiltAfresh) {
  struct Camera {
    float heading, latitude, lean;  // lean: a turn of the view matrix itself
  };
  const Camera cameras[] = {{0.0f, -45.0f, 0.0f},  {0.0f, -45.0f, 0.0f},   {37.5f, -45.0f, 0.0f},
                            {37.5f, -30.0f, 0.2f}, {-90.0f, -30.0f, 0.2f}, {-90.0f, -30.0f, 0.2f},
                            {0.0f, -45.0f, -0.7f}, {359.9f, -89.0f, 1.0f}};
  CEmitterEffect& e = Add();
  e.m_rateMin = e.m_rateMax = 600.0f;
  e.OnCreate();
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  ASSERT_NE(renderer, nullptr);
  size_t drawn = 0;
  for (const Camera& c : cameras) {
    SCOPED_TRACE(testing::Message() << c.heading << " " << c.latitude << " " << c.lean);
    view.m_longitude = c.heading;
    view.m_pitch = c.latitude;
    view.m_viewMatrix.MakeZRotation(c.lean);
    view.m_viewMatrix.tz = 80.0f;
    e.Step(0);
    e.Render();
    for (const CParticle* p : e.Particles()) {
      if (!e.Slots().IsInUse(const_cast<CParticle*>(p))) continue;
      CMatrix scale, tilt, local;
      scale.MakeScale(p->m_scale, p->m_scale, 1.0f);
      tilt.MakeXRotation(DegreesToRadians(c.latitude));
      local.Multiply(scale, tilt);
      EXPECT_TRUE(SameBits(p->m_localMatrix, local));
      CMatrix turn, place, turned, placed, m;
      turn.MakeYRotation(DegreesToRadians(c.heading));
      place.MakeTranslation(p->m_position.x, p->m_position.y, p->m_position.z);
      turned.Multiply(p->m_localMatrix, turn);
      placed.Multiply(turned, place);
      m.Multiply(placed, view.m_viewMatrix);
      for (int i = 0; i < 4; ++i) {
        ScreenVertex expected = p->m_corners[i];
        renderer->ProjectVertex(CVec3{p->m_corners[i].x, p->m_corners[i].y, p->m_corners[i].z}, m, expected);
        expected.rhw += p->m_depthBias;
        expected.z = ComputeDepthFromRhw(expected.rhw);
        EXPECT_TRUE(SameBits(p->m_polygon.quad[i], expected)) << "corner " << i;
      }
      ++drawn;
    }
    Flush();
  }
  EXPECT_GT(drawn, std::size(cameras) * 10) << "particles were drawn under every camera";
}

}  // namespace
