// scripts/gen-job-sprite-names.py: the committed job sprite-name rows are what the generator writes
// from the committed data file, texts turn into CP949, and a data file with a fault is refused with
// its line named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/generator_run.h"

namespace {

constexpr const char* kJobSpriteNamesGenerator = "gen-job-sprite-names.py";

// The five tables, the first with the given rows, the others with one row each.
std::string GenjobspritenamesDataFile(const std::string& firstRows) {
  return "# comment\n[body-sprites]\n" + firstRows +
         "[job-texts]\n1\tx\n\n[weapon-job-folders]\n1\ta\\b\n[body-palettes]\n1\tp\n[job-sprites]\n4265\tlast\n";
}

TEST(GenJobSpriteNames, TheCommittedRowsAreWhatTheDataFileGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kJobSpriteNamesGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/context/jobspritenamerows.cpp"))
      << "run scripts/gen-job-sprite-names.py > src/context/jobspritenamerows.cpp after editing jobspritenames.tsv";
}

TEST(GenJobSpriteNames, RowsBecomeCp949RowsOfTheirTable) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kJobSpriteNamesGenerator, GenjobspritenamesDataFile("7\t\xEA\xB2\x80\xEC\x82\xAC\n30\tsummer2\n31\tx\n"));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const char* const fragments[] = {
      "// 7 rows in 5 tables, 6 texts in CP949.",
      // "검사" in CP949, with the text as it was written beside it; each text once, first seen first.
      "constexpr char kText0[] = \"\\260\\313\\273\\347\";  // \xEA\xB2\x80\xEC\x82\xAC\n"
      "constexpr char kText1[] = \"summer2\";\n"
      "constexpr char kText2[] = \"x\";\n"
      "constexpr char kText3[] = \"a\\134b\";\n",
      "constexpr JobNameRow kBodySpriteRowsData[] = {\n"
      "    {7, kText0},  // \xEA\xB2\x80\xEC\x82\xAC\n"
      "    {30, kText1},\n    {31, kText2},\n};\n",
      // A text two tables share is named by both.
      "constexpr JobNameRow kJobTextRowsData[] = {\n    {1, kText2},\n};\n",
      "constinit const std::span<const JobNameRow> kJobSpriteRows(kJobSpriteRowsData);\n",
  };
  for (const char* fragment : fragments) {
    EXPECT_NE(result.out.find(fragment), std::string::npos) << fragment << "\nin:\n" << result.out;
  }
}

struct JobSpriteNamesFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenJobSpriteNamesFaults : public testing::TestWithParam<JobSpriteNamesFault> {};

TEST_P(GenJobSpriteNamesFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kJobSpriteNamesGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GenJobSpriteNamesFaults,
    testing::Values(JobSpriteNamesFault{"SpaceForTab", GenjobspritenamesDataFile("1\tone\n2 two\n"),
                                        "input:4: expected an id, one tab and a text"},
                    JobSpriteNamesFault{"NoText", GenjobspritenamesDataFile("1\t\n"),
                                        "input:3: expected an id, one tab and a text"},
                    JobSpriteNamesFault{"TwoTabs", GenjobspritenamesDataFile("1\ta\tb\n"),
                                        "input:3: expected an id, one tab and a text"},
                    JobSpriteNamesFault{"RowBeforeTable", "1\tx\n" + GenjobspritenamesDataFile(""),
                                        "input:1: a row before the first"},
                    JobSpriteNamesFault{"UnknownTable", "[head-sprites]\n", "input:1: unknown table: 'head-sprites'"},
                    JobSpriteNamesFault{"TableTwice", GenjobspritenamesDataFile("") + "[job-texts]\n",
                                        "input:12: table 'job-texts' given twice"},
                    JobSpriteNamesFault{"IdTwice", GenjobspritenamesDataFile("5\ta\n5\tb\n"),
                                        "input:4: id 5 listed twice in 'body-sprites'"},
                    JobSpriteNamesFault{"IdPastTheSlots", GenjobspritenamesDataFile("28051\tx\n"),
                                        "input:3: id 28051 outside the 28051 slots"},
                    JobSpriteNamesFault{"MissingTable", "[body-sprites]\n1\tx\n", "no table 'job-texts'"},
                    JobSpriteNamesFault{"NotCp949", GenjobspritenamesDataFile("1\t\xF0\x9F\x98\x80\n"),
                                        "input:3: '\xF0\x9F\x98\x80' has no CP949"},
                    JobSpriteNamesFault{"NotUtf8", GenjobspritenamesDataFile("1\t\xB0\xCB\n"), "not UTF-8"}),
    [](const testing::TestParamInfo<JobSpriteNamesFault>& info) { return std::string(info.param.name); });

}  // namespace
