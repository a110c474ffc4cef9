// Entering a map and the small services around it: the per-map state put back, the windows of
// every map, the greeting of the first map after a login, the tip box, the server told the map is
// loaded, the weather, the replay windows; the server-time keep-alive, the name-balloon position
// kept per server, the pick-up list, the follow times and the world's objects made anew.
#include <algorithm>
#include <cstring>

#include "actors/player.h"
#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "context/companionextras.h"
#include "context/companionstate.h"
#include "context/groundunitstate.h"
#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "context/interfacestate.h"
#include "context/itemliststate.h"
#include "context/loginvalues.h"
#include "context/mapentrystate.h"
#include "context/mapservicestate.h"
#include "context/partystate.h"
#include "context/skillstate.h"
#include "context/socialextras.h"
#include "context/socialstate.h"
#include "context/storesearchstate.h"
#include "core/config/clientinfo.h"
#include "core/config/clientinfodefaults.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/crash/crashstate.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "data/tipboxmgr.h"
#include "modes/game/actormenustate.h"
#include "modes/game/chatcommands.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/compassmarks.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/keepalivestate.h"
#include "modes/game/mapentryweather.h"
#include "modes/game/mapnoticemarks.h"
#include "modes/game/mapweather.h"
#include "modes/game/membermarks.h"
#include "modes/game/npcmarks.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/screenservices.h"
#include "modes/game/usewaitstate.h"
#include "modes/game/windowtrace.h"
#include "navigation/navimgr.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "resources/attrres.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/shop/signboardmgr.h"
#include "world/gridpathsearch.h"
#include "world/weathermgr.h"

namespace {

constexpr const char* kNameBalloonKey = "NameBaloon";
constexpr const char* kNameBalloonValue = "POS";
constexpr const char* kEventMap = "new_event.rsw";
constexpr int kChatCommandFirstMap = 14;
constexpr int kMsgCommandList = 22;
constexpr uint32_t kCommandListColour = 0xFFE6E6;
constexpr int kMsgAccountSettingsFailed = 3457;
constexpr uint32_t kAccountSettingsColour = 0xFF;
// The keyed value whose hold (1 or more) refuses every hot key but the replay's, and the
// shortcuts' double clicks.
constexpr int32_t kSkillUseKeyMapEntry = 5;

// The sign boards of the map, in the new world.
void BuildSignBoards(CGameMode& mode) {
  const CSignBoardMgr* boards = InstanceCSignBoardMgr();
  CWorld* world = mode.GetWorld();
  if (!boards || !world) return;
  const C3dAttr* attr = world->m_attr;
  boards->BuildForMap(mode.m_mapName, *world, [&mode, attr](int32_t x, int32_t y, CVec3& out) {
    if (!attr || !mode.CellToWorld(x, y, out.x, out.z)) return false;
    out.y = attr->GetHeight(out.x, out.z);
    return true;
  });
}

}  // namespace

void CGameMode::EnterMap() {
  HideBalloonNotice();
  m_nameCards.Clear();
  m_pickupList.clear();
  GameModeRequestGates(*this).m_actorReports.clear();
  GameModeNpcMarks(*this).m_npcMarks.clear();
  GameModeChatRooms(*this).m_chatRoomOwners.clear();
  GameModeMapNotices(*this).m_mapKindMark = 0;
  // The party's minimap marks and the server's compass points belong to the last map; the
  // guild's marks stay.
  GameModeMemberMarks(*this).m_partyMemberMarks.clear();
  GameModeCompassMarks(*this).m_compassMarks.clear();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  // The minimap of the last map forgets its marks before the windows go.
  if (UIWindow* minimap = windows->FindWindowById(kWindowIdMiniMap)) {
    minimap->HandleMessage(nullptr, kWndMsgMinimapNewMap, 0, 0, 0, 0);
  }
  windows->GetSnapMgr().Clear();
  OpenMapWindows();
  ForgetBalloons();
  ScreenServiceState.ForgetMap();
  GameModeActorMenu(*this).m_menuCommands.clear();
  m_isRunning = 1;
  m_fadeIn = 1;
  if (m_world && m_world->m_attr) m_pathSearch->SetAttr(m_world->m_attr);
  ResetRequestState();
  LoadNameBalloonPos();
  ShellState.Mouse.ResetButtons();
  TurnSoundListener();
  if (MapEntryState.firstMapAfterLogin) {
    MapEntryState.firstMapAfterLogin = 0;
    GreetFirstMap();
  }
  CompanionState* context = ContextCompanions();
  ClearMapContextLists(*ContextItemLists());
  OpenTipBoxOnce();
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacketMapLoaded);
  if (CKesConnection* connection = InstanceCKesConnection()) connection->ResetHeldQueue();
  // Entry used to set the hold here, and nothing ever released it: every hot key (the windows',
  // the chat's, the skills') stayed dead on every map. A map starts with the keys free.
  ContextSkills()->m_skillUseLevels[kSkillUseKeyMapEntry] = 0;
  SendKeepAlive(true);
  StartMapWeather(*ContextInterface());
  context->m_homunId = context->m_mercId = -1;
  context->m_homunActive = context->m_mercActive = 0;
  context->ResetHomunCounters();
  context->ResetMercCounters();
  windows->FocusChatInput();
  OpenReplayWindows();
  ResumeNavigation();
  OpenMileageWindow(*ContextMapServices());
  BuildSignBoards(*this);
  FinishMapEntry(*ContextMapServices());
  NoteCrashMapPosition(m_mapName, ContextLogin()->playerX, ContextLogin()->playerY);
}

void CGameMode::OpenMapWindows() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->RemoveAllWindowsExceptChat();
  windows->DeleteLoginBackground();
  windows->CreateMiniPartyWindows();
  // Windows whose class this build lacks are simply absent.
  windows->CreateWindowById(kWindowIdBasicInfo);
  for (UIWindow* window : windows->Windows()) {
    if (window->GetId() == kWindowIdWhisper) window->SetShow(1);
  }
  windows->CreateWindowById(kWindowIdQuestDisplay);
  if (std::strcmp(m_mapName, kEventMap) == 0) windows->CreateWindowById(kWindowIdCashCall);
  const InterfaceState* context = ContextInterface();
  // The windows a map keeps open for what goes on across maps.
  if (!context->m_memorialDunName.empty()) windows->CreateWindowById(kWindowIdMemorialDun);
  // The quick-slot bar goes with the shortcut bar, which playback keeps closed.
  if (!IsReplayPlaying()) windows->CreateWindowById(kWindowIdQuikSlot);
  // The player's own booking outlives the map: its window comes back by its one flag.
  if (ContextParty()->m_partyBookingFlag) windows->CreateWindowById(kWindowIdSeekParty);
  if (StoreSearchState.isOpen) windows->CreateWindowById(kWindowIdSearchStoreInfo);
  if (ContextMapServices()->m_isCameraInfoOn) windows->CreateWindowById(kWindowIdViewCameraInfo);
}

void CGameMode::TurnSoundListener() {
  if (CSoundMgr* sound = InstanceCSoundMgr(); sound && m_view) sound->SetListenerDirection(m_view->m_longitude);
}

void CGameMode::ClearMapContextLists(ItemListState& context) {
  ContextSocial()->ClearGuildInfoFields();
  context.ClearStorageList();
  // A shop or a vending stand of the last map is not open on this one.
  context.ClearShopLists();
  context.ClearShopSetupList();
  context.ClearMyShopList();
  context.ClearMirrorItemList();
  ContextGroundUnits()->Reset();
}

void CGameMode::StartMapWeather(const InterfaceState& context) {
  const MapEntryWeather entry = GetMapEntryWeather(m_mapName, context.m_isEffectOn != 0, ClientInfo.ServiceType);
  CWeatherMgr* weather = InstanceCWeatherMgr();
  if (!weather) return;
  weather->ForgetWeatherEffect();
  weather->ApplyMapWeatherList(m_mapName, context.m_isEffectOn != 0, GetMapWeatherTable());
  if (entry.startSnow) weather->StartSnow();
  if (entry.endCurrent) weather->EndWeatherEffect();
  for (const uint8_t kind : entry.kinds) weather->SetWeather(kind);
  if (entry.fireworks) weather->StartFireworks();
}

void CGameMode::ResumeNavigation() {
  if (CNaviMgr* navigation = InstanceCNaviMgr()) {
    navigation->OnMapChanged();
  } else {
    InstanceUIWindowMgr()->CloseWindowById(kWindowIdNavigationV4);
  }
}

void CGameMode::OpenMileageWindow(const MapServiceState& services) {
  if (!services.m_hasMileage) return;
  if (UIWindow* mileage = InstanceUIWindowMgr()->CreateWindowById(kWindowIdMileage)) {
    mileage->HandleMessage(nullptr, kWndMsgSetUp, services.m_mileage[0], services.m_mileage[1], services.m_mileage[2],
                           services.m_mileage[3]);
  }
}

void CGameMode::FinishMapEntry(MapServiceState& services) {
  if (services.m_questWindowSwitch == 1) services.m_questWindowSwitch = 0;
  services.m_isStatusRestored = 0;
  GuildInfo.ClearMarkedIds();
}

void CGameMode::ResetRequestState() {
  const uint32_t now = timeGetTime();
  GameModeUseWait(*this).m_isItemUsePending = 0;
  GameModeRequestGates(*this).m_isInputLocked = 0;
  GameModeRequestGates(*this).m_inputLockTime = now;
  GameModeRequestGates(*this).m_isActionHeld = 0;
  GameModeRequestGates(*this).m_heldPcTargetId = GameModeRequestGates(*this).m_heldMobTargetId = 0;
  m_isReleasedSinceAction = 1;
  m_isContinuousAttack = 0;
  m_lastAttackTargetId = 0;
}

void CGameMode::GreetFirstMap() {
  GuildInfo.Reset();
  GuildRights.Reset();
  // A new login's party and companions start without the last account's values.
  SocialExtras.Reset();
  CompanionExtras.Reset();
  CompanionNotices.Reset();
  // The first-map answers of the server: the command list of the Korean service and packet 0x01C0.
  if (ClientInfo.ServiceType == kServiceKorea) {
    HandleMessage(kReqChatCommand, kChatCommandFirstMap, 0, 0, 0);
    HandleMessage(kReqRequest1C0, 0, 0, 0, 0);
  }
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgCommandList)),
                            kCommandListColour, 0, 0);
  // The account's settings failed to load at login: they stay missing until the client restarts.
  if (const CAccountLinkedUserDataMgr* settings = InstanceCAccountLinkedUserDataMgr();
      settings && !settings->IsLoaded()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgAccountSettingsFailed)),
                              kAccountSettingsColour, 0, 0);
  }
}

void CGameMode::OpenTipBoxOnce() {
  if (MapEntryState.tipBoxShown || IsReplayPlaying()) return;
  MapEntryState.tipBoxShown = 1;
  if (!StartupState.SetupSettings.showTipsAtStartup) return;
  // The tip box when it has tips, else the tip of the day; an empty window would only hide the
  // middle of the map and take the player's clicks.
  CTipBoxMgr* tips = InstanceCTipBoxMgr();
  if (!tips) return;
  if (tips->HasTips()) {
    // The box opens on a random listed tip rather than on none.
    tips->SelectRandomTip();
    OpenUnaskedWindow(kWindowIdTipbox);
  } else if (tips->TipsOfTheDay().GetTipCount() > 0) {
    OpenUnaskedWindow(kWindowIdTipOfTheDay);
  }
}

void CGameMode::OpenReplayWindows() {
  CReplayMgr* replay = InstanceCReplayMgr();
  if (!replay) return;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (IsReplayPlaying()) {
    UIWindow* control = windows->CreateWindowById(kWindowIdReplayControl);
    if (replay->Mode() == CReplayMgr::kPlayingMapChange) {
      if (control) control->HandleMessage(nullptr, kWndMsgReplayControl, 0, 0, 0, 0);
      replay->SetKind(CReplayMgr::kPlaying);
    }
    return;
  }
  if (replay->Mode() == CReplayMgr::kRecordingMapChange) {
    // A recording goes on across the map change: its control window comes back.
    replay->SetKind(CReplayMgr::kRecording);
    if (UIWindow* control = windows->CreateWindowById(kWindowIdReplayRecControl)) {
      control->Move(replay->m_recordWndX, replay->m_recordWndY);
      control->HandleMessage(nullptr, kWndMsgRestoreState, 0, 0, 0, 0);
    }
  } else if (replay->Mode() == CReplayMgr::kPlayingMapChange) {
    replay->SetKind(CReplayMgr::kPlaying);
  }
}

void CGameMode::ResetWorldObjects() {
  if (!m_world) return;
  // The weather's owner and effect go with the objects.
  if (CWeatherMgr* weather = InstanceCWeatherMgr()) weather->ForgetWeatherEffect();
  m_world->ClearObjects();
  m_world->CreatePlayer();
  m_world->CreateMapObjects();
  m_mousePointer = nullptr;
  CreateMousePointer();
  if (m_view && m_world->m_player) m_view->m_targetLookAt = m_world->m_player->m_pos;
}

void CGameMode::SendKeepAlive(bool force) {
  const uint32_t now = timeGetTime();
  if (!force && now - GameModeKeepAlive(*this).m_keepAliveTime <= kKeepAliveMs) return;
  GameModeKeepAlive(*this).m_keepAliveFlag = 0;
  GameModeKeepAlive(*this).m_keepAliveTime = now;
  uint8_t packet[6];
  StoreLE16(packet, kPacketServerTimeRequest);
  StoreLE32(packet + 2, timeGetTime());
  if (CKesConnection* connection = InstanceCKesConnection()) {
    connection->SendPacket(CConnection::GetPacketLength(kPacketServerTimeRequest), packet);
  }
}

void CGameMode::RemoveIdFromList(int32_t id) {
  const auto found = std::find(m_pickupList.begin(), m_pickupList.end(), id);
  if (found != m_pickupList.end()) m_pickupList.erase(found);
}

void CGameMode::SetFollowTimes(int64_t stepTime, int64_t missingTime) {
  if (stepTime != -1) FollowState.stepTime = static_cast<uint32_t>(stepTime);
  if (missingTime != -1) FollowState.missingTime = static_cast<uint32_t>(missingTime);
}

std::string CGameMode::NameBalloonKey(const std::string& serverName) {
  if (serverName.empty()) return {};
  for (const char c : serverName) {
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {};
  }
  return std::string(clientdefaults::kClientRegistryKey) + "\\" + kNameBalloonKey + "\\" + serverName;
}

void CGameMode::LoadNameBalloonPos() {
  m_nameBalloonPos = 0;
  const std::string key = NameBalloonKey(ContextLogin()->serverName);
  plat::CRegistryStore& registry = plat::CRegistryStore::Instance();
  if (!key.empty() && registry.KeyExists(HKEY_LOCAL_MACHINE, key)) {
    uint32_t value = 0;
    DWORD type = 0, size = sizeof value;
    if (registry.QueryValue(HKEY_LOCAL_MACHINE, key, kNameBalloonValue, &type, &value, &size) == ERROR_SUCCESS &&
        size == sizeof value) {
      m_nameBalloonPos = value;
    }
  }
  // Left and right come from a chat command for one visit; a new map starts below or above.
  if (m_nameBalloonPos > 1) m_nameBalloonPos = 0;
}

void CGameMode::SaveNameBalloonPos() const {
  const std::string key = NameBalloonKey(ContextLogin()->serverName);
  plat::CRegistryStore& registry = plat::CRegistryStore::Instance();
  if (key.empty() || !registry.CreateKey(HKEY_LOCAL_MACHINE, key)) return;
  const uint32_t value = m_nameBalloonPos;
  registry.SetValue(HKEY_LOCAL_MACHINE, key, kNameBalloonValue, REG_DWORD, &value, sizeof value);
}
