// scripts/gen-builtin-messages.py: the committed built-in message table is what the generator
// writes from the committed data file, and a data file with a fault is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

const std::string kGenerator = std::string(KES_SOURCE_DIR) + "/scripts/gen-builtin-messages.py";

struct Result {
  int exitCode = -1;
  std::string out, errors;
};

Result Generate(const std::string& folder, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"/usr/bin/env", "python3", kGenerator};
  argv.insert(argv.end(), args.begin(), args.end());
  kestest::ChildProcess generator;
  EXPECT_TRUE(generator.Start(argv, folder, {}));
  Result result;
  EXPECT_TRUE(generator.Wait(60000, result.exitCode));
  result.out = generator.Stdout();
  result.errors = generator.Stderr();
  return result;
}

// A data file of 3,685 messages with the given first lines.
std::string DataFile(const std::vector<std::string>& first) {
  std::string text = "// a comment line # holds no message\r\n";
  for (const std::string& line : first) text += line + "\r\n";
  for (size_t n = first.size(); n < 3685; ++n) text += "NO MSG#\r\n";
  return text;
}

TEST(GenBuiltinMessages, TheCommittedTableIsWhatTheDataFileGives) {
  kestest::TempDir dir;
  const Result result = Generate(dir.Path(), {});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::ReadTextFile(std::string(KES_SOURCE_DIR) + "/src/data/builtinmessages.cpp"))
      << "run scripts/gen-builtin-messages.py > src/data/builtinmessages.cpp after editing builtinmessages.txt";
}

TEST(GenBuiltinMessages, TextsBecomeCp949Bytes) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("in.txt"), DataFile({"\xED\x95\x9C#"})));  // "한"
  const Result result = Generate(dir.Path(), {dir.File("in.txt")});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("\"\\307\\321#\\015\\012\""), std::string::npos) << result.out.substr(0, 600);
}

struct Fault {
  const char* name;
  std::string data;
  const char* message;
};

class GenBuiltinMessagesFaults : public testing::TestWithParam<Fault> {};

TEST_P(GenBuiltinMessagesFaults, AreRefused) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("in.txt"), GetParam().data));
  const Result result = Generate(dir.Path(), {dir.File("in.txt")});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Files, GenBuiltinMessagesFaults,
                         testing::Values(Fault{"TooFew", "a#\r\n", "1 messages, not 3685"},
                                         Fault{"TooMany", DataFile({"a#b#"}), "3686 messages"},
                                         Fault{"NotCp949", DataFile({"\xF0\x9F\x98\x80#"}), "has no CP949 form"},
                                         Fault{"NotUtf8", DataFile({"\xC7\xD1#"}), "not UTF-8"}),
                         [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
