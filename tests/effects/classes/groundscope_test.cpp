// The ground cast marker: the square each skill takes, the end across the clock's wrap, the
// corners' texture turned by the angle, and one turn step per frame with a due tick.
#include "effects/classes/groundscope.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/actormessages.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

class NotingScope : public CGroundScope {
 public:
  struct Cell {
    int32_t x, y;
    uint32_t colour;
    float uv[4][2];
  };
  std::vector<Cell> cells;

 protected:
  void DrawCell(const CMatrix&, int32_t x, int32_t y, uint32_t colour, CTexture*, const float uv[4][2]) override {
    Cell cell{x, y, colour, {}};
    for (int k = 0; k < 4; ++k) {
      cell.uv[k][0] = uv[k][0];
      cell.uv[k][1] = uv[k][1];
    }
    cells.push_back(cell);
  }
};

class GroundScopeTest : public kestest::ActorTest {
 protected:
  void TearDown() override {
    WorldState.g_logicTickCount = 0;
    WorldState.StepTimeHeld = 0;
    ActorTest::TearDown();
  }
  static void Mark(NotingScope& scope, int32_t skill) {
    scope.HandleMessage(nullptr, kObjectMsgStart, 50, 60, 0, 0);
    scope.HandleMessage(nullptr, kObjectMsgSkillId, skill, 0, 0, 0);
  }
};

TEST_F(GroundScopeTest, EachSkillCoversItsSquareAroundTheCell) {
  struct Case {
    int32_t skill, side;
  };
  for (const Case& c : {Case{85, 13}, Case{11, 5}, Case{708, 20}, Case{28, 2}, Case{736, 0}, Case{2449, 0}}) {
    NotingScope scope;
    Mark(scope, c.skill);
    scope.Render(CMatrix());
    ASSERT_EQ(scope.cells.size(), static_cast<size_t>(c.side * c.side)) << c.skill;
    if (c.side == 0) continue;
    EXPECT_EQ(scope.cells.front().x, 50 - c.side / 2) << c.skill;
    EXPECT_EQ(scope.cells.front().y, 60 - c.side / 2) << c.skill;
    EXPECT_EQ(scope.cells.back().x, 50 - c.side / 2 + c.side - 1) << c.skill;
  }
}

TEST_F(GroundScopeTest, UnturnedCornersSpanTheTextureAndTheAlphaIsHalf) {
  NotingScope scope;
  Mark(scope, 28);
  scope.Render(CMatrix());
  ASSERT_EQ(scope.cells.size(), 4u);
  EXPECT_EQ(scope.cells[0].colour, 0x80FFFFFFu);
  EXPECT_FLOAT_EQ(scope.cells[0].uv[0][0], 0.0f);
  EXPECT_FLOAT_EQ(scope.cells[0].uv[0][1], 0.0f);
  EXPECT_FLOAT_EQ(scope.cells[3].uv[3][0], 1.0f);
  EXPECT_FLOAT_EQ(scope.cells[3].uv[3][1], 1.0f);
}

TEST_F(GroundScopeTest, OnlyFramesWithADueTickTurnIt) {
  NotingScope scope;
  Mark(scope, 85);
  WorldState.g_logicTickCount = 0;
  scope.Render(CMatrix());
  EXPECT_FLOAT_EQ(scope.m_angle, 0.0f);
  WorldState.g_logicTickCount = 3;
  scope.Render(CMatrix());
  EXPECT_FLOAT_EQ(scope.m_angle, 0.5f / 13) << "one step, whatever the number of ticks";
  scope.cells.clear();
  scope.Render(CMatrix());
  EXPECT_NE(scope.cells.front().colour, 0x80FFFFFFu) << "the alpha pulses with the turn";
}

TEST_F(GroundScopeTest, ItLastsUntilItsEndTimeAcrossTheClocksWrap) {
  WorldState.StepTimeHeld = 1;
  for (const uint32_t now : {1000u, 0xFFFFFF00u}) {
    NotingScope scope;
    scope.HandleMessage(nullptr, kObjectMsgEndTime, static_cast<intptr_t>(now + 0x200u), 0, 0, 0);
    WorldState.StepTime = now;
    EXPECT_TRUE(scope.Update()) << now;
    WorldState.StepTime = now + 0x200u;
    EXPECT_TRUE(scope.Update()) << now;
    WorldState.StepTime = now + 0x201u;
    EXPECT_FALSE(scope.Update()) << now;
  }
}

}  // namespace
