// scripts/gen-builtin-messages.py: the committed built-in message table is what the generator
// writes from the committed data file, and a data file with a fault is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/generator_run.h"

namespace {

constexpr const char* kBuiltinMessagesGenerator = "gen-builtin-messages.py";

// A data file of 3,685 messages with the given first lines.
std::string DataFile(const std::vector<std::string>& first) {
  std::string text = "// a comment line # holds no message\r\n";
  for (const std::string& line : first) text += line + "\r\n";
  for (size_t n = first.size(); n < 3685; ++n) text += "NO MSG#\r\n";
  return text;
}

TEST(GenBuiltinMessages, TheCommittedTableIsWhatTheDataFileGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kBuiltinMessagesGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/data/builtinmessages.cpp"))
      << "run scripts/gen-builtin-messages.py > src/data/builtinmessages.cpp after editing builtinmessages.txt";
}

TEST(GenBuiltinMessages, TextsBecomeCp949Bytes) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kBuiltinMessagesGenerator, DataFile({"\xED\x95\x9C#"}));  // "한"
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("\"\\307\\321#\\015\\012\""), std::string::npos) << result.out.substr(0, 600);
}

struct BuiltinMessagesFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenBuiltinMessagesFaults : public testing::TestWithParam<BuiltinMessagesFault> {};

TEST_P(GenBuiltinMessagesFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kBuiltinMessagesGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Files, GenBuiltinMessagesFaults,
                         testing::Values(BuiltinMessagesFault{"TooFew", "a#\r\n", "1 messages, not 3685"},
                                         BuiltinMessagesFault{"TooMany", DataFile({"a#b#"}), "3686 messages"},
                                         BuiltinMessagesFault{"NotCp949", DataFile({"\xF0\x9F\x98\x80#"}),
                                                              "has no CP949 form"},
                                         BuiltinMessagesFault{"NotUtf8", DataFile({"\xC7\xD1#"}), "not UTF-8"}),
                         [](const testing::TestParamInfo<BuiltinMessagesFault>& info) { return info.param.name; });

}  // namespace
