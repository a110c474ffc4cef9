// The tetra-ball effect's slots: a ball of its own kind at first, balls set, freed and moved, and
// their places in the loop spread by slot.
#include <gtest/gtest.h>

#include "effects/classes/tetraballeffect.h"

namespace {

TEST(TetraBallEffect, SlotsTakeMoveAndDropBallsAndSpreadThemBySlot) {
  CTetraBallEffect balls;
  balls.SetKind(CTetraBallEffect::kWind);
  balls.OnCreate();
  EXPECT_EQ(balls.CountBalls(), 1);
  EXPECT_EQ(balls.BallAt(0), CTetraBallEffect::kWind);
  balls.MoveFirstBall(3);
  EXPECT_EQ(balls.BallAt(0), 0);
  EXPECT_EQ(balls.BallAt(3), CTetraBallEffect::kWind);
  balls.SetBall(CTetraBallEffect::kFire, 1);
  EXPECT_EQ(balls.CountBalls(), 2);
  // Fractions by slot number over the count: slots 1 and 3 of two.
  EXPECT_FLOAT_EQ(balls.BallPhase(1), 0.5f);
  EXPECT_FLOAT_EQ(balls.BallPhase(3), 1.5f);
  balls.SetBall(CTetraBallEffect::kEarth, 1);  // in place of the fire ball
  EXPECT_EQ(balls.CountBalls(), 2);
  EXPECT_EQ(balls.BallAt(1), CTetraBallEffect::kEarth);
  balls.FreeBall(1);
  balls.FreeBall(1);  // already empty
  EXPECT_EQ(balls.CountBalls(), 1);
  for (int slot : {-1, 5, 100}) {
    balls.SetBall(CTetraBallEffect::kFire, slot);
    balls.FreeBall(slot);
    balls.MoveFirstBall(slot);
    EXPECT_EQ(balls.BallAt(slot), 0) << slot;
  }
  EXPECT_EQ(balls.CountBalls(), 1);
  EXPECT_EQ(balls.BallAt(3), CTetraBallEffect::kWind);
}

}  // namespace
