// The package dump: one new file per dump with a suffix past the taken names, never through a
// link, names that stay one file of the folder, and a bounded number of dumps per run.
#include "modes/game/packets/packagedump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/shellstate.h"
#include "data/itemtexttables.h"
#include "network/packetids.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "support/temp_dir.h"

namespace {

using kestest::PutLE;

constexpr PackageDumpDate kDumpTestDate{2026, 3, 7};

class PackageDumpTest : public testing::Test {
 protected:
  void SetUp() override {
    PackageDumps.Reset();
    ItemTables().Reset();
    ItemTables().items[12000].identifiedName = "Box";
    ItemTables().items[501].identifiedName = "Red Potion";
    ItemTables().items[502].identifiedName = "Orange Potion";
  }
  void TearDown() override {
    ItemTables().Reset();
    PackageDumps.Reset();
  }
  std::string Folder() const { return dir.File(kPackageDumpFolder); }
  kestest::TempDir dir;
};

TEST_F(PackageDumpTest, TheTextHasItsLinesAndTheSumOfCounts) {
  const std::vector<PackageDumpEntry> entries = {{501, 7, 3}, {502, 65535, 4000000000u}};
  EXPECT_EQ(FormatPackageDump(entries),
            "============================START============================\n"
            "Red Potion\t\t\t3\t(7)\n"
            "Orange Potion\t\t\t4000000000\t(65535)\n"
            "============================END============================\n"
            "Unpacked 4000000003 Packages\n");
}

TEST_F(PackageDumpTest, DumpsOfOneDayTakeTheNextSuffix) {
  const std::vector<PackageDumpEntry> entries = {{501, 1, 2}};
  const char* names[] = {"Box(2026_3_7).txt", "Box(2026_3_7)_1.txt", "Box(2026_3_7)_2.txt"};
  for (const char* name : names) {
    EXPECT_EQ(WritePackageDump(dir.Path(), "Box", entries, kDumpTestDate), Folder() + "/" + name);
    EXPECT_EQ(kestest::ReadTextFile(Folder() + "/" + name), FormatPackageDump(entries));
  }
}

TEST_F(PackageDumpTest, ALinkAtTheNextNameIsNotFollowed) {
  ASSERT_TRUE(plat::CreateDirectory(Folder()));
  const std::string target = dir.File("victim.txt");
  ASSERT_TRUE(kestest::WriteTextFile(target, "mine"));
  ASSERT_EQ(symlink(target.c_str(), (Folder() + "/Box(2026_3_7).txt").c_str()), 0);
  EXPECT_EQ(WritePackageDump(dir.Path(), "Box", {{501, 1, 1}}, kDumpTestDate), Folder() + "/Box(2026_3_7)_1.txt");
  EXPECT_EQ(kestest::ReadTextFile(target), "mine");
}

TEST_F(PackageDumpTest, NamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"..", "a/../b", "", "..\\x"}) {
    plat::LogCapture log;
    EXPECT_EQ(WritePackageDump(dir.Path(), name, {}, kDumpTestDate), "") << name;
    EXPECT_TRUE(log.Contains("refused")) << name;
  }
  std::vector<plat::DirEntry> left;
  EXPECT_TRUE(!plat::ListDirectory(Folder(), left) || left.empty());
  EXPECT_EQ(PackageDumps.written, 0);
}

TEST_F(PackageDumpTest, ARunWritesAtMostTwentyDumps) {
  for (int i = 0; i < kMaxPackageDumpsPerRun; ++i) {
    EXPECT_NE(WritePackageDump(dir.Path(), "P" + std::to_string(i), {}, kDumpTestDate), "") << i;
  }
  plat::LogCapture log;
  EXPECT_EQ(WritePackageDump(dir.Path(), "Last", {}, kDumpTestDate), "");
  EXPECT_TRUE(log.Contains("refused"));
  EXPECT_FALSE(plat::PathExists(Folder() + "/Last(2026_3_7).txt"));
}

TEST_F(PackageDumpTest, SuffixesStopAtNinetyNine) {
  ASSERT_TRUE(plat::CreateDirectory(Folder()));
  ASSERT_TRUE(kestest::WriteTextFile(Folder() + "/Box(2026_3_7).txt", ""));
  for (int i = 1; i <= kMaxPackageDumpSuffix; ++i) {
    ASSERT_TRUE(kestest::WriteTextFile(Folder() + "/Box(2026_3_7)_" + std::to_string(i) + ".txt", ""));
  }
  plat::LogCapture log;
  EXPECT_EQ(WritePackageDump(dir.Path(), "Box", {}, kDumpTestDate), "");
  EXPECT_TRUE(log.Contains("no free name"));
  EXPECT_FALSE(plat::PathExists(Folder() + "/Box(2026_3_7)_100.txt"));
}

class PackageDumpPacket : public kestest::GamePacketTest {};

TEST_F(PackageDumpPacket, ThePacketDumpsTheWholeEntriesThatArrived) {
  kestest::TempDir dir;
  const std::string saved = ShellState.CurrentDirectory;
  ShellState.CurrentDirectory = dir.Path();
  PackageDumps.Reset();
  ItemTables().Reset();
  ItemTables().items[12000].identifiedName = "Box";
  ItemTables().items[501].identifiedName = "Red Potion";
  std::vector<uint8_t> p;
  PutLE(p, kPacketPackageItemTest, 2);
  PutLE(p, 200, 2);  // a length field past what arrived
  PutLE(p, 12000, 4);
  PutLE(p, 501, 4);
  PutLE(p, 9, 2);
  PutLE(p, 5, 4);
  PutLE(p, 501, 4);  // a torn second entry
  Feed(p);
  std::vector<plat::DirEntry> files;
  ASSERT_TRUE(plat::ListDirectory(dir.File(kPackageDumpFolder), files));
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name.rfind("Box(", 0), 0u);
  EXPECT_EQ(kestest::ReadTextFile(dir.File(kPackageDumpFolder) + "/" + files[0].name),
            FormatPackageDump({{501, 9, 5}}));
  ShellState.CurrentDirectory = saved;
  ItemTables().Reset();
  PackageDumps.Reset();
}

}  // namespace
