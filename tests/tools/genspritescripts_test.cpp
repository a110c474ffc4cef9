// scripts/gen-sprite-scripts.py: the committed table is what the generator writes from the
// committed list, rows keep their values with names in CP949, and a list with a fault is refused
// with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kSpriteScriptsGenerator = "gen-sprite-scripts.py";

TEST(GenSpriteScripts, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kSpriteScriptsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/scripted/builders/spritescriptdata.cpp"))
      << "run scripts/gen-sprite-scripts.py --write after editing src/effects/scripted/builders/spritescripts.tsv";
}

TEST(GenSpriteScripts, RowsKeepTheirValuesAndNamesAreWrittenInCp949) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kSpriteScriptsGenerator,
      "# comment\n3\t몬\\a\t8+3\t1\t-1\t5\t0\t70+71\t0.4+0.04*11\t85,255,85\trand:32+8\t@x.wav\n"
      "9\tb\t-\t-\t-\t-\t-\t-\t-\t-\tfacing:2,3,1,0\t-\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{3, \"\\270\\363\\134a\", kSpriteSetsInterval | kSpriteSetsLoop | kSpriteSetsAnchor | "
                            "kSpriteSetsRender | kSpriteSetsFlags | kSpriteSetsAlpha | kSpriteSetsSize | "
                            "kSpriteSetsColour, 8, 3, 1, -1.0f, 5, 0u, 70, 71, 0.4f, 0.04f, 11, 85, 255, 85, "
                            "SpriteScriptAction::kRandom, {32, 8, 0, 0}, 16, \"x.wav\", true},"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("{9, \"b\", 0u, 0, 0, 0, 0.0f, 0, 0u, 0, 0, 0.0f, 0.0f, 0, 0, 0, 0, "
                            "SpriteScriptAction::kFacing, {2, 3, 1, 0}, 16, nullptr, false},"),
            std::string::npos)
      << result.out;
}

struct SpriteScriptsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenSpriteScriptsFaults : public testing::TestWithParam<SpriteScriptsFault> {};

TEST_P(GenSpriteScriptsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kSpriteScriptsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSpriteScriptsFaults,
    testing::Values(
        SpriteScriptsFault{"MissingCell", "3\ta\t-\t-\t-\t-\t-\t-\t-\t-\t-\n", ":1: expected 12 cells"},
        SpriteScriptsFault{"NotAscending", "3\ta\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n3\tb\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n",
                           ":2: index 3 is not above"},
        SpriteScriptsFault{"IndexTooLarge", "256\ta\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n", ":1: the index outside"},
        SpriteScriptsFault{"NoSprite", "3\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n", ":1: a row without a sprite"},
        SpriteScriptsFault{"BadLoop", "3\ta\t-\t2\t-\t-\t-\t-\t-\t-\t-\t-\n", ":1: the loop mode outside"},
        SpriteScriptsFault{"BadColour", "3\ta\t-\t-\t-\t-\t-\t-\t-\t1,2\t-\t-\n", ":1: bad colour"},
        SpriteScriptsFault{"EmptyRandom", "3\ta\t-\t-\t-\t-\t-\t-\t-\t-\trand:4+0\t-\n", ":1: a random action needs"},
        SpriteScriptsFault{"ShortFacing", "3\ta\t-\t-\t-\t-\t-\t-\t-\t-\tfacing:1,2\t-\n", ":1: bad facing action"},
        SpriteScriptsFault{"NoCp949Form", "3\ta\u00e9\u0301\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n",
                           ":1: a sprite name without a CP949 form"}),
    [](const testing::TestParamInfo<SpriteScriptsFault>& info) { return std::string(info.param.name); });

}  // namespace
