// scripts/gen-skill-tables.py: the committed skill tables are what the generator writes from the
// committed data files, rows become their entries, and a data file with a fault is refused with
// the line named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/generator_run.h"

namespace {

constexpr const char* kSkillTablesGenerator = "gen-skill-tables.py";

TEST(GenSkillTables, TheCommittedTablesAreWhatTheDataFilesGive) {
  struct Output {
    const char* kind;
    const char* file;
    const char* counts;
  };
  for (const Output& o : {Output{"tables", "src/context/skilltabledata.cpp", "// A: 39, B: 140, cast: "},
                          Output{"icons", "src/context/statusicondata.cpp", "// Entries by pass: 4, 32, 176, 17, 31;"},
                          Output{"hits", "src/context/skillhitdata.cpp", "// 200 rows for 219 skill ids;"},
                          Output{"reactions", "src/context/reactiondata.cpp", "// 25 rows of 7 situations."}}) {
    const kestest::GeneratorResult result = kestest::RunGenerator(kSkillTablesGenerator, {o.kind});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.out, kestest::SourceFileText(o.file))
        << "run scripts/gen-skill-tables.py " << o.kind << " --write after editing its data file";
    EXPECT_NE(result.out.find(o.counts), std::string::npos) << o.kind;
  }
}

TEST(GenSkillTables, RowsBecomeEntries) {
  kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kSkillTablesGenerator, "# comment\n\ncast\t271\t328\t-\t-\tjob4016:510\nA\t7,9-10\t16\t-\t-\t-\n", {"tables"});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(
      result.out.find("    {SkillTableKind::kEffectA, 7, 16, kSkillRowKeep, nullptr, SkillRowRule::kNone, 0, 0},\n"
                      "    {SkillTableKind::kEffectA, 9, 16,"),
      std::string::npos)
      << result.out;
  EXPECT_NE(
      result.out.find("{SkillTableKind::kCast, 271, 328, kSkillRowKeep, nullptr, SkillRowRule::kCasterJob, 4016, 510}"),
      std::string::npos)
      << result.out;

  result =
      kestest::RunGeneratorOn(kSkillTablesGenerator, "15\tA:27>B+L; wave \"\xEA\xB0\x80.wav\"\tgoes-on\n", {"hits"});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{SkillHitOp::kLaunch, SkillHitWho::kA, 27, 0, nullptr, {{SkillHitMod::kAim, "
                            "SkillHitWho::kB, 0}, {SkillHitMod::kLevel, SkillHitWho::kA, 0}}},\n"
                            "    {SkillHitOp::kWave, SkillHitWho::kA, 0, 0, \"\\260\\241.wav\", {}},"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("    {0, 2, false, true},\n"), std::string::npos) << result.out;
}

struct SkillTablesFault {
  const char* name;
  const char* kind;
  const char* data;
  const char* message;
};

class GenSkillTablesFaults : public testing::TestWithParam<SkillTablesFault> {};

TEST_P(GenSkillTablesFaults, AreRefusedWithTheirLine) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kSkillTablesGenerator, GetParam().data, {GetParam().kind});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSkillTablesFaults,
    testing::Values(
        SkillTablesFault{"TooFewCells", "tables", "A\t7\t16\n", "line 1: expected a table"},
        SkillTablesFault{"BadTable", "tables", "C\t7\t16\t-\t-\t-\n", "line 1: bad table"},
        SkillTablesFault{"TwiceInATable", "tables", "A\t7\t16\t-\t-\t-\nA\t5-8\t1\t-\t-\t-\n",
                         "line 2: A 7 listed twice"},
        SkillTablesFault{"EffectTableWithMotion", "tables", "B\t7\t16\t3\t-\t-\n", "line 1: an effect-table row"},
        SkillTablesFault{"BadRule", "tables", "cast\t7\t16\t-\t-\tmax:3\n", "line 1: bad rule"},
        SkillTablesFault{"BadIds", "tables", "cast\t9-7\t16\t-\t-\t-\n", "line 1: bad id range"},
        SkillTablesFault{"PassPastFour", "icons", "5\t1\ta.tga\t-\n", "line 1: bad pass"},
        SkillTablesFault{"IconWithoutFile", "icons", "1\t1\t-\t-\n", "line 1: a row needs a file"},
        SkillTablesFault{"NoCp949Form", "icons", "1\t1\t\xF0\x9F\x98\x80.tga\t-\n", "has no CP949 form"},
        SkillTablesFault{"BadAction", "hits", "15\tC:27\t-\n", "line 1: bad action"},
        SkillTablesFault{"BadModifier", "hits", "15\tA:27>Q\t-\n", "line 1: bad modifiers"},
        SkillTablesFault{"HitIdTwice", "hits", "15\tA:27\t-\n14-15\tB:1\t-\n", "line 2: skill 15 listed twice"},
        SkillTablesFault{"BadFlag", "hits", "15\tA:27\tmaybe\n", "line 1: bad flag"},
        SkillTablesFault{"NoRows", "hits", "# only a comment\n", "no rows"}),
    [](const testing::TestParamInfo<SkillTablesFault>& info) { return std::string(info.param.name); });

}  // namespace
