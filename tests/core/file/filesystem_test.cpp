#include "core/file/filesystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "core/config/clientinfo.h"
#include "core/file/file.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

// A working folder with "data.hvf" holding a few entries, and loose files beside it.
class FileSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    CHPakWriter writer;
    kestest::AddText(writer, "data\\sprite\\x.spr", "packed sprite");
    kestest::AddText(writer, "data\\both.txt", "from data.hvf");
    kestest::AddText(writer, "data\\empty.txt", "");
    ASSERT_TRUE(writer.Write(dir.File("data.hvf")));
    std::filesystem::create_directories(dir.File("Data/Sprite"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("Data/both.txt"), "from the folder"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("Data/Sprite/Loose.TXT"), "loose"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("Data/Sprite/\xEB\xAA\xAC\xEC\x8A\xA4\xED\x84\xB0.txt"), "monster"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("Data/nothing.txt"), ""));
  }

  std::string Read(const char* name, bool looseOnly = false) {
    uint32_t size = 0;
    uint8_t* buffer = InstanceCFileSystem()->Open(name, size, looseOnly);
    if (!buffer) return "(missing)";
    std::string text(reinterpret_cast<char*>(buffer), size);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buffer[size + i], 0) << name;
    InstanceCFileSystem()->FreeBuffer(buffer);
    return text;
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
};

TEST_F(FileSystemTest, ArchivesFirstUnlessReadFolder) {
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  EXPECT_EQ(Read("DATA\\Sprite\\X.SPR"), "packed sprite");
  EXPECT_EQ(Read("data\\both.txt"), "from data.hvf");
  EXPECT_EQ(Read("data\\both.txt", true), "from the folder");
  EXPECT_EQ(Read("data\\sprite\\x.spr", true), "(missing)");
  ClientInfo.ReadFolder = true;
  EXPECT_EQ(Read("data\\both.txt"), "from the folder");
  EXPECT_EQ(Read("data\\sprite\\x.spr"), "packed sprite");
  // An archive entry of 0 bytes opens; an empty loose file counts as missing.
  EXPECT_EQ(Read("data\\empty.txt"), "");
  EXPECT_EQ(Read("data\\nothing.txt"), "(missing)");
}

TEST_F(FileSystemTest, LaterArchiveShadowsEarlierOne) {
  CHPakWriter event;
  kestest::AddText(event, "data\\both.txt", "from event.hvf");
  ASSERT_TRUE(event.Write(dir.File("event.hvf")));
  InstanceCFileSystem()->AddPack("data.hvf");
  InstanceCFileSystem()->AddPack("event.hvf");
  EXPECT_EQ(Read("data\\both.txt"), "from event.hvf");
  EXPECT_EQ(Read("data\\sprite\\x.spr"), "packed sprite");
  // A missing archive stays in the list, empty.
  EXPECT_FALSE(InstanceCFileSystem()->AddPack("missing.hvf"));
  EXPECT_EQ(InstanceCFileSystem()->GetPackCount(), 3u);
  EXPECT_EQ(Read("data\\both.txt"), "from event.hvf");
}

TEST_F(FileSystemTest, LooseNamesIgnoreCaseAndConvertFromCp949) {
  EXPECT_EQ(Read("data\\sprite\\loose.txt"), "loose");
  EXPECT_EQ(Read("DATA\\SPRITE\\LOOSE.TXT"), "loose");
  EXPECT_EQ(Read("data\\sprite\\\xB8\xF3\xBD\xBA\xC5\xCD.txt"), "monster");
  EXPECT_EQ(Read("data\\sprite\\none.txt"), "(missing)");
  // A file created after its folder was listed is found too.
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("Data/Sprite/Later.txt"), "later"));
  EXPECT_EQ(Read("data\\sprite\\later.txt"), "later");
}

TEST_F(FileSystemTest, IsExistLooksIntoArchivesAndFolder) {
  InstanceCFileSystem()->AddPack("data.hvf");
  EXPECT_TRUE(CFile::IsExist("Sprite\\X.spr"));
  EXPECT_FALSE(CFile::IsExist("sprite\\x.spr", true));
  EXPECT_TRUE(CFile::IsExist("sprite\\loose.txt", true));
  EXPECT_TRUE(CFile::IsExist("nothing.txt"));
  EXPECT_FALSE(CFile::IsExist("sprite\\none.txt"));
  ClientInfo.ReadFolder = true;
  EXPECT_TRUE(CFile::IsExist("sprite\\x.spr"));
}

TEST(MakeDataPath, Cases) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"sprite\\a.spr", "data\\sprite\\a.spr"},
               {"C:\\games\\x.txt", "C:\\games\\x.txt"},
               {"a//b", "data\\a/b"},
               {"a///b", "data\\a/b"},
               {"", "data\\"}};
  for (const Case& c : cases) EXPECT_EQ(MakeDataPath(c.name), c.path) << c.name;
}

TEST_F(FileSystemTest, MemoryFileReadAndSeekStayInside) {
  InstanceCFileSystem()->AddPack("data.hvf");
  CFile file;
  ASSERT_TRUE(file.Open("sprite\\x.spr", 0));
  EXPECT_EQ(file.GetName(), "data\\sprite\\x.spr");
  ASSERT_EQ(file.GetSize(), 13u);
  char text[16] = {};
  EXPECT_TRUE(file.Read(text, 6));
  EXPECT_STREQ(text, "packed");
  EXPECT_FALSE(file.Read(text, 8));  // no partial read
  EXPECT_EQ(file.GetPosition(), 6u);
  EXPECT_TRUE(file.Seek(0, 2));
  EXPECT_TRUE(file.Read(text, 0));
  EXPECT_FALSE(file.Seek(1, 2));
  EXPECT_EQ(file.GetPosition(), 13u);
  EXPECT_TRUE(file.Seek(-6, 1));
  EXPECT_EQ(file.GetPosition(), 7u);
  EXPECT_FALSE(file.Write("x", 1));
  file.Close();
  EXPECT_FALSE(file.Read(text, 1));
  EXPECT_FALSE(file.Seek(0, 0));
}

TEST_F(FileSystemTest, WriteModeCreatesAndTruncates) {
  kestest::ScopedMessageBoxes boxes;
  CFile file;
  EXPECT_FALSE(file.Open("data\\new.txt", 2));
  EXPECT_FALSE(std::filesystem::exists(dir.File("Data/new.txt")));
  ASSERT_TRUE(file.Open("DATA\\both.txt", 0x1001));
  EXPECT_TRUE(file.Write("abc", 3));
  file.Close();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("Data/both.txt")), "abc");
  EXPECT_FALSE(file.Open("nofolder\\x.txt", 0x1001));
  EXPECT_EQ(boxes.TakeTexts(), std::vector<std::string>{"nofolder\\x.txt"});
}

}  // namespace
