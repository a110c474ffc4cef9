// One frame of the game mode: messages, packets, the per-frame services, input, the follow step,
// the timed sounds, the keep-alive (in an ending mode's frames too), the logic ticks, then the
// drawing in its fixed order.
#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "contents/asyncworkmgr.h"
#include "context/interfacestate.h"
#include "context/startuptables.h"
#include "core/crash/crashstate.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/framepacing.h"
#include "core/shell/frameredraw.h"
#include "core/shell/framewake.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/mapinfomgr.h"
#include "data/playernamedictionary.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/timedsounds.h"
#include "navigation/navimgr.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/social/guildmgr.h"
#include "world/actorpicknode.h"
#include "world/ground.h"
#include "world/weathermgr.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kSpritePurgeMs = 15000;
constexpr uint32_t kFollowStepMs = 1000;
constexpr uint32_t kFollowLostMs = 10000;
constexpr int kResponsesPerFrame = 1000;
constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;

}  // namespace

void CGameMode::UpdateFrame() {
  PumpMessages();
  // A lost connection is the lost-connection request: its box runs frames of this mode until the
  // user answers, then the login window comes back.
  if (!DispatchPackets()) HandleMessage(kReqConnectionLost, 0, 0, 0, 0);
  PaceReplay();
  if (m_isRunning) {
    if (CTimeScheduler* scheduler = InstanceCTimeScheduler()) scheduler->Process();
    if (CPlayerNameDictionary* names = InstanceCPlayerNameDictionary()) names->Update();
    m_nameCards.ProcessRequests();
    if (CGuildMgr* guilds = InstanceCGuildMgr()) guilds->Process();
    if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->ProcessResponses(kResponsesPerFrame);
    ProcessInput();
    FollowStep();
    PlayTimedSounds();
    RestartMusicWhenDone();
    if (m_lastFrameTicks > 0) {
      SendKeepAlive(false);
      PurgeSpritePagesWhenDue();
    }
    WorldState.g_logicTickCount = GetDueLogicTicks(WorldState.g_frameSkipEnabled != 0);
    m_lastFrameTicks = WorldState.g_logicTickCount;
    ProcessInput();
    if (CResourceCache* cache = InstanceCResourceCache()) cache->UpdateAnimations();
    StepWorld();
    NotePlayerCell();
  } else {
    // A mode that a packet ended runs no logic, yet its frames go on while a box is up (one that
    // packet's pass opened, say): the connection is still the server's and its keep-alive due.
    SendKeepAlive(false);
  }
  if (ShellState.RestoreSurfacesPending) {
    ShellState.RestoreSurfacesPending = 0;
    if (CGraphicsDevice* device = InstanceCGraphicsDevice()) device->RestoreAllSurfaces();
    InstanceUIWindowMgr()->InvalidateAll();
    ForgetDrawnFrame();
  }
  if (CWeatherMgr* weather = InstanceCWeatherMgr()) weather->Update();
  const CGraphicsDevice* device = InstanceCGraphicsDevice();
  if (!ShellState.AppActive && device && device->IsFullScreen()) return;
  // A frame whose picture would be the last drawn one's is left out: the device still shows it.
  // A frame that is drawn anyway (kept awake) needs no signature: the next frame is drawn too.
  if (ChangesAtEveryFrame()) KeepFrameAwake();
  const uint64_t picture = FrameWake.awake ? 0 : PictureSignature();
  const bool drawn = IsFrameRenderDue() && IsFrameRedrawDue(picture);
  if (drawn) DrawFrame();
  EndFrameRedraw(drawn, picture);
  TakeScreenShot();
}

void CGameMode::PaceReplay() {
  CReplayMgr* replay = InstanceCReplayMgr();
  if (!replay || replay->AdvanceClock() != 0) return;
  // The replay reached its end: its control window shows it.
  if (UIWindow* control = InstanceUIWindowMgr()->FindWindowById(kWindowIdReplayControl)) {
    control->HandleMessage(nullptr, kWndMsgReplayControl, 0, 0, 0, 0);
  }
}

void CGameMode::RestartMusicWhenDone() {
  CSoundMgr* sound = InstanceCSoundMgr();
  if (!sound || !sound->m_musicOn || !sound->IsMusicDone()) return;
  // The ended track is closed so that the map's music opens again from its start.
  sound->CloseMusic();
  if (const char* bgm = ContextStartupTables()->GetMapBgmName(m_mapName)) sound->SetBgm(bgm);
}

void CGameMode::StepWorld() {
  if (!m_world || !m_view) return;
  CEffectMgr* effects = InstanceCEffectMgr();
  for (int32_t tick = 0; tick < WorldState.g_logicTickCount; ++tick) {
    if (effects) effects->Process();
    m_world->Update();
    if (C3dGround15* ground = m_world->GetGround()) ground->UpdateWater();
    m_view->Update();
  }
  if (WorldState.g_logicTickCount == 0) {
    m_world->Update();
    m_view->Update();
  }
}

void CGameMode::PurgeSpritePagesWhenDue() {
  const uint32_t now = timeGetTime();
  if (static_cast<int32_t>(now - m_nextSpritePurge) < 0) return;
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->PurgeSpriteTextures();
  m_nextSpritePurge = now + kSpritePurgeMs;
}

void CGameMode::FollowStep() {
  if (!FollowState.charId) return;
  if (ShellState.Mouse.GetLButton() != CMouse::BUTTON_UP) {
    FollowState.Reset();
    return;
  }
  const uint32_t now = timeGetTime();
  CGameActor* followed = m_world ? m_world->FindActorByCharId(static_cast<int32_t>(FollowState.charId)) : nullptr;
  if (!followed) {
    if (!FollowState.missingTime) FollowState.missingTime = now;
    if (now - FollowState.missingTime > kFollowLostMs) FollowState.Reset();
    return;
  }
  FollowState.missingTime = 0;
  if (now - FollowState.stepTime <= kFollowStepMs) return;
  FollowState.stepTime = now;
  int32_t x = followed->m_cellX, y = followed->m_cellY;
  CPlayer* player = m_world->m_player;
  if (!player) return;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (windows->FindWindowById(kWindowIdChatRoom) || player->m_state == kActorStateSit) {
    player->HandleMessage(nullptr, kActorMsgPlayerTurnToCell, x, y, 0, 0);
    return;
  }
  if (!CanWalkTo(x, y) && !FindReachableCellOnLine(x, y)) return;
  windows->CloseWindowById(kWindowIdMenu);
  player->HandleMessage(nullptr, kActorMsgPlayerWalkToCell, x, y, 0, 0);
}

void CGameMode::PlayTimedSounds() {
  const uint32_t now = timeGetTime();
  CSoundMgr* sound = InstanceCSoundMgr();
  for (TimedSound& entry : GameModeTimedSounds(*this).m_timedSounds) {
    if (static_cast<int32_t>(now - entry.nextTime) < 0) continue;
    entry.nextTime = now + entry.interval;
    if (!sound) continue;
    if (!entry.actorId) {
      sound->PlaySound(entry.wave.c_str(), 0, 0, 0, kSoundFar, kSoundNear, 1.0f);
      continue;
    }
    // A sound whose actor is away keeps its schedule and plays again once the actor is back.
    CGameActor* actor = m_world ? m_world->FindActor(entry.actorId) : nullptr;
    if (!actor) continue;
    const CVec3 from = m_world->m_player ? m_world->m_player->m_pos : CVec3{};
    sound->PlaySound(entry.wave.c_str(), actor->m_pos.x - from.x, 0, actor->m_pos.z - from.z, kSoundFar, kSoundNear,
                     1.0f);
  }
}

void CGameMode::NotePlayerCell() {
  int32_t x = 0, y = 0;
  if (!GetPlayerCell(x, y) || (x == m_notedCellX && y == m_notedCellY)) return;
  m_notedCellX = x;
  m_notedCellY = y;
  NoteCrashMapPosition(m_mapName, x, y);
}

void CGameMode::DrawFrame() {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  renderer->Clear();
  ActorPickRoot().Clear();
  // The scene of the map goes first, the windows over it.
  if (m_view) m_view->Render();
  if (CNaviMgr* navigation = m_view ? InstanceCNaviMgr() : nullptr) navigation->DrawRoute(m_view->m_viewMatrix);
  NotePlayerDrawn();
  NoteActorsDrawn();
  NoteGroundItemsDrawn();
  DrawWorldOverlays();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->CenterLoginBackground();
  windows->Render();
  DrawMapNameBanner();
  if (AreRankOverlaysShown()) DrawRankOverlays();
  DrawTimeAttackNumbers();
  DrawDraggedIcon();
  DrawCursor();
  DrawScreenOverlays();
  DrawFadeIn();
  if (renderer->DrawScene()) {
    renderer->DrawOverlays();
    renderer->Flip(false);
  }
}

bool CGameMode::AreRankOverlaysShown() const {
  if (m_isPvpMap) return true;
  const int32_t* property = ContextInterface()->GetMapProperty17();
  return property && *property != 0;
}

void CGameMode::DrawWorldOverlays() { DrawCornerMinimap(); }

void CGameMode::DrawRankOverlays() {
  DrawRankDisplay();
  DrawTimeAttack();
}

// The server's screen timer, while it shows.
void CGameMode::DrawTimeAttackNumbers() { DrawTimerDisplay(); }

// The overlays of later work: each draws nothing until its own code comes.
void CGameMode::DrawDraggedIcon() {}

void CGameMode::DrawMapNameBanner() {
  if (CMapInfoMgr* maps = InstanceCMapInfoMgr()) maps->DrawMapName();
}

void CGameMode::DrawScreenOverlays() {
  DrawTargetSkillLevel();
  // Pies queued after the windows drew (a window's own late step) still go out with this frame.
  if (CCooltimerMgr* pies = InstanceCCooltimerMgr()) pies->FlushUiQueue();
}
