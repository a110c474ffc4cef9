#include "platform/diskfile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/temp_dir.h"

namespace {

TEST(DiskFile, WritesSeeksAndReadsBack) {
  kestest::TempDir dir;
  plat::DiskFile file;
  ASSERT_TRUE(file.Create(dir.File("out.bin")));
  EXPECT_TRUE(file.Write("abcdef", 6));
  EXPECT_TRUE(file.Seek(-4, plat::SeekOrigin::kEnd));
  char two[2];
  EXPECT_TRUE(file.Read(two, 2));
  EXPECT_EQ(std::memcmp(two, "cd", 2), 0);
  EXPECT_TRUE(file.Seek(1, plat::SeekOrigin::kCurrent));
  EXPECT_TRUE(file.Read(two, 1));
  EXPECT_EQ(two[0], 'f');
  EXPECT_FALSE(file.Read(two, 1)) << "nothing is left after the end";
  EXPECT_TRUE(file.Seek(0, plat::SeekOrigin::kBegin));
  char all[6];
  EXPECT_TRUE(file.Read(all, 6));
  EXPECT_EQ(std::memcmp(all, "abcdef", 6), 0);
}

TEST(DiskFile, CreateEmptiesAnExistingFile) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("old.txt"), "old content"));
  plat::DiskFile file;
  ASSERT_TRUE(file.Create(dir.File("old.txt")));
  char c;
  EXPECT_FALSE(file.Read(&c, 1));
  file.Close();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("old.txt")), "");
}

TEST(DiskFile, AClosedOrUncreatedFileRefusesEverything) {
  kestest::TempDir dir;
  plat::DiskFile file;
  char c = 'x';
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Write(&c, 1));
  EXPECT_FALSE(file.Read(&c, 1));
  EXPECT_FALSE(file.Seek(0, plat::SeekOrigin::kBegin));
  EXPECT_FALSE(file.Create(dir.File("no/such/folder/f.bin")));
  EXPECT_FALSE(file.IsOpen());
  ASSERT_TRUE(file.Create(dir.File("f.bin")));
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Write(&c, 1));
}

}  // namespace
