// Frame scripts registered by effect id: one script serves several ids, a second script for one id
// is a fault that names both registrations.
#include "effects/scripted/framescripts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"

namespace {

bool RingScript(CKesEffect&) { return true; }
bool OtherScript(CKesEffect&) { return false; }

// The registrations of this file, kept apart from the program's.
FrameScriptRegistry& FileScripts() {
  static FrameScriptRegistry registry;
  return registry;
}

constexpr int kFirstLine = __LINE__ + 1;
REGISTER_FRAME_SCRIPT_IN(FileScripts(), 54, RingScript);
REGISTER_FRAME_SCRIPT_IN(FileScripts(), 55, RingScript);
REGISTER_FRAME_SCRIPT_IN(FileScripts(), 1449, [](CKesEffect&) { return true; });
REGISTER_FRAME_SCRIPT_IN(FileScripts(), 54, OtherScript);

TEST(FrameScripts, OneScriptServesSeveralIds) {
  EXPECT_EQ(FileScripts().Find(54), &RingScript);
  EXPECT_EQ(FileScripts().Find(55), &RingScript);
  EXPECT_NE(FileScripts().Find(1449), nullptr);
  EXPECT_EQ(FileScripts().Find(56), nullptr);
  EXPECT_EQ(FileScripts().Count(), 3u);
}

TEST(FrameScripts, ASecondRegistrationOfAnIdKeepsTheFirstAndNamesBothPlaces) {
  EXPECT_EQ(FileScripts().Find(54), &RingScript);
  ASSERT_EQ(FileScripts().Faults().size(), 1u);
  const std::string& fault = FileScripts().Faults()[0];
  const std::string file = __FILE__;
  EXPECT_EQ(fault, "effect id 54 has two frame scripts: " + file + ":" + std::to_string(kFirstLine) + " and " + file +
                       ":" + std::to_string(kFirstLine + 3));
}

TEST(FrameScripts, FaultsNameTheFilesOfBothRegistrations) {
  FrameScriptRegistry registry;
  EXPECT_TRUE(registry.Register(337, RingScript, "src/effects/scripted/levelup.cpp", 12));
  EXPECT_FALSE(registry.Register(337, OtherScript, "src/effects/scripted/joblevel.cpp", 40));
  EXPECT_FALSE(registry.Register(1600, RingScript, "src/effects/scripted/hats.cpp", 7));
  EXPECT_FALSE(registry.Register(12, nullptr, "src/effects/scripted/none.cpp", 3));
  EXPECT_EQ(registry.Find(337), &RingScript);
  EXPECT_EQ(registry.Find(1600), nullptr);
  EXPECT_EQ(registry.Find(12), nullptr);

  plat::LogCapture log;
  EXPECT_FALSE(CheckFrameScripts(registry));
  EXPECT_TRUE(
      log.Contains("effect id 337 has two frame scripts: src/effects/scripted/levelup.cpp:12 and "
                   "src/effects/scripted/joblevel.cpp:40"));
  EXPECT_TRUE(log.Contains(
      "frame script for effect id 1600 at src/effects/scripted/hats.cpp:7: the effect-id table has no row for it"));
  EXPECT_TRUE(log.Contains("frame script for effect id 12 at src/effects/scripted/none.cpp:3 is null"));
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(FrameScripts, TheProgramsRegistrationsPassTheStartUpCheck) {
  plat::LogCapture log;
  EXPECT_TRUE(CheckFrameScripts());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
