// scripts/check-threads.sh: it passes on the tree as it is, and on a tree with scripts/tsan.sh's
// list and one planted file it fails, naming the file, for a thread started there and only then.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/check_script.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using kestest::CheckResult;

CheckResult RunThreadCheck(const std::string& root) { return kestest::RunCheckScript("check-threads.sh", root); }

TEST(CheckThreads, PassesOnTheTree) {
  const CheckResult result = RunThreadCheck(KES_SOURCE_DIR);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
}

struct PlantedStart {
  const char* name;
  const char* line;
  bool starts;
};

class CheckThreadsPlanted : public testing::TestWithParam<PlantedStart> {};

TEST_P(CheckThreadsPlanted, NamesAFileThatStartsAThreadNoTestRuns) {
  kestest::TempDir dir;
  fs::create_directories(dir.File("scripts"));
  fs::copy_file(std::string(KES_SOURCE_DIR) + "/scripts/tsan.sh", dir.File("scripts/tsan.sh"));
  // The listed files, as they are.
  for (const char* listed :
       {"src/core/syslib/nthread.cpp", "src/core/syslib/nasyncworkthread.h", "src/world/worldloader.h",
        "src/core/sound/soundmgr.cpp", "src/network/replayrecordcount.cpp", "tools/demoserver/server.cpp"}) {
    fs::create_directories(fs::path(dir.File(listed)).parent_path());
    fs::copy_file(std::string(KES_SOURCE_DIR) + "/" + listed, dir.File(listed));
  }
  fs::create_directories(dir.File("tools/planted"));
  ASSERT_TRUE(
      kestest::WriteTextFile(dir.File("tools/planted/planted.cpp"),
                             std::string("// A planted file.\nvoid Planted() {\n  ") + GetParam().line + "\n}\n"));
  const CheckResult result = RunThreadCheck(dir.Path());
  EXPECT_EQ(result.exitCode, GetParam().starts ? 1 : 0) << result.errors;
  EXPECT_EQ(result.errors.find("tools/planted/planted.cpp") != std::string::npos, GetParam().starts) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CheckThreadsPlanted,
    testing::Values(PlantedStart{"Thread", "std::thread worker([] {});", true},
                    PlantedStart{"ThreadAssigned", "m_worker = std::thread([this] { Run(); });", true},
                    PlantedStart{"Async", "auto done = std::async(std::launch::async, Work);", true},
                    PlantedStart{"NThreadClass", "class CPlanted : public NThread {};", true},
                    PlantedStart{"ThreadId", "const std::thread::id self = std::this_thread::get_id();", false},
                    PlantedStart{"ThreadMember", "std::thread m_worker;", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
