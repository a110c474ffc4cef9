// scripts/gen-str-kinds.py: the committed table is what the generator writes from the committed
// list, names reach the program in CP949, cues keep their order, and a list with a fault is refused
// with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kStrKindsGenerator = "gen-str-kinds.py";

TEST(GenStrKinds, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kStrKindsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/classes/strkinddata.cpp"))
      << "run scripts/gen-str-kinds.py --write after editing src/effects/classes/strkinds.tsv";
}

TEST(GenStrKinds, RowsTraitsOffsetsAndCuesAreWritten) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kStrKindsGenerator,
                              "# comment\n"
                              "204\t빨간.str\t-\t-\t-\t-\t0:_heal.wav\n"
                              "1244-1253\t-\tloop\t-\t-\t-\t-\n"
                              "1314\ta\\b.str\thead,fixedhead\t-0.5\t-11\t12\t10:x.wav:-100;40:shake\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{204, 204, \"\\273\\241\\260\\243.str\", 0, 0.0f, 0, 0, 0, 1},"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("{1244, 1253, nullptr, kStrKindLoop, 0.0f, 0, 0, 1, 0},"), std::string::npos);
  EXPECT_NE(result.out.find("{1314, 1314, \"a\\134b.str\", kStrKindHead | kStrKindFixedHead, -0.5f, -11, 12, 1, 2},"),
            std::string::npos)
      << result.out;
  const size_t sound = result.out.find("{kStrCueSound, 10, -100.0f, \"x.wav\"},");
  const size_t shake = result.out.find("{kStrCueShake, 40, 0.0f, \"\"},");
  ASSERT_NE(sound, std::string::npos) << result.out;
  EXPECT_LT(sound, shake);
}

struct StrKindsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenStrKindsFaults : public testing::TestWithParam<StrKindsFault> {};

TEST_P(GenStrKindsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kStrKindsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenStrKindsFaults,
    testing::Values(
        StrKindsFault{"MissingCell", "13\ta.str\t-\t-\t-\t-\n", ":1: expected 7 cells"},
        StrKindsFault{"OutOfOrder", "20\ta\t-\t-\t-\t-\t-\n13\ta\t-\t-\t-\t-\t-\n",
                      ":2: kind 13 is not above the row before"},
        StrKindsFault{"Overlap", "10-20\ta\t-\t-\t-\t-\t-\n20\ta\t-\t-\t-\t-\t-\n", ":2: kind 20 is not above"},
        StrKindsFault{"HatRange", "1600\ta\t-\t-\t-\t-\t-\n", ":1: kinds 1600 to 1600 are no range"},
        StrKindsFault{"BackwardRange", "20-13\ta\t-\t-\t-\t-\t-\n", ":1: kinds 20 to 13 are no range"},
        StrKindsFault{"UnknownTrait", "13\ta\thead,tail\t-\t-\t-\t-\n", ":1: unknown trait 'tail'"},
        StrKindsFault{"BadOffset", "13\ta\t-\tfive\t-\t-\t-\n", ":1: bad head-x"},
        StrKindsFault{"FractionalHeadY", "13\ta\t-\t-\t1.5\t-\t-\n", ":1: bad head-y"},
        StrKindsFault{"ZeroChance", "13\ta\t-\t-\t-\t0\t-\n", ":1: bad chance"},
        StrKindsFault{"CueWithoutFrame", "13\ta\t-\t-\t-\t-\tx.wav\n", ":1: bad cue"},
        StrKindsFault{"ShakeWithValue", "13\ta\t-\t-\t-\t-\t4:shake:2\n", ":1: a shake has no value"},
        StrKindsFault{"NoCp949Form", "13\ta\u00e9\u0301\t-\t-\t-\t-\t-\n", ":1: a file name without a CP949 form"}),
    [](const testing::TestParamInfo<StrKindsFault>& info) { return std::string(info.param.name); });

}  // namespace
