// A replay played from the login mode's replay entry: a recording's file, chosen in the replay
// chooser, starts the recorded character's game on the recorded map with the snapshot applied.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/snapshotchunks.h"
#include "core/config/startupstate.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "modes/login/loginmode.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/game_hooks.h"
#include "support/login_screens.h"
#include "support/platform_fixture.h"
#include "ui/windowids.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Chunks = std::map<int, Bytes>;

constexpr int kRecordedChunks[] = {3, 4, 6, 7, 8, 9, 10, 12, 13};  // 11 is empty: never stored
constexpr int kGameModeOrder[] = {6, 4, 8, 9, 7, 10, 11, 12, 13};

// The recorded character: values of every kind that chunk 3 carries, and some of the others.
void FillRecordedCharacter(CClientContext& c) {
  c.m_snapValue1010 = 900001;
  c.m_snapValue1013 = 2.5f;
  c.m_job = 4008;
  c.m_baseLevel = 99;
  c.m_money = 1234567;
  c.m_snap.m_snapValue1015 = 0x1122334455667788;
  c.m_snap.m_snapValue1097 = "recorded text";
  c.m_headStyle = 17;
  c.m_snap.m_serverName = "Valkyrie";
  c.m_hp = 4321;
  c.m_party.m_partyName = "Lunch";
  CItemRecord potion;
  potion.m_index = 2;
  potion.m_count = 5;
  potion.SetItemNumber(501);
  c.m_inventoryList.Append(potion);
  for (size_t i = 0; i < sizeof(c.m_snap.m_shortcutRecords); ++i) c.m_snap.m_shortcutRecords[i] = uint8_t(i);
}

Chunks BuildChunks(const CClientContext& c) {
  return {{3, BuildSnapshot3(c)},   {4, BuildSnapshot4(c)},   {6, BuildSnapshot6(c)},
          {7, BuildSnapshot7(c)},   {8, BuildSnapshot8(c)},   {9, BuildSnapshot9(c)},
          {10, BuildSnapshot10(c)}, {12, BuildSnapshot12(c)}, {13, BuildSnapshot13(c)}};
}

void ApplyChunk(CClientContext& c, int chunk, std::span<const uint8_t> bytes) {
  static const std::map<int, int32_t (*)(CClientContext&, std::span<const uint8_t>)> appliers = {
      {4, &ApplySnapshot4},   {6, &ApplySnapshot6},   {7, &ApplySnapshot7},
      {8, &ApplySnapshot8},   {9, &ApplySnapshot9},   {10, &ApplySnapshot10},
      {11, &ApplySnapshot11}, {12, &ApplySnapshot12}, {13, &ApplySnapshot13}};
  appliers.at(chunk)(c, bytes);
}

// The game mode as far as playback goes: what it was asked for and what the login mode left in the
// context, then the remaining chunks read from the file and applied in the game mode's order.
class PlaybackGameMode final : public CMode {
 public:
  struct Seen {
    std::vector<std::string> scenes;
    Bytes chunk3;    // the context's chunk 3 as the game mode starts
    Chunks applied;  // every chunk of the context after the game mode's chunks
    std::string playerName;
  };
  explicit PlaybackGameMode(Seen& seen) : m_seen(seen) {}
  void Initialize(const char* sceneName) override {
    CClientContext& context = *InstanceCClientContext();
    m_seen.scenes.push_back(sceneName);
    m_seen.chunk3 = BuildSnapshot3(context);
    m_seen.playerName = context.GetCharacterName();
    for (int chunk : kGameModeOrder) ApplyChunk(context, chunk, InstanceCReplayMgr()->ReadChunk(chunk));
    m_seen.applied = BuildChunks(context);
  }
  int RunLoop() override {
    CModeRunner::Quit();
    return 0;
  }

 private:
  Seen& m_seen;
};

// The login mode with the replay chooser's part played: once the chooser is up, the first file is
// chosen and opened, and the mode is told to start it, as the chooser's OK does. A road that stalls
// ends after a few hundred frames instead of hanging the test.
class ChoosingLoginMode final : public CLoginMode {
 public:
  void UpdateFrame() override {
    CLoginMode::UpdateFrame();
    if (m_state == kStateReplayChooser && !m_chosen) {
      m_chosen = true;
      CReplayFileMgr* files = InstanceCReplayFileMgr();
      if (files->SelectEntry(0) && files->OpenReplay(CReplayMgr::kFileRead) == 1) {
        HandleMessage(kLoginMsgStartReplay, 0, 0, 0, 0);
      }
    }
    if (++m_frames > 500) CModeRunner::Quit();
  }

 private:
  bool m_chosen = false;
  int m_frames = 0;
};

class ReplayStart : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(plat::CreateDirectory(dir.File("Replay")));
  }

  // Writes a recording of the chunks the way a recording's start stores them.
  void Record(const Chunks& chunks) {
    CReplayMgr rec;
    rec.ClearHeader();
    ASSERT_TRUE(rec.SetPlayerInfo(PackReplayDate(2026, 12, 16), PackReplayTime(5, 30, 0), "Hero", "prontera", 77, 150,
                                  160, 4, 1, 0, 1));
    uint8_t options[30];
    std::memset(options, 1, sizeof(options));
    rec.SetOptionBlock(options, 30);
    CReplayFileMgr files;
    files.m_useTypedName = false;
    ASSERT_TRUE(files.SetReplay(&rec));
    ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
    rec.SetKind(CReplayMgr::kRecording);
    for (const auto& [number, bytes] : chunks) ASSERT_TRUE(rec.WriteChunk(number, bytes, CReplayMgr::kNewChunk));
    ASSERT_EQ(rec.WriteHeader(CReplayMgr::kHeaderStart), 1);
    rec.BeginChunk();
    rec.RecordSessionState();
    rec.StartTimer();
    rec.SetKind(1);
    rec.UpdateElapsed();
    rec.CloseFile();
  }

  // Runs the login mode from its replay entry until the game mode has started and ended.
  PlaybackGameMode::Seen Play() {
    PlaybackGameMode::Seen seen;
    screens.unmade = {kWindowIdNoticeConfirm};  // the replay warning's OK
    StartupState.LoginStartState = CLoginMode::kStateReplayWarning;
    CModeRunner::SetModeFactory([&seen](int type) -> CMode* {
      if (type == kModeGame) return new PlaybackGameMode(seen);
      return new ChoosingLoginMode();
    });
    CModeRunner::Run(kModeLogin, "login.rsw");
    return seen;
  }

  kestest::ScopedGameHooks hooks;
  kestest::RecordingLoginScreens screens;
};

TEST_F(ReplayStart, TheRecordedCharacterEntersTheRecordedMapWithItsSnapshot) {
  Chunks recorded;
  {
    kestest::ScopedClientContext recording;
    FillRecordedCharacter(*recording);
    recorded = BuildChunks(*recording);
    Record(recorded);
  }
  kestest::ScopedClientContext playing;
  const PlaybackGameMode::Seen seen = Play();

  EXPECT_EQ(seen.scenes, std::vector<std::string>{"prontera.rsw"});
  EXPECT_EQ(seen.playerName, "Hero");
  EXPECT_EQ(seen.chunk3, recorded[3]) << "the game mode starts with the recorded status";
  for (int chunk : kRecordedChunks) EXPECT_EQ(seen.applied.at(chunk), recorded[chunk]) << chunk;
  EXPECT_EQ(playing->m_job, 4008);
  EXPECT_EQ(playing->m_snap.m_snapValue1097, "recorded text");
  EXPECT_EQ(playing->GetInventoryCount(), 1);
  for (int32_t flag : playing->m_snap.m_charSelectFlags) EXPECT_EQ(flag, 1);
}

TEST_F(ReplayStart, AStatusChunkThatDoesNotReadLeavesTheResetContextAndStillEntersTheMap) {
  Chunks recorded;
  {
    kestest::ScopedClientContext recording;
    FillRecordedCharacter(*recording);
    recorded = BuildChunks(*recording);
    recorded[3][0] ^= 0x40;  // the opening tag is no longer chunk 3's
    Record(recorded);
  }
  Bytes reset;
  {
    kestest::ScopedClientContext fresh;
    ResetForReplayStart(*fresh);
    reset = BuildSnapshot3(*fresh);
  }
  kestest::ScopedClientContext playing;
  const PlaybackGameMode::Seen seen = Play();

  EXPECT_EQ(seen.scenes, std::vector<std::string>{"prontera.rsw"});
  EXPECT_EQ(seen.chunk3, reset);
  EXPECT_EQ(seen.applied.at(8), recorded[8]) << "the game mode's chunks still apply";
}

}  // namespace
