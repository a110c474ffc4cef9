#include "core/file/fileutil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(FileUtil, DeleteFilesRecursiveDoesNotFollowLinks) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  kestest::ScopedFileSystem files;
  fs::create_directories("Keep");
  ASSERT_TRUE(kestest::WriteTextFile("Keep/precious.txt", "keep"));
  fs::create_directories("Tree/Sub/Deeper");
  ASSERT_TRUE(kestest::WriteTextFile("Tree/a.txt", "a"));
  ASSERT_TRUE(kestest::WriteTextFile("Tree/Sub/Deeper/b.txt", "b"));
  chmod("Tree/a.txt", 0444);
  fs::create_directory_symlink(dir.File("Keep"), "Tree/Sub/link");
  fs::create_symlink(dir.File("Keep/precious.txt"), "Tree/filelink");
  chmod("Keep/precious.txt", 0444);
  DeleteFilesRecursive("tree");
  EXPECT_FALSE(fs::exists("Tree"));
  EXPECT_EQ(kestest::ReadTextFile("Keep/precious.txt"), "keep");
  // The target of a link to a file keeps its permissions.
  struct stat st;
  ASSERT_EQ(stat("Keep/precious.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  // A link given as the folder goes; its target stays.
  fs::create_directory_symlink(dir.File("Keep"), "alias");
  DeleteFilesRecursive("alias");
  EXPECT_FALSE(fs::exists("alias"));
  EXPECT_TRUE(fs::exists("Keep/precious.txt"));
}

TEST(FileUtil, CollectFileNamesAndMakeDirectories) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  kestest::ScopedFileSystem files;
  ASSERT_TRUE(MakeDirectories("Replay\\2024\\\xB8\xF3\xBD\xBA\xC5\xCD"));
  EXPECT_TRUE(fs::is_directory("Replay/2024/\xEB\xAA\xAC\xEC\x8A\xA4\xED\x84\xB0"));
  EXPECT_TRUE(MakeDirectories("replay\\2024\\"));  // existing levels, whatever their case
  EXPECT_FALSE(fs::exists("replay"));
  EXPECT_FALSE(MakeDirectories(""));
  ASSERT_TRUE(kestest::WriteTextFile("Replay/One.rrf", "1"));
  ASSERT_TRUE(kestest::WriteTextFile("Replay/two.RRF", "2"));
  ASSERT_TRUE(kestest::WriteTextFile("Replay/notes.txt", "3"));
  std::vector<std::string> names;
  CollectFileNames(names, "replay\\", "*.rrf");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"One.rrf", "two.RRF"}));
  std::list<std::string> all;
  CollectFileNames(all, "Replay\\", "*.*");
  EXPECT_EQ(all.size(), 4u);
  EXPECT_NE(std::find(all.begin(), all.end(), "2024"), all.end());
  EXPECT_TRUE(MatchWildcard("a?c*", "ABCdef"));
  EXPECT_FALSE(MatchWildcard("a?c", "abcd"));
  ASSERT_TRUE(kestest::WriteTextFile("blocker", "file"));
  EXPECT_FALSE(MakeDirectories("blocker\\sub"));
}

}  // namespace
