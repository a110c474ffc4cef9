// Replay recording and playback requests. Playback runs while the replay's kind is "playing":
// pausing stops its clock (the clock does not count the paused time), leaving goes back to the
// login mode, and a new speed is handed to every actor so that their motions keep pace. Starting
// a recording is not built yet: it answers 0 and records nothing.
#include <string>

#include "actors/player.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "ui/uiwindowmgr.h"
#include "world/world.h"

namespace {

using A = intptr_t;

// The login mode's starting states after a playback: the replay list, or the login itself.
constexpr int32_t kLoginStartReplayList = 25;
constexpr int32_t kLoginStartLogin = 26;
constexpr int kLoginModeType = 0;
constexpr const char* kLoginScene = "login.rsw";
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

// Every actor's motion takes the replay's speed.
void ApplyReplaySpeedToActors(CGameMode& mode) {
  CReplayMgr* replay = InstanceCReplayMgr();
  CWorld* world = mode.GetWorld();
  if (!replay || !world) return;
  const float factor = replay->GetSpeedDelayFactor();
  if (world->m_player) world->m_player->SetMotionSpeedByAct(factor);
  for (CGameActor* actor : world->m_actorList) {
    if (actor) actor->SetMotionSpeedByAct(factor);
  }
}

A ReqReplayRecordStart(CGameMode&, A, A, A, A) { return 0; }

A ReqReplayRecordStop(CGameMode&, A, A, A, A) {
  if (CReplayMgr* replay = InstanceCReplayMgr(); replay && replay->Mode() == CReplayMgr::kRecording) {
    replay->SetKind(CReplayMgr::kIdle);
    replay->UpdateElapsed();
    replay->GetElapsedHms();
    replay->CloseFile();
  }
  // Where the recording went, even when none was running.
  const CReplayFileMgr* files = InstanceCReplayFileMgr();
  const std::string line =
      plat::CurrentDirectory() + (files ? files->GetFileName() : std::string()) + GetMsgString(kMsgRecordSaved);
  if (UIWindowMgr* windows = InstanceUIWindowMgr())
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kReplayLineColour, 0, 0);
  return 0;
}

A ReqReplayPlay(CGameMode&, A, A, A, A) {
  SetReplayKind(CReplayMgr::kPlaying);
  return 0;
}

A ReqReplayPause(CGameMode&, A, A, A, A) {
  SetReplayKind(CReplayMgr::kPaused);
  return 0;
}

A ReqReplayExit(CGameMode&, A, A, A, A) {
  LeavePlayback(CReplayMgr::kPaused, kLoginStartReplayList);
  return 0;
}

A ReqReplayFaster(CGameMode& mode, A, A, A, A) {
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SpeedUp();
  ApplyReplaySpeedToActors(mode);
  return 0;
}

A ReqReplaySlower(CGameMode& mode, A, A, A, A) {
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SlowDown();
  ApplyReplaySpeedToActors(mode);
  return 0;
}

A ReqReplayStop(CGameMode&, A, A, A, A) {
  LeavePlayback(CReplayMgr::kIdle, kLoginStartLogin);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Replayrequests, {
                                           {272, &ReqReplayRecordStart},
                                           {273, &ReqReplayRecordStop},
                                           {274, &ReqReplayPlay},
                                           {275, &ReqReplayPause},
                                           {276, &ReqReplayExit},
                                           {277, &ReqReplayFaster},
                                           {278, &ReqReplaySlower},
                                           {279, &ReqReplayStop},
                                       });
