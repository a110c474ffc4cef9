// Replay recording and playback requests. Playback runs while the replay's kind is "playing":
// pausing stops its clock (the clock does not count the paused time), leaving goes back to the
// login mode, and a new speed is handed to every actor so that their motions keep pace. Starting
// a recording writes the replay's header with the player's place and the snapshot chunks of what
// the client knows, then lets the packet loop record.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "actors/player.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/snapshotchunks.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/requestservices.h"
#include "navigation/navimgr.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "ui/uiwindowmgr.h"
#include "world/world.h"

namespace {

using A = intptr_t;

// The login mode's starting states after a playback: the replay list, or the login itself.
constexpr int32_t kLoginStartReplayList = 25;
constexpr int32_t kLoginStartLogin = 26;
constexpr int kLoginModeType = 0;
constexpr const char* kLoginScene = "login.rsw";
constexpr int kMsgNameTaken = 1989;
constexpr int kMsgRecordStarted = 1990;
constexpr int kMsgRecordSaved = 1991;
constexpr uint32_t kReplayLineColour = 0x62B0FF;

void SetReplayKind(int kind) {
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SetKind(kind);
}

void LeavePlayback(int kind, int32_t loginStart) {
  SetReplayKind(kind);
  StartupState.LoginStartState = loginStart;
  CModeRunner::ChangeMode(kLoginModeType, kLoginScene);
}

// The recording's date (year in the low 16 bits, then month and day) and time (hour, minute and
// second from bit 8 on) in local time.
struct RecordStamp {
  uint32_t date;
  uint32_t time;
};
RecordStamp LocalRecordStamp() {
  const std::time_t now = static_cast<std::time_t>(plat::Clock().UnixTime());
  std::tm local{};
  localtime_r(&now, &local);
  const auto field = [](int value) { return static_cast<uint32_t>(value) & 0xFF; };
  const uint32_t year = static_cast<uint32_t>(local.tm_year + 1900) & 0xFFFF;
  return {year | field(local.tm_mon + 1) << 16 | field(local.tm_mday) << 24,
          field(local.tm_hour) << 8 | field(local.tm_min) << 16 | field(local.tm_sec) << 24};
}

// The snapshot chunks in the order a recording writes them: the navigation, the context's, the game
// mode's own and the windows'.
struct SnapshotChunk {
  int number;
  std::vector<uint8_t> (*build)(CGameMode& mode);
};
std::vector<uint8_t> NavigationChunk23(CGameMode&) {
  const CNaviMgr* navigation = InstanceCNaviMgr();
  return navigation ? navigation->BuildSnapshot() : std::vector<uint8_t>();
}
std::vector<uint8_t> ContextChunk3(CGameMode&) { return ContextBuildSnapshot3(); }
std::vector<uint8_t> ContextChunk4(CGameMode&) { return ContextBuildSnapshot4(); }
std::vector<uint8_t> ContextChunk6(CGameMode&) { return ContextBuildSnapshot6(); }
std::vector<uint8_t> ContextChunk7(CGameMode&) { return ContextBuildSnapshot7(); }
std::vector<uint8_t> ContextChunk8(CGameMode&) { return ContextBuildSnapshot8(); }
std::vector<uint8_t> ContextChunk9(CGameMode&) { return ContextBuildSnapshot9(); }
std::vector<uint8_t> ContextChunk10(CGameMode&) { return ContextBuildSnapshot10(); }
std::vector<uint8_t> ContextChunk11(CGameMode&) { return ContextBuildSnapshot11(); }
std::vector<uint8_t> ContextChunk12(CGameMode&) { return ContextBuildSnapshot12(); }
std::vector<uint8_t> ContextChunk13(CGameMode&) { return ContextBuildSnapshot13(); }
std::vector<uint8_t> WindowChunk19(CGameMode&) { return InstanceUIWindowMgr()->CollectManagerState(); }
std::vector<uint8_t> WindowChunk18(CGameMode&) { return InstanceUIWindowMgr()->CollectWindowStates(); }
std::vector<uint8_t> WindowChunk20(CGameMode&) { return UIWindowMgr::MakeEmptyStateBlock(); }
std::vector<uint8_t> ModeChunk21(CGameMode& mode) { return GameModeWriteGuildEmblemChunk(mode); }
std::vector<uint8_t> ModeChunk17(CGameMode& mode) { return GameModeWriteStatusTimerChunk(mode); }
std::vector<uint8_t> ModeChunk14(CGameMode& mode) { return GameModeWriteActorChunk(mode); }
std::vector<uint8_t> ModeChunk15(CGameMode& mode) { return GameModeWriteGroundItemChunk(mode); }
std::vector<uint8_t> ModeChunk16(CGameMode& mode) { return GameModeWriteSkillObjectChunk(mode); }
std::vector<uint8_t> ModeChunk22(CGameMode& mode) { return GameModeWriteNpcTalkChunk(mode); }
constexpr SnapshotChunk kRecordedChunks[] = {
    {23, &NavigationChunk23}, {3, &ContextChunk3}, {4, &ContextChunk4},   {6, &ContextChunk6},   {7, &ContextChunk7},
    {8, &ContextChunk8},      {9, &ContextChunk9}, {10, &ContextChunk10}, {11, &ContextChunk11}, {12, &ContextChunk12},
    {13, &ContextChunk13},    {21, &ModeChunk21},  {17, &ModeChunk17},    {14, &ModeChunk14},    {15, &ModeChunk15},
    {16, &ModeChunk16},       {22, &ModeChunk22},  {19, &WindowChunk19},  {18, &WindowChunk18},  {20, &WindowChunk20},
};

// The player's cell when the recording starts (0, 0 without a player).
void PlayerCell(CGameMode& mode, int32_t& x, int32_t& y) {
  x = y = 0;
  const CWorld* world = GameModeWorld(mode);
  if (world && world->m_player) GameModeWorldToCell(mode, world->m_player->m_pos.x, world->m_player->m_pos.z, x, y);
}

A ReqReplayRecordStart(CGameMode& mode, A, A, A, A) {
  CReplayMgr* replay = InstanceCReplayMgr();
  CReplayFileMgr* files = InstanceCReplayFileMgr();
  PlayerState* context = ContextPlayer();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!replay || !files || !context || !windows) return 0;
  replay->ClearHeader();
  const RecordStamp stamp = LocalRecordStamp();
  int32_t cellX = 0, cellY = 0;
  PlayerCell(mode, cellX, cellY);
  windows->ResetActionTable();
  // The header's context value is read by nothing; the account stays out of files that are shared.
  const std::string name = context->GetCharacterName();
  replay->SetPlayerInfo(stamp.date, stamp.time, name.c_str(), context->m_currentMapName.c_str(), 0, cellX, cellY,
                        ContextLogin()->playerDir, ClientInfo.ServiceType, ClientInfo.ServerType, context->GetSex());
  files->SetReplay(replay);
  const int opened = files->OpenReplay(CReplayMgr::kFileWrite);
  if (opened != 1) {
    replay->SetKind(CReplayMgr::kIdle);
    if (opened == -2) requests::MessageBox(GetMsgString(kMsgNameTaken));
    return 0;
  }
  requests::ChatMessage(kMsgRecordStarted, kReplayLineColour);
  plat::LogTrace("replay: recording into %s", files->GetFileName().c_str());
  replay->SetKind(CReplayMgr::kRecording);
  for (const SnapshotChunk& chunk : kRecordedChunks)
    replay->WriteChunk(chunk.number, chunk.build(mode), CReplayMgr::kNewChunk);
  replay->WriteHeader(CReplayMgr::kHeaderStart);
  replay->BeginChunk();
  replay->RecordSessionState();
  replay->StartTimer();
  return 0;
}

A ReqReplayRecordStop(CGameMode&, A, A, A, A) {
  if (CReplayMgr* replay = InstanceCReplayMgr(); replay && replay->Mode() == CReplayMgr::kRecording) {
    replay->SetKind(CReplayMgr::kIdle);
    replay->UpdateElapsed();
    replay->GetElapsedHms();
    replay->CloseFile();
    plat::LogTrace("replay: recording saved");
  }
  // Where the recording went, even when none was running.
  const CReplayFileMgr* files = InstanceCReplayFileMgr();
  const std::string line =
      plat::CurrentDirectory() + (files ? files->GetFileName() : std::string()) + GetMsgString(kMsgRecordSaved);
  if (UIWindowMgr* windows = InstanceUIWindowMgr())
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kReplayLineColour, 0, 0);
  return 0;
}

A ReqReplayPlay(CGameMode& mode, A, A, A, A) {
  GameModeAdjustReplayPause(mode, 1);
  SetReplayKind(CReplayMgr::kPlaying);
  plat::LogTrace("replay: playing");
  return 0;
}

A ReqReplayPause(CGameMode& mode, A, A, A, A) {
  GameModeAdjustReplayPause(mode, 0);
  SetReplayKind(CReplayMgr::kPaused);
  plat::LogTrace("replay: paused");
  return 0;
}

A ReqReplayExit(CGameMode&, A, A, A, A) {
  LeavePlayback(CReplayMgr::kPaused, kLoginStartReplayList);
  return 0;
}

A ReqReplayFaster(CGameMode& mode, A, A, A, A) {
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SpeedUp();
  GameModeApplyReplaySpeedToActors(mode);
  return 0;
}

A ReqReplaySlower(CGameMode& mode, A, A, A, A) {
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SlowDown();
  GameModeApplyReplaySpeedToActors(mode);
  return 0;
}

A ReqReplayStop(CGameMode&, A, A, A, A) {
  LeavePlayback(CReplayMgr::kIdle, kLoginStartLogin);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Replayrequests, {
                                           {kReqReplayRecordStart, &ReqReplayRecordStart},
                                           {kReqReplayRecordStop, &ReqReplayRecordStop},
                                           {kReqReplayPlay, &ReqReplayPlay},
                                           {kReqReplayPause, &ReqReplayPause},
                                           {kReqReplayExit, &ReqReplayExit},
                                           {kReqReplayFaster, &ReqReplayFaster},
                                           {kReqReplaySlower, &ReqReplaySlower},
                                           {kReqReplayStop, &ReqReplayStop},
                                       });
