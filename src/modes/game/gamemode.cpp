#include "modes/game/gamemode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texturecache.h"
#include "actors/actormessages.h"
#include "actors/mousepointer.h"
#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/loginvalues.h"
#include "context/mapservicestate.h"
#include "context/optionstate.h"
#include "context/partyqueries.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/skillstate.h"
#include "context/startuptables.h"
#include "context/tradestate.h"
#include "core/config/clientinfo.h"
#include "core/crash/crashstate.h"
#include "core/lebytes.h"
#include "core/shell/framepacing.h"
#include "core/shell/frameredraw.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "core/text/textutil.h"
#include "data/mapinfomgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "data/whisperblockmgr.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/chatcommands.h"
#include "modes/game/mapclearcolor.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/whisperstate.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "world/actorpicknode.h"
#include "world/weathermgr.h"
#include "world/worldstate.h"

std::vector<CGameMode::TimedReplayEntry> CGameMode::s_timedReplayEntries;

namespace {

constexpr uint8_t kWhisperBurstCap = 40;

}  // namespace

void CGameMode::WhisperTo(const char* name, const std::string& text) {
  GameModeWhispers(*this).m_whisperText = text;
  // The whisper request sends the chat line.
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->SetChatInputText(text.c_str());
  HandleMessage(kReqWhisper, reinterpret_cast<intptr_t>(name), 0, 0, 0);
  if (GameModeWhispers(*this).m_whisperBurstCount < kWhisperBurstCap) ++GameModeWhispers(*this).m_whisperBurstCount;
}

void CGameMode::SetChatText(std::string& out, int32_t actorId) const {
  out = m_nameCards.FindName(static_cast<uint32_t>(actorId));
}

namespace {

constexpr int kChatCommandBlockWhisper = 18;
constexpr const char* kAutoChatSaveText = "Now Auto chat Save System is ENABLED.";
constexpr uint32_t kAutoChatSaveColour = 0xFFFF;
constexpr int32_t kScreenEffectTurned = 2;
constexpr int32_t kScreenEffectMaxValue = 10000;
constexpr int32_t kStatusScreenTurned = 34;
// The keyed value a vending-view change leaves for the next map entry to report.
constexpr int32_t kSkillUseKeyVendingView = 6;
constexpr int kMsgVendingView = 3578;
constexpr uint32_t kVendingViewColour = 0xFF;
// "유저인터페이스\map\" (the minimap pictures' folder).
constexpr const char* kMinimapFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\map\\";

// The loading window over a black screen, drawn once before the load blocks the frame.
void DrawLoadingScreen() {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (renderer) renderer->ClearBlack(true);
  // The item windows show what the context holds as the load begins.
  if (ItemListState* context = ContextItemLists()) context->RefreshItemWindows();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->DeleteLoginBackground();
  windows->RemoveAllWindowsExceptChat();
  // The whisper windows stay across the load, out of sight until the map is entered.
  for (UIWindow* window : windows->Windows()) {
    if (window->GetId() == kWindowIdWhisper) window->SetShow(0);
  }
  windows->CreateWindowById(kWindowIdLoading);
  // The loading bar starts empty; the map load moves it on.
  windows->OnManagerMessage(kMgrMsgLoadingText, 0, 0, 0, 0);
  windows->CenterLoginBackground();
  windows->Render();
  if (renderer && renderer->DrawScene()) renderer->Flip(false);
}

}  // namespace

void CGameMode::Initialize(const char* sceneName) {
  PlayerState* context = ContextPlayer();
  const LoginContextValues& login = *ContextLogin();
  m_nameCards.UpdateName(context->m_accountId, login.selected.name);
  if (CPlayerNameDictionary* names = InstanceCPlayerNameDictionary()) names->SetName(login.charId, login.selected.name);
  m_isCopyNameOn = 0;
  TradeState.Reset();
  if (IsReplayPlaying()) ReadReplayCooldowns();
  ContextResetCachedIds(1, 0, 0);
  m_world = std::make_unique<CWorld>();
  m_world->SetOwner(this);
  m_view = std::make_unique<CView>(m_world.get());
  if (CWeatherMgr* weather = InstanceCWeatherMgr()) weather->SetWorld(m_world.get());
  // A name too long for the map-name field names no map: the mode shows an empty one.
  m_sceneName = sceneName ? sceneName : "";
  if (!CopySceneName(m_mapName, m_sceneName.c_str())) m_sceneName.clear();
  BuildMinimapName();
  DrawLoadingScreen();
  m_view->Reset();
  WorldState.StartCellX = login.playerX;
  WorldState.StartCellY = login.playerY;
  m_world->LoadMap();
  // The airship's own loading picture was for this load only.
  CharacterDialogs.airplaneLoading = 0;
  SetUpMapCamera();
  CreateMousePointer();
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    if (const char* bgm = ContextStartupTables()->GetMapBgmName(m_mapName)) sound->SetBgm(bgm);
  }
  if (CWeatherMgr* weather = InstanceCWeatherMgr()) weather->m_lightMapFlag = 0;
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->SetClearColor(GetMapClearColor(m_mapName));
  ApplyMapFog(ContextInterface()->m_isFogOn);
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->ResetCounters();
  // A letter left half written on the last map: its attachments go back to the inventory and the
  // slots and their total are cleared.
  ContextReleaseMailAttachments();
  EnterMap();
  // A map that announces itself puts up its name banner, which the frames fade in and out.
  if (CMapInfoMgr* maps = InstanceCMapInfoMgr(); maps && ContextOptions()->m_bShowMapName) {
    maps->ShowMapName(context->m_currentMapName + ".rsw");
  }
  ResendWhisperBlocks();
  // The time the map took to load yields no burst of ticks.
  ResetFrameClock();
  // The screen shows the loading picture: the map's first frame is drawn whatever it holds.
  ForgetDrawnFrame();
  std::fill(std::begin(m_headShakeTimes), std::end(m_headShakeTimes), 0u);
  m_chatLogLineCount = 0;
  if (ContextMapServices()->m_isChatAutoSaveOn && IsAdminAccountId(static_cast<int32_t>(context->m_accountId))) {
    InstanceUIWindowMgr()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(kAutoChatSaveText),
                                            kAutoChatSaveColour, 0, 0);
  }
  CKesConnection* connection = InstanceCKesConnection();
  if (ContextItemLists()->AreCashTabsEmpty() && connection) connection->SendIdOnly(kPacketCashTabsRequest);
  if (IsReplayPlaying()) ReadReplayChunks();
  ReapplyScreenTurn();
  HandleMessage(kReqGuildPage, 0, 0, 0, 0);
  ReportVendingView(*ContextSkills(), *ContextMapServices());
}

void CGameMode::ResendWhisperBlocks() {
  const CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr();
  if (!blocks) return;
  // The server forgets the blocks with the connection: each name is blocked again. A copy, since the
  // command may change the list.
  const std::set<std::string> names = blocks->GetNames();
  for (const std::string& name : names) {
    ChatCommandArgs args;
    args.arg1 = name;
    HandleMessage(kReqChatCommand, kChatCommandBlockWhisper, reinterpret_cast<intptr_t>(&args), 0, 0);
  }
}

void CGameMode::ReapplyScreenTurn() {
  CPlayer* player = m_world ? m_world->m_player : nullptr;
  if (!player) return;
  const bool turned = RenderOptions.ScreenEffectKind == kScreenEffectTurned && RenderOptions.ScreenEffectValue >= 1 &&
                      RenderOptions.ScreenEffectValue <= kScreenEffectMaxValue;
  player->HandleMessage(nullptr, kActorMsgStatusVisual, kStatusScreenTurned, turned ? 1 : 0, 0, 0);
}

void CGameMode::ReportVendingView(SkillState& skills, const MapServiceState& services) {
  int32_t& pending = skills.m_skillUseLevels[kSkillUseKeyVendingView];
  if (pending <= 0) return;
  pending = 0;
  const char* state = services.m_isVendingViewOn == 1 ? "ON" : "OFF";
  const std::string text = FormatMessageText(GetMsgString(kMsgVendingView), {state});
  InstanceUIWindowMgr()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kVendingViewColour,
                                          0, 0);
}

void CGameMode::BuildMinimapName() {
  const std::string scene = m_mapName;
  const std::string stem = scene.size() >= 4 ? scene.substr(0, scene.size() - 4) : std::string();
  std::snprintf(m_minimapName, sizeof m_minimapName, "%s%s.bmp", kMinimapFolder, stem.c_str());
}

void CGameMode::CreateMousePointer() {
  if (!m_world) return;
  m_mousePointer = new CMousePointer();
  m_world->m_objectList.push_back(m_mousePointer);
}

void CGameMode::ApplyMapFog(int32_t option) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  int32_t found = 0;
  const std::vector<std::string>& texts = ContextStartupTables()->GetFogParameterEntry(m_mapName, found);
  if (!option || !found || texts.size() < 4) {
    renderer->SetFogEnable(false);
    return;
  }
  RenderOptions.FogStart = static_cast<float>(std::atof(texts[0].c_str()));
  RenderOptions.FogEnd = static_cast<float>(std::atof(texts[1].c_str()));
  RenderOptions.FogColor = static_cast<uint32_t>(ParseHexString(texts[2].c_str()));
  RenderOptions.FogDensity = static_cast<float>(std::atof(texts[3].c_str()));
  renderer->SetFogEnable(true);
}

intptr_t CGameMode::HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (GameRequest request = FindGameRequest(message)) return request(*this, a1, a2, a3, a4);
  // Requests the game mode does not take are the base mode's, which never reads the fourth value.
  return CMode::HandleMessage(message, a1, a2, a3, 0);
}

int CGameMode::RunLoop() {
  while (m_isRunning && !ShellState.QuitRequested) {
    // A state change and a scheduled window deletion wait while a modal box is open; the frames go
    // on.
    UIWindowMgr* windows = InstanceUIWindowMgr();
    if (!windows->GetModalWindow()) {
      windows->HandOverScheduledDeletion();
      if (m_pendingState != -1) {
        m_state = m_pendingState;
        m_subState = 0;
        m_pendingState = -1;
        ChangeState(m_state);
      }
    }
    UpdateFrame();
    WaitForNextLogicTick();
  }
  FadeOut(false);
  return 1;
}

void CGameMode::Shutdown() {
  if (CReplayMgr* replay = InstanceCReplayMgr(); replay && replay->Mode() == CReplayMgr::kRecording) {
    replay->SetKind(CReplayMgr::kIdle);
    replay->UpdateElapsed();
    replay->CloseFile();
  }
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->StopAllSamples();
  // The weather's owner is the player of this world: nothing of it may be referenced after it.
  if (CWeatherMgr* weather = InstanceCWeatherMgr()) weather->SetWorld(nullptr);
  if (m_world) m_world->Unload();
  m_mousePointer = nullptr;
  m_view.reset();
  m_world.reset();
  ActorPickRoot().Clear();
  CResourceCache* cache = InstanceCResourceCache();
  cache->UnloadType("rsm");
  cache->UnloadType("rsw");
  cache->UnloadType("gat");
  cache->UnloadExpired();
  InstanceCTextureCache()->PurgeUnused();
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    renderer->ResetLists();
    // The pages name sprite frames by address: none may outlive the frames freed above.
    renderer->ClearSpriteTextures();
  }
  // The shortcut bar is kept per server and character slot for the next login.
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->SaveShortcutSlots();
  SaveNameBalloonPos();
  KeepCamera();
  CloseChatLog();
  // The mini-party placements of this character, read back when its party next arrives.
  if (HasClientContext()) ContextSaveMiniPartyInfo();
  if (HasClientContext()) ContextReleaseMailAttachments();
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
  // Off the map: a crash now is not on a map.
  NoteCrashMapPosition(nullptr, 0, 0);
}

CGameMode* GetGameMode() {
  return CModeRunner::CurrentType() == kModeGame ? dynamic_cast<CGameMode*>(CModeRunner::CurrentMode()) : nullptr;
}
