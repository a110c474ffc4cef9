#include "platform/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "support/temp_dir.h"

namespace {

TEST(Files, RecursiveDeleteDoesNotFollowLinks) {
  kestest::TempDir dir;
  std::string keep = dir.File("keep");
  ASSERT_TRUE(plat::CreateDirectory(keep));
  ASSERT_TRUE(kestest::WriteTextFile(keep + "/precious.txt", "x"));
  std::string victim = dir.File("victim");
  ASSERT_TRUE(plat::CreateDirectories(victim + "/inner"));
  ASSERT_TRUE(kestest::WriteTextFile(victim + "/inner/a.txt", "a"));
  ASSERT_EQ(symlink(keep.c_str(), (victim + "/link").c_str()), 0);
  EXPECT_TRUE(plat::DeletePathRecursive(victim));
  EXPECT_FALSE(plat::PathExists(victim));
  EXPECT_TRUE(plat::PathExists(keep + "/precious.txt"));
  EXPECT_FALSE(plat::DeletePathRecursive(victim));
}

TEST(Files, AtomicWriteReplacesWhole) {
  kestest::TempDir dir;
  std::string path = dir.File("f.txt");
  ASSERT_TRUE(plat::WriteFileAtomically(path, "first", 5));
  ASSERT_TRUE(plat::WriteFileAtomically(path, "second", 6));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
  EXPECT_FALSE(plat::PathExists(path + ".tmp"));
  EXPECT_FALSE(plat::ReadWholeFile(dir.File("missing"), bytes));
  EXPECT_FALSE(plat::ReadWholeFile(dir.Path(), bytes));
}

}  // namespace
