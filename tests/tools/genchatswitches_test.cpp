// scripts/gen-chat-switches.py: the committed table is what the generator writes from the committed
// list, words and texts reach the program in CP949, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kSwitchGenerator = "gen-chat-switches.py";

TEST(GenChatSwitches, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kSwitchGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/chatswitchdata.cpp"))
      << "run scripts/gen-chat-switches.py --write after editing src/modes/game/chatswitches.tsv";
}

TEST(GenChatSwitches, WordsAndTextsAreWrittenInCp949WithTheirWidth) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kSwitchGenerator,
      "# comment\n7\tflip\t/bgm /음악 msg:2861\tsound.m_musicOn\t4\t31\t\"Off\"\t0x00FFFF\tyes\tno\tyes\t-\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{{\"/bgm\", 0}, {\"/\\300\\275\\276\\307\", 0}, {nullptr, 2861}}"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("ChatSwitchOfWidth<4>(sound->m_musicOn)"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("{31, nullptr}, {0, \"Off\"}, 0x00FFFF, true, false, true, nullptr}"), std::string::npos)
      << result.out;
}

TEST(GenChatSwitches, AContextPartIsReachedByItsOwnAccessorAndHeader) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kSwitchGenerator, "8\tflip\t/effect\tinterface.m_isEffectOn\t4\t23\t24\t-\tyes\tno\tno\t-\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("InterfaceState* ui = ContextInterface();"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("ChatSwitchOfWidth<4>(ui->m_isEffectOn)"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("#include \"context/interfacestate.h\""), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("clientcontext.h"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("soundmgr.h"), std::string::npos) << "only the owners the rows name are included";
}

struct SwitchFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenChatSwitchesFaults : public testing::TestWithParam<SwitchFault> {};

TEST_P(GenChatSwitchesFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kSwitchGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

const std::string kRow = "\tflip\t/a\tchat.m_x\t4\t1\t2\t-\tyes\tno\tno\t-\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, GenChatSwitchesFaults,
    testing::Values(
        SwitchFault{"Empty", "# nothing\n", "no rows"},
        SwitchFault{"TwiceTheSameId", "7" + kRow + "7" + kRow, ":2: id 7 twice"},
        SwitchFault{"IdBeyondTheCommands", "250" + kRow, ":1: the id must be"},
        SwitchFault{"MissingColumn", "7\tflip\t/a\n", ":1: expected 12 columns"},
        SwitchFault{"OddWidth", "7\tflip\t/a\tchat.m_x\t2\t1\t2\t-\tyes\tno\tno\t-\n", ":1: the width"},
        SwitchFault{"UnknownOwner", "7\tflip\t/a\tnobody->m_x\t4\t1\t2\t-\tyes\tno\tno\t-\n", ":1: the switch"},
        SwitchFault{"TheWholeContext", "7\tflip\t/a\tcontext.m_x\t4\t1\t2\t-\tyes\tno\tno\t-\n", ":1: the switch"},
        SwitchFault{"FlipWithoutWords", "7\tflip\t-\tchat.m_x\t4\t1\t2\t-\tyes\tno\tno\t-\n", ":1: a flip row needs"},
        SwitchFault{"WordWithoutSlash", "7\tflip\tbgm\tchat.m_x\t4\t1\t2\t-\tyes\tno\tno\t-\n",
                    ":1: a word must begin"},
        SwitchFault{"NotYesOrNo", "7\tflip\t/a\tchat.m_x\t4\t1\t2\t-\tmaybe\tno\tno\t-\n", ":1: registry"}),
    [](const testing::TestParamInfo<SwitchFault>& info) { return std::string(info.param.name); });

}  // namespace
