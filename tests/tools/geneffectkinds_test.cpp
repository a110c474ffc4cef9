// scripts/gen-effect-kinds.py: the committed table is what the generator writes from the committed
// list, kinds become runs per class, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kKindsGenerator = "gen-effect-kinds.py";

TEST(GenEffectKinds, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kKindsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/classes/effectkinddata.cpp"))
      << "run scripts/gen-effect-kinds.py --write after editing src/effects/classes/effectkinds.tsv";
}

TEST(GenEffectKinds, KindsBecomeSortedRunsOfTheirClass) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kKindsGenerator, "# c\nCA\t7,3-5,6\nCB\t60000\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{\"CA\", 3, 7},\n    {\"CB\", 60000, 60000},"), std::string::npos) << result.out;
}

struct KindsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenEffectKindsFaults : public testing::TestWithParam<KindsFault> {};

TEST_P(GenEffectKindsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kKindsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Rows, GenEffectKindsFaults,
                         testing::Values(KindsFault{"KindTwice", "CA\t1-3\nCB\t3\n",
                                                    ":2: kind 3 of CB is a kind of CA already"},
                                         KindsFault{"ClassTwice", "CA\t1\nCA\t2\n", ":2: class CA has a row already"},
                                         KindsFault{"PastTheLargest", "CA\t60001\n", ":1: bad kind range"},
                                         KindsFault{"Backward", "CA\t5-3\n", ":1: bad kind range"},
                                         KindsFault{"NoKinds", "CA\n", ":1: expected a class name"},
                                         KindsFault{"NotANumber", "CA\tx\n", ":1: bad kinds"}),
                         [](const testing::TestParamInfo<KindsFault>& info) { return std::string(info.param.name); });

}  // namespace
