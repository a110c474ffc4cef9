// The pack tool, run as a program: create, list, extract and cat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/pack/hpakwriter.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

int RunHvfTool(const std::string& arguments, const std::string& errors = "/dev/null") {
  std::string command = std::string(KES_HVFTOOL_PATH) + " " + arguments + " >/dev/null 2>" + errors;
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ExpectSameTree(const fs::path& a, const fs::path& b) {
  size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    fs::path other = b / fs::relative(entry.path(), a);
    ASSERT_TRUE(fs::exists(other)) << other;
    if (entry.is_regular_file()) {
      EXPECT_EQ(kestest::ReadTextFile(entry.path()), kestest::ReadTextFile(other)) << other;
      ++count;
    }
  }
  size_t otherCount = 0;
  for (const auto& entry : fs::recursive_directory_iterator(b)) otherCount += entry.is_regular_file();
  EXPECT_EQ(count, otherCount);
}

class HvfToolTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::path src = dir.File("src");
    fs::create_directories(src / "data" / "Sprite" / "\xEB\xAA\xAC\xEC\x8A\xA4\xED\x84\xB0");  // 몬스터
    fs::create_directories(src / "data" / "Texture");
    kestest::WriteTextFile(src / "data" / "Sprite" / "\xEB\xAA\xAC\xEC\x8A\xA4\xED\x84\xB0" / "Poring.SPR", "spr");
    kestest::WriteTextFile(src / "data" / "Texture" / "Login.BMP", std::string(70000, 'b'));
    kestest::WriteTextFile(src / "data" / "map.GND", std::string(5000, 'g') + "end");
    kestest::WriteTextFile(src / "data" / "empty.txt", "");
    kestest::WriteTextFile(src / "data" / "noext", "x");
  }
  kestest::TempDir dir;
};

TEST_F(HvfToolTest, CreateThenExtractGivesBackTheTree) {
  const char* variants[] = {"", "--compress", "--compress --scramble whole", "--scramble header --scramble-ext spr=whole",
                            "--v1 0x0100", "--v1 0x0103 --compress"};
  int n = 0;
  for (const char* options : variants) {
    std::string archive = dir.File("a" + std::to_string(n) + ".hvf");
    std::string out = dir.File("out" + std::to_string(n++));
    ASSERT_EQ(RunHvfTool(std::string("create ") + options + " " + archive + " " + dir.File("src")), 0) << options;
    ASSERT_EQ(RunHvfTool("list " + archive), 0) << options;
    ASSERT_EQ(RunHvfTool("extract " + archive + " " + out), 0) << options;
    ExpectSameTree(dir.File("src"), out);
  }
  std::string catOut = dir.File("cat.txt");
  ASSERT_EQ(std::system((std::string(KES_HVFTOOL_PATH) + " cat " + dir.File("a1.hvf") +
                         " 'DATA/sprite/\xEB\xAA\xAC\xEC\x8A\xA4\xED\x84\xB0/poring.spr' >" + catOut)
                            .c_str()),
            0);
  EXPECT_EQ(kestest::ReadTextFile(catOut), "spr");
  EXPECT_NE(RunHvfTool("cat " + dir.File("a1.hvf") + " data/none.txt"), 0);
}

TEST_F(HvfToolTest, BadArchivesGiveOneErrorLine) {
  std::string errors = dir.File("errors.txt");
  kestest::WriteTextFile(dir.File("bad.hvf"), std::string(100, 'x'));
  for (const std::string& archive : {dir.File("bad.hvf"), dir.File("missing.hvf")}) {
    for (const std::string& command : {"list " + archive, "extract " + archive + " " + dir.File("o"), "cat " + archive + " x"}) {
      EXPECT_EQ(RunHvfTool(command, errors), 1) << command;
      std::string text = kestest::ReadTextFile(errors);
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
      EXPECT_EQ(text.rfind("hvftool: ", 0), 0u) << text;
    }
  }
  EXPECT_EQ(RunHvfTool("frobnicate"), 2);
  // Names that would leave the target folder are skipped.
  CHPakWriter writer;
  kestest::AddText(writer, "data\\..\\..\\evil.txt", "evil");
  kestest::AddText(writer, "\\abs.txt", "abs");
  kestest::AddText(writer, "data\\ok.txt", "ok");
  ASSERT_TRUE(writer.Write(dir.File("escape.hvf")));
  EXPECT_EQ(RunHvfTool("extract " + dir.File("escape.hvf") + " " + dir.File("x/y")), 1);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("x/y/data/ok.txt")), "ok");
  EXPECT_FALSE(fs::exists(dir.File("evil.txt")));
  EXPECT_FALSE(fs::exists(dir.File("x/evil.txt")));
  // Two names that differ only in case cannot share an archive.
  kestest::WriteTextFile(dir.File("src/data/NOEXT"), "y");
  EXPECT_EQ(RunHvfTool("create " + dir.File("c.hvf") + " " + dir.File("src")), 1);
}

}  // namespace
