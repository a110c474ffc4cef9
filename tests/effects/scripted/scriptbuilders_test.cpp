// Frame-script builders by name: a name the table knows registers once, a later one records its
// calls, and the table's script cells name their builders with the arguments by kind.
#include "effects/scripted/scriptbuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "effects/scripted/effectidtable.h"
#include "effects/scripted/framescripts.h"
#include "platform/codepage.h"
#include "platform/log.h"

namespace {

bool RingBuilder(CKesEffect&, const BuilderArgs&) { return true; }
bool FrameStep(CKesEffect&) { return true; }

TEST(ScriptBuilders, FaultsNameTheFilesOfTheRegistrations) {
  ScriptBuilderRegistry registry;
  EXPECT_TRUE(registry.Register("ScriptForId54", RingBuilder, "src/effects/scripted/rings.cpp", 10));
  EXPECT_FALSE(registry.Register("ScriptForId54", RingBuilder, "src/effects/scripted/glows.cpp", 20));
  EXPECT_FALSE(registry.Register("ScriptForId99999", RingBuilder, "src/effects/scripted/odd.cpp", 30));
  EXPECT_EQ(registry.Count(), 1u);
  EXPECT_EQ(registry.Find(FindScriptBuilderIndex("ScriptForId54")), &RingBuilder);
  EXPECT_EQ(registry.Find(-1), nullptr);
  EXPECT_EQ(registry.Find(kScriptBuilderCount), nullptr);
  ASSERT_EQ(registry.Faults().size(), 2u);
  EXPECT_EQ(registry.Faults()[0],
            "script builder ScriptForId54 is registered twice: src/effects/scripted/rings.cpp:10 and "
            "src/effects/scripted/glows.cpp:20");
  EXPECT_EQ(registry.Faults()[1],
            "script builder ScriptForId99999 at src/effects/scripted/odd.cpp:30: no row of the effect-id table may "
            "name it");
}

TEST(ScriptBuilders, AFrameScriptNeedsAnInlineRow) {
  FrameScriptRegistry registry;
  EXPECT_TRUE(registry.Register(67, FrameStep, "src/effects/scripted/cues.cpp", 5));
  EXPECT_FALSE(registry.Register(105, FrameStep, "src/effects/scripted/cues.cpp", 6));  // no script
  EXPECT_FALSE(registry.Register(228, FrameStep, "src/effects/scripted/cues.cpp", 7));  // a builder's row
  EXPECT_FALSE(registry.Register(243, FrameStep, "src/effects/scripted/cues.cpp", 8));
  ASSERT_EQ(registry.Faults().size(), 3u);
  EXPECT_EQ(registry.Faults()[0],
            "frame script for effect id 105 at src/effects/scripted/cues.cpp:6: its row of the effect-id table is not "
            "inline");
  EXPECT_EQ(registry.Faults()[2],
            "frame script for effect id 243 at src/effects/scripted/cues.cpp:8: the id is invalid and has no script");
}

TEST(ScriptBuilders, TheLaterBuilderRecordsEveryCallAndLogsEachNameOnce) {
  BuilderCalls().Reset();
  plat::LogCapture capture;
  BuilderArgs args;
  args.count = 2;
  args.arg[0] = {BuilderArgKind::kFloat, 2, 2.0f, nullptr};
  args.arg[1] = {BuilderArgKind::kInt, 50, 50.0f, nullptr};
  EXPECT_TRUE(LaterBuilder(218, "ScriptForId219", args));
  EXPECT_TRUE(LaterBuilder(218, "ScriptForId219", args));
  EXPECT_TRUE(LaterBuilder(228, "ScriptForId228", {}));
  ASSERT_EQ(BuilderCalls().calls.size(), 3u);
  EXPECT_EQ(BuilderCalls().calls[0].args.Float(0), 2.0f);
  EXPECT_EQ(BuilderCalls().calls[0].args.Int(1), 50);
  EXPECT_EQ(BuilderCalls().calls[0].args.Int(5), 0) << "past the arguments reads as 0";
  EXPECT_STREQ(BuilderCalls().calls[0].args.Texture(0), "");
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains("kes: builder ScriptForId219 not built yet"));
  for (size_t i = 0; i < BuilderCallLog::kMostCalls; ++i) LaterBuilder(228, "ScriptForId228", {});
  EXPECT_EQ(BuilderCalls().calls.size(), BuilderCallLog::kMostCalls);
  EXPECT_EQ(BuilderCalls().unrecorded, 3u);
  BuilderCalls().Reset();
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

// Rows of the table, the builder and the arguments they give.
struct CellCase {
  int32_t id;
  const char* builder;
  const char* texture;  // the first argument's, or null
  int32_t lastInt;
  int32_t count;
};

class ScriptCells : public testing::TestWithParam<CellCase> {};

TEST_P(ScriptCells, NameTheirBuilderWithItsArguments) {
  const CellCase& c = GetParam();
  const EffectIdRow& row = *FindEffectIdRow(c.id);
  ASSERT_EQ(row.script, EffectScript::kBuilder);
  EXPECT_STREQ(kScriptBuilderNames[row.builder], c.builder);
  ASSERT_EQ(row.args.count, c.count);
  if (c.texture) {
    EXPECT_EQ(row.args.arg[0].kind, BuilderArgKind::kTexture);
    EXPECT_STREQ(row.args.Texture(0), c.texture);
  }
  if (c.count > 0) {
    EXPECT_EQ(row.args.Int(c.count - 1), c.lastInt);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptCells,
                         testing::Values(CellCase{1, "ScriptForId1", nullptr, 0, 1},
                                         CellCase{247, "ScriptForId231", "effect\\ring_blue.tga", 1, 2},
                                         CellCase{242, "ScriptForId242", "effect\\aaa copy.bmp", 1, 2},
                                         CellCase{228, "ScriptForId228", nullptr, 0, 1},
                                         CellCase{200, "ScriptForId200", "effect\\ring_blue.tga", 0, 2},
                                         CellCase{64, "ScriptPlayStr", nullptr, 0, 0},
                                         CellCase{163, "ScriptForId163", nullptr, 0, 0}));

TEST(ScriptCells, CountTheirKinds) {
  int inlineRows = 0, builderRows = 0;
  for (const EffectIdRow& row : kEffectIdRows) {
    inlineRows += row.script == EffectScript::kInline;
    builderRows += row.script == EffectScript::kBuilder;
  }
  // 1,038 rows of the reviewed table: the invalid two, 489, 490 and the rolling cutter have none.
  EXPECT_EQ(inlineRows + builderRows, 1033);
  for (int32_t id : {19, 243, 489, 490, 1595, 1599}) EXPECT_EQ(FindEffectIdRow(id)->script, EffectScript::kNone) << id;
  EXPECT_EQ(FindScriptBuilderIndex("ScriptForId791") >= 0, true);
  EXPECT_EQ(FindScriptBuilderIndex("NoSuchBuilder"), -1);
}

// The first index of the name in the table by a plain scan, -1 for none.
int32_t ScannedBuilderIndex(const std::string& name) {
  for (int32_t i = 0; i < kScriptBuilderCount; ++i) {
    if (name == kScriptBuilderNames[i]) return i;
  }
  return -1;
}

TEST(ScriptBuilderNames, FindTheIndexAPlainScanFinds) {
  ASSERT_GT(kScriptBuilderCount, 0);
  for (int32_t i = 0; i < kScriptBuilderCount; ++i) {
    const std::string name = kScriptBuilderNames[i];
    EXPECT_EQ(FindScriptBuilderIndex(name.c_str()), ScannedBuilderIndex(name)) << name;
    // Names one letter off at either end, shorter or longer, share most of their hashed tail.
    std::string changedFirst = name, changedLast = name;
    changedFirst[0] ^= 0x20;
    changedLast.back() ^= 0x01;
    for (const std::string& near : {name.substr(0, name.size() - 1), name + "B", name + "0", "x" + name, changedFirst,
                                    changedLast, name.substr(1)}) {
      EXPECT_EQ(FindScriptBuilderIndex(near.c_str()), ScannedBuilderIndex(near)) << near;
    }
  }
  EXPECT_EQ(FindScriptBuilderIndex(""), -1);
  EXPECT_EQ(FindScriptBuilderIndex(nullptr), -1);
}

// The words of a script cell: a name, then arguments, a quoted one kept whole without its quotes.
std::vector<std::string> CellWords(const std::string& cell) {
  std::vector<std::string> words;
  for (size_t at = 0; at < cell.size();) {
    if (cell[at] == ' ') {
      ++at;
    } else if (cell[at] == '"') {
      const size_t end = cell.find('"', at + 1);
      words.push_back(cell.substr(at + 1, end - at - 1));
      at = end == std::string::npos ? cell.size() : end + 1;
    } else {
      const size_t end = std::min(cell.find(' ', at), cell.size());
      words.push_back(cell.substr(at, end - at));
      at = end;
    }
  }
  return words;
}

TEST(ScriptCells, EveryReviewedRowHasItsScriptWithItsArguments) {
  std::ifstream file(KES_SOURCE_DIR "/tests/effects/scripted/effectidscripts.tsv");
  ASSERT_TRUE(file.is_open());
  std::set<int32_t> reviewed;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string id, duration, cell;
    std::getline(fields, id, '\t');
    std::getline(fields, duration, '\t');
    std::getline(fields, cell);
    const int32_t effectId = std::atoi(id.c_str());
    reviewed.insert(effectId);
    const EffectIdRow* row = FindEffectIdRow(effectId);
    ASSERT_NE(row, nullptr) << effectId;
    EXPECT_EQ(row->duration, std::atoi(duration.c_str())) << effectId;
    if (cell == "-" || cell == "inline") {
      EXPECT_EQ(row->script, cell == "-" ? EffectScript::kNone : EffectScript::kInline) << effectId;
      continue;
    }
    const std::vector<std::string> words = CellWords(cell);
    ASSERT_EQ(row->script, EffectScript::kBuilder) << effectId;
    EXPECT_STREQ(kScriptBuilderNames[row->builder], words[0].c_str()) << effectId;
    ASSERT_EQ(row->args.count, static_cast<int32_t>(words.size()) - 1) << effectId;
    for (int32_t i = 0; i < row->args.count; ++i) {
      const std::string& word = words[static_cast<size_t>(i) + 1];
      switch (row->args.arg[i].kind) {
        case BuilderArgKind::kTexture: EXPECT_EQ(row->args.Texture(i), plat::Utf8ToCp949(word)) << effectId; break;
        case BuilderArgKind::kInt: EXPECT_EQ(row->args.Int(i), std::atoi(word.c_str())) << effectId; break;
        case BuilderArgKind::kFloat:
          EXPECT_EQ(row->args.Float(i), std::strtof(word.c_str(), nullptr)) << effectId;
          break;
        case BuilderArgKind::kNone: ADD_FAILURE() << "an argument of no kind for " << effectId; break;
      }
    }
  }
  EXPECT_EQ(reviewed.size(), 1038u);
  // No script beyond the reviewed rows.
  for (int32_t id = 0; id < kEffectIdCount; ++id) {
    const EffectIdRow* row = FindEffectIdRow(id);
    if (row && row->script != EffectScript::kNone) {
      EXPECT_TRUE(reviewed.count(id)) << id;
    }
  }
}

}  // namespace
