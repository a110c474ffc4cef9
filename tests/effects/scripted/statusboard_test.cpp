// The status-icon board: its columns on the screen, one icon per key (42 shows as 12), a layout
// per board of its own, no icon past the left edge however long the list, and the refresh by
// message 44.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/gfx_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kBoardMasterId = 4761;

class StatusBoardTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kBoardMasterId);
    WorldState.g_logicTickCount = 1;
    keptIds = GetContextHooks().statusIconIds;
    GetContextHooks().statusIconIds = [this] { return statuses; };
  }
  void TearDown() override {
    GetContextHooks().statusIconIds = keptIds;
    ActorTest::TearDown();
  }
  CKesEffect& Board() {
    CKesEffect* effect = master->LaunchEffect(164, {}, 0);
    EXPECT_NE(effect, nullptr);
    effect->m_frame = 0;
    CallBuilder(*effect, "ScriptForId164", {});
    return *effect;
  }
  // The first n status ids that have an icon in some pass, each its own key (42, shown as 12, left
  // out).
  std::vector<int32_t> NamedStatuses(size_t n) {
    std::vector<int32_t> ids;
    for (int32_t id = 0; id < 5000 && ids.size() < n; ++id) {
      if (id == 42) continue;
      for (int32_t pass = 0; pass < 5; ++pass) {
        if (context->GetEFSTImgFileName(id, pass)) {
          ids.push_back(id);
          break;
        }
      }
    }
    return ids;
  }
  kestest::ScopedClientContext context;
  kestest::TestActor* master = nullptr;
  std::vector<int32_t> statuses;
  decltype(ContextHooks::statusIconIds) keptIds;
};

TEST_F(StatusBoardTest, ColumnsOfSeventeenStandFortyFivePixelsApartOnA768LineScreen) {
  kestest::RecordingGraphics graphics(1024, 768);
  statuses = NamedStatuses(20);
  ASSERT_EQ(statuses.size(), 20u);
  CKesEffect& board = Board();
  std::vector<const CEffectPrim*> icons(board.GetPrimList().begin(), board.GetPrimList().end());
  ASSERT_EQ(icons.size(), 20u);
  for (size_t i = 0; i < icons.size(); ++i) {
    const bool first = i < 17;
    EXPECT_EQ(icons[i]->m_relPos.x, first ? 992.0f : 947.0f) << i;
    EXPECT_EQ(icons[i]->m_relPos.y, 185.0f + 35.0f * static_cast<float>(first ? i : i - 17)) << i;
    EXPECT_EQ(icons[i]->m_layers[0].active, 98);
    EXPECT_EQ(icons[i]->m_texCount, 2);
  }
}

TEST_F(StatusBoardTest, TwoStatusesOfOneKeyShowOneIconAndAnEmptyListNone) {
  kestest::RecordingGraphics graphics(1024, 768);
  statuses = {42, 12};
  CKesEffect& board = Board();
  ASSERT_EQ(board.GetPrimList().size(), 1u);
  EXPECT_EQ(board.GetPrimList().front()->m_layers[0].code, 12);
  statuses = {};
  EXPECT_TRUE(Board().GetPrimList().empty());
  statuses = {-7, 999999, 42};
  EXPECT_EQ(Board().GetPrimList().size(), 1u) << "ids without a name are skipped";
}

TEST_F(StatusBoardTest, EveryIconOfALongListStaysOnTheScreenAndBoardsKeepTheirOwnKeys) {
  kestest::RecordingGraphics graphics(1024, 768);
  statuses = NamedStatuses(150);
  ASSERT_EQ(statuses.size(), 150u);
  CKesEffect& first = Board();
  CKesEffect& second = Board();
  EXPECT_EQ(first.GetPrimList().size(), 150u);
  EXPECT_EQ(second.GetPrimList().size(), 150u) << "the second board lays out all its icons too";
  for (const CEffectPrim* icon : first.GetPrimList()) {
    EXPECT_GE(icon->m_relPos.x, 0.0f);
    EXPECT_LE(icon->m_relPos.y + 16.0f, 768.0f);
  }
  kestest::RecordingGraphics small(800, 600);
  statuses = NamedStatuses(1000);
  CKesEffect& crowded = Board();
  EXPECT_FALSE(crowded.GetPrimList().empty());
  for (const CEffectPrim* icon : crowded.GetPrimList()) EXPECT_GE(icon->m_relPos.x, 0.0f);
}

TEST_F(StatusBoardTest, Message44LaysTheBoardOutAgain) {
  kestest::RecordingGraphics graphics(1024, 768);
  statuses = {42};
  CKesEffect& board = Board();
  ASSERT_EQ(board.GetPrimList().size(), 1u);
  const CEffectPrim* old = board.GetPrimList().front();
  statuses = {42, 1, 2};
  board.m_frame = 7;
  CallBuilder(board, "ScriptForId164", {});
  EXPECT_EQ(board.GetPrimList().size(), 1u) << "no refresh without message 44";
  board.HandleMessage(nullptr, kObjectMsgDisplayValues, 3, 0, 0, 0);
  CallBuilder(board, "ScriptForId164", {});
  EXPECT_EQ(board.m_level, 0);
  ASSERT_EQ(board.GetPrimList().size(), 3u);
  EXPECT_NE(board.GetPrimList().front(), old);
}

}  // namespace
