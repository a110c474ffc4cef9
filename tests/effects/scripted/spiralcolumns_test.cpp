// The spiral columns: which primitives each id launches on which frames over its life, the blue
// column's start over at 145 and the slow spiral's shortening life.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/groundrings.h"
#include "effects/primitives/spiralsprites.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kColumnsMasterId = 4721;

class SpiralColumnsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kColumnsMasterId);
    WorldState.g_logicTickCount = 1;
  }
  CKesEffect& Launch(int32_t id) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    return *effect;
  }
  // The types launched on each frame, the effect's frame counter running as the update shell runs
  // it (up to its duration, read anew each update) for at most `most` updates.
  struct Launches {
    std::vector<int32_t> ringFrames, particleFrames;
    int32_t lastFrame = -1;
  };
  Launches Run(CKesEffect& effect, const char* builder, int most) {
    Launches seen;
    for (int update = 0; update < most && effect.m_frame < effect.GetDuration(); ++update) {
      const size_t before = effect.GetPrimList().size();
      const size_t storedRings = GroundRings.CountOf(effect);
      const size_t storedSpirals = SpiralSprites.CountOf(effect);
      const int32_t frame = effect.m_frame;
      CallBuilder(effect, builder, {});
      seen.lastFrame = frame;
      // The yellow column's rings are records of the ground ring store.
      for (size_t r = storedRings; r < GroundRings.CountOf(effect); ++r) seen.ringFrames.push_back(frame);
      // Its particles are records of the spiral sprite store.
      for (size_t s = storedSpirals; s < SpiralSprites.CountOf(effect); ++s) seen.particleFrames.push_back(frame);
      auto it = effect.GetPrimList().begin();
      std::advance(it, static_cast<std::ptrdiff_t>(before));
      for (; it != effect.GetPrimList().end(); ++it) {
        ((*it)->m_type == 12 ? seen.ringFrames : seen.particleFrames).push_back(frame);
      }
      ++effect.m_frame;
    }
    return seen;
  }
  kestest::TestActor* master = nullptr;
};

TEST_F(SpiralColumnsTest, TheYellowColumnHasFourRingsAndFortyParticles) {
  CKesEffect& effect = Launch(8);
  const Launches seen = Run(effect, "ScriptForId8", 1000);
  EXPECT_EQ(seen.ringFrames, (std::vector<int32_t>{0, 20, 40, 60}));
  ASSERT_EQ(seen.particleFrames.size(), 40u);
  EXPECT_EQ(seen.particleFrames.back(), 78);
  ASSERT_EQ(GroundRings.CountOf(effect), 4u);
  const GroundRing& ring = GroundRings.Records().front();
  EXPECT_EQ(GroundRings.MasterOf(ring), &effect);
  EXPECT_EQ(ring.duration, 80);
  EXPECT_EQ(ring.fadeOutFrame, 40);
  EXPECT_FLOAT_EQ(ring.radiusAccel, 1.25f / 80.0f * -0.5f);
  ASSERT_EQ(SpiralSprites.CountOf(effect), 40u);
  for (const SpiralSprite* spiral : SpiralSprites.RecordsOf(effect)) {
    EXPECT_EQ(spiral->fadeOutFrame, 27);
    EXPECT_LE(spiral->vSpeed, 0.6f);
    EXPECT_GE(spiral->vSpeed, -1.79f);
  }
}

TEST_F(SpiralColumnsTest, TheBlueColumnStartsOverAfterFrame144) {
  CKesEffect& effect = Launch(61);
  const Launches cycle = Run(effect, "ScriptForId61", 145);
  EXPECT_EQ(cycle.ringFrames, (std::vector<int32_t>{0, 0, 28, 56, 84, 112})) << "the base ring and five closing";
  EXPECT_EQ(cycle.particleFrames.size(), 15u);
  ASSERT_EQ(effect.m_frame, 145);
  const size_t before = effect.GetPrimList().size();
  CallBuilder(effect, "ScriptForId61", {});
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(effect.GetPrimList().size(), before + 3) << "base ring, closing ring and a particle again";
}

TEST_F(SpiralColumnsTest, TheSparksComeInTwoBurstsOfTwelve) {
  CKesEffect& effect = Launch(100);
  const Launches seen = Run(effect, "ScriptForId100", 1000);
  EXPECT_TRUE(seen.ringFrames.empty());
  ASSERT_EQ(seen.particleFrames.size(), 24u);
  EXPECT_EQ(seen.particleFrames.front(), 0);
  EXPECT_EQ(seen.particleFrames.back(), 7);
}

TEST_F(SpiralColumnsTest, TheSlowSpiralEndsAfterFrame250WithTwentySixParticles) {
  CKesEffect& effect = Launch(72);
  const Launches seen = Run(effect, "ScriptForId72", 1000);
  EXPECT_EQ(seen.particleFrames.size(), 26u);
  EXPECT_EQ(seen.particleFrames.back(), 250);
  EXPECT_EQ(seen.lastFrame, 250);
  EXPECT_EQ(effect.GetDuration(), 250);
}

}  // namespace
