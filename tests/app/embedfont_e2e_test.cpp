// The Korean service cannot start without its nine embedded fonts: the first missing one, in load
// order, is named in a box and the process ends with a failure code.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

TEST(EmbeddedFontProcess, MissingFontNamesItsPathAndFails) {
  kestest::TempDir dir;
  std::filesystem::create_directories(dir.File("System/Font"));
  std::filesystem::copy(KES_DEMO_DIR "/System/Font", dir.File("System/Font"));
  // The fourth and the seventh of the load order are missing: the fourth stops the start-up.
  std::filesystem::remove(dir.File("System/Font/RixDiary_10.eot"));
  std::filesystem::remove(dir.File("System/Font/RixKid_10.eot"));
  kestest::ChildProcess child;
  const std::map<std::string, std::string> env = {{"SDL_VIDEODRIVER", "dummy"},
                                                  {"SDL_AUDIODRIVER", "dummy"},
                                                  {"KESTRUNE_MSGBOX", "stderr"},
                                                  {"KESTRUNE_CONFIG_DIR", dir.File("config")}};
  ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume"}, dir.Path(), env));
  int exitCode = -2;
  ASSERT_TRUE(child.Wait(60000, exitCode));
  EXPECT_NE(exitCode, 0);
  EXPECT_NE(exitCode, -1);  // ended by itself, not by a signal
  const std::string log = child.Stderr();
  EXPECT_NE(log.find(dir.File("System/Font/RixDiary_10.eot") + " 파일 없음!"), std::string::npos) << log;
  EXPECT_EQ(log.find("RixKid_10.eot"), std::string::npos) << log;
}

}  // namespace
