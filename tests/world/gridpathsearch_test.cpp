// Path search on the cell grid and the timed paths it writes.
#include "world/gridpathsearch.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/attrres.h"
#include "support/image_writers.h"
#include "support/map_writers.h"
#include "support/platform_fixture.h"
#include "world/cellpath.h"

namespace {

// A grid of width x height open cells with the given cells set to a type.
std::unique_ptr<C3dAttr> Grid(int32_t width, int32_t height, std::initializer_list<std::array<int32_t, 3>> typed = {}) {
  kestest::GatFile gat;
  gat.width = width;
  gat.height = height;
  gat.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {{0, 0, 0, 0}, 0});
  for (const auto& t : typed) gat.cells[static_cast<size_t>(t[1] * width + t[0])].type = t[2];
  const kestest::Bytes bytes = kestest::MakeGat(gat);
  auto attr = std::make_unique<C3dAttr>();
  attr->Parse(bytes.data(), bytes.size());
  return attr;
}

TEST(GridPathSearch, SixCellsAlongXGiveSevenStepsOfDirectionSixAtOneTimePerCell) {
  auto attr = Grid(20, 20);
  CGridPathSearch search;
  search.SetAttr(attr.get());
  CCellPath path;
  ASSERT_TRUE(search.FindPath(1000, 5, 5, 8, 8, 11, 5, 150, path, 0));
  ASSERT_EQ(path.m_steps.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(path.m_steps[i].x, 5 + static_cast<int32_t>(i));
    EXPECT_EQ(path.m_steps[i].y, 5);
    if (i > 0) {
      EXPECT_EQ(path.m_steps[i].direction, 6) << i;
    }
    EXPECT_EQ(path.m_steps[i].time, 1000u + 150u * i) << i;
  }
  EXPECT_FLOAT_EQ(path.GetStartX(), 5.0f);
  // From the cell's edge (sub-x 0) the first step takes one and a half times per cell.
  ASSERT_TRUE(search.FindPath(1000, 5, 5, 0, 8, 11, 5, 150, path, 0));
  EXPECT_FLOAT_EQ(path.GetStartX(), 4.5f);
  EXPECT_EQ(path.m_steps[1].time, 1000u + 225u);
  EXPECT_EQ(path.m_steps[2].time, 1000u + 375u);
  // A start in column 0 starts at sub-x / 16 itself.
  ASSERT_TRUE(search.FindPath(1000, 0, 5, 4, 8, 3, 5, 100, path, 0));
  EXPECT_FLOAT_EQ(path.GetStartX(), 0.25f);
  EXPECT_EQ(path.m_steps[1].time, 1000u + 75u);
  // Start and goal the same: no search, the path stays.
  path.SetCursor(4);
  EXPECT_FALSE(search.FindPath(1000, 3, 5, 8, 8, 3, 5, 100, path, 0));
  EXPECT_EQ(path.GetCursor(), 4);
}

TEST(GridPathSearch, DiagonalStepsNeverCutABlockedCornerAndCostTheirOwnTime) {
  // Cells (6, 5) and (5, 6) block: from (5, 5) to (6, 6) the diagonal would pass between them.
  auto attr = Grid(20, 20, {{6, 5, 1}, {5, 6, 1}});
  CGridPathSearch search;
  search.SetAttr(attr.get());
  EXPECT_FALSE(search.CanStep(5, 5, 6, 6, 0));
  CCellPath path;
  ASSERT_TRUE(search.FindPath(0, 5, 5, 8, 8, 6, 6, 100, path, 0));
  EXPECT_GT(path.m_steps.size(), 2u);  // round the corner
  auto open = Grid(20, 20);
  search.SetAttr(open.get());
  ASSERT_TRUE(search.FindPath(1, 5, 5, 8, 8, 7, 7, 100, path, 0));
  ASSERT_EQ(path.m_steps.size(), 3u);
  EXPECT_EQ(path.m_steps[2].direction, 7);
  // 1.414 a diagonal, truncated.
  EXPECT_EQ(path.m_steps[2].time - path.m_steps[1].time, 141u);
}

TEST(GridPathSearch, ModeTwelveEntersTypeFiveStraightButNotRoundItsCorner) {
  auto attr = Grid(20, 20, {{6, 5, 5}});
  CGridPathSearch search;
  search.SetAttr(attr.get());
  EXPECT_FALSE(search.CanStep(5, 5, 6, 5, 0));
  EXPECT_TRUE(search.CanStep(5, 5, 6, 5, CGridPathSearch::kModeEnterType5));
  EXPECT_FALSE(search.CanStep(5, 5, 6, 4, CGridPathSearch::kModeEnterType5));
  EXPECT_FALSE(search.CanStep(5, 5, 20, 5, 0));
  EXPECT_FALSE(search.IsWalkable(6, 5));
}

TEST(GridPathSearch, TheFixedPoolFailsTheSearchAtItsHundredAndFiftiethCell) {
  // A wall across the grid with its gap far away: the greedy search fills its pool first.
  auto attr = std::make_unique<C3dAttr>();
  {
    kestest::GatFile gat;
    gat.width = gat.height = 60;
    gat.cells.assign(3600, {{0, 0, 0, 0}, 0});
    for (int y = 0; y < 59; ++y) gat.cells[static_cast<size_t>(y * 60 + 30)].type = 1;
    const kestest::Bytes bytes = kestest::MakeGat(gat);
    attr->Parse(bytes.data(), bytes.size());
  }
  CGridPathSearch search;
  search.SetAttr(attr.get());
  CCellPath path;
  path.m_steps = {{1, 1, 0, 5}};
  EXPECT_FALSE(search.FindPath(0, 25, 10, 8, 8, 35, 10, 100, path, 0));
  EXPECT_EQ(search.GetNodeCount(), CGridPathSearch::kPoolSize);
  EXPECT_EQ(path.m_steps.size(), 1u);  // the earlier steps stay
  // The navigation's unlimited store finds the way round.
  search.SetUnlimited(true);
  ASSERT_TRUE(search.FindPath(0, 25, 10, 8, 8, 35, 10, 100, path, 0));
  EXPECT_EQ(path.m_steps.back().x, 35);
  EXPECT_GT(search.GetNodeCount(), CGridPathSearch::kPoolSize);
  // A goal that blocks fails after everything reachable.
  auto small = Grid(8, 8, {{7, 7, 1}});
  search.SetAttr(small.get());
  EXPECT_FALSE(search.FindPath(0, 0, 0, 8, 8, 7, 7, 100, path, 0));
  EXPECT_EQ(search.GetNodeCount(), 8 * 8 - 1);
}

// A goal off the grid fails at once, a cell taken by no search, and the path keeps its steps; the
// cells on the grid's edges are goals like any other, in the fixed pool and the unlimited store.
TEST(GridPathSearch, AGoalOffTheGridFailsWithoutASearch) {
  auto attr = Grid(12, 9);
  CGridPathSearch search;
  search.SetAttr(attr.get());
  for (const bool unlimited : {false, true}) {
    search.SetUnlimited(unlimited);
    for (const auto& [x, y] :
         {std::pair{12, 4}, std::pair{-1, 4}, std::pair{5, 9}, std::pair{5, -1}, std::pair{400, 300}}) {
      CCellPath path;
      path.m_steps = {{1, 1, 0, 5}};
      EXPECT_FALSE(search.FindPath(0, 5, 4, 8, 8, x, y, 100, path, 0)) << x << ", " << y;
      EXPECT_EQ(search.GetNodeCount(), 0) << x << ", " << y;
      EXPECT_EQ(path.m_steps.size(), 1u);
    }
    for (const auto& [x, y] : {std::pair{11, 4}, std::pair{0, 4}, std::pair{5, 8}, std::pair{5, 0}, std::pair{11, 8}}) {
      CCellPath path;
      ASSERT_TRUE(search.FindPath(0, 5, 4, 8, 8, x, y, 100, path, 0)) << x << ", " << y;
      EXPECT_EQ(path.m_steps.back().x, x);
      EXPECT_EQ(path.m_steps.back().y, y);
    }
  }
}

TEST(GridPathSearch, AClosedCellReachedMoreCheaplyIsOpenedAndQueuedAgain) {
  auto attr = Grid(10, 10);
  CGridPathSearch search;
  search.SetAttr(attr.get());
  search.Reset();
  CGridPathSearch::Node* start = search.GetNode(0, 0);
  start->g = 0;
  CGridPathSearch::Node* far = search.GetNode(3, 3);
  far->g = 100;
  far->state = 2;  // closed
  ASSERT_TRUE(search.TryOpen(far, 10, 4, 3, 6));
  CGridPathSearch::Node* cell = search.GetNode(4, 3);
  EXPECT_EQ(cell->g, 110);
  cell->state = 2;
  ASSERT_TRUE(search.TryOpen(start, 14, 4, 3, 7));
  EXPECT_EQ(cell->state, 1);
  EXPECT_EQ(cell->g, 14);
  EXPECT_EQ(cell->parent, start);
  EXPECT_EQ(cell->direction, 7);
  EXPECT_GE(cell->heapIndex, 0);  // on the open list again
  // A dearer way changes nothing.
  ASSERT_TRUE(search.TryOpen(far, 10, 4, 3, 6));
  EXPECT_EQ(cell->parent, start);
}

class MapGrids : public kestest::PlatformTest {};

TEST_F(MapGrids, AreLoadedOnceByNameAndForgotten) {
  kestest::GatFile gat;
  gat.width = 4;
  gat.height = 3;
  gat.cells.assign(12, {{0, 0, 0, 0}, 0});
  kestest::WriteDataFile(dir.Path(), "town.gat", kestest::MakeGat(gat));
  CGridPathSearch search;
  EXPECT_TRUE(search.SelectMapAttr("town"));
  EXPECT_EQ(search.GetAttrWidth(), 4);
  const C3dAttr* first = search.GetAttr();
  EXPECT_TRUE(search.SelectMapAttr("field"));  // no file: an empty grid
  EXPECT_EQ(search.GetAttrWidth(), 0);
  EXPECT_TRUE(search.SelectMapAttr("town"));
  EXPECT_EQ(search.GetAttr(), first);
  search.ClearAttrCache();
  EXPECT_EQ(search.GetAttr(), nullptr);
}

TEST(CellPath, StepsAnswerWithALowerBoundInclusiveAndAnUpperBoundExclusive) {
  CCellPath path;
  path.m_steps = {{0, 0, 6, 100}, {1, 0, 6, 200}, {2, 0, 6, 300}};
  uint32_t next = 0;
  float x = -1, y = -1;
  EXPECT_EQ(path.GetStepAt(50, next, x, y), 0);
  EXPECT_EQ(next, 200u);
  EXPECT_EQ(path.GetStepAt(100, next, x, y), 0);
  EXPECT_EQ(path.GetStepAt(199, next, x, y), 0);
  EXPECT_EQ(path.GetStepAt(200, next, x, y), 1);
  EXPECT_EQ(next, 300u);
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_EQ(path.GetStepAt(300, next, x, y), -1);
  EXPECT_EQ(next, 300u);
  // A path without a schedule answers -1 and writes nothing.
  path.m_steps[0].time = 0;
  next = 7;
  x = 9;
  EXPECT_EQ(path.GetStepAt(150, next, x, y), -1);
  EXPECT_EQ(next, 7u);
  EXPECT_FLOAT_EQ(x, 9);
}

// The step a time is under way to: before the first step's time the second one, inside a segment
// its end, after the last (or on a path of one step) the last step with -1; a path without a
// schedule answers -1 and writes nothing.
TEST(CellPath, TheStepUnderWayIsTheSegmentsEndAndAfterTheScheduleTheLast) {
  struct Case {
    const char* name;
    std::vector<CellStep> steps;
    uint32_t time;
    int32_t index;
    int written;  // the step answered, -1 none
  };
  const std::vector<CellStep> three = {{0, 0, 6, 100}, {1, 2, 6, 200}, {3, 4, 6, 300}};
  const Case cases[] = {
      {"before the schedule", three, 99, 0, 1},
      {"at its start", three, 100, 0, 1},
      {"at a step's time", three, 200, 1, 2},
      {"at the last step's time", three, 300, -1, 2},
      {"long after", three, 0xFFFFFFFFu, -1, 2},
      {"one step, before its time", {{5, 6, 2, 500}}, 400, -1, 0},
      {"one step, after its time", {{5, 6, 2, 500}}, 600, -1, 0},
      {"no schedule", {{5, 6, 2, 0}, {7, 8, 2, 100}}, 50, -1, -1},
      {"no steps", {}, 50, -1, -1},
  };
  for (const Case& c : cases) {
    CCellPath path;
    path.m_steps = c.steps;
    uint32_t next = 7;
    float x = -9, y = -9;
    EXPECT_EQ(path.GetStepAt(c.time, next, x, y), c.index) << c.name;
    const CellStep none{-9, -9, 0, 7};
    const CellStep& step = c.written >= 0 ? c.steps[static_cast<size_t>(c.written)] : none;
    EXPECT_EQ(next, step.time) << c.name;
    EXPECT_EQ(x, static_cast<float>(step.x)) << c.name;
    EXPECT_EQ(y, static_cast<float>(step.y)) << c.name;
  }
}

TEST(CellPath, TheFirstSegmentStartsAtTheExactStartAndTheDirectionTurnsHalfway) {
  CCellPath path;
  path.m_steps = {{5, 5, 6, 1000}, {6, 5, 6, 1100}, {7, 6, 7, 1241}};
  path.SetStartX(4.5f);
  path.SetStartY(5.0f);
  float x, y;
  int32_t direction;
  EXPECT_EQ(path.GetTimedPathPoint(1050, x, y, direction), 0);
  EXPECT_FLOAT_EQ(x, 5.25f);
  EXPECT_EQ(direction, 6);
  // The diagonal segment: the previous direction for its first half (70 of 141 ms), then its own.
  EXPECT_EQ(path.GetTimedPathPoint(1169, x, y, direction), 1);
  EXPECT_EQ(direction, 6);
  EXPECT_EQ(path.GetTimedPathPoint(1170, x, y, direction), 1);
  EXPECT_EQ(direction, 7);
  EXPECT_FLOAT_EQ(x, 6 + 70.0f / 141);
  EXPECT_EQ(path.GetCursor(), 1);
  // A time before the cursor's segment is not found again: the last step answers.
  EXPECT_EQ(path.GetTimedPathPoint(1050, x, y, direction), -1);
  EXPECT_FLOAT_EQ(x, 7);
  EXPECT_EQ(direction, 7);
  path.ResetCursor();
  EXPECT_EQ(path.GetTimedPathPoint(2000, x, y, direction), -1);
  EXPECT_FLOAT_EQ(y, 6);
  EXPECT_EQ(path.GetFirstStepTime(1000, 100), 1150u);
  // A bad speed from a server record takes no time rather than wrapping the clock.
  EXPECT_EQ(path.GetFirstStepTime(1000, -100), 1000u);
  EXPECT_EQ(path.GetFirstStepTime(1000, 0), 1000u);
  uint32_t end = 0;
  EXPECT_EQ(path.GetEndTime(end), 0);
  EXPECT_EQ(end, 1241u);
  EXPECT_EQ(path.GetDuration(), 241u);
}

TEST(CellPath, EmptyAndOneStepPathsAnswerMinusOneAndWriteNothing) {
  for (const size_t steps : {0u, 1u}) {
    CCellPath path;
    path.m_steps.resize(steps, {3, 4, 2, 500});
    float x = -7, y = -7;
    int32_t direction = -7;
    EXPECT_EQ(path.GetTimedPathPoint(600, x, y, direction), -1) << steps;
    EXPECT_FLOAT_EQ(x, -7);
    EXPECT_EQ(direction, -7);
    uint32_t end = 99;
    EXPECT_EQ(path.GetEndTime(end), steps ? 0 : -1);
    EXPECT_EQ(end, steps ? 500u : 99u);
    EXPECT_EQ(path.GetLastDirection(), steps ? 2 : -1);
    uint32_t next = 1;
    EXPECT_EQ(path.GetStepAt(100, next, x, y), -1) << steps;
  }
}

}  // namespace
