// The per-map tables: view points and fog ('#' records), the world view's map positions and the
// map property file, read from their bytes and through the client context's loaders.
#include "context/maptables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "support/context_fixture.h"
#include "support/gfx_fixture.h"
#include "support/platform_fixture.h"

namespace {

using Texts = std::vector<std::string>;

std::span<const uint8_t> TableBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(KeyedTextTable, RecordsAreMadeOfHashEndedTokensAcrossLines) {
  const auto table = maptables::ReadKeyedTextTable(TableBytes("b.rsw#1#2#3#4#\r\n"
                                                              "a.rsw#5#6#7#8\r\n"  // the last '#' is missing
                                                              "9#c.rsw#1#2#3#4#\n"
                                                              "d.rsw#1#2#"),  // cut short by the end
                                                   maptables::kFogValues);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].mapName, "a.rsw");
  EXPECT_EQ(table[0].values, (Texts{"5", "6", "7", "9"})) << "the next line's first token completes it";
  EXPECT_EQ(table[1].mapName, "b.rsw");
  EXPECT_EQ(table[2].mapName, "c.rsw");
  EXPECT_EQ(table[2].values, (Texts{"1", "2", "3", "4"}));
}

TEST(KeyedTextTable, InstanceNamesAreLookedUpByTheirBaseMap) {
  const auto table =
      maptables::ReadKeyedTextTable(TableBytes("1@cave#1#2#3#4#\nx@y#5#6#7#8#\n"), maptables::kFogValues);
  struct Row {
    const char* asked;
    int32_t found;
    const char* first;
  };
  for (const Row& row : {Row{"abc1@cave", 1, "1"}, Row{"1@cave", 1, "1"}, Row{"x@y", 1, "5"}, Row{"abcx@y", 1, "5"},
                         Row{"ab1@cave", 0, ""}, Row{"zz1@cave", 0, ""}}) {
    int32_t found = 7;
    const Texts& values = maptables::FindKeyedText(table, row.asked, maptables::kFogValues, found);
    EXPECT_EQ(found, row.found) << row.asked;
    ASSERT_EQ(values.size(), 4u) << row.asked;
    EXPECT_EQ(values[0], row.first) << row.asked;
  }
}

// The map position rows of a file and the state they leave.
MapPosState ReadMapPos(const std::string& text) {
  MapPosState state;
  maptables::ReadMapPosTable(TableBytes(text), state);
  return state;
}

TEST(MapPosTable, RowsGoToTheirGroupsWithBounds) {
  const MapPosState state = ReadMapPos(
      "3@\r\n"
      "0#prontera#10#20#30#40#\r\n"
      "0#izlude#5#25#35#30#\r\n"
      "1#geffen#1#2#3#4#\r\n"
      "2#payon#7#8#9#10#\r\n");
  EXPECT_EQ(state.m_mapPosGroupCount, 3);
  ASSERT_EQ(state.m_mapPosGroups.size(), 3u);
  EXPECT_EQ(state.m_mapPosGroups[0].size(), 2u);
  EXPECT_EQ(state.m_mapPosGroups[1].size(), 1u);
  EXPECT_EQ(state.m_mapPosGroups[2].size(), 1u);
  EXPECT_EQ(state.m_mapPosGroups[0].at("izlude"), (MapRect{5, 25, 35, 30, 1}));
  EXPECT_EQ(state.m_mapGroupBounds,
            (std::map<int32_t, MapRect>{{0, {5, 20, 35, 40, 1}}, {1, {1, 2, 3, 4, 1}}, {2, {7, 8, 9, 10, 1}}}));
}

TEST(MapPosTable, RowsWithoutAGroupMapAreSkipped) {
  const MapPosState state = ReadMapPos(
      "0#early#1#1#1#1#\n"  // before the count
      "2@\n"
      "0#a#1#1#2#2#\n"
      "7#far#9#9#9#9#\n"  // past the two groups
      "1#b#3#3#4#4#\n"
      "-5#neg#1#1#1#1#\n");
  ASSERT_EQ(state.m_mapPosGroups.size(), 2u);
  EXPECT_EQ(state.m_mapPosGroups[0].size(), 1u);
  EXPECT_EQ(state.m_mapPosGroups[0].count("early"), 0u);
  EXPECT_EQ(state.m_mapPosGroups[1].size(), 1u) << "rows after a skipped group are read again";
  EXPECT_EQ(state.m_mapGroupBounds.size(), 2u);
  EXPECT_TRUE(ReadMapPos("-3@\n0#a#1#1#2#2#\n").m_mapPosGroups.empty());
  EXPECT_EQ(ReadMapPos("99999999@\n").m_mapPosGroups.size(), static_cast<size_t>(maptables::kMaxMapPosGroups));
}

// Files whose groups do not start at 0 or come back after another: each row stays in the group it
// names, and a group past the count keeps none.
TEST(MapPosTable, EachRowGoesToTheGroupItNames) {
  using Names = std::vector<std::vector<std::string>>;
  using Bounds = std::map<int32_t, MapRect>;
  struct Case {
    const char* what;
    std::string text;
    Names names;  // the map names of every group
    Bounds bounds;
  };
  const Case cases[] = {
      {"a lone row past the count", "3@\r\n7#y.rsw#1#2#3#4#\r\n", Names{{}, {}, {}}, Bounds{}},
      {"the first group is 1", "2@\n1#a#1#2#3#4#\n1#b#0#5#2#9#\n0#c#7#7#8#8#\n", Names{{"c"}, {"a", "b"}},
       Bounds{{0, {7, 7, 8, 8, 1}}, {1, {0, 2, 3, 9, 1}}}},
      {"a row past the count first", "2@\n5#far#9#9#9#9#\n1#b#3#3#4#4#\n", Names{{}, {"b"}},
       Bounds{{1, {3, 3, 4, 4, 1}}}},
      {"a group that comes back", "2@\n0#a#1#1#2#2#\n1#b#3#3#4#4#\n0#c#5#0#6#1#\n", Names{{"a", "c"}, {"b"}},
       Bounds{{0, {1, 0, 6, 2, 1}}, {1, {3, 3, 4, 4, 1}}}},
      {"a group that comes back after one past the count", "2@\n0#a#1#1#2#2#\n9#x#0#0#0#0#\n0#c#5#5#6#6#\n",
       Names{{"a", "c"}, {}}, Bounds{{0, {1, 1, 6, 6, 1}}}},
  };
  for (const Case& c : cases) {
    const MapPosState state = ReadMapPos(c.text);
    Names names;
    for (const auto& group : state.m_mapPosGroups) {
      names.emplace_back();
      for (const auto& [name, rect] : group) names.back().push_back(name);
    }
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(state.m_mapGroupBounds, c.bounds) << c.what;
  }
}

TEST(MapPosTable, OnlyTheFirstAtSignCounts) {
  const MapPosState state = ReadMapPos("1@\n0#a@b#1#2#3#4#\n");
  ASSERT_EQ(state.m_mapPosGroups.size(), 1u);
  EXPECT_EQ(state.m_mapPosGroups[0].count("a@b"), 1u);
}

// The map property file's cells as the setter gets them.
std::map<std::pair<int32_t, int32_t>, int32_t> ReadMapInfo(const std::string& text) {
  std::map<std::pair<int32_t, int32_t>, int32_t> cells;
  maptables::ReadMapInfoTable(TableBytes(text), [&](int32_t row, int32_t column, int32_t value) {
    EXPECT_EQ(cells.count({row, column}), 0u) << "each cell once";
    cells[{row, column}] = value;
  });
  return cells;
}

using Cells = std::map<std::pair<int32_t, int32_t>, int32_t>;

TEST(MapInfoTable, CommentsAndSeparators) {
  struct Row {
    const char* text;
    Cells cells;
  };
  const Row rows[] = {
      {"1 2 3\r\n", {{{0, 0}, 1}, {{0, 1}, 2}, {{0, 2}, 3}}},
      {"1 2 3", {{{0, 0}, 1}, {{0, 1}, 2}}},  // the last byte is never examined
      {"/*5*/ 6 //7\r\n", {{{0, 0}, 6}}},
      {"/*5*//*6*/7 ", {{{0, 0}, 7}}},
      {"/*5*///6\n7 ", {{{0, 0}, 7}}},
      {"/*5*/*6*/7 ", {{{0, 0}, 7}}},  // the closing slash opens a second comment
      {"1 / 2 ", {{{0, 0}, 1}, {{0, 1}, 2}}},
      {"\t-4\tx 12345678901234567890 ", {{{0, 0}, -4}, {{0, 1}, 0}, {{0, 2}, -2045911175}}},
      {"/* open 1 2 3", {}},
      {"1 // open", {{{0, 0}, 1}}},
  };
  for (const Row& row : rows) EXPECT_EQ(ReadMapInfo(row.text), row.cells) << row.text;
}

TEST(MapInfoTable, TwentySevenToARowAndThirtyRows) {
  std::string line;
  for (int i = 1; i <= 28; ++i) line += std::to_string(i) + " ";
  const Cells two = ReadMapInfo(line);
  EXPECT_EQ(two.size(), 28u);
  EXPECT_EQ(two.at({0, 26}), 27);
  EXPECT_EQ(two.at({1, 0}), 28);

  std::string many;
  for (int i = 0; i < 900; ++i) many += std::to_string(i) + (i % 10 == 9 ? "\r\n" : " ");
  const Cells cells = ReadMapInfo(many);
  EXPECT_EQ(cells.size(), 810u);
  EXPECT_EQ(cells.rbegin()->first, (std::pair<int32_t, int32_t>{29, 26}));
  EXPECT_EQ(cells.rbegin()->second, 809);
}

TEST(MapInfoTable, ALongTokenIsCutToFifteenBytes) {
  EXPECT_EQ(ReadMapInfo("000001234567890123 ").at({0, 0}), 1234567890);
}

class MapTableLoadTest : public kestest::PlatformTest {
 protected:
  void WriteData(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir.File("data"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/" + name), text));
  }
  kestest::ScopedClientContext context;
};

TEST_F(MapTableLoadTest, ViewPointsAndFogFromTheirFiles) {
  EXPECT_FALSE(context->LoadViewPointTable());
  int32_t found = 5;
  EXPECT_EQ(context->GetViewPointEntry("a.rsw", found), Texts(9));
  EXPECT_EQ(found, 0);
  WriteData("ViewPointTable.txt", "1@a.rsw#1#2#3#4#5#6#7#8#9#\r\n");
  WriteData("fogParameterTable.txt", "a.rsw#0.1#0.2#0xFF#0.5#\r\n");
  EXPECT_TRUE(context->LoadViewPointTable());
  EXPECT_TRUE(context->LoadFogParameterTable());
  EXPECT_EQ(context->GetViewPointEntry("abc1@a.rsw", found)[8], "9");
  EXPECT_EQ(found, 1);
  EXPECT_EQ(context->GetFogParameterEntry("a.rsw", found), (Texts{"0.1", "0.2", "0xFF", "0.5"}));
}

TEST_F(MapTableLoadTest, PositionsScaleToTheScreenOnce) {
  WriteData("mapPosTable.txt", "1@\n0#a#10#20#30#40#\n");
  ASSERT_TRUE(context->LoadMapPosTable());
  window.desc.clientWidth = 1280;
  window.desc.clientHeight = 1041;
  kestest::RecordingGraphics graphics(1280, 1041);
  EXPECT_TRUE(context->ScaleStoredPositions());
  EXPECT_EQ(context->m_mapPos.m_mapPosGroups[0].at("a"), (MapRect{10, 37, 30, 57, 1}));
  EXPECT_EQ(context->m_mapPos.m_mapGroupBounds.at(0), (MapRect{10, 37, 30, 57, 1}));
}

TEST_F(MapTableLoadTest, AMissingPropertyFileEmptiesTheTableOrShowsTheError) {
  std::map<std::pair<int32_t, int32_t>, int32_t> table{{{0, 7}, 1}};
  const auto set = [&](int32_t row, int32_t column, int32_t value) { table[{row, column}] = value; };
  const auto clear = [&] { table.clear(); };
  ClientInfo.ServiceType = 1;
  EXPECT_FALSE(context->LoadMapInfoTable(set, clear));
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(TakeBoxes().empty());

  table = {{{0, 7}, 1}};
  ClientInfo.ServiceType = 0;
  EXPECT_FALSE(context->LoadMapInfoTable(set, clear));
  EXPECT_EQ(table.size(), 1u) << "service 0 keeps the table and says so";
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Load MapInfoTable Failed!");

  WriteData("MapInfoTable.scp", "// row 0\r\n4 5\r\n");
  EXPECT_TRUE(context->LoadMapInfoTable(set, clear));
  EXPECT_EQ(table.at({0, 0}), 4);
  EXPECT_EQ(table.at({0, 1}), 5);
}

}  // namespace
