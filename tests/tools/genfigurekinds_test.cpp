// scripts/gen-figure-kinds.py: the committed table is what the generator writes from the committed
// rows, ranges give one row a kind, and a table with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kFigureKindsGenerator = "gen-figure-kinds.py";
constexpr const char* kRowTail = "\t0\t0\t0\t0\timp\t4\t0\t0\t8\t0\t0\n";

TEST(GenFigureKinds, TheCommittedFileIsWhatTheTableGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kFigureKindsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/scripted/builders/figurekinddata.cpp"))
      << "run scripts/gen-figure-kinds.py --write after editing src/effects/scripted/builders/figurekinds.tsv";
}

TEST(GenFigureKinds, ARangeGivesEachKindTheRowAndCyclesKeepTheirCount) {
  const std::string table = std::string("# comment\n\n4-5\t10\t36\t8,15,22\t0\t1.5") + kRowTail;
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kFigureKindsGenerator, table);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("// 2 kinds, sorted by kind.\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("    {4, 10, 36, {8.0f, 15.0f, 22.0f}, 3, 0, {1.5f, 0.0f, 0.0f}, 1, 0.0f, 0,"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("    {5, 10, 36,"), std::string::npos) << result.out;
}

struct FigureKindFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenFigureKindsFaults : public testing::TestWithParam<FigureKindFault> {};

TEST_P(GenFigureKindsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kFigureKindsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenFigureKindsFaults,
    testing::Values(FigureKindFault{"KindTwice",
                                    std::string("3\t10\t36\t40\t0\t1") + kRowTail + "1-3\t10\t36\t40\t0\t1" + kRowTail,
                                    ":2: kind 3 listed twice"},
                    FigureKindFault{"FourInACycle", std::string("3\t10\t36\t1,2,3,4\t0\t1") + kRowTail,
                                    ":1: radius is not one to 3 numbers"},
                    FigureKindFault{"TooFewCells", "3\t10\t36\n", ":1: expected 17 cells"},
                    FigureKindFault{"BandBelowZero", "3\t10\t36\t40\t0\t1\t0\t0\t0\t0\timp\t4\t0\t8\t8\t3\t8\n",
                                    ":1: a band takes the action below 0"}),
    [](const testing::TestParamInfo<FigureKindFault>& info) { return std::string(info.param.name); });

}  // namespace
