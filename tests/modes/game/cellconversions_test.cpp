// The game mode's cells and world positions on a 400 x 400 grid of cell size 5 (the grid centred on
// the origin, so cell (200, 200) spans 0..5 on both axes), and the queries that step, search and
// test cells around the player.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "modes/game/gamemode.h"
#include "resources/attrres.h"
#include "support/context_fixture.h"
#include "support/map_writers.h"
#include "support/platform_fixture.h"
#include "world/scenequadnode.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int32_t kUntouched = -77;

class CellConversions : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    UseGrid({});
  }
  void TearDown() override {
    mode.SetWorld(nullptr);
    PlatformTest::TearDown();
  }
  // A flat grid whose listed cells have the given type; the player stands in the centre of
  // cell (200, 200).
  void UseGrid(const std::set<std::pair<int32_t, int32_t>>& blocked, int32_t type = 1) {
    kestest::GatFile gat;
    gat.width = gat.height = kSide;
    gat.cells.assign(static_cast<size_t>(kSide) * kSide, {{0, 0, 0, 0}, 0});
    for (const auto& [x, y] : blocked) gat.cells[static_cast<size_t>(y) * kSide + static_cast<size_t>(x)].type = type;
    const kestest::Bytes bytes = kestest::MakeGat(gat);
    attr = std::make_unique<C3dAttr>();
    ASSERT_TRUE(attr->Parse(bytes.data(), bytes.size()));
    auto world = std::make_unique<CWorld>();
    world->m_attr = attr.get();
    world->CreatePlayer();
    world->m_player->m_pos = {2.5f, 0.0f, 2.5f};
    mode.SetWorld(std::move(world));
  }
  CGameMode mode;
  std::unique_ptr<C3dAttr> attr;
};

TEST_F(CellConversions, CellsAndWorldPositionsConvertBothWays) {
  float wx = 0, wz = 0;
  ASSERT_TRUE(mode.CellToWorld(200, 200, wx, wz));
  EXPECT_FLOAT_EQ(wx, 2.5f);
  EXPECT_FLOAT_EQ(wz, 2.5f);
  float ox = 0, oz = 0;
  ASSERT_TRUE(mode.CellToWorldWithOffset(123, 321, 8, 8, ox, oz));
  mode.CellToWorld(123, 321, wx, wz);
  EXPECT_EQ(std::make_pair(ox, oz), std::make_pair(wx, wz)) << "sub-cell 8 is the centre";
  mode.CellToWorldWithOffset(200, 200, 0, 0, ox, oz);
  EXPECT_EQ(std::make_pair(ox, oz), std::make_pair(0.0f, 0.0f)) << "sub-cell 0 is the lower edge";

  struct Row {
    float wx, wz;
    int32_t x, y, subX, subY;
  };
  const Row rows[] = {
      {2.5f, 2.5f, 200, 200, 8, 8},
      {-0.1f, 0.0f, 199, 200, 15, 0},
      {0.0f, 4.99f, 200, 200, 0, 15},
      {-999.0f, 999.0f, 0, 399, 3, 12},
      {-1e30f, 0.0f, kUntouched, kUntouched, kUntouched, kUntouched},
  };
  for (const Row& row : rows) {
    int32_t x = kUntouched, y = kUntouched, subX = kUntouched, subY = kUntouched;
    mode.WorldToCellWithOffset(row.wx, row.wz, x, y, subX, subY);
    EXPECT_EQ(x, row.x) << row.wx;
    EXPECT_EQ(y, row.y) << row.wz;
    EXPECT_EQ(subX, row.subX) << row.wx;
    EXPECT_EQ(subY, row.subY) << row.wz;
  }
  int32_t px = 0, py = 0;
  ASSERT_TRUE(mode.GetPlayerCell(px, py));
  EXPECT_EQ(std::make_pair(px, py), std::make_pair(200, 200));
  EXPECT_EQ(mode.GetMapCellWidth(), kSide);
  EXPECT_EQ(mode.GetMapCellHeight(), kSide);
}

// The actors' cells come from packets or are worked out from them: a cell that is no number or lies
// beyond any map places nothing, and every cell a packet can name still converts.
TEST_F(CellConversions, ACellOfNoNumberOrBeyondAnyMapPlacesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Row {
    float x, y;
    bool placed;
  };
  const Row rows[] = {{nan, 1, false},        {1, -nan, false},      {inf, 1, false},
                      {1, -inf, false},       {3e38f, 1, false},     {1, -1.7e7f, false},
                      {200.5f, 200.5f, true}, {-32768, 32767, true}, {16777216.0f, -16777216.0f, true}};
  for (const Row& row : rows) {
    float wx = kUntouched, wz = kUntouched;
    EXPECT_EQ(mode.CellToWorldF(row.x, row.y, wx, wz), row.placed) << row.x << " " << row.y;
    if (!row.placed) {
      EXPECT_EQ(std::make_pair(wx, wz), std::make_pair(float{kUntouched}, float{kUntouched})) << row.x;
    } else {
      EXPECT_TRUE(std::isfinite(wx) && std::isfinite(wz)) << row.x << " " << row.y;
    }
  }
}

TEST_F(CellConversions, WithoutWorldGridPlayerOrCellSizeNothingIsWritten) {
  auto check = [&](const char* what) {
    float wx = kUntouched, wz = kUntouched;
    int32_t x = kUntouched, y = kUntouched, subX = kUntouched, subY = kUntouched;
    EXPECT_FALSE(mode.CellToWorld(1, 1, wx, wz)) << what;
    EXPECT_FALSE(mode.CellToWorldWithOffset(1, 1, 8, 8, wx, wz)) << what;
    EXPECT_FALSE(mode.WorldToCellWithOffset(1, 1, x, y, subX, subY)) << what;
    EXPECT_FALSE(mode.GetPlayerCell(x, y)) << what;
    EXPECT_EQ(wx, kUntouched) << what;
    EXPECT_EQ(x + y + subX + subY, 4 * kUntouched) << what;
  };
  attr->SetCellSize(0);
  check("cell size 0");
  attr->SetCellSize(5);
  mode.GetWorld()->m_attr = nullptr;
  check("no grid");
  EXPECT_EQ(mode.GetMapCellWidth(), 0);
  mode.SetWorld(nullptr);
  check("no world");
  EXPECT_EQ(mode.GetMapCellHeight(), 0);
}

TEST_F(CellConversions, AnglesNameEightDirectionsWhateverTheTurn) {
  const std::pair<float, int32_t> rows[] = {{0.0f, 4},  {-180.0f, 0}, {179.0f, 7},  {-136.0f, 0}, {-135.0f, 1},
                                            {90.0f, 6}, {-226.0f, 6}, {-300.0f, 5}, {540.0f, 0},  {720.5f, 4}};
  for (const auto& [angle, direction] : rows) EXPECT_EQ(AngleToDirection8(angle), direction) << angle;
}

TEST_F(CellConversions, StepsGoTowardTheTargetOrToTheFirstWalkableNeighbour) {
  int32_t x = 10, y = 10;
  ASSERT_TRUE(mode.StepTowardCell(10, 20, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 11));
  UseGrid({{10, 11}, {11, 10}});
  x = 10, y = 10;
  ASSERT_TRUE(mode.StepTowardCell(10, 20, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(11, 11)) << "(1, 0) is blocked, (1, 1) is next";
  x = 0, y = 0;
  ASSERT_TRUE(mode.StepTowardCell(-5, -5, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(1, 0)) << "never a cell off the grid";
  UseGrid({{1, 0}, {1, 1}, {0, 1}});
  x = 0, y = 0;
  EXPECT_FALSE(mode.StepTowardCell(-5, -5, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0)) << "no usable cell leaves the cell as it was";
}

TEST_F(CellConversions, ACellTowardAPointOfCoincidentPointsIsThePointsOwn) {
  int32_t x = kUntouched, y = kUntouched;
  ASSERT_TRUE(mode.CellTowardPoint(2.5f, 2.5f, 2.5f, 2.5f, x, y, 3));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(200, 200));
  ASSERT_TRUE(mode.CellTowardPoint(100.0f, 2.5f, 2.5f, 2.5f, x, y, 2));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(202, 200)) << "two lengths of 5 toward the first point";
}

TEST_F(CellConversions, TheLineSearchDecidesByTheFirstUsableCandidate) {
  int32_t x = 200, y = 200;
  EXPECT_FALSE(mode.FindReachableCellOnLine(x, y)) << "the player's own cell";
  x = 200, y = 210;
  ASSERT_TRUE(mode.FindReachableCellOnLine(x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(200, 210));
  mode.OccupyCell(200, 210, 5);
  ASSERT_TRUE(mode.FindReachableCellOnLine(x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(201, 210)) << "an occupied cell is passed over";
  mode.FreeCell(200, 210);
  // A walkable cell walled in: the search stops there though the next row could be reached.
  UseGrid({{199, 209}, {200, 209}, {201, 209}, {199, 210}, {201, 210}, {199, 211}, {200, 211}, {201, 211}});
  x = 200, y = 210;
  EXPECT_FALSE(mode.FindReachableCellOnLine(x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(200, 210));
  mode.GetWorld()->m_player->m_pos = {2.5f, 0.0f, -972.5f};  // cell (200, 5)
  x = 200, y = -2000000000;
  EXPECT_TRUE(mode.FindReachableCellOnLine(x, y)) << "a target far off the map reaches the grid's edge";
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(201, 0));
}

TEST_F(CellConversions, ARayMeetsTheNearestGroundCellOnItsWay) {
  CWorld& world = *mode.GetWorld();
  world.m_root.m_min = {-1000.0f, 0.0f, -1000.0f};
  world.m_root.m_max = {999.0f, 0.0f, 999.0f};
  world.m_root.Subdivide(0);
  CSceneQuadNode::SetAttrRects(&world.m_root, attr.get(), 0);
  for (auto& child : world.m_root.m_children) CSceneQuadNode::UpdateBounds(child.get(), 1);
  struct Row {
    CVec3 point, direction;
    int32_t x, y;
  };
  const Row rows[] = {{{2.6f, 0.0f, 2.4f}, {0.05f, 1.0f, -0.05f}, 200, 200},
                      {{52.5f, 0.0f, -22.5f}, {0.3f, 1.0f, -0.2f}, 210, 195},
                      {{-997.0f, 0.0f, 996.0f}, {-0.1f, 1.0f, 0.1f}, 0, 399}};
  for (const Row& row : rows) {
    CRay ray;
    ray.direction = Normalize(row.direction);
    ray.origin = {row.point.x - ray.direction.x * 100.0f, row.point.y - ray.direction.y * 100.0f,
                  row.point.z - ray.direction.z * 100.0f};
    int32_t x = kUntouched, y = kUntouched;
    ASSERT_TRUE(mode.GetCellOnRay(ray, x, y)) << row.x;
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(row.x, row.y));
  }
  CRay above;
  above.origin = {0.0f, -50.0f, 0.0f};
  above.direction = {1.0f, 0.0f, 0.0f};
  int32_t x = kUntouched, y = kUntouched;
  EXPECT_FALSE(mode.GetCellOnRay(above, x, y)) << "a ray along the ground, above it";
  EXPECT_EQ(x, kUntouched);
}

TEST_F(CellConversions, CellTests) {
  EXPECT_TRUE(CGameMode::IsWithinRange(0, 0, 3, -3, 3));
  EXPECT_FALSE(CGameMode::IsWithinRange(0, 0, 4, 0, 3));
  UseGrid({{5, 5}}, 5);
  EXPECT_TRUE(mode.IsCellBlocked(5, 5));
  EXPECT_TRUE(mode.IsCellBlocked(-1, 0));
  EXPECT_TRUE(mode.IsCellBlocked(0, kSide));
  EXPECT_FALSE(mode.IsCellBlocked(6, 5));
  EXPECT_TRUE(mode.CanWalkTo(205, 205));
  EXPECT_FALSE(mode.CanWalkTo(5, 5));
  mode.OccupyCell(205, 205, 9);
  EXPECT_FALSE(mode.CanWalkTo(205, 205));
  mode.FreeCell(205, 205);
  EXPECT_TRUE(mode.CanWalkTo(205, 205));
  WorldState.HasHomunculus = 1;
  mode.GetWorld()->AddListedId(42);
  EXPECT_TRUE(mode.IsIdListed(42));
  EXPECT_FALSE(mode.IsIdListed(43));
}

TEST_F(CellConversions, SkillTargetKinds) {
  struct Row {
    int32_t kind, target;
    bool restricted, matches;
  };
  const Row rows[] = {{8, 6, false, true},   {8, 9, false, true},   {8, 4, false, false}, {22, 5, false, true},
                      {22, 5, true, false},  {160, 5, true, true},  {24, 3, true, false}, {161, 3, true, true},
                      {44, 22, false, true}, {318, 4, false, true}, {7, 1, false, false}, {43, 13, false, true}};
  for (const Row& row : rows) {
    EXPECT_EQ(CGameMode::MatchesTargetKind(row.kind, row.target, row.restricted), row.matches)
        << row.kind << " " << row.target;
  }
}

TEST_F(CellConversions, LocationAndBaseNames) {
  mode.SetSceneName("prontera.rsw");
  mode.GetWorld()->m_player->m_pos = {-247.5f, 0.0f, -97.5f};
  EXPECT_EQ(mode.GetLocationText(), "Location: prontera ( 150 , 180 )");
  const std::pair<const char*, const char*> names[] = {{"0021@tower", "1@tower"},
                                                       {"abc@x", "abc@x"},
                                                       {"0011@tower_of_the_long_name", "1@tower_of_the_"},
                                                       {"abcdefghijklmnopqrst", "abcdefghijklmno"},
                                                       {"", ""}};
  for (const auto& [name, base] : names) EXPECT_EQ(GetBaseMapName(name), base) << name;
}

class SkillRanges : public kestest::PlatformTest {
 protected:
  kestest::ScopedClientContext context;
};

TEST_F(SkillRanges, FixedUnknownAndScripted) {
  EXPECT_EQ(GetSkillAttackRange(10000, 3), 5);
  EXPECT_EQ(GetSkillAttackRange(12345, 1), 1) << "a skill nobody knows";
  SkillInfoRecord record;
  record.known = 1;
  record.id = 321;
  record.level = 4;
  record.range = 9;
  ASSERT_TRUE(context->UpsertKeyedEntry(record));
  EXPECT_EQ(GetSkillAttackRange(321, 1), 10) << "without the script: 1 + range - 0";
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    function GetSkillAttackRange(id, level, known) return level * 10 + known, 2 end)"));
  EXPECT_EQ(GetSkillAttackRange(321, 1), 44 + 9 - 2) << "the keyed entry's level is handed on";
}

}  // namespace
