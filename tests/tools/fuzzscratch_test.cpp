// The fuzz targets' scratch files: libFuzzer's jobs and scripts/fuzz.sh run several processes of one
// target side by side, so a target writes its inputs only in a folder of its own process.
#include "fuzz/fuzz_scratch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzScratch, EveryTargetThatWritesFilesWritesThemInItsOwnFolder) {
  // Any way of making a file or a folder relative to where the target runs.
  const std::regex writes(R"(fopen\([^;]*"w|ofstream|WriteFileAtomically|WriteTextFile|CreateDirector|mkdir\()");
  std::string shared;
  int writers = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(KES_SOURCE_DIR) / "tests" / "fuzz")) {
    if (!entry.path().string().ends_with("_fuzz.cpp")) continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    if (!std::regex_search(text.str(), writes)) continue;
    ++writers;
    // replaychunks makes a folder of its own with a random name.
    const bool own = text.str().find("FuzzScratchFolder") != std::string::npos ||
                     text.str().find("std::random_device") != std::string::npos;
    if (!own) shared += " " + entry.path().filename().string();
  }
  EXPECT_GE(writers, 6);
  EXPECT_EQ(shared, "") << "targets that write a file name shared by every process of the target";
}

// Each process of a target (here two children of the test, which has made none itself) has a
// folder of its own, gone once the process ends.
TEST(FuzzScratch, TwoProcessesGetTwoFoldersThatGoWithThem) {
  kestest::TempDir dir;
  std::string folders[2];
  for (int i = 0; i < 2; ++i) {
    const std::string report = dir.File("child" + std::to_string(i) + ".txt");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const bool made = fs::is_directory(FuzzScratchFolder());
      std::ofstream(report) << (made ? FuzzScratchFolder() : std::string());
      std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::ifstream in(report);
    std::getline(in, folders[i]);
    EXPECT_FALSE(folders[i].empty()) << i;
    EXPECT_FALSE(fs::exists(folders[i])) << "removed when its process ended";
  }
  EXPECT_NE(folders[0], folders[1]);
}

}  // namespace
