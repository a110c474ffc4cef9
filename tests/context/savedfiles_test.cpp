// The mini-party file and the emblem cache, in a client folder of the test's own.
#include "context/savedfiles.h"
#include "context/savedfileoperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/temp_dir.h"

namespace {

std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool SameEntries(const std::vector<MiniPartyEntry>& got, const std::vector<MiniPartyEntry>& want) {
  return std::equal(got.begin(), got.end(), want.begin(), want.end(),
                    [](const MiniPartyEntry& a, const MiniPartyEntry& b) {
                      return a.flag == b.flag && a.id == b.id && a.value == b.value;
                    });
}

TEST(MiniPartyLines, OnlyTheLinesOfThatNameExactly) {
  const std::string text = "{Bobby,1,9,9}\r\n{Bob,1,7,3}\r\n junk {xBob,1,8,8}\n{Bob,5,-2,+4}{Bob,1,2}\n{Bob,1,3";
  EXPECT_TRUE(SameEntries(ReadMiniPartyLines(BytesOf(text), "Bob"), {{1, 7, 3}, {1, -2, 4}}))
      << "the first number is not used; a line without its three numbers gives nothing";
  EXPECT_TRUE(SameEntries(ReadMiniPartyLines(BytesOf(text), "Bobby"), {{1, 9, 9}}));
  EXPECT_TRUE(ReadMiniPartyLines(BytesOf(text), "Bo").empty());
}

TEST(MiniPartyLines, LongNamesAreCutTo23Bytes) {
  const std::string longName(30, 'n');
  const std::string text = WriteMiniPartyLines({{1, 4, 5}}, longName);
  EXPECT_EQ(text, "{" + longName + ",1,4,5}\r\n");
  EXPECT_TRUE(SameEntries(ReadMiniPartyLines(BytesOf(text), longName), {{1, 4, 5}}));
  EXPECT_TRUE(SameEntries(ReadMiniPartyLines(BytesOf(text), std::string(23, 'n')), {{1, 4, 5}}));
  EXPECT_TRUE(ReadMiniPartyLines(BytesOf(text), std::string(22, 'n')).empty());
}

TEST(EmblemNames, ServerNamesStayOneFileNameOfTheFolder) {
  struct Case {
    const char* server;
    const char* file;
  } cases[] = {
      {"Kestrune", "Kestrune_12_3.ebm"},
      {"../x", "%2E%2E%2Fx_12_3.ebm"},
      {"a*", "a%2A_12_3.ebm"},
      {"a?\\b", "a%3F%5Cb_12_3.ebm"},
      {"s_1", "s%5F1_12_3.ebm"},
      {"\xB0\xA1", "%B0%A1_12_3.ebm"},
      {"", "_12_3.ebm"},
  };
  for (const Case& c : cases) EXPECT_EQ(EmblemFileName(c.server, 12, 3), c.file) << c.server;
  EXPECT_TRUE(IsEmblemFileOf("a%2A_12_3.ebm", "a*", 12));
  EXPECT_TRUE(IsEmblemFileOf("a_12_-3.ebm", "a", 12));
  EXPECT_FALSE(IsEmblemFileOf("ab_12_3.ebm", "a*", 12)) << "no wildcard";
  EXPECT_FALSE(IsEmblemFileOf("a_12_3.ebm", "a", 1));
  EXPECT_FALSE(IsEmblemFileOf("a_1_2_3.ebm", "a", 1)) << "the version is digits only";
  EXPECT_FALSE(IsEmblemFileOf("a_12_.ebm", "a", 12));
  EXPECT_FALSE(IsEmblemFileOf("a_12_3.ebm.txt", "a", 12));
}

class SavedFilesTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::create_directories(dir.File("savedata"));
  }
  std::vector<std::string> EmblemFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("_tmpEmblem"))) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  kestest::ScopedClientContext context;
};

TEST_F(SavedFilesTest, TheMiniPartyListSurvivesARestartOfTheSameCharacter) {
  context->SetCharacterName("Bob");
  LoadMiniPartyInfo(*context);
  SaveMiniPartyInfo(*context);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")), "") << "an empty list, an empty file";
  context->m_party.AddMiniPartyEntry(7, 3);
  context->m_party.AddMiniPartyEntry(8, 1);
  SaveMiniPartyInfo(*context);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")), "{Bob,1,7,3}\r\n{Bob,1,8,1}\r\n");
  context->SetCharacterName("Bobby");
  LoadMiniPartyInfo(*context);
  EXPECT_FALSE(context->m_party.HasMiniPartyEntries()) << "another character's lines";
  context->SetCharacterName("Bob");
  LoadMiniPartyInfo(*context);
  EXPECT_TRUE(SameEntries(context->m_party.m_miniPartyList, {{1, 7, 3}, {1, 8, 1}}));
  LoadMiniPartyInfo(*context);
  EXPECT_EQ(context->m_party.m_miniPartyList.size(), 2u) << "a second party list adds nothing twice";
  std::filesystem::remove(dir.File("savedata/MiniPartyInfo.lua"));
  LoadMiniPartyInfo(*context);
  EXPECT_EQ(context->m_party.m_miniPartyList.size(), 2u) << "no file: the list stays";
}

// The file holds every character that played here: a visit without a party (nothing read) writes
// nothing, and a write replaces the playing character's lines alone.
TEST_F(SavedFilesTest, AWriteKeepsTheOtherCharactersAndNeedsARead) {
  const std::string seed = "{Alice,1,11,2}\r\n{Bob,1,7,3}\r\n{Carol,1,30,0}\r\n{Bob,1,8,1}\r\n";
  kestest::WriteTextFile(dir.File("savedata/MiniPartyInfo.lua"), seed);
  context->SetCharacterName("Bob");
  SaveMiniPartyInfo(*context);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")), seed) << "never read: never written";
  LoadMiniPartyInfo(*context);
  context->m_party.RemoveMiniPartyEntry(7);
  context->m_party.AddMiniPartyEntry(9, 4);
  SaveMiniPartyInfo(*context);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")),
            "{Alice,1,11,2}\r\n{Carol,1,30,0}\r\n{Bob,1,8,1}\r\n{Bob,1,9,4}\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("savedata/MiniPartyInfo.lua.bad"))) << "nothing was refused";
  context->SetCharacterName("Carol");
  SaveMiniPartyInfo(*context);
  EXPECT_NE(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")).find("{Carol,1,30,0}"), std::string::npos)
      << "the list read was Bob's: Carol's lines are not replaced by it";
}

// Lines the rewrite cannot keep (a record cut short, other text) leave the file as it was beside it.
TEST_F(SavedFilesTest, LinesOfNoRecordLeaveACopyOfTheFile) {
  const std::string seed = "{Alice,1,11,2}\r\n{Alice,1,12\r\ngarbage\r\n\r\n{Bob,1,7,3}\r\n";
  kestest::WriteTextFile(dir.File("savedata/MiniPartyInfo.lua"), seed);
  context->SetCharacterName("Bob");
  LoadMiniPartyInfo(*context);
  EXPECT_TRUE(SameEntries(context->m_party.m_miniPartyList, {{1, 7, 3}}));
  plat::LogCapture notes;
  SaveMiniPartyInfo(*context);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")), "{Alice,1,11,2}\r\n{Bob,1,7,3}\r\n");
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua.bad")), seed);
  EXPECT_TRUE(notes.Contains("savedata\\MiniPartyInfo.lua.bad")) << "one line names the copy";
}

TEST(MiniPartyLines, RecordsOfEveryNameAndTheLinesOfNone) {
  const std::string text = "{Bobby,1,9,9}\r\n junk {xBob,1,8,8}\n{Bob,5,-2,+4}{Bob,1,2}\n\r\n{Bob,1,3";
  size_t refused = 0;
  const std::vector<MiniPartyRecord> records = ReadMiniPartyRecords(BytesOf(text), &refused);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].name, "xBob");
  EXPECT_EQ(records[2].numbers[0], 5);
  EXPECT_EQ(refused, 3u) << "the junk, the cut record beside a whole one and the cut last line";
}

TEST_F(SavedFilesTest, ANewEmblemVersionReplacesTheOldOneOfThatServerOnly) {
  std::vector<std::pair<int32_t, int32_t>> told;
  GetContextHooks().setEmblemVersion = [&](int32_t guild, int32_t version) { told.push_back({guild, version}); };
  context->m_guildId = 12;
  const std::string bytes = "emblem";
  context->m_snap.m_serverName = "North";
  SaveGuildEmblem(*context, BytesOf(bytes), 12, 1);
  context->m_snap.m_serverName = "South";
  SaveGuildEmblem(*context, BytesOf(bytes), 12, 1);
  SaveGuildEmblem(*context, BytesOf(bytes), 40, 1);
  context->m_snap.m_serverName = "North";
  SaveGuildEmblem(*context, BytesOf("v2"), 12, 2);
  EXPECT_EQ(EmblemFiles(), (std::vector<std::string>{"North_12_2.ebm", "South_12_1.ebm", "South_40_1.ebm"}));
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpEmblem/North_12_2.ebm")), "v2");
  EXPECT_EQ(told, (std::vector<std::pair<int32_t, int32_t>>{{12, 1}, {12, 1}, {12, 2}})) << "the own guild only";
  ResetContextHooks();
}

// A write that fails (its place is taken by a folder) keeps the earlier version and tells nobody.
TEST_F(SavedFilesTest, AFailedEmblemWriteKeepsTheEarlierVersion) {
  std::vector<std::pair<int32_t, int32_t>> told;
  GetContextHooks().setEmblemVersion = [&](int32_t guild, int32_t version) { told.push_back({guild, version}); };
  context->m_guildId = 12;
  context->m_snap.m_serverName = "North";
  EXPECT_TRUE(SaveGuildEmblem(*context, BytesOf("v1"), 12, 1));
  std::filesystem::create_directories(dir.File("_tmpEmblem/North_12_2.ebm"));
  EXPECT_FALSE(SaveGuildEmblem(*context, BytesOf("v2"), 12, 2));
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpEmblem/North_12_1.ebm")), "v1");
  EXPECT_EQ(told, (std::vector<std::pair<int32_t, int32_t>>{{12, 1}}));
  ResetContextHooks();
}

TEST_F(SavedFilesTest, HostileServerNamesStayInsideTheEmblemFolder) {
  std::filesystem::create_directories(dir.File("_tmpEmblem/sub"));
  kestest::WriteTextFile(dir.File("_tmpEmblem/sub/a_5_1.ebm"), "deeper");
  kestest::WriteTextFile(dir.File("_tmpEmblem/ab_5_1.ebm"), "another server");
  kestest::WriteTextFile(dir.File("x_5_1.ebm"), "beside the folder");
  for (const char* server : {"../x", "a*", "a", "/tmp/x", ".."}) {
    context->m_snap.m_serverName = server;
    SaveGuildEmblem(*context, BytesOf(std::string("from ") + server), 5, 2);
  }
  EXPECT_EQ(EmblemFiles(), (std::vector<std::string>{"%2E%2E%2Fx_5_2.ebm", "%2E%2E_5_2.ebm", "%2Ftmp%2Fx_5_2.ebm",
                                                     "a%2A_5_2.ebm", "a_5_2.ebm", "ab_5_1.ebm", "sub"}))
      << "\"a*\" deletes nothing of \"ab\"";
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpEmblem/sub/a_5_1.ebm")), "deeper") << "subfolders are left alone";
  EXPECT_EQ(kestest::ReadTextFile(dir.File("x_5_1.ebm")), "beside the folder");
  EXPECT_FALSE(std::filesystem::exists(dir.File("x_5_2.ebm")));
}

}  // namespace
