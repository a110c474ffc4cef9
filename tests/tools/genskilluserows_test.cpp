// scripts/gen-skill-use-rows.py: the committed table is what the generator writes from the
// committed list, the program finds a skill's actions in their order, and a list with a fault is
// refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "modes/game/packets/skilluserows.h"
#include "support/generator_run.h"

namespace {

constexpr const char* kRowsGenerator = "gen-skill-use-rows.py";

TEST(GenSkillUseRows, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kRowsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/packets/skilluserowdata.cpp"))
      << "run scripts/gen-skill-use-rows.py --write after editing src/modes/game/packets/skilluserows.tsv";
}

TEST(GenSkillUseRows, TheProgramFindsASkillsActionsInOrder) {
  const auto steps = SkillUseStepsOf(28);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].action, SkillUseAction::kBanded);
  EXPECT_EQ(steps[1].action, SkillUseAction::kNumber);
  EXPECT_EQ(steps[1].values[0], kSkillUseLevel);
  EXPECT_TRUE(SkillUseStepsOf(244).empty());
  ASSERT_EQ(SkillUseStepsOf(2304).size(), 1u);
  EXPECT_EQ(SkillUseStepsOf(2304)[0].action, SkillUseAction::kNone);
}

TEST(GenSkillUseRows, FaultyListsAreRefusedWithTheirLine) {
  struct Case {
    const char* list;
    const char* message;
  };
  const Case cases[] = {
      {"7\tS\teffect\tS\talways\t1\t-\n8\tS\tshake\t-\talways\t-\t-\n7,9\tS\tshake\t-\talways\t-\t-\n",
       ":3: skill 7 is in two rows"},
      {"7\tS\tjump\tS\talways\t1\t-\n", ":1: unknown action 'jump'"},
      {"7\tS\teffect\tS\talways\t-\t-\n", ":1: effect takes 1 to 2 values, found 0"},
      {"7\tS\tsound\t-\talways\t-\teffect\\\xF0\x9F\x98\x80.wav\n", ":1: a wave without a CP949 form"},
      {"7\tS\tsound\t-\talways\t-\t-\n", ":1: a sound needs its wave"},
      {"7\tS\tkind-at\tS\talways\t1 2 3\t-\n", ":1: a position source is >#T or >#S, not '3'"},
  };
  for (const Case& c : cases) {
    const kestest::GeneratorResult result = kestest::RunGeneratorOn(kRowsGenerator, c.list);
    EXPECT_NE(result.exitCode, 0) << c.list;
    EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
  }
}

}  // namespace
