// The game mode's signal to the player's kept effect 164 (a status change of the player): it
// reaches the effect the player launched last while that lives, and nothing once it has ended or
// was stopped, not even another effect 164 of the player.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "context/clientcontext.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/screenservices.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kPlayerId = 2000001;
constexpr int32_t kMarkId = 164;

class PlayerMarkSignal : public kestest::GameModeTest {
 protected:
  void SetUp() override {
    GameModeTest::SetUp();
    MakeMap(16, 16, {}, 2, 2);
    player->m_gid = kPlayerId;
    context->m_accountId = kPlayerId;
    WorldState.g_logicTickCount = 1;
    // The first ticks launch the player's own mark.
    Tick(2);
  }
  void TearDown() override {
    WorldState.g_logicTickCount = 0;
    GameModeTest::TearDown();
  }
  void Tick(int32_t ticks) {
    for (int32_t tick = 0; tick < ticks; ++tick) mode->GetWorld()->Update();
  }
  // The levels of the listed effects 164: the signal sets the level it carries (1).
  std::vector<int32_t> MarkLevels() const {
    std::vector<int32_t> levels;
    for (CGameObject* object : mode->GetWorld()->m_objectList) {
      const auto* effect = dynamic_cast<const CKesEffect*>(object);
      if (effect && effect->GetEffectId() == kMarkId) levels.push_back(effect->m_level);
    }
    return levels;
  }
  kestest::ScopedClientContext context;
};

TEST_F(PlayerMarkSignal, TheSignalReachesTheKeptEffectOnlyWhileItLives) {
  ASSERT_EQ(MarkLevels(), std::vector<int32_t>{0});
  player->LaunchEffect164();
  CKesEffect* kept = player->GetMarkEffect();
  ASSERT_NE(kept, nullptr);
  RefreshPlayerStatusEffect(*mode, kPlayerId);
  EXPECT_EQ(kept->m_level, 1);
  EXPECT_EQ(MarkLevels(), (std::vector<int32_t>{0, 1})) << "the first mark is no longer the one kept";

  kept->SetDuration(1);
  Tick(4);
  ASSERT_EQ(MarkLevels(), std::vector<int32_t>{0}) << "the kept effect ended";
  RefreshPlayerStatusEffect(*mode, kPlayerId);
  EXPECT_EQ(MarkLevels(), std::vector<int32_t>{0});
}

// As the interface's key hides and shows the windows: the stop takes the first effect 164, the
// launch keeps a new one.
TEST_F(PlayerMarkSignal, AfterTheStopOnlyTheNextLaunchIsSignalled) {
  player->StopEffect164();
  Tick(2);
  EXPECT_EQ(player->GetMarkEffect(), nullptr);
  EXPECT_TRUE(MarkLevels().empty()) << "the mark stopped";
  RefreshPlayerStatusEffect(*mode, kPlayerId);
  player->LaunchEffect164();
  EXPECT_EQ(MarkLevels(), std::vector<int32_t>{0}) << "an earlier signal is not kept for it";
  RefreshPlayerStatusEffect(*mode, kPlayerId);
  EXPECT_EQ(MarkLevels(), std::vector<int32_t>{1});
  player->GetMarkEffect()->m_level = 0;
  RefreshPlayerStatusEffect(*mode, kPlayerId + 1);
  EXPECT_EQ(MarkLevels(), std::vector<int32_t>{0}) << "another account's change";
  // A second round: the stop takes the first effect 164 again, which is now the kept one.
  player->StopEffect164();
  Tick(2);
  EXPECT_EQ(player->GetMarkEffect(), nullptr);
  player->LaunchEffect164();
  EXPECT_EQ(MarkLevels(), std::vector<int32_t>{0});
}

}  // namespace
