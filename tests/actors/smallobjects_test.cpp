// The short-lived scene objects: the hit spark, the corpse, the rising digit and the map's sound
// sources, each on the fake clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actors/actormessages.h"
#include "actors/bloweffect.h"
#include "actors/corpse.h"
#include "actors/numeffect.h"
#include "actors/player.h"
#include "actors/soundmaker.h"
#include "support/actor_fixture.h"

namespace {

constexpr uint32_t kTick = 24;

class SmallObjectsTest : public kestest::ActorTest {};

TEST_F(SmallObjectsTest, ASparkOfFiveFramesAtSpeedTwoEndsAfterTenTicks) {
  CBlowEffect spark;
  spark.UseResources(nullptr, MakeAct(kestest::SimpleAct({{-1, -1, -1, -1, -1}}, {})));
  spark.m_motionSpeed = 2.0f;
  const CVec3 at{1, 2, 3};
  spark.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 1, 0, 0);
  EXPECT_EQ(spark.m_pos.z, 3);
  EXPECT_EQ(spark.GetArgb(), CBlowEffect::kCriticalColor);
  for (int tick = 0; tick < 10; ++tick) {
    EXPECT_TRUE(spark.Update()) << tick;
    EXPECT_EQ(spark.m_curMotion, tick / 2);
    clock.Advance(kTick);
  }
  EXPECT_FALSE(spark.Update());
  spark.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
  EXPECT_EQ(spark.GetArgb(), 0xFFFFFFFFu);
}

TEST_F(SmallObjectsTest, ASparkWithoutFramesEndsAtOnce) {
  CBlowEffect spark;
  spark.UseResources(nullptr, nullptr);
  EXPECT_FALSE(spark.Update());
}

TEST_F(SmallObjectsTest, ACorpseFadesOutOver6120Ms) {
  CCorpse corpse;
  corpse.UseResources(nullptr, MakeAct(kestest::SimpleAct({{-1, -1, -1}}, {})));
  const uint32_t start = corpse.m_stateStartTime;
  EXPECT_TRUE(corpse.Update());
  EXPECT_EQ(corpse.m_curMotion, 2);  // the last frame
  clock.Set(start + 6000);
  EXPECT_TRUE(corpse.Update());
  EXPECT_EQ(corpse.GetArgb() >> 24, 5u);
  clock.Set(start + 6119);
  EXPECT_TRUE(corpse.Update());
  clock.Set(start + 6120);
  EXPECT_FALSE(corpse.Update());
}

TEST_F(SmallObjectsTest, ADigitRisesShrinksToItsSizeAndFades) {
  CNumEffect digit;
  const CVec3 at{0, 30, 0};
  digit.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 12, 7, 0);
  EXPECT_EQ(digit.m_curMotion, 0);  // not a digit: shown as 0
  EXPECT_EQ(digit.m_offsetY, 7);
  EXPECT_FLOAT_EQ(digit.m_startHeight, 18.0f);
  EXPECT_FLOAT_EQ(digit.m_scale, 5.0f);
  EXPECT_EQ(digit.m_isScreenFixedDepth, 1);
  int fullSizeAt = -1;
  for (int tick = 1; tick <= 120; ++tick) {
    clock.Advance(kTick);
    ASSERT_TRUE(digit.Update()) << tick;
    if (fullSizeAt < 0 && digit.m_scale == 1.0f) fullSizeAt = tick;
    if (fullSizeAt > 0) {
      EXPECT_EQ(digit.m_scale, 1.0f) << tick;  // it stays at its size
    }
  }
  EXPECT_EQ(fullSizeAt, 17);
  EXPECT_EQ(digit.GetArgb() >> 24, 15u);
  EXPECT_FLOAT_EQ(digit.m_pos.y, 18.0f - 0.18f * 120);  // up is -y
  clock.Advance(kTick);
  EXPECT_FALSE(digit.Update());
  const CVec3 again{0, 0, 0};
  digit.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&again), 9, 0, 0);
  EXPECT_EQ(digit.m_curMotion, 9);
}

class SoundMakerTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    player = new CPlayer();
    world->m_player = player;
    world->m_objectList.push_back(player);
  }
  static RswSound Source(const char* wave, float cycle) {
    RswSound s;
    s.waveName = wave;
    s.position = {0, 0, 0};
    s.volume = 1.0f;
    s.width = 10;
    s.height = 4;
    s.range = 20.0f;
    s.cycle = cycle;
    return s;
  }
  static void Give(CSoundMaker& maker, const RswSound& s) {
    maker.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&s), 0, 0, 0);
  }
  // How many times the wave played over the ticks, one update every step ms.
  int Plays(CSoundMaker& maker, int ticks, uint32_t step) {
    TakeSounds();
    for (int i = 0; i < ticks; ++i) {
      EXPECT_TRUE(maker.Update());
      clock.Advance(step);
    }
    return static_cast<int>(TakeSounds().size());
  }
  CPlayer* player = nullptr;
};

TEST_F(SoundMakerTest, TheDefaultsAndTheRecord) {
  CSoundMaker maker;
  EXPECT_FLOAT_EQ(maker.m_halfDiagonal, std::sqrt(18.0f));
  EXPECT_EQ(maker.m_sourceWidth, 3);
  Give(maker, Source("river.wav", 0.5f));
  EXPECT_EQ(maker.m_waveName, "river.wav");
  EXPECT_EQ(maker.m_period, 500u);
  EXPECT_FLOAT_EQ(maker.m_halfDiagonal, std::sqrt(116.0f));
}

TEST_F(SoundMakerTest, AHalfSecondPeriodPlaysAtMostEvery500Ms) {
  CSoundMaker maker;
  Give(maker, Source("river.wav", 0.5f));
  player->m_pos = {30, 0, 0};
  // 2,000 ms in steps of 100 ms: at 0, 500, 1000 and 1500.
  EXPECT_EQ(Plays(maker, 20, 100), 4);
  // Far away nothing plays.
  player->m_pos = {1000, 0, 0};
  clock.Advance(1000);
  EXPECT_EQ(Plays(maker, 5, 600), 0);
}

TEST_F(SoundMakerTest, AnEmptyNameOrAZeroWidthNeverPlays) {
  CSoundMaker unnamed;
  Give(unnamed, Source("", 0.0f));
  CSoundMaker flat;
  RswSound s = Source("river.wav", 0.0f);
  s.width = 0;
  Give(flat, s);
  EXPECT_EQ(Plays(unnamed, 10, 100), 0);
  EXPECT_EQ(Plays(flat, 10, 100), 0);
}

TEST_F(SoundMakerTest, NumbersThatAreNoNumbersPlayNothingAndStopNothing) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kHuge = std::numeric_limits<float>::max();
  for (const RswSound& s : [] {
         std::vector<RswSound> list(6, Source("river.wav", 0.5f));
         list[0].position.x = kNaN;
         list[1].range = kNaN;
         list[2].cycle = kNaN;
         list[3].cycle = -kHuge;
         list[4].volume = kNaN;
         list[5].range = kHuge;
         return list;
       }()) {
    CSoundMaker maker;
    Give(maker, s);
    Plays(maker, 3, 100);
  }
  // Without a player the source waits.
  world->m_player = nullptr;
  CSoundMaker maker;
  Give(maker, Source("river.wav", 0.0f));
  EXPECT_EQ(Plays(maker, 3, 100), 0);
  world->m_player = player;
}

TEST_F(SoundMakerTest, TheSoundComesFromTheEdgeNearestTheListenerOnEitherSide) {
  struct Case {
    float px, pz;
    float x, z;  // the point of a 10 x 4 rectangle about the origin toward the listener
  };
  for (const Case& c : {Case{20, 0, 5, 0}, Case{-20, 0, -5, 0}, Case{-20, 4, -5, 1}, Case{0, 10, 0, 2},
                        Case{-0.0004f, -10, 0, -2}, Case{10, 10, 2, 2}}) {
    const CVec3 p = CSoundMaker::NearestPoint({0, 0, 0}, 10, 4, c.px, c.pz);
    EXPECT_NEAR(p.x, c.x, 0.01f) << c.px << "," << c.pz;
    EXPECT_NEAR(p.z, c.z, 0.01f) << c.px << "," << c.pz;
  }
  // Height over width is 1.5, not 1: toward (10, 12) the ray leaves through the side x = 2.
  const CVec3 p = CSoundMaker::NearestPoint({0, 0, 0}, 4, 6, 10, 12);
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);
  EXPECT_NEAR(p.z, 2.4f, 1e-4f);
}

}  // namespace
