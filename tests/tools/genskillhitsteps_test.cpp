// scripts/gen-skill-hit-steps.py: the committed table is what the generator writes from the
// committed list, waves reach the program in CP949, the program finds a skill's rows in their
// order, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "modes/game/packets/skillhitsteps.h"
#include "support/generator_run.h"

namespace {

constexpr const char* kStepsGenerator = "gen-skill-hit-steps.py";

TEST(GenSkillHitSteps, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kStepsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/packets/skillhitstepdata.cpp"))
      << "run scripts/gen-skill-hit-steps.py --write after editing src/modes/game/packets/skillhitsteps.tsv";
}

TEST(GenSkillHitSteps, WavesAreWrittenInCp949AndSkillsSorted) {
  // "effect\폭염룡.wav": the name's CP949 bytes as octal escapes, the backslash too.
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kStepsGenerator,
                                                                  "G\t9\tshake\t-\t-\t-\t-\t-\t-\n"
                                                                  "B\t7\tsound\t-\t-\t-\t-\t-\teffect\\폭염룡.wav\n"
                                                                  "B\t7\teffect\ttarget\t-\t5\t-\t-\t-\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const size_t sound = result.out.find(
      "{'B', 7, SkillStep::kSound, SkillStepOn::kNone, SkillStepVariant::kAlways, "
      "{kSkillStepNoValue, kSkillStepNoValue, kSkillStepNoValue}, "
      "\"effect\\134\\306\\370\\277\\260\\267\\346.wav\"},  // effect\\폭염룡.wav");
  const size_t effect = result.out.find("{'B', 7, SkillStep::kEffect, SkillStepOn::kTarget");
  const size_t shake = result.out.find("{'G', 9, SkillStep::kShake");
  ASSERT_NE(sound, std::string::npos) << result.out;
  EXPECT_LT(sound, effect);
  EXPECT_LT(effect, shake);
}

TEST(GenSkillHitSteps, TheProgramFindsASkillsRowsInOrder) {
  const auto rows = SkillHitStepsOf('G', 2417);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].step, SkillStep::kEffectAtCell);
  EXPECT_EQ(rows[1].step, SkillStep::kShake);
  EXPECT_EQ(rows[2].step, SkillStep::kSound);
  EXPECT_TRUE(SkillHitStepsOf('G', 2416).empty());
  EXPECT_TRUE(SkillHitStepsOf('M', 541).empty());
  EXPECT_EQ(SkillHitStepsOf('M', 712).size(), 1u);
}

struct StepsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenSkillHitStepsFaults : public testing::TestWithParam<StepsFault> {};

TEST_P(GenSkillHitStepsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kStepsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSkillHitStepsFaults,
    testing::Values(
        StepsFault{"MissingColumn", "A\t1\teffect\ttarget\t-\t5\t-\t-\n", ":1: expected 9 tab-separated columns"},
        StepsFault{"UnknownTable", "C\t1\teffect\ttarget\t-\t5\t-\t-\t-\n", ":1: table 'C' is none of"},
        StepsFault{"UnknownStep", "A\t1\tglow\ttarget\t-\t5\t-\t-\t-\n", ":1: unknown step 'glow'"},
        StepsFault{"EffectOnNothing", "A\t1\teffect\t-\t-\t5\t-\t-\t-\n", ":1: effect needs caster or target"},
        StepsFault{"StateOfTheTarget", "A\t1\tstate\ttarget\t-\t7\t-\t-\t-\n", ":1: state acts on the caster"},
        StepsFault{"MissingValue", "B\t1\tring\ttarget\t-\t5\t-\t-\t-\n", ":1: ring needs value v1"},
        StepsFault{"ValueTooMany", "A\t1\teffect\ttarget\t-\t5\t6\t-\t-\n", ":1: effect takes no value v1"},
        StepsFault{"SoundWithoutWave", "G\t1\tsound\t-\t-\t-\t-\t-\t-\n", ":1: a sound needs its wave"},
        StepsFault{"TextOnAnEffect", "A\t1\teffect\ttarget\t-\t5\t-\t-\tx.wav\n", ":1: effect takes no text"},
        StepsFault{"NoCp949Form", "G\t1\tsound\t-\t-\t-\t-\t-\ta\u00e9\u0301.wav\n", ":1: a wave name without a CP949"},
        StepsFault{"Beyond32Bits", "A\t1\teffect\ttarget\t-\t2147483648\t-\t-\t-\n", ":1: v0 beyond 32 bits"},
        StepsFault{"RowsApart",
                   "A\t1\teffect\ttarget\t-\t5\t-\t-\t-\nA\t2\teffect\ttarget\t-\t5\t-\t-\t-\n"
                   "A\t1\teffect\ttarget\t-\t6\t-\t-\t-\n",
                   ":3: the rows of skill 1 in table A do not stand together"},
        StepsFault{"UnknownVariant", "A\t1\teffect\ttarget\tsmall\t5\t-\t-\t-\n", ":1: unknown variant 'small'"}),
    [](const testing::TestParamInfo<StepsFault>& info) { return std::string(info.param.name); });

}  // namespace
