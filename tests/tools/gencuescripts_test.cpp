// scripts/gen-cue-scripts.py: the committed cue rows are what the generator writes from the
// committed data file, and a data file with a fault is refused with the line named.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kCueScriptsGenerator = "gen-cue-scripts.py";

TEST(GenCueScripts, TheCommittedRowsAreWhatTheDataFileGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kCueScriptsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/scripted/cuescriptdata.cpp"))
      << "run scripts/gen-cue-scripts.py --write after editing cuescripts.tsv";
}

TEST(GenCueScripts, RowsGoOutByIdInTheirOrder) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kCueScriptsGenerator,
      "9\t30\tcue\tb.wav\t0\t-\tstr\t-\n4,9\t5\tcue\ta.wav\t-80\tfollow\tstr\t-\n9\t40\tpillar\t-\t0\talways\tstr\t1.5 "
      "20\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::string rows =
      "    {4, 5, CueAction::kCue, \"a.wav\", -80.0f, CuePlace::kFollow, false, 0.0f, 0, 5, 0, 0, 0, nullptr},\n"
      "    {9, 30, CueAction::kCue, \"b.wav\", 0.0f, CuePlace::kHere, false, 0.0f, 0, 30, 0, 0, 0, nullptr},\n"
      "    {9, 5, CueAction::kCue, \"a.wav\", -80.0f, CuePlace::kFollow, false, 0.0f, 0, 5, 0, 0, 0, nullptr},\n"
      "    {9, 40, CueAction::kPillar, nullptr, 0.0f, CuePlace::kFollowAlways, false, 1.5f, 20, 40, 0, 0, 0, "
      "nullptr},\n";
  EXPECT_NE(result.out.find(rows), std::string::npos) << result.out;
}

// The frame cell's forms and the operations' arguments as the rows carry them (ids 409, 387, 421
// and 413 are inline in the effect-id table).
TEST(GenCueScripts, FramesAndOperationsGoOutAsTheirFields) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kCueScriptsGenerator,
                              "409\t*\tcall\t-\t0\t-\tlives\tScriptForId409 {0..315/45}\n"
                              "387\t30-50%10<5\tmode\t-\t0\t-\tlives\t0x1\n"
                              "387\t0-29%6>=3\ttint\t-\t0\t-\tlives\t250-2f f&255 7\n"
                              "421\t200-\twrap\t-\t0\t-\tlives\t-\n"
                              "413\t17-50\tmode\t-\t0\t-\tlives\t0x20 step f-17\n"
                              "413\t0\tcall\t-\t0\t-\tlives\tScriptForId12 45 \"effect\\ring_yellow.tga\" 1 x3\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  for (const char* text : {
           "{\"ScriptForId409\", {1, {{BuilderArgKind::kFloat, 0, 0.0f, nullptr}}}, 1, 0, 8, {0, 45, 90, 135, 180, "
           "225, "
           "270, 315}, 0x0u",
           "{387, 30, CueAction::kMode, nullptr, 0.0f, CuePlace::kHere, true, 0.0f, 0, 50, 10, 0, 4, &kCueSteps[",
           "{387, 0, CueAction::kTint, nullptr, 0.0f, CuePlace::kHere, true, 0.0f, 0, 29, 6, 3, 5, &kCueSteps[",
           "false, {{-2, 250, 0u}, {1, 0, 255u}, {0, 7, 0u}}, 0.0f}",
           "{421, 200, CueAction::kWrap, nullptr, 0.0f, CuePlace::kHere, true, 0.0f, 0, 2147483647, 0, 0, 0, "
           "&kCueSteps[",
           "0x20u, CueField::kEffectStep, {1, -17, 0u}",
           "{\"ScriptForId12\", {3, {{BuilderArgKind::kInt, 45, 45.0f, nullptr}, {BuilderArgKind::kTexture, 0, 0.0f, "
           "\"effect\\134ring_yellow.tga\"}, {BuilderArgKind::kInt, 1, 1.0f, nullptr}}}, 3, -1, 0, {}",
       }) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
  }
}

// The mid and high tables' words: blinks, messages, divided values, groups, returning calls and
// quiet ids (500, 605, 542, 893 and 754 are inline in the effect-id table).
TEST(GenCueScripts, BlinksMessagesGroupsAndResultsGoOutAsTheirFields) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kCueScriptsGenerator,
                              "500\t0-30\tblink\t-\t0\t-\tquiet\t0 0 255 wave\n"
                              "605\t0\tmessage\t-\t0\t-\tlives\tstop 604\n"
                              "542\t0-150\tmode\t-\t0\t-\tlives\t0x4000 glow f/3\n"
                              "893\t*\tcall\t-\t0\t-\tlives\tScriptForId893 0 x4:2\n"
                              "893\t*\tcall\t-\t0\t-\tlives\tScriptForId893 1\n"
                              "754\t*\tcall\t-\t0\t-\tlives\tScriptForId754 \"effect\\alpha_down.tga\" 0 returns\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  for (
      const char* text : {
          "{500, 0, CueAction::kBlink, nullptr, 0.0f, CuePlace::kHere, true, 0.0f, 0, 30, 0, 0, 0, &kCueSteps[0], "
          "true},",
          "{{0, 0, 0u}, {0, 0, 0u}, {0, 255, 0u}}, 0.0f, 1, false, CueMessage::kNone, 0x0u, true}",
          "0.0f, 1, false, CueMessage::kStopEffect, 0x25Cu, false}",
          "0x4000u, CueField::kGlowLevel, {1, 0, 0u, 3}",
          "{BuilderArgKind::kInt, 0, 0.0f, nullptr}}}, 4, -1, 0, {}, 0x0u, CueField::kNone, {0, 0, 0u}, false, {{0, 0, "
          "0u}, {0, 0, 0u}, {0, 0, 0u}}, 0.0f, 2, false",
          "{BuilderArgKind::kInt, 0, 0.0f, nullptr}}}, 1, -1, 0, {}, 0x0u, CueField::kNone, {0, 0, 0u}, false, {{0, 0, "
          "0u}, {0, 0, 0u}, {0, 0, 0u}}, 0.0f, 1, true",
      }) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
  }
}

struct CueFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenCueScriptsFaults : public testing::TestWithParam<CueFault> {};

TEST_P(GenCueScriptsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kCueScriptsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenCueScriptsFaults,
    testing::Values(
        CueFault{"TooFewCells", "1\t0\tcue\ta.wav\t0\t-\tstr\n", "line 1: expected 8 cells"},
        CueFault{"UnknownAction", "1\t0\tsing\ta.wav\t0\t-\tstr\t-\n", "line 1: unknown action"},
        CueFault{"CueWithoutWave", "1\t0\tcue\t-\t0\t-\tstr\t-\n", "line 1: a cue needs a wave"},
        CueFault{"IdPastTheTable", "1600\t0\tcue\ta.wav\t0\t-\tstr\t-\n", "line 1: bad id range"},
        CueFault{"PillarWithoutArguments", "1\t0\tpillar\t-\t0\t-\tstr\t-\n",
                 "line 1: a pillar takes a rise speed and a lifetime"},
        CueFault{"EndsDisagree", "1\t0\tcue\ta.wav\t0\t-\tstr\t-\n1\t5\tshake\t-\t0\t-\tlives\t-\n",
                 "line 2: the rows of id 1 disagree on ends"},
        // Id 8 runs the builder its own row names: the table runs no operations for it.
        CueFault{"OperationOnABuilderId", "8\t0\tmode\t-\t0\t-\tlives\t0x1\n",
                 "line 1: id 8 runs operations but its row of effectids.tsv is not \"inline\""},
        CueFault{"UnknownBuilder", "409\t*\tcall\t-\t0\t-\tlives\tScriptForNobody 1\n", "line 1: unknown builder"},
        CueFault{"WrongArgumentCount", "409\t*\tcall\t-\t0\t-\tlives\tScriptForId409 1 2\n",
                 "line 1: ScriptForId409 takes 1 arguments"},
        CueFault{"TextureAsNumber", "409\t*\tcall\t-\t0\t-\tlives\tScriptForId54 4 2\n",
                 "is not a texture name in quotes"},
        CueFault{"SweptTexture", "409\t*\tcall\t-\t0\t-\tlives\tScriptForId54 {1,2} 2\n",
                 "line 1: a call sweeps one number argument"},
        CueFault{"BackwardFrames", "409\t9-3\tmode\t-\t0\t-\tlives\t0x1\n", "line 1: the frames run backwards"},
        CueFault{"RemainderPastItsPeriod", "409\t0-9%5<5\tmode\t-\t0\t-\tlives\t0x1\n",
                 "line 1: a remainder test needs a period above 1"},
        CueFault{"TwoBits", "409\t*\tmode\t-\t0\t-\tlives\t0x3\n", "line 1: a mode is one bit"},
        CueFault{"UnknownField", "409\t*\tmode\t-\t0\t-\tlives\t0x1 size 3\n", "line 1: unknown field"},
        CueFault{"BadValue", "409\t*\tmode\t-\t0\t-\tlives\t0x1 step f*f\n", "line 1: bad value"},
        CueFault{"OddMask", "409\t*\ttint\t-\t0\t-\tlives\tf&7 1 1\n", "line 1: a value keeps its low 8 or 16 bits"},
        CueFault{"TintOfTwo", "409\t*\ttint\t-\t0\t-\tlives\t1 2\n", "line 1: a tint is three values"},
        CueFault{"NoTimes", "409\t*\tcall\t-\t0\t-\tlives\tScriptForId409 1 x0\n",
                 "line 1: a call runs 1 to 1000 times"},
        CueFault{"GroupPastItsCalls",
                 "893\t*\tcall\t-\t0\t-\tlives\tScriptForId893 0 x4:3\n"
                 "893\t*\tcall\t-\t0\t-\tlives\tScriptForId893 1\n",
                 "id 893: a group of 3 takes the 2 calls after it"},
        CueFault{"GroupOfRepeatedCalls",
                 "893\t*\tcall\t-\t0\t-\tlives\tScriptForId893 0 x4:2\n"
                 "893\t*\tcall\t-\t0\t-\tlives\tScriptForId893 1 x2\n",
                 "id 893: a group of 2 takes the 1 calls after it, each run once"},
        CueFault{"BlinkOfTwo", "500\t0-30\tblink\t-\t0\t-\tlives\t0 255\n", "line 1: a blink is three values"},
        CueFault{"UnknownMessage", "605\t0\tmessage\t-\t0\t-\tlives\tshout 1\n", "line 1: a message is"},
        CueFault{"DivisorZero", "542\t*\tmode\t-\t0\t-\tlives\t0x4000 glow f/0\n",
                 "line 1: a value divides by 1 to 1000"}),
    [](const testing::TestParamInfo<CueFault>& info) { return std::string(info.param.name); });

}  // namespace
