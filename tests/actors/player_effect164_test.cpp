// The player's kept effect 164: launched on the player, it becomes the mark the game mode signals;
// once it has ended (or another effect took its place in memory) the signal reaches nothing.
#include <gtest/gtest.h>

#include "actors/actormessages.h"
#include "effects/scripted/builders/builder_fixture.h"

namespace {

class PlayerEffect164Test : public kestest::BuilderTest {
 protected:
  void SetUp() override {
    BuilderTest::SetUp();
    // The first ticks launch the player's own mark.
    for (int32_t tick = 0; tick < 2; ++tick) world->Update();
  }
};

TEST_F(PlayerEffect164Test, TheLaunchedEffectIsTheKeptMarkUntilItEnds) {
  CKesEffect* first = player->GetMarkEffect();
  player->LaunchEffect164();
  CKesEffect* kept = player->GetMarkEffect();
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept, first) << "the new launch is the one kept";
  EXPECT_EQ(kept->GetEffectId(), 164);
  EXPECT_EQ(kept->GetMaster(), player);
  kept->SetDuration(1);
  for (int32_t tick = 0; tick < 4; ++tick) world->Update();
  EXPECT_EQ(player->GetMarkEffect(), nullptr) << "an ended effect is never signalled";
}

TEST_F(PlayerEffect164Test, AnEffectStoppedByIdLeavesNothingToSignal) {
  player->LaunchEffect164();
  ASSERT_NE(player->GetMarkEffect(), nullptr);
  for (int32_t round = 0; round < 3; ++round) player->HandleMessage(nullptr, kEffectMsgStop, 164, 0, 0, 0);
  for (int32_t tick = 0; tick < 2; ++tick) world->Update();
  EXPECT_EQ(player->GetMarkEffect(), nullptr);
}

}  // namespace
