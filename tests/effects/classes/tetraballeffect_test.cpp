// The tetra-ball effect's slots: a ball of its own kind at first, balls set, freed and moved, each
// a looping animation of its element, restarted and spread over the loop by slot after a change.
#include "effects/classes/tetraballeffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/texturecache.h"
#include "effects/particles/strparticle.h"
#include "resources/resourcecache.h"
#include "support/effect_writers.h"
#include "support/image_writers.h"
#include "support/pooled_effects.h"

namespace {

constexpr int32_t kTetraFrames = 30;

class TetraBallTest : public kestest::PooledEffectTest {
 protected:
  void SetUp() override {
    PooledEffectTest::SetUp();
    kestest::StrFile f;
    f.frameCount = kTetraFrames;
    f.layers = {kestest::StrLayer{{"t"}, {kestest::StrKey(0), kestest::StrKey(kTetraFrames - 1)}}};
    for (int32_t kind :
         {CTetraBallEffect::kFire, CTetraBallEffect::kWater, CTetraBallEffect::kWind, CTetraBallEffect::kEarth}) {
      kestest::WriteDataFile(dir.Path(), std::string("texture\\effect\\") + CTetraBallEffect::AnimationOf(kind),
                             kestest::MakeStr(f));
    }
  }
  void TearDown() override {
    balls.Release();
    InstanceCResourceCache()->UnloadAll();
    InstanceCTextureCache()->Clear();
    PooledEffectTest::TearDown();
  }
  std::vector<int32_t> Frames() const {
    std::vector<int32_t> frames;
    for (int slot = 0; slot < CTetraBallEffect::kSlots; ++slot) {
      const CEZ2STRParticle* ball = balls.Ball(slot);
      frames.push_back(ball ? ball->GetFrame() : -1);
    }
    return frames;
  }
  std::string FileOf(int slot) const {
    const CEZ2STRParticle* ball = balls.Ball(slot);
    return ball ? ball->GetFileName() : std::string();
  }
  CTetraBallEffect balls;
};

TEST_F(TetraBallTest, AfterEachChangeTheBallsRestartAtTheirSlotsShareOfTheLoop) {
  balls.SetKind(CTetraBallEffect::kFire);
  balls.OnCreate();
  EXPECT_TRUE(balls.IsSingleInstance());
  ASSERT_EQ(balls.CountBalls(), 1);
  for (int i = 0; i < 7; ++i) balls.Update();
  EXPECT_EQ(Frames()[0], 7) << "one ball is never rearranged";
  balls.SetBall(CTetraBallEffect::kWater, 1);
  EXPECT_EQ(Frames(), (std::vector<int32_t>{0, 15, -1, -1, -1}));
  balls.SetBall(CTetraBallEffect::kWind, 2);
  EXPECT_EQ(Frames(), (std::vector<int32_t>{0, 10, 20, -1, -1}));
  EXPECT_EQ(FileOf(2), CTetraBallEffect::AnimationOf(CTetraBallEffect::kWind));
  for (int i = 0; i < 3; ++i) balls.Update();
  balls.FreeBall(4);  // an empty slot: nothing restarts
  EXPECT_EQ(Frames(), (std::vector<int32_t>{3, 13, 23, -1, -1}));
  balls.SetBall(CTetraBallEffect::kEarth, 1);  // in place of the water ball
  EXPECT_EQ(balls.CountBalls(), 3);
  EXPECT_EQ(FileOf(1), CTetraBallEffect::AnimationOf(CTetraBallEffect::kEarth));
  EXPECT_EQ(Frames(), (std::vector<int32_t>{0, 10, 20, -1, -1}));
  balls.FreeBall(1);
  balls.FreeBall(2);
  EXPECT_EQ(balls.CountBalls(), 1);
  EXPECT_EQ(Frames()[0], 0) << "the last ball keeps the place it got with two";
}

TEST_F(TetraBallTest, TheFirstBallMovesToItsSlotAndStrangeSlotsHoldNothing) {
  balls.SetKind(CTetraBallEffect::kWind);
  balls.OnCreate();
  balls.MoveFirstBall(0);
  EXPECT_NE(balls.Ball(0), nullptr);
  balls.MoveFirstBall(3);
  EXPECT_EQ(balls.Ball(0), nullptr);
  EXPECT_EQ(FileOf(3), CTetraBallEffect::AnimationOf(CTetraBallEffect::kWind));
  for (int slot : {-1, 5, 100}) {
    balls.SetBall(CTetraBallEffect::kFire, slot);
    balls.FreeBall(slot);
    balls.MoveFirstBall(slot);
    EXPECT_EQ(balls.Ball(slot), nullptr) << slot;
  }
  EXPECT_EQ(balls.CountBalls(), 1);
  balls.SetBall(4242, 1);
  EXPECT_EQ(balls.CountBalls(), 2) << "a kind without an animation still holds its slot";
  EXPECT_EQ(balls.Ball(1)->GetAnimation(), nullptr);
  EXPECT_EQ(CTetraBallEffect::AnimationOf(4242), nullptr);
}

}  // namespace
