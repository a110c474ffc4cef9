// The flat-quad scripts: their launches by frame, the lock-on mark on the ground, the thunder
// ball's speed toward its target point, and the hovering ball's flashes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/orientedquadstore.h"
#include "effects/primitives/primstores.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kQuadsMasterId = 4751;

class FlatQuadsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kQuadsMasterId);
    WorldState.g_logicTickCount = 1;
  }
  CKesEffect& Launch(int32_t id) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    return *effect;
  }
  // The primitives and the records standing for them the effect launched.
  static size_t Launched(const CKesEffect& effect) { return effect.GetPrimList().size() + primstores::CountOf(effect); }
  // The count launched on each frame below the effect's duration, by the builder with its row's
  // variant.
  std::vector<size_t> Launches(CKesEffect& effect, const char* builder, int32_t variant) {
    BuilderArgs args;
    args.count = 1;
    args.arg[0] = {BuilderArgKind::kInt, variant, static_cast<float>(variant), nullptr};
    std::vector<size_t> counts;
    for (int32_t frame = 0; frame < effect.GetDuration(); ++frame) {
      const size_t before = Launched(effect);
      effect.m_frame = frame;
      CallBuilder(effect, builder, args);
      counts.push_back(Launched(effect) - before);
    }
    return counts;
  }
  kestest::TestActor* master = nullptr;
};

TEST_F(FlatQuadsTest, TheHoveringBallFlashesThirteenTimesAndLaunchesOneBall) {
  for (const int32_t id : {94, 452}) {
    CKesEffect& effect = Launch(id);
    const std::vector<size_t> counts = Launches(effect, "ScriptForId94", id == 452 ? 1 : 0);
    size_t flashes = 0, balls = 0;
    for (const CEffectPrim* prim : effect.GetPrimList()) {
      flashes += prim->m_duration == 10;
      balls += prim->m_duration == 300;
    }
    EXPECT_EQ(flashes, 13u) << id;
    EXPECT_EQ(balls, 1u) << id;
    EXPECT_EQ(counts[10], 1u) << id << ": the ball at frame 10";
    EXPECT_EQ(effect.GetPrimList().back()->m_texCount, 1) << id;
  }
}

TEST_F(FlatQuadsTest, ThePondRenewsItsSheetsAndRings) {
  CKesEffect& effect = Launch(48);
  const std::vector<size_t> counts = Launches(effect, "ScriptForId48", 0);
  EXPECT_EQ(counts[0], 17u) << "eight water quads, eight sheets and a ring";
  EXPECT_EQ(counts[10], 8u);
  EXPECT_EQ(counts[20], 9u);
  EXPECT_EQ(counts[5], 0u);
  EXPECT_EQ(effect.GetPrimList().front()->m_flags, 0x2u);
}

TEST_F(FlatQuadsTest, TheThunderBallAtItsOwnTargetStandsStill) {
  master->m_pos = {20, 0, 40};
  CKesEffect& here = Launch(93);
  here.FollowMaster();
  here.m_offset = {here.m_pos.x, 0, here.m_pos.z};
  Launches(here, "ScriptForId93", 0);
  ASSERT_EQ(here.GetPrimList().size(), 2u);
  for (const CEffectPrim* prim : here.GetPrimList()) EXPECT_EQ(prim->m_speed, 0.0f);
  CKesEffect& far = Launch(93);
  far.FollowMaster();
  far.m_offset = {far.m_pos.x + 40, 0, far.m_pos.z};
  Launches(far, "ScriptForId93", 0);
  ASSERT_EQ(far.GetPrimList().size(), 2u);
  EXPECT_FLOAT_EQ(far.GetPrimList().front()->m_speed, -2.0f) << "40 units in 20 frames";
  EXPECT_EQ(far.GetPrimList().back()->m_texCount, 6);
}

TEST_F(FlatQuadsTest, TheLockOnMarkSitsJustAboveTheGroundOrAHole) {
  CKesEffect& effect = Launch(60);
  const std::vector<size_t> counts = Launches(effect, "ScriptForId60", 0);
  EXPECT_EQ(counts[0], 2u);
  EXPECT_EQ(Launched(effect), 2u);
  EXPECT_TRUE(effect.GetPrimList().empty()) << "the mark's quads are records of the oriented quad store";
  EXPECT_EQ(effect.m_pos.y, -2.0f) << "no ground data: height 0";
  const std::vector<const OrientedQuad*> quads = OrientedQuads.RecordsOf(effect);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads.back()->angle, 45.0f);
  EXPECT_EQ(quads.back()->colourSpeed[1], -15);
}

}  // namespace
