// scripts/check-raw-numbers.sh: it passes on the tree as it is, and on a tree of one planted file it
// fails, naming the line, for a state or a message passed as a bare number and for a window id given
// as a number outside ui/windowids.h, and only for those.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/check_script.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using kestest::CheckResult;

CheckResult RunCheck(const std::string& root) { return kestest::RunCheckScript("check-raw-numbers.sh", root); }

TEST(CheckRawNumbers, PassesOnTheTree) {
  const CheckResult result = RunCheck(KES_SOURCE_DIR);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
}

struct PlantedCall {
  const char* name;
  const char* line;
  bool fails;
};

class CheckRawNumbersPlanted : public testing::TestWithParam<PlantedCall> {};

TEST_P(CheckRawNumbersPlanted, FailsOnlyOnABareStateMessageOrWindowId) {
  kestest::TempDir dir;
  fs::create_directories(dir.File("src/actors"));
  // The call on the file's third line.
  ASSERT_TRUE(
      kestest::WriteTextFile(dir.File("src/actors/planted.cpp"),
                             std::string("// A planted call.\nvoid Planted() {\n  ") + GetParam().line + "\n}\n"));
  const CheckResult result = RunCheck(dir.Path());
  EXPECT_EQ(result.exitCode, GetParam().fails ? 1 : 0) << result.errors;
  if (GetParam().fails) {
    EXPECT_NE(result.errors.find("src/actors/planted.cpp:3:"), std::string::npos) << result.errors;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CheckRawNumbersPlanted,
    testing::Values(PlantedCall{"State", "actor->ChangeState(12, 1);", true},
                    PlantedCall{"NoState", "ChangeState(-1, 0);", true},
                    PlantedCall{"ActorMessage", "actor.HandleMessage(nullptr, 83, 0, 0, 0, 0);", true},
                    PlantedCall{"ModeMessage", "mode->HandleMessage(148, 0, 0, 0, 0);", true},
                    PlantedCall{"CastMessage", "w->SendMsg(this, static_cast<int>(35), 0, 0, 0, 0);", true},
                    PlantedCall{"NamedState", "ChangeState(kActorStateStand, 1);", false},
                    PlantedCall{"NamedMessageWithNumbers",
                                "a.HandleMessage(nullptr, kActorMsgTintOn, 50, 150, 255, 0);", false},
                    PlantedCall{"ModeMessageWithNumber", "mode->HandleMessage(kReqPetEmotion, 1, 0, 0, 0);", false},
                    PlantedCall{"InAComment", "// ChangeState(12, 1);", false},
                    PlantedCall{"InAText", "Say(\"HandleMessage(nullptr, 83, 0, 0, 0, 0)\");", false},
                    PlantedCall{"WindowId", "constexpr int kGuildSkillWindowId = 63;", true},
                    PlantedCall{"Wnd", "static constexpr int32_t kJoinGuildAcceptWnd{70};", true},
                    PlantedCall{"WindowWithDigits", "constexpr int kItemShopWindow2 = 160;", true},
                    PlantedCall{"ClassWindowId", "static constexpr int kWindowId = 93;", true},
                    PlantedCall{"WindowIdFirst", "enum { kWindowIdExtra = 226, kOther = 1 };", true},
                    PlantedCall{"WindowIdByName", "static constexpr int kWindowId = kWindowIdNotice;", false},
                    PlantedCall{"WindowMessage", "constexpr int kWndMsgTradeOffered = 50;", false},
                    PlantedCall{"WindowCommand", "constexpr int32_t kCmdSideWindow = 217;", false},
                    PlantedCall{"WindowWidth", "constexpr int kWindowWidth = 280;", false},
                    PlantedCall{"WindowIdCompared", "if (id == kWindowIdNotice) return;", false},
                    PlantedCall{"WindowIdInAComment", "// constexpr int kGuildSkillWindowId = 63;", false}),
    [](const testing::TestParamInfo<PlantedCall>& info) { return std::string(info.param.name); });

// The list itself gives its names numbers.
TEST(CheckRawNumbers, TheWindowIdListNamesItsNumbers) {
  kestest::TempDir dir;
  fs::create_directories(dir.File("src/ui"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("src/ui/windowids.h"), "inline constexpr int kWindowIdNotice = 93;\n"));
  const CheckResult result = RunCheck(dir.Path());
  EXPECT_EQ(result.exitCode, 0) << result.errors;
}

}  // namespace
