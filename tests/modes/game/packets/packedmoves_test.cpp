// The packed move and position fields, the base jobs, the jobs of one sex and the small tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "modes/game/packets/packedmoves.h"

namespace {

struct MoveCase {
  std::array<uint8_t, 6> bytes;
  PackedMove expected;
};

TEST(PackedMoves, DecodeTheirBitFields) {
  const std::vector<MoveCase> cases = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {1023, 1023, 1023, 1023, 15, 15}},
      {{0x00, 0x40, 0x00, 0x00, 0x00, 0x00}, {1, 0, 0, 0, 0, 0}},
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x8F}, {0, 0, 0, 0, 8, 15}},
      // start (100, 200), goal (300, 400), sub-cell (3, 12)
      {{0x19, 0x0C, 0x84, 0xB1, 0x90, 0x3C}, {100, 200, 300, 400, 3, 12}},
  };
  for (const MoveCase& c : cases) {
    const PackedMove m = DecodePackedMove(c.bytes);
    EXPECT_EQ(m.startX, c.expected.startX);
    EXPECT_EQ(m.startY, c.expected.startY);
    EXPECT_EQ(m.goalX, c.expected.goalX);
    EXPECT_EQ(m.goalY, c.expected.goalY);
    EXPECT_EQ(m.subX, c.expected.subX);
    EXPECT_EQ(m.subY, c.expected.subY);
  }
  int32_t sx = -1, sy = -1, gx = -1, gy = -1, ux = -1, uy = -1;
  const std::array<uint8_t, 6> all = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  DecodePackedMove(all, sx, sy, gx, gy, ux, uy);
  EXPECT_EQ(std::vector<int32_t>({sx, sy, gx, gy, ux, uy}), std::vector<int32_t>({1023, 1023, 1023, 1023, 15, 15}));
}

TEST(PackedMoves, AFieldCutShortDecodesAsZeros) {
  const std::array<uint8_t, 5> cut = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const PackedMove m = DecodePackedMove(cut);
  EXPECT_EQ(m.startX + m.startY + m.goalX + m.goalY + m.subX + m.subY, 0);
  const std::array<uint8_t, 2> position = {0x12, 0x34};
  EXPECT_EQ(DecodePackedPosition(position).x, 0);
}

TEST(PackedMoves, PositionIsCellAndDirection) {
  const std::array<uint8_t, 3> bytes = {0x12, 0x34, 0x56};
  const PackedPosition p = DecodePackedPosition(bytes);
  EXPECT_EQ(p.x, 72);
  EXPECT_EQ(p.y, 837);
  EXPECT_EQ(p.dir, 6);
}

TEST(PackedMoves, EncodedCellsDecodeToThemselves) {
  struct CellCase {
    int32_t x, y, dir;
    std::array<uint8_t, 3> bytes;
  };
  const std::vector<CellCase> cases = {
      {0x155, 0x0AA, 0, {0x55, 0x4A, 0xA0}}, {0, 0, 0, {0x00, 0x00, 0x00}},    {1023, 1023, 15, {0xFF, 0xFF, 0xFF}},
      {1, 0, 0, {0x00, 0x40, 0x00}},         {72, 837, 6, {0x12, 0x34, 0x56}},
  };
  for (const CellCase& c : cases) {
    const std::array<uint8_t, 3> bytes = EncodePackedCell(c.x, c.y, c.dir);
    EXPECT_EQ(bytes, c.bytes) << c.x << "," << c.y;
    const PackedPosition back = DecodePackedPosition(bytes);
    EXPECT_EQ(back.x, c.x);
    EXPECT_EQ(back.y, c.y);
    EXPECT_EQ(back.dir, c.dir);
  }
  // A value beyond its bits never spills into its neighbour.
  EXPECT_EQ(EncodePackedCell(1024 + 5, 1024 + 7, 16 + 3), EncodePackedCell(5, 7, 3));
  EXPECT_EQ(EncodePackedCell(-1, 0, 0), EncodePackedCell(1023, 0, 0));
}

TEST(JobRules, BaseJobs) {
  const std::vector<std::pair<int32_t, int32_t>> rows = {
      {4252, 7},  {13, 13}, {5000, 5000}, {0, 0},   {4001, 0},    {4023, 0}, {4049, 4049}, {4242, 4049},
      {4264, 20}, {22, 22}, {4014, 4014}, {-1, -1}, {4225, 4046}, {25, 25},  {4224, 25},
  };
  for (const auto& [job, base] : rows) EXPECT_EQ(GetBaseJobId(job), base) << job;
}

TEST(JobRules, FixedSexes) {
  struct Row {
    int32_t job, sex, expected;
  };
  const std::vector<Row> rows = {{4104, 0, 1}, {4105, 1, 0}, {7, 1, 1},   {7, 0, 0},
                                 {19, 0, 1},   {20, 1, 0},   {4263, 0, 0}};
  for (const Row& r : rows) EXPECT_EQ(GetJobFixedSex(r.job, r.sex), r.expected) << r.job;
}

TEST(JobRules, StatusTablesAndRankTitles) {
  EXPECT_EQ(GetClassStatusTable().at(5), 0);
  EXPECT_EQ(GetClassStatusTable().at(8), 882);
  EXPECT_EQ(GetClassStatusTable().count(9), 0u);
  EXPECT_EQ(GetBitStatusTable().at(256), 891);
  EXPECT_EQ(GetBitStatusTable().count(3), 0u);
  struct TitleCase {
    int32_t kind;
    size_t before, after;  // the "=" signs on each side
    const char* word;
    uint32_t titleColour, lineColour;
  };
  const std::vector<TitleCase> titles = {
      {0, 10, 12, "BLACKSMITH", 0x9B9B9B, 0xCDCDCD},
      {1, 11, 13, "ALCHEMIST", 0x9BCD9B, 0xCDFFCD},
      {2, 12, 13, "TAEKWON", 0xCD9B9B, 0xFFCDCD},
      {3, 11, 14, "KILLER", 0x9B9B9B, 0xCDCDCD},
  };
  ASSERT_EQ(GetRankListTitles().size(), titles.size());
  for (const TitleCase& t : titles) {
    const RankListTitle& row = GetRankListTitles().at(t.kind);
    EXPECT_EQ(row.title, std::string(t.before, '=') + " " + t.word + " RANK " + std::string(t.after, '=')) << t.kind;
    EXPECT_EQ(row.titleColour, t.titleColour) << t.kind;
    EXPECT_EQ(row.lineColour, t.lineColour) << t.kind;
  }
}

}  // namespace
