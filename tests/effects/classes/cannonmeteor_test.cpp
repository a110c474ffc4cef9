// The cannonball's wait, flight and end, also for a flight of length 0; the meteor rain's drops,
// their start ages and squares, one camera shake per drop, and drops without pictures ending.
#include <gtest/gtest.h>

#include <vector>

#include "actors/actorhooks.h"
#include "core/shell/gamerequestids.h"
#include "effects/classes/cartcannon.h"
#include "effects/classes/meteoreffect.h"
#include "effects/particles/spriteparticle.h"
#include "support/pooled_effects.h"

namespace {

class CannonMeteorTest : public kestest::PooledEffectTest {
 protected:
  // A cannonball from the origin toward a source at that distance along x.
  void Fire(CCartCannon& ball, float distance) {
    kestest::TestActor& source = AddWorldActor<kestest::TestActor>(kSourceId);
    source.m_pos = {distance, 0.0f, 0.0f};
    ball.SetSource(kSourceId);
    ball.OnCreate();
  }
  static constexpr int32_t kSourceId = 7007;
};

TEST_F(CannonMeteorTest, TheBallWaitsOutItsDelayThenTakesElevenPositions) {
  CCartCannon ball;
  Fire(ball, 100.0f);
  ball.SetStartDelay(200);
  ASSERT_NE(ball.Ball(), nullptr);
  EXPECT_EQ(ball.SpeedFactor(), 1.0f);
  int waiting = 0, positions = 0;
  std::vector<float> xs;
  while (ball.IsAlive() && waiting + positions < 100) {
    const int32_t before = ball.StepCounter();
    ball.Update();
    if (ball.StepCounter() == before) {
      ++waiting;
    } else {
      ++positions;
      xs.push_back(ball.CurrentPoint().x);
    }
  }
  EXPECT_EQ(waiting, 13) << "200 - 13 x 16 < 0";
  EXPECT_EQ(positions, 11);
  ASSERT_EQ(xs.size(), 11u);
  EXPECT_FLOAT_EQ(xs.front(), 4.0f) << "4 units toward the target";
  EXPECT_FLOAT_EQ(xs.back(), 104.0f) << "4 beyond it";
  EXPECT_FLOAT_EQ(ball.CurrentPoint().y, -10.0f);
  ball.Release();
}

TEST_F(CannonMeteorTest, AShortFlightGoesFasterOverFewerSteps) {
  CCartCannon ball;
  Fire(ball, 20.0f);
  EXPECT_FLOAT_EQ(ball.SpeedFactor(), 2.0f);
  EXPECT_FLOAT_EQ(ball.StepVector().x, 4.0f);
  int steps = 0;
  while (ball.IsAlive() && steps < 100) {
    ball.Update();
    ++steps;
  }
  EXPECT_EQ(steps, 6) << "steps 0 to 5";
  ball.Release();
}

TEST_F(CannonMeteorTest, AFlightOfLengthZeroEndsAtOnceUndrawn) {
  CCartCannon ball;
  Fire(ball, 0.0f);
  EXPECT_FALSE(ball.IsAlive());
  ball.Update();
  ball.Render();
  EXPECT_FALSE(ball.IsAlive());
  EXPECT_EQ(ball.CurrentPoint().x, 0.0f) << "no NaN from the missing direction";
  ball.Release();
}

TEST_F(CannonMeteorTest, TheBallPointsAlongItsFlightAsTheCameraSeesIt) {
  struct Case {
    float flight, camera, turn;
  };
  for (const Case& c : {Case{0, 0, 270}, Case{90, 0, 180}, Case{-90, 0, 0}, Case{270, 10, 350}, Case{-170, -30, 110}}) {
    EXPECT_FLOAT_EQ(CCartCannon::BallTurn(c.flight, c.camera), c.turn) << c.flight << " " << c.camera;
  }
}

TEST_F(CannonMeteorTest, TheRainsDropsStartOneAfterAnotherWithinTheirSquare) {
  struct Case {
    int32_t parameter;
    size_t drops;
    int32_t gap;
    float reach;
  };
  for (const Case& c :
       {Case{5, 14, -7, 17}, Case{1, 6, -17, 7}, Case{3, 10, -10, 12}, Case{0, 2, -52, 2}, Case{6, 2, -52, 2}}) {
    CMeteorEffect rain;
    rain.SetKind(CMeteorEffect::kRainKind);
    rain.SetParameter(c.parameter);
    rain.OnCreate();
    ASSERT_EQ(rain.Drops().size(), c.drops) << c.parameter;
    for (size_t i = 0; i < c.drops; ++i) {
      const CSpriteParticle& drop = *rain.Drops()[i];
      EXPECT_EQ(drop.m_age, c.gap * static_cast<int32_t>(i)) << c.parameter;
      EXPECT_GE(drop.m_spriteValues[0], -c.reach);
      EXPECT_LE(drop.m_spriteValues[0], c.reach);
      EXPECT_GE(drop.m_spriteValues[2], -c.reach);
      EXPECT_LE(drop.m_spriteValues[2], c.reach);
      EXPECT_EQ(drop.m_alpha, 100);
    }
    rain.Release();
  }
}

TEST_F(CannonMeteorTest, EachDropShakesTheCameraOnceAtAge48) {
  std::vector<int> shakes;
  ActorHooks.gameMessage = [&](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
    if (message == kReqCameraShake) shakes.push_back(1);
    return 0;
  };
  CMeteorEffect rain;
  rain.SetKind(CMeteorEffect::kRainKind2);
  rain.SetParameter(5);
  rain.OnCreate();
  EXPECT_EQ(rain.Drops()[0]->m_alpha, 255);
  std::vector<size_t> at;
  for (int step = 0; step < 200; ++step) {
    const size_t before = shakes.size();
    rain.Update();
    if (shakes.size() > before) at.push_back(static_cast<size_t>(step));
  }
  EXPECT_EQ(shakes.size(), 14u);
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(at.front(), 48u);
  EXPECT_EQ(at.back(), 48u + 91u);
  rain.Release();
}

TEST_F(CannonMeteorTest, DropsWithoutTheirPicturesCountAsEnded) {
  for (int32_t kind : {CMeteorEffect::kBigMeteorKind, CMeteorEffect::kRainKind, 1234}) {
    CMeteorEffect meteor;
    meteor.SetKind(kind);
    meteor.OnCreate();
    EXPECT_EQ(meteor.GetDuration(), CMeteorEffect::kDuration);
    EXPECT_FALSE(meteor.IsAlive()) << kind << ": no sprite file, nothing to wait for";
    meteor.Release();
  }
  CMeteorEffect big;
  big.SetKind(CMeteorEffect::kBigMeteorKind);
  big.OnCreate();
  ASSERT_EQ(big.Drops().size(), 1u);
  EXPECT_EQ(big.Drops()[0]->m_alpha, 100);
  EXPECT_EQ(big.Drops()[0]->m_playMode, CSpriteParticle::kEndAfterLast);
  big.Release();
}

}  // namespace
