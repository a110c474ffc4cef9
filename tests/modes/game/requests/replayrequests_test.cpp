// The replay windows' requests: starting a recording writes its header and snapshot chunks and
// refuses a name that exists, play and pause set the replay's kind, the speed steps reach the
// replay, leaving names the login mode's starting state, and stopping a recording that is not
// running still says where recordings go.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/snapshotchunks.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"

namespace {

class ReplayRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    replay = InstanceCReplayMgr();
    ASSERT_NE(replay, nullptr);
  }
  void TearDown() override {
    replay->SetSpeed(1.0f);
    replay->SetKind(CReplayMgr::kIdle);
    StartupState.LoginStartState = 0;
    UiHarness::TearDown();
  }
  CGameMode mode;
  CReplayMgr* replay = nullptr;
};

TEST_F(ReplayRequests, PlayAndPauseSetTheKind) {
  mode.HandleMessage(274, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPlaying);
  mode.HandleMessage(275, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPaused);
  mode.HandleMessage(274, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPlaying);
}

TEST_F(ReplayRequests, SpeedStepsReachTheReplay) {
  mode.HandleMessage(277, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(replay->GetSpeed(), 2.0f);
  mode.HandleMessage(278, 0, 0, 0, 0);
  mode.HandleMessage(278, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(replay->GetSpeed(), 0.5f);
}

TEST_F(ReplayRequests, LeavingNamesTheLoginStart) {
  mode.HandleMessage(274, 0, 0, 0, 0);
  mode.HandleMessage(276, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kPaused);
  EXPECT_EQ(StartupState.LoginStartState, 25);
  mode.HandleMessage(279, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kIdle);
  EXPECT_EQ(StartupState.LoginStartState, 26);
}

TEST_F(ReplayRequests, StoppingWithoutARecordingStillSaysWhere) {
  mode.HandleMessage(273, 0, 0, 0, 0);
  ASSERT_FALSE(Manager().ChatLines().empty());
  const std::string line = Manager().ChatLines().back();
  EXPECT_EQ(line.rfind(plat::CurrentDirectory(), 0), 0u);
  EXPECT_EQ(line.substr(line.size() - std::string(GetMsgString(1991)).size()), GetMsgString(1991));
  EXPECT_EQ(Manager().ChatLineColors().back(), 0x62B0FFu);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kIdle);
}

class ReplayRecordStart : public ReplayRequests {
 protected:
  void SetUp() override {
    ReplayRequests::SetUp();
    cwd.emplace(dir.Path());  // after the harness's own set-up, which may move the current folder
    plat::CreateDirectory(dir.File("Replay"));
    files = InstanceCReplayFileMgr();
    ASSERT_NE(files, nullptr);
    files->m_useTypedName = true;
    files->m_checkRepeatedName = true;
    context->SetCharacterName("Hero");
    context->m_currentMapName = "prontera";
    context->m_login.playerDir = 3;
  }
  void TearDown() override {
    if (replay->Mode() == CReplayMgr::kRecording) replay->CloseFile();
    replay->ClearHeader();
    cwd.reset();
    ReplayRequests::TearDown();
  }
  // Starts a recording under the typed name inside a mode whose frames answer any modal box,
  // keeping its lines.
  void StartAs(const char* name) {
    files->SetFileName(name);
    kestest::RunInMode(
        kModeGame, [&] { mode.HandleMessage(272, 0, 0, 0, 0); },
        [&](int) {
          auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow());
          if (!box) return;
          for (const std::string& line : box->Lines()) boxLines.push_back(line);
          box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
        });
  }

  kestest::TempDir dir;
  std::optional<kestest::ScopedCwd> cwd;
  kestest::ScopedClientContext context;
  CReplayFileMgr* files = nullptr;
  std::vector<std::string> boxLines;
};

TEST_F(ReplayRecordStart, ARecordingKeepsThePlayerAndTheSnapshotChunks) {
  StartAs("mine");
  ASSERT_EQ(replay->Mode(), CReplayMgr::kRecording);
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(1990));
  EXPECT_EQ(Manager().ChatLineColors().back(), 0x62B0FFu);
  const ReplayHeaderFields& header = replay->Header();
  EXPECT_STREQ(header.charName, "Hero");
  EXPECT_STREQ(header.mapName, "prontera");
  EXPECT_EQ(header.direction, 3);
  const std::time_t now = static_cast<std::time_t>(plat::Clock().UnixTime());
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(header.date & 0xFFFF, static_cast<uint32_t>(local.tm_year + 1900));
  EXPECT_EQ(header.date >> 16 & 0xFF, static_cast<uint32_t>(local.tm_mon + 1));
  for (int chunk : {3, 4, 13, 19, 18, 20}) EXPECT_EQ(replay->DirectoryEntry(chunk).slot, chunk) << chunk;
  const std::vector<uint8_t> written = BuildSnapshot3(*context);
  mode.HandleMessage(273, 0, 0, 0, 0);
  EXPECT_EQ(replay->Mode(), CReplayMgr::kIdle);

  CReplayMgr reader;
  ASSERT_TRUE(reader.OpenFile("Replay\\mine.rrf", CReplayMgr::kFileRead));
  EXPECT_STREQ(reader.Header().charName, "Hero");
  EXPECT_EQ(reader.ReadChunk(3), written);
  EXPECT_FALSE(reader.ReadChunk(19).empty());
  // The game mode's own chunks, here of a mode without a world: each opens and closes.
  for (int chunk : {21, 17, 14, 15, 16, 22}) {
    const std::vector<uint8_t> bytes = reader.ReadChunk(chunk);
    ASSERT_GE(bytes.size(), 12u) << chunk;
    const int open = bytes[0] | bytes[1] << 8;
    const size_t last = bytes.size() - 6;
    EXPECT_EQ(bytes[last] | bytes[last + 1] << 8, open + 1) << chunk;
  }
  EXPECT_EQ(reader.ReadChunk(14).size(), 12u);
  EXPECT_EQ(reader.ReadChunk(22).size(), 22u) << "the NPC dialog flag";
  EXPECT_TRUE(boxLines.empty());
}

TEST_F(ReplayRecordStart, ANameThatExistsIsRefusedWithABox) {
  StartAs("mine");
  mode.HandleMessage(273, 0, 0, 0, 0);
  StartAs("mine");
  EXPECT_EQ(replay->Mode(), CReplayMgr::kIdle);
  std::string shown;
  for (const std::string& line : boxLines) shown += line;  // the box wraps its text
  EXPECT_EQ(shown, GetMsgString(1989));
  StartAs("other");
  EXPECT_EQ(replay->Mode(), CReplayMgr::kRecording) << "a new name records again";
  StartAs("third");  // a second start without a stop begins a new file
  EXPECT_EQ(replay->Mode(), CReplayMgr::kRecording);
  EXPECT_EQ(files->GetFileName(), "Replay\\third.rrf");
  EXPECT_TRUE(plat::PathExists(dir.File("Replay/other.rrf")));
}

}  // namespace
