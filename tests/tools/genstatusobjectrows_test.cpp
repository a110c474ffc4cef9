// scripts/gen-status-object-rows.py: the committed table is what the generator writes from the
// committed list, names reach the program in CP949, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "modes/game/statusobjects.h"
#include "support/generator_run.h"

namespace {

constexpr const char* kStatusRowsGenerator = "gen-status-object-rows.py";

// Kinds 0 to 64 of a plain row each, the first `kinds` of them.
std::string PlainRows(int kinds, const std::string& first = "0\ta.spr\ta.act\t0\t2\n") {
  std::string rows = first;
  for (int kind = 1; kind < kinds; ++kind) rows += std::to_string(kind) + "\tm.spr\tm.act\t1\t3\n";
  return rows;
}

TEST(GenStatusObjectRows, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kStatusRowsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/statusobjectrowdata.cpp"))
      << "run scripts/gen-status-object-rows.py --write after editing src/modes/game/statusobjectrows.tsv";
}

TEST(GenStatusObjectRows, NamesAreWrittenInCp949) {
  // "이팩트\mvp.spr": the folder's CP949 bytes as octal escapes, the backslash too.
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kStatusRowsGenerator, "# comment\n\n" + PlainRows(65, "0\t이팩트\\mvp.spr\tb.act\t7\t2\n"));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{\"\\300\\314\\306\\321\\306\\256\\134mvp.spr\", \"b.act\", 7, 2},  // 0\n"),
            std::string::npos)
      << result.out;
}

TEST(GenStatusObjectRows, TheProgramKeepsEveryKindAndFallsBackToThePlainSign) {
  ASSERT_EQ(kStatusObjectRows.size(), 65u);
  EXPECT_EQ(&StatusObjectRowOf(64), &kStatusObjectRows[64]);
  for (int32_t kind : {-1, 65, 1000}) EXPECT_EQ(&StatusObjectRowOf(kind), &kStatusObjectRows[15]) << kind;
}

struct RowsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenStatusObjectRowsFaults : public testing::TestWithParam<RowsFault> {};

TEST_P(GenStatusObjectRowsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kStatusRowsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenStatusObjectRowsFaults,
    testing::Values(RowsFault{"TooFewKinds", PlainRows(64), "64 kinds where 65 are needed"},
                    RowsFault{"KindOutOfOrder", "1\ta.spr\ta.act\t0\t2\n", ":1: kind 1 where kind 0 comes next"},
                    RowsFault{"KindBeyond64", PlainRows(65) + "65\ta.spr\ta.act\t0\t2\n", ":66: kind 65 beyond 64"},
                    RowsFault{"MissingColumn", "0\ta.spr\t0\t2\n", ":1: expected a kind"},
                    RowsFault{"NoCp949Form", "0\ta\u00e9\u0301.spr\ta.act\t0\t2\n", ":1: a name without a CP949 form"},
                    RowsFault{"Beyond32Bits", "0\ta.spr\ta.act\t2147483648\t2\n", ":1: a number beyond 32 bits"}),
    [](const testing::TestParamInfo<RowsFault>& info) { return std::string(info.param.name); });

}  // namespace
