// scripts/gen-sprite-effects.py: the committed table is what the generator writes from the
// committed list, names reach the program in CP949, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kSpriteEffectsGenerator = "gen-sprite-effects.py";

TEST(GenSpriteEffects, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kSpriteEffectsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/classes/spriteeffectdata.cpp"))
      << "run scripts/gen-sprite-effects.py --write after editing src/effects/classes/spriteeffects.tsv";
}

TEST(GenSpriteEffects, RowsKeepTheirValuesAndNamesAreWrittenInCp949) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kSpriteEffectsGenerator,
                              "# "
                              "comment\n7\t몬\\a\t4\t1\t0.0003\t257\t2\t1.5\tshadow\t25\tmaster\n8\t-\t2."
                              "0\t0\t0\t512\t0\t-\teffect\t0\toneplay\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{7, \"\\270\\363\\134a\", 4.0f, 1, 0.0003f, 257, 2, 1.5f, SpritePlacement::kOverShadow, "
                            "25.0f, SpriteEnd::kMaster},"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("{8, nullptr, 2.0f, 0, 0.0f, 512, 0, 1.0f, SpritePlacement::kAtEffect, 0.0f, "
                            "SpriteEnd::kOnePlay},\n"),
            std::string::npos)
      << result.out;
}

struct SpriteEffectsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenSpriteEffectsFaults : public testing::TestWithParam<SpriteEffectsFault> {};

TEST_P(GenSpriteEffectsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kSpriteEffectsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSpriteEffectsFaults,
    testing::Values(
        SpriteEffectsFault{"MissingCell", "7\ta\t4\t1\t0\t257\t2\t1.5\tshadow\t25\n", ":1: expected 11 cells"},
        SpriteEffectsFault{"TwiceListed",
                           "7\ta\t4\t1\t0\t1\t0\t-\teffect\t0\tmaster\n7\tb\t4\t1\t0\t1\t0\t-\teffect\t0\tmaster\n",
                           ":2: kind 7 is listed twice"},
        SpriteEffectsFault{"ZeroDelay", "7\ta\t0\t1\t0\t1\t0\t-\teffect\t0\tmaster\n", ":1: the delay outside"},
        SpriteEffectsFault{"BadMode", "7\ta\t4\t3\t0\t1\t0\t-\teffect\t0\tmaster\n", ":1: the play mode outside"},
        SpriteEffectsFault{"BadPlace", "7\ta\t4\t1\t0\t1\t0\t-\tabove\t0\tmaster\n", ":1: the placement is none of"},
        SpriteEffectsFault{"BadEnd", "7\ta\t4\t1\t0\t1\t0\t-\teffect\t0\tnever\n", ":1: the end is none of"},
        SpriteEffectsFault{"NegativeHeight", "7\ta\t4\t1\t0\t1\t0\t-\teffect\t-3\tmaster\n",
                           ":1: the height is not a decimal"},
        SpriteEffectsFault{"NoCp949Form", "7\ta\u00e9\u0301\t4\t1\t0\t1\t0\t-\teffect\t0\tmaster\n",
                           ":1: a base name without a CP949 form"}),
    [](const testing::TestParamInfo<SpriteEffectsFault>& info) { return std::string(info.param.name); });

}  // namespace
