// scripts/gen-effect-ids.py: the committed effect-id rows are what the generator writes from the
// committed data file, and a data file with a fault is refused with the line named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/scripted/effectidtable.h"
#include "support/generator_run.h"

namespace {

constexpr const char* kEffectIdsGenerator = "gen-effect-ids.py";

TEST(GenEffectIds, TheCommittedTableIsWhatTheDataFileGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kEffectIdsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/scripted/effectiddata.cpp"))
      << "run scripts/gen-effect-ids.py > src/effects/scripted/effectiddata.cpp after editing effectids.tsv";
}

TEST(GenEffectIds, RowsFillTheirIdsAndTheRestHoldTheirOwnNumber) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kEffectIdsGenerator,
                              "# comment\n\n"
                              "2\t40\tevery-update,ends-on-false\tFire%d.str\t-\t1-3\t-\tScriptPlayStr\n"
                              "4-5\t9999\t-\t-\t-\t-\t-\tScriptForId231 \"effect\\ring_blue.tga\" 3\n"
                              "7\t0\tinvalid\t\xEC\xA7\x91\xEC\xA4\x91.str\tmin.str\t-\t10\t-\n");  // 집중
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const int32_t builderIndex = FindScriptBuilderIndex("ScriptForId231");
  EXPECT_NE(result.out.find("// 1600 ids: 4 listed, 1596 holding their own number; 2 with a .str animation, 1 on "
                            "every update, 3 with a script."),
            std::string::npos)
      << result.out.substr(0, 400);
  const std::string rows =
      "    {1, 0, nullptr, nullptr, 0, 0, 0, EffectScript::kNone, -1, {}},  // 1\n"
      "    {40, kEffectEveryUpdate | kEffectEndsOnFalse, \"Fire%d.str\", nullptr, 1, 3, 0, EffectScript::kBuilder, 0, "
      "{0, {}}},  // 2\n"
      "    {3, 0, nullptr, nullptr, 0, 0, 0, EffectScript::kNone, -1, {}},  // 3\n";
  EXPECT_NE(result.out.find(rows), std::string::npos) << result.out.substr(0, 1200);
  // The builder's index is its line of scriptbuilders.tsv; the arguments follow by kind.
  const std::string ringArgs =
      "{2, {{BuilderArgKind::kTexture, 0, 0.0f, \"effect\\134ring_blue.tga\"}, {BuilderArgKind::kInt, 3, 3.0f, "
      "nullptr}}}},  // 4\n";
  EXPECT_NE(result.out.find("    {9999, 0, nullptr, nullptr, 0, 0, 0, EffectScript::kBuilder, " +
                            std::to_string(builderIndex) + ", " + ringArgs),
            std::string::npos);
  EXPECT_NE(
      result.out.find(
          "    {0, kEffectInvalidId, \"\\301\\375\\301\\337.str\", \"min.str\", 0, 0, 10, EffectScript::kNone, -1, "
          "{}},  // 7 \xEC\xA7\x91\xEC\xA4\x91.str\n"),
      std::string::npos);
  EXPECT_NE(result.out.find("    {1599, 0, nullptr, nullptr, 0, 0, 0, EffectScript::kNone, -1, {}},  // 1599\n};\n"),
            std::string::npos);
}

struct EffectIdsFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenEffectIdsFaults : public testing::TestWithParam<EffectIdsFault> {};

TEST_P(GenEffectIdsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kEffectIdsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenEffectIdsFaults,
    testing::Values(
        EffectIdsFault{"TooFewCells", "1\t50\t-\t-\t-\t-\t-\t-\n2\t50\t-\t-\n", "line 2: expected 8 cells"},
        EffectIdsFault{"SpacesForTabs", "1 50 - - - - -\n", "line 1: expected 8 cells"},
        EffectIdsFault{"IdPastTheTable", "1600\t50\t-\t-\t-\t-\t-\t-\n", "line 1: ids outside 0 to 1599"},
        EffectIdsFault{"IdTwice", "3-6\t50\t-\t-\t-\t-\t-\t-\n# gap\n5\t40\t-\t-\t-\t-\t-\t-\n",
                       "line 3: id 5 listed twice"},
        EffectIdsFault{"DurationNotANumber", "1\t9,999\t-\t-\t-\t-\t-\t-\n", "line 1: duration is not a whole number"},
        EffectIdsFault{"UnknownFlag", "1\t50\tevery-tick\t-\t-\t-\t-\t-\n", "line 1: unknown flag: 'every-tick'"},
        EffectIdsFault{"FormatInName", "1\t50\t-\tFire%s.str\t-\t-\t-\t-\n", "line 1: a name may hold \"%d\" once"},
        EffectIdsFault{"NumberWithoutRange", "1\t50\t-\tFire%d.str\t-\t-\t-\t-\n",
                       "line 1: \"%d\" in a name needs a range"},
        EffectIdsFault{"RangeWithoutNumber", "1\t50\t-\tFire.str\t-\t1-3\t-\t-\n",
                       "line 1: a range for a name without"},
        EffectIdsFault{"NameTooLong",
                       "1\t50\t-\t0123456789012345678901234567890123456789012345678901234567890123\t-\t-\t-\t-\n",
                       "line 1: name longer than 63 bytes"},
        EffectIdsFault{"NotCp949", "1\t50\t-\t\xF0\x9F\x98\x80.str\t-\t-\t-\t-\n",
                       "line 1: '\xF0\x9F\x98\x80' has no CP949 form"},
        EffectIdsFault{"UnknownBuilder", "1\t50\t-\t-\t-\t-\t-\tScriptForId1 0\n2\t50\t-\t-\t-\t-\t-\tScriptForIdX 1\n",
                       "line 2: unknown builder: 'ScriptForIdX'"},
        EffectIdsFault{"WrongArgumentKind", "1\t50\t-\t-\t-\t-\t-\tScriptForId231 3 \"effect\\\\a.tga\"\n",
                       "line 1: argument '3' of ScriptForId231 is not a texture name"},
        EffectIdsFault{"FloatForInteger", "1\t50\t-\t-\t-\t-\t-\tScriptForId1 1.5\n",
                       "line 1: argument '1.5' of ScriptForId1 is not an integer"},
        EffectIdsFault{"TooManyArguments", "1\t50\t-\t-\t-\t-\t-\tScriptForId163 1\n",
                       "line 1: ScriptForId163 takes 0 arguments"},
        EffectIdsFault{"ScriptForAnInvalidId", "19\t50\tinvalid\t-\t-\t-\t-\tinline\n",
                       "line 1: an invalid id has no script"}),
    [](const testing::TestParamInfo<EffectIdsFault>& info) { return std::string(info.param.name); });

}  // namespace
