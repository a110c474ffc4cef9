#include "network/replayfilemgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "network/replaymgr.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

class ReplayFiles : public testing::Test {
 protected:
  void SetUp() override {
    plat::CreateDirectory(dir.File("Replay"));
    files.SetReplay(&replay);
  }
  void Touch(const std::string& name) { ASSERT_TRUE(kestest::WriteTextFile(dir.File("Replay/" + name), "x")); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& e : files.Entries()) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  CReplayMgr replay;
  CReplayFileMgr files;
};

TEST_F(ReplayFiles, ListsReplayFilesWithTheirNumbers) {
  for (const char* name : {"KestruneReplay_0004.rrf", "KestruneReplay_0001.rrf", "mine.rrf", "notes.txt",
                           "UPPER.RRF", "KestruneReplay_0002.rrf"}) {
    Touch(name);
  }
  plat::CreateDirectory(dir.File("Replay/folder.rrf"));
  ASSERT_TRUE(files.ListFiles());
  EXPECT_EQ(Names(), (std::vector<std::string>{"KestruneReplay_0001.rrf", "KestruneReplay_0002.rrf",
                                               "KestruneReplay_0004.rrf", "mine.rrf"}));
  for (const auto& e : files.Entries()) {
    EXPECT_EQ(e.number, e.name == "mine.rrf" ? 0 : std::atoi(e.name.c_str() + 15)) << e.name;
  }
  EXPECT_EQ(files.GetSelectedIndex(), -1);
  EXPECT_EQ(files.GetEntry(4), nullptr);
  EXPECT_EQ(files.GetEntry(-1), nullptr);
  EXPECT_NE(files.GetEntry(3), nullptr);
}

TEST_F(ReplayFiles, AutomaticNamesTakeAFreeNumberWhateverTheListingOrder) {
  files.m_useTypedName = false;
  for (const char* name : {"KestruneReplay_0004.rrf", "KestruneReplay_0002.rrf", "KestruneReplay_0001.rrf"}) {
    Touch(name);
  }
  EXPECT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
  EXPECT_EQ(files.GetFileName(), "Replay\\KestruneReplay_0003.rrf");
  replay.CloseFile();
  EXPECT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
  EXPECT_EQ(files.GetFileName(), "Replay\\KestruneReplay_0005.rrf");
  replay.CloseFile();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("Replay/KestruneReplay_0004.rrf")), "x");
}

// Automatic numbers go past 9999 with a fifth digit; such a file still holds its number, and an
// automatic name never replaces a file, listed or not.
TEST_F(ReplayFiles, AutomaticNamesNeverOverwriteAFile) {
  files.m_useTypedName = false;
  for (int number = 1; number <= 9999; ++number) {
    char name[32];
    std::snprintf(name, sizeof(name), "KestruneReplay_%04d.rrf", number);
    Touch(name);
  }
  ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
  EXPECT_EQ(files.GetFileName(), "Replay\\KestruneReplay_10000.rrf");
  replay.CloseFile();
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("Replay/KestruneReplay_10000.rrf"), "recorded"));
  ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
  EXPECT_EQ(files.GetFileName(), "Replay\\KestruneReplay_10001.rrf");
  replay.CloseFile();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("Replay/KestruneReplay_10000.rrf")), "recorded");
  files.ListFiles();
  int32_t highest = 0;
  for (const auto& e : files.Entries()) highest = std::max(highest, e.number);
  EXPECT_EQ(highest, 10001);
}

TEST_F(ReplayFiles, AutomaticNamesSkipFilesTheListingMisses) {
  files.m_useTypedName = false;
  Touch("KestruneReplay_0001.RRF");  // not listed (the extension's case), but it is there
  Touch("KestruneReplay_12a45.rrf");  // not a number
  ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
  EXPECT_EQ(files.GetFileName(), "Replay\\KestruneReplay_0002.rrf");
  replay.CloseFile();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("Replay/KestruneReplay_0001.RRF")), "x");
  for (const auto& e : files.Entries()) {
    if (e.name == "KestruneReplay_12a45.rrf") {
      EXPECT_EQ(e.number, 0);
    }
  }
}

TEST_F(ReplayFiles, TypedNamesStayInTheFolder) {
  ASSERT_NE(files.SetFileName("../../escape:me"), nullptr);
  EXPECT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
  EXPECT_EQ(files.GetFileName(), "Replay\\.._.._escape_me.rrf");
  replay.CloseFile();
  EXPECT_TRUE(plat::PathExists(dir.File("Replay/.._.._escape_me.rrf")));
  EXPECT_FALSE(plat::PathExists(dir.File("../escape:me.rrf")));
}

TEST_F(ReplayFiles, RepeatedTypedNames) {
  Touch("mine.rrf");
  files.SetFileName("mine");
  EXPECT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), -2);
  EXPECT_EQ(files.GetFileName(), "");
  files.m_checkRepeatedName = false;
  files.SetFileName("mine");
  EXPECT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);  // overwritten
  replay.CloseFile();
  EXPECT_NE(kestest::ReadTextFile(dir.File("Replay/mine.rrf")), "x");
  files.m_useTypedName = false;
  EXPECT_EQ(files.SetFileName("other"), nullptr);
  EXPECT_EQ(files.GetFileName(), "Replay\\mine.rrf");
}

TEST_F(ReplayFiles, SelectionAndOpeningForPlayback) {
  files.ListFiles();
  EXPECT_TRUE(files.SelectEntry(3));
  EXPECT_EQ(files.GetSelectedIndex(), -1);  // empty list
  EXPECT_EQ(files.OpenReplay(CReplayMgr::kFileRead), 0);
  Touch("a.rrf");
  Touch("b.rrf");
  files.ListFiles();
  EXPECT_FALSE(files.SelectEntry(-1));
  EXPECT_TRUE(files.SelectEntry(7));
  EXPECT_EQ(files.GetSelectedIndex(), 1);
  EXPECT_EQ(files.OpenReplay(CReplayMgr::kFileRead), 0);  // not a replay file
  EXPECT_EQ(replay.FileMode(), CReplayMgr::kFileNone);
  CReplayFileMgr unset;
  EXPECT_EQ(unset.OpenReplay(CReplayMgr::kFileWrite), 0);
  EXPECT_FALSE(unset.SetReplay(nullptr));
}

}  // namespace
