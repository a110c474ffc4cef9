// The fuzz targets' scratch files: libFuzzer's jobs and scripts/fuzz.sh run several processes of one
// target side by side, so a target writes its inputs only in a folder of its own process.
#include "fuzz/fuzz_scratch.h"

#include <gtest/gtest.h>
#include <stdlib.h>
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

// A child process of the test (which has made no scratch folder itself) with TMPDIR at `temp`: it
// sends the name of its scratch folder, then lives until the test lets it end.
struct ScratchChild {
  pid_t pid = -1;
  int name = -1;     // the folder's name, read by the test
  int release = -1;  // closed by the test to let the child end
};

ScratchChild StartScratchChild(const std::string& temp) {
  int toTest[2], toChild[2];
  if (pipe(toTest) != 0 || pipe(toChild) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(toTest[0]);
    close(toChild[1]);
    setenv("TMPDIR", temp.c_str(), 1);
    const std::string folder = fs::is_directory(FuzzScratchFolder()) ? FuzzScratchFolder() : std::string();
    if (write(toTest[1], folder.data(), folder.size()) != static_cast<ssize_t>(folder.size())) std::_Exit(1);
    close(toTest[1]);
    char byte = 0;
    while (read(toChild[0], &byte, 1) > 0) {
    }
    std::exit(0);
  }
  close(toTest[1]);
  close(toChild[0]);
  return {pid, toTest[0], toChild[1]};
}

std::string ReadName(const ScratchChild& child) {
  std::string name;
  char buffer[256];
  for (ssize_t got; (got = read(child.name, buffer, sizeof buffer)) > 0;) name.append(buffer, static_cast<size_t>(got));
  close(child.name);
  return name;
}

bool EndChild(const ScratchChild& child) {
  close(child.release);
  int status = 0;
  return waitpid(child.pid, &status, 0) == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Processes of a target side by side have a folder each, gone once its process ends; the name is
// the first free slot, not a random one, so that a process alone (an input run again by itself)
// has the same folder as the last process alone had, and an input that shows it draws the same.
TEST(FuzzScratch, ProcessesSideBySideGetTwoFoldersAndOneAloneTheFirstAgain) {
  kestest::TempDir dir;
  const ScratchChild first = StartScratchChild(dir.Path());
  ASSERT_GT(first.pid, 0);
  const std::string firstFolder = ReadName(first);
  const ScratchChild second = StartScratchChild(dir.Path());
  ASSERT_GT(second.pid, 0);
  const std::string secondFolder = ReadName(second);
  EXPECT_FALSE(firstFolder.empty());
  EXPECT_FALSE(secondFolder.empty());
  EXPECT_NE(firstFolder, secondFolder) << "two processes alive at once";
  EXPECT_TRUE(fs::is_directory(firstFolder)) << "kept while its process lives";
  EXPECT_TRUE(EndChild(second));
  EXPECT_TRUE(EndChild(first));
  EXPECT_FALSE(fs::exists(firstFolder)) << "removed when its process ended";
  EXPECT_FALSE(fs::exists(secondFolder)) << "removed when its process ended";
  // A folder a killed process left behind is emptied for the next one in its slot.
  fs::create_directories(fs::path(firstFolder) / "left");
  const ScratchChild alone = StartScratchChild(dir.Path());
  ASSERT_GT(alone.pid, 0);
  EXPECT_EQ(ReadName(alone), firstFolder);
  EXPECT_FALSE(fs::exists(fs::path(firstFolder) / "left"));
  EXPECT_TRUE(EndChild(alone));
}

}  // namespace
