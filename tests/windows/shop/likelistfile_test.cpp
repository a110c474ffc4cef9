// The saved styles file: the own records by the exact name, the records left out, the other
// characters' records kept byte for byte, the write only when a slot changed, and a failed write.
#include "windows/shop/likelistfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

StyleLook Look(int32_t hairStyle, int32_t hairColour = 0) {
  StyleLook look;
  look.hairStyle = hairStyle;
  look.hairColour = hairColour;
  return look;
}

TEST(LikeList, TheRecordFormatEndsEachLineWithCrLfAndTheRecordWithAStar) {
  StyleLook look = Look(5, 2);
  look.bodyStyle = 1;
  look.clothesColour = 3;
  look.topView = 17;
  look.robe = 9;
  EXPECT_EQ(likelist::FormatRecord("Aster", 1, look),
            "characterName:Aster\r\nslotNum:1\r\nheadPaletteNum:2\r\nheadStyle:5\r\nbodyStyle:1\r\n"
            "bodyPaletteNum:3\r\ntopAccNum:17\r\nmidAccNum:0\r\nbottomAccNum:0\r\nRobe:9\r\n*\r\n");
}

TEST(LikeList, OnlyWholeOwnRecordsOfASlotAreRead) {
  const std::string text = likelist::FormatRecord("Aster", 0, Look(3)) + likelist::FormatRecord("Asterix", 1, Look(4)) +
                           // No slot line after a loaded record: not loaded.
                           "characterName:Aster\nheadStyle:6\n*\n" +
                           // A bad number, a slot outside 0 to 2, a line over 1,024 bytes.
                           "characterName:Aster\nslotNum:1\nheadStyle:6x\n*\n" +
                           "characterName:Aster\nslotNum:3\nheadStyle:7\n*\n" +
                           "characterName:Aster\nslotNum:2\nRobe:" + std::string(1100, '1') + "\n*\n" +
                           "characterName:Aster\rslotNum:2\rheadStyle:8\r*\r";
  const likelist::Slots slots = likelist::ReadSlots(text, "Aster");
  ASSERT_TRUE(slots[0].has_value());
  EXPECT_EQ(slots[0]->hairStyle, 3);
  EXPECT_FALSE(slots[1].has_value());
  ASSERT_TRUE(slots[2].has_value());
  EXPECT_EQ(slots[2]->hairStyle, 8);
  EXPECT_EQ(slots[2]->slot, 2);
  // A name is matched by its exact bytes; one over 23 bytes never matches.
  EXPECT_FALSE(likelist::ReadSlots(text, "aster")[0].has_value());
  const std::string longName(24, 'a');
  EXPECT_FALSE(likelist::ReadSlots(likelist::FormatRecord(longName, 0, Look(1)), longName)[0].has_value());
}

TEST(LikeList, TheOthersRecordsComeFirstAsTheyStoodThenTheOwnSlotsInOrder) {
  const std::string other = "characterName:Bryn\nslotNum:0\nheadStyle:2\nnote:kept as written\n*\n";
  const std::string longName = "characterName:" + std::string(30, 'z') + "\r\nslotNum:1\r\n*\r\n";
  const std::string old = likelist::FormatRecord("Aster", 0, Look(3)) + other +
                          likelist::FormatRecord("Aster", 1, Look(4)) + longName +
                          likelist::FormatRecord("Aster", 2, Look(5));
  likelist::Slots slots = likelist::ReadSlots(old, "Aster");
  slots[1].reset();
  EXPECT_EQ(likelist::WriteText(old, "Aster", slots), other + longName + likelist::FormatRecord("Aster", 0, Look(3)) +
                                                          likelist::FormatRecord("Aster", 2, Look(5)));
}

TEST(LikeList, AnOthersRecordEndingTheFileWithoutALineEndKeepsItsOwnLines) {
  const std::string other = "characterName:Bryn\nslotNum:0\n*";
  likelist::Slots slots;
  slots[0] = Look(4);
  const std::string written = likelist::WriteText(other, "Aster", slots);
  EXPECT_EQ(written, other + "\r\n" + likelist::FormatRecord("Aster", 0, Look(4)));
  ASSERT_TRUE(likelist::ReadSlots(written, "Aster")[0].has_value());
  EXPECT_TRUE(likelist::ReadSlots(written, "Bryn")[0].has_value());
}

class LikeListFile : public testing::Test {
 protected:
  kestest::TempDir dir;
  std::string path = dir.File("LikeListInfoFile.lua");
};

TEST_F(LikeListFile, NoChangeLeavesTheFileUntouched) {
  const std::string text = likelist::FormatRecord("Aster", 0, Look(3));
  ASSERT_TRUE(kestest::WriteTextFile(path, text));
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const likelist::Slots slots = likelist::LoadSlots(path, "Aster");
  ASSERT_TRUE(slots[0].has_value());
  ASSERT_TRUE(likelist::SaveSlots(path, "Aster", slots));
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(kestest::ReadTextFile(path), text);
}

TEST_F(LikeListFile, ASavedSlotReadsBackAndAFailedWriteKeepsTheOldFile) {
  likelist::Slots slots;
  slots[1] = Look(6, 2);
  ASSERT_TRUE(likelist::SaveSlots(path, "Aster", slots));
  const likelist::Slots read = likelist::LoadSlots(path, "Aster");
  ASSERT_TRUE(read[1].has_value());
  EXPECT_EQ(read[1]->hairColour, 2);
  const std::string before = kestest::ReadTextFile(path);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0500), 0);
  slots[2] = Look(7);
  const bool saved = likelist::SaveSlots(path, "Aster", slots);
  chmod(dir.Path().c_str(), 0700);
  if (geteuid() != 0) {
    EXPECT_FALSE(saved);
    EXPECT_EQ(kestest::ReadTextFile(path), before);
  }
  // A folder that is not there takes no file.
  EXPECT_FALSE(likelist::SaveSlots(dir.File("missing/LikeListInfoFile.lua"), "Aster", slots));
  // A name that holds a line end is never written.
  EXPECT_FALSE(likelist::SaveSlots(path, "Aster\r\nslotNum:0", slots));
}

}  // namespace
