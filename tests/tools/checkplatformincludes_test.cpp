// scripts/check-platform-includes.sh on a copy of src/: it passes on the tree as it is and fails,
// naming the line, once a folder other than platform includes a library or operating-system header.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class CheckPlatformIncludes : public testing::Test {
 protected:
  void SetUp() override { fs::copy(fs::path(KES_SOURCE_DIR) / "src", dir.File("src"), fs::copy_options::recursive); }

  // Runs the check on the copy; its exit code, with standard error in errors.
  int Run() {
    kestest::ChildProcess check;
    EXPECT_TRUE(
        check.Start({std::string(KES_SOURCE_DIR) + "/scripts/check-platform-includes.sh", dir.Path()}, dir.Path(), {}));
    int exitCode = -1;
    EXPECT_TRUE(check.Wait(60000, exitCode));
    errors = check.Stderr();
    return exitCode;
  }

  void Plant(const std::string& file, const std::string& header) {
    std::ofstream out(dir.File("src/" + file), std::ios::app);
    out << "#include <" << header << ">\n";
  }

  kestest::TempDir dir;
  std::string errors;
};

TEST_F(CheckPlatformIncludes, PassesOnTheTree) { EXPECT_EQ(Run(), 0) << errors; }

struct Planted {
  const char* file;
  const char* header;
};

class CheckPlatformIncludesOutside : public CheckPlatformIncludes, public testing::WithParamInterface<Planted> {};

TEST_P(CheckPlatformIncludesOutside, FailsAndNamesTheLine) {
  Plant(GetParam().file, GetParam().header);
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(errors.find(std::string("src/") + GetParam().file), std::string::npos) << errors;
  EXPECT_NE(errors.find(GetParam().header), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, CheckPlatformIncludesOutside,
    testing::Values(Planted{"core/file/file.cpp", "fcntl.h"}, Planted{"core/file/file.cpp", "unistd.h"},
                    Planted{"resources/res.cpp", "sys/mman.h"}, Planted{"core/pack/hpakformat.h", "strings.h"},
                    Planted{"ui/uiwindow.h", "dirent.h"}, Planted{"3dlib/renderer.h", "SDL2/SDL.h"}),
    [](const testing::TestParamInfo<Planted>& info) {
      std::string name = std::string(info.param.file) + "_" + info.param.header;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(CheckPlatformIncludes, ThePlatformFolderMayIncludeThem) {
  Plant("platform/files.cpp", "sys/mman.h");
  Plant("platform/window_sdl.cpp", "SDL2/SDL.h");
  EXPECT_EQ(Run(), 0) << errors;
}

}  // namespace
