// The game's answers behind the hooks through which the lower folders of the game (the data tables,
// the client context, the window framework) reach the folders above them.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/mercenaryai.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/contexthooks.h"
#include "context/contextlua.h"
#include "context/externalsettings.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/screenstate.h"
#include "context/skilloperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "data/datahooks.h"
#include "data/tipboxmgr.h"
#include "effects/classes/effect.h"
#include "effects/classes/msgeffect.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/minimapmarks.h"
#include "modes/game/npcmarks.h"
#include "modes/game/playermodelink.h"
#include "modes/game/schedules.h"
#include "modes/game/skilleffectstage.h"
#include "modes/game/statusicons.h"
#include "modes/game/usewaitstate.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "ui/controls/gage.h"
#include "ui/embedfont.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/uihooks.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/uiequipwnd.h"
#include "windows/character/uitipboxwnd.h"
#include "windows/mapchat/seekpartylistwnd.h"
#include "windows/mapchat/worldmaphooks.h"
#include "windows/social/guildmgr.h"
#include "world/mappropertymgr.h"
#include "world/view.h"
#include "world/world.h"

namespace {

void InstallDataHooks() {
  DataHooks& hooks = GetDataHooks();
  hooks.charsetMarker = []() -> const char* {
    CLanguage* language = CurrentLanguage();
    return language ? language->GetFontPrefix(true) : "";
  };
  hooks.dataScripts = []() -> CLuaBridge* {
    const bool context = HasClientContext();
    CLuaBridge* luaBridge = ContextLuaBridge();
    return context ? luaBridge : nullptr;
  };
  hooks.fitQuestText = [](const std::string& text, bool bold) {
    UIWindows* windows = InstanceUIWindows();
    UIWindow* basic = windows ? windows->FindWindowById(kWindowIdBasicInfo) : nullptr;
    return basic ? basic->FitTextToWidth(text, 250, 0, 12, bold ? 700 : 0) : text;
  };
  hooks.refreshQuestWindows = [] {
    UIWindows* windows = InstanceUIWindows();
    if (!windows) return;
    if (UIWindow* tracker = windows->FindWindowById(kWindowIdQuestDisplay)) tracker->Invalidate();
    if (UIWindow* quests = windows->FindWindowById(kWindowIdRenewQuest)) {
      quests->HandleMessage(nullptr, kWndMsgRefreshData, 1, 0, 0, 0);
    }
  };
  hooks.localizePath = [](const char* path) {
    CLanguage* language = CurrentLanguage();
    const char* localized = language ? language->LocalizePath(path) : path;
    return std::string(localized ? localized : "");
  };
  hooks.tellWindow = [](int windowId, int message) {
    UIWindows* windows = InstanceUIWindows();
    if (UIWindow* window = windows ? windows->FindWindowById(windowId) : nullptr) {
      window->HandleMessage(nullptr, message, 0, 0, 0, 0);
    }
  };
  hooks.hotKeyListSize = [](int32_t group) {
    const bool context = HasClientContext();
    return context ? ContextGetOriginalHotKeyListSize(group) : 0;
  };
  hooks.hotKeyIndex = [](int32_t group, int32_t position) {
    const bool context = HasClientContext();
    return context ? ContextGetHotKeyIndex(group, position) : -1;
  };
  hooks.createClassEffect = [](CGameActor* actor, int32_t kind, int32_t masterId) {
    CEffectMgr* effects = InstanceCEffectMgr();
    return actor && effects &&
           effects->CreateEffect(masterId, kind, actor->m_pos, 0, CEffect::kNoParam, false) != nullptr;
  };
  hooks.launchScriptedEffect = [](CGameActor* actor, int32_t effectId) {
    // The effect follows its master from the actor's own place: no offset.
    if (actor) actor->LaunchEffect(effectId, CVec3{}, 0.0f);
  };
  hooks.highestBaseLevel = [] {
    const ExternalSettings* context = ContextExternalSettings();
    return context ? context->BaseLevel : -1;
  };
  hooks.seekPartyList = []() -> SeekPartyListView* {
    UIWindows* windows = InstanceUIWindows();
    return windows ? windows->GetKept<UISeekPartyListWnd>(kWindowIdSeekPartyList) : nullptr;
  };
}

void LoadEmbeddedFonts(const char* site, std::span<const char* const> fonts) {
  CEmbedFont::Create();
  CEmbedFont::SetReference(site);
  for (const char* name : fonts) {
    uint32_t loaded = 0;
    CEmbedFont::Instance()->LoadFontFile(&loaded, name);
  }
}

// A player's game id is its account id (the world finds the player by the account id as well).
bool FindWorldActor(int32_t actorId, WorldActorInfo& info) {
  CGameMode* game = GetGameMode();
  CWorld* world = game ? game->GetWorld() : nullptr;
  CGameActor* actor = world ? world->FindActor(actorId) : nullptr;
  if (!actor) return false;
  info.accountId = actor->m_gid;
  info.level = actor->m_level;
  game->SetChatText(info.name, actorId);
  return true;
}

void InstallContextHooks() {
  ContextHooks& hooks = GetContextHooks();
  hooks.gameMode = []() -> CMode* { return GetGameMode(); };
  hooks.skillEffectStage = [] { return GameSkillEffectStage(); };
  hooks.localizePath = [](const char* path) {
    CLanguage* language = CurrentLanguage();
    const char* localized = language ? language->LocalizePath(path) : path;
    return std::string(localized ? localized : "");
  };
  hooks.setEmblemVersion = [](int32_t guildId, int32_t version) {
    if (CGuildMgr* guilds = InstanceCGuildMgr()) guilds->SetEmblemVersion(guildId, version);
  };
  hooks.whisper = [](const char* name, const std::string& text) {
    if (CGameMode* game = GetGameMode()) game->WhisperTo(name, text);
  };
  hooks.hasStatusIcon = [](int32_t statusId) {
    const CGameMode* game = GetGameMode();
    if (!game) return false;
    for (const StatusIconEntry& entry : GameModeStatusIcons(*game).m_statusIconList) {
      if (entry.values[0] == statusId) return true;
    }
    return false;
  };
  hooks.statusIconIds = [] {
    std::vector<int32_t> ids;
    if (const CGameMode* game = GetGameMode()) {
      for (const StatusIconEntry& entry : GameModeStatusIcons(*game).m_statusIconList) ids.push_back(entry.values[0]);
    }
    return ids;
  };
  hooks.notifySwapWindow = [] {
    if (auto* equip = dynamic_cast<UIEquipWnd*>(InstanceUIWindows()->FindWindowById(kWindowIdEquip))) {
      equip->NotifySwapWindow();
    }
  };
  hooks.setStatusIcon = [](int32_t statusId, bool present) {
    CGameMode* game = GetGameMode();
    if (!game) return;
    auto& list = GameModeStatusIcons(*game).m_statusIconList;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [statusId](const StatusIconEntry& entry) { return entry.values[0] == statusId; });
    if (present && found == list.end()) list.push_back({{statusId, 0, 0, 0, 0}});
    else if (!present && found != list.end()) list.erase(found);
  };
  hooks.actorKind = [](int32_t actorId) -> int32_t {
    CGameMode* game = GetGameMode();
    CWorld* world = game ? game->GetWorld() : nullptr;
    const CGameActor* actor = world ? world->FindActor(actorId) : nullptr;
    return actor ? actor->m_objectType : -1;
  };
  hooks.clearMapTables = [] {
    if (CMapPropertyMgr* properties = InstanceCMapPropertyMgr()) properties->Clear();
    CGameMode::s_timedReplayEntries.clear();
  };
  hooks.worldPlayer = []() -> const void* {
    CGameMode* game = GetGameMode();
    const CWorld* world = game ? game->GetWorld() : nullptr;
    return world ? static_cast<const CGameActor*>(world->m_player) : nullptr;
  };
  hooks.findWorldActor = FindWorldActor;
  hooks.actorTargetId = [](int32_t actorId, int32_t& targetId) {
    CGameMode* game = GetGameMode();
    CWorld* world = game ? game->GetWorld() : nullptr;
    const CGameActor* actor = world ? world->FindActor(actorId) : nullptr;
    if (actor) targetId = actor->m_targetGid;
    return actor != nullptr;
  };
  hooks.mapProperty = [](int32_t mapType, int32_t index) -> const int32_t* {
    const CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
    return properties ? properties->GetProperty(mapType, index) : nullptr;
  };
  hooks.setCharacterGuildId = [](int32_t charId, int32_t guildId) {
    CGameMode* game = GetGameMode();
    CWorld* world = game ? game->GetWorld() : nullptr;
    if (CGameActor* actor = world ? world->FindActorByCharId(charId) : nullptr) actor->SetGuildId(guildId);
  };
  hooks.setPlayerGuildId = [](int32_t guildId) {
    CGameMode* game = GetGameMode();
    CWorld* world = game ? game->GetWorld() : nullptr;
    if (world && world->m_player) world->m_player->SetGuildId(guildId);
  };
  hooks.loadNavigationTables = [](CLuaBridge* bridge) {
    if (CNaviMgr* navigation = InstanceCNaviMgr()) navigation->LoadTables(bridge);
  };
  hooks.showRankingBoard = [](bool show, std::span<const uint8_t> record) {
    if (show) {
      ScheduleRankingBoard(record);
    } else {
      StopRankingBoard();
    }
  };
  hooks.loadForbiddenWords = [](const char* fileName) {
    if (CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter()) filter->Load(fileName);
  };
  hooks.loadEmbeddedFonts = LoadEmbeddedFonts;
  hooks.releaseEmbeddedFonts = [] { CEmbedFont::Destroy(); };
  hooks.currentSkinName = [] {
    CSkinMgr* skins = InstanceCSkinMgr();
    return std::string(skins ? skins->GetCurrentSkinName() : CSkinMgr::kBasicSkinName);
  };
  hooks.rememberSkinName = [](const std::string& name) {
    if (CSkinMgr* skins = InstanceCSkinMgr()) skins->SetRememberedName(name);
  };
}

CharacterRenderView GameView() {
  CharacterRenderView state;
  CGameMode* mode = GetGameMode();
  if (!mode) return state;
  if (const CView* view = mode->GetView()) {
    state.present = true;
    state.pitch = view->m_pitch;
    state.cameraDistance = view->m_distance;
    state.view = view->m_viewMatrix;
  }
  if (const CWorld* world = mode->GetWorld()) {
    state.groundHeight = [world](float x, float z, float& height) { return world->GetGroundHeight(x, z, height); };
  }
  return state;
}

UICameraValues CameraValues() {
  UICameraValues values;
  CGameMode* mode = GetGameMode();
  const CWorld* world = mode ? mode->GetWorld() : nullptr;
  const CView* view = mode ? mode->GetView() : nullptr;
  if (!world || !world->m_player || !view) return values;
  values.present = true;
  values.distance = view->m_distance;
  values.rotation = view->m_longitude;
  values.latitude = view->m_pitch;
  return values;
}

// A party member's actor on the map and its gauge: the player for the own account (the context's
// values), else a player character the world knows.
UIPartyMemberVitals PartyMemberVitals(uint32_t accountId) {
  UIPartyMemberVitals vitals;
  CGameMode* mode = GetGameMode();
  const CWorld* world = mode ? mode->GetWorld() : nullptr;
  if (!world) return vitals;
  const PlayerState* player = ContextPlayer();
  if (player && accountId == player->m_accountId) {
    if (!world->m_player) return vitals;
    vitals.present = true;
    vitals.hp = player->m_hp;
    vitals.maxHp = player->m_maxHp;
    return vitals;
  }
  const auto* pc = dynamic_cast<const CPc*>(world->FindActor(static_cast<int32_t>(accountId)));
  if (!pc) return vitals;
  vitals.present = true;
  if (const auto* gauge = dynamic_cast<const UIPcGage*>(pc->m_gauge)) {
    vitals.hp = gauge->m_bar1Current;
    vitals.maxHp = gauge->m_bar1Max;
  }
  return vitals;
}

void InstallUIHooks() {
  UIHooks& hooks = GetUIHooks();
  hooks.startNaviToMap = [](const std::string& mapName, int32_t x, int32_t y) {
    if (CNaviMgr* navigation = InstanceCNaviMgr()) navigation->StartNaviToMap(mapName, x, y);
  };
  hooks.startNaviByLink = [](const std::string& mapName, int32_t kind, int32_t optionBits, int32_t docked, int32_t x,
                             int32_t y, int32_t monsterId) {
    if (CNaviMgr* navigation = InstanceCNaviMgr()) {
      navigation->StartNaviByLink(
          {mapName, kind, static_cast<uint8_t>(optionBits), static_cast<uint8_t>(docked), x, y, monsterId});
    }
  };
  hooks.setNaviTargetFromMap = [](const std::string& name, int32_t kindFilter, int32_t docked) {
    if (CNaviMgr* navigation = InstanceCNaviMgr()) {
      navigation->SetTargetFromMap(name, kindFilter, static_cast<uint8_t>(docked));
    }
  };
  hooks.showTip = ShowTipInTipbox;
  hooks.openQuestLink = [](int32_t quest) {
    if (CGameMode* game = GetGameMode()) game->OpenLinkWindow(CGameMode::kLinkQuest, quest);
  };
  hooks.gameView = GameView;
  hooks.cameraValues = CameraValues;
  hooks.partyMemberVitals = PartyMemberVitals;
  hooks.targetPartyMember = [](int32_t accountId) {
    if (CGameMode* game = GetGameMode()) game->TargetFromPartyList(accountId);
  };
  hooks.mapCells = [](int32_t& width, int32_t& height) {
    const CGameMode* mode = GetGameMode();
    if (!mode) return false;
    width = mode->GetMapCellWidth();
    height = mode->GetMapCellHeight();
    return true;
  };
  hooks.playerCell = [](int32_t& x, int32_t& y) {
    const CGameMode* mode = GetGameMode();
    return mode && mode->GetPlayerCell(x, y);
  };
  hooks.sendQuestMarks = [] {
    if (CGameMode* mode = GetGameMode()) ResendMiniMapMarks(*mode);
  };
  hooks.createWindowEffect = [](int32_t kind, const CVec3& position, UIHooks::PolygonSink sink) -> CEffect* {
    CEffectMgr* effects = InstanceCEffectMgr();
    CEffect* effect = effects ? effects->CreateEffect(0, kind, position, 0, CEffect::kNoParam, false) : nullptr;
    if (effect) effect->SetCallback(sink);
    return effect;
  };
  hooks.deleteWindowEffect = [](CEffect* effect) {
    if (CEffectMgr* effects = InstanceCEffectMgr()) effects->RequestDelete(effect, true);
  };
}

// The world map reaches the navigation: its target, route and results, and the navigation
// window's compact and hidden flags. Until the navigation window lists result groups, showing one
// raises the window.
void InstallWorldMapHooks() {
  WorldMapHooks& hooks = GetWorldMapHooks();
  hooks.targetMapName = [] {
    CNaviMgr* navigation = InstanceCNaviMgr();
    return navigation ? navigation->GetTargetMapName() : std::string();
  };
  hooks.setTargetFromMap = [](const std::string& name, int32_t kindFilter, int32_t docked) {
    CNaviMgr* navigation = InstanceCNaviMgr();
    return navigation && navigation->SetTargetFromMap(name, kindFilter, static_cast<uint8_t>(docked));
  };
  // Each target's map with its amount (10000 an NPC, a monster's number on its map).
  hooks.routeSteps = [] {
    std::vector<WorldMapRouteStep> steps;
    CNaviMgr* navigation = InstanceCNaviMgr();
    for (int32_t i = 0; navigation && i < navigation->GetTargetCount(); ++i) {
      int32_t amount = 0;
      std::string name = navigation->GetTargetMapNameAt(i, amount);
      if (!name.empty()) steps.push_back({std::move(name), amount});
    }
    return steps;
  };
  hooks.routeMapNames = [] {
    std::vector<std::string> names;
    CNaviMgr* navigation = InstanceCNaviMgr();
    for (int32_t i = 0; navigation && i < navigation->GetRouteLegCount(); ++i) {
      const CNavi_Link* leg = navigation->GetRouteLeg(i);
      if (const CNaviMapInfo* map = leg ? leg->GetMap() : nullptr) names.push_back(map->GetName());
    }
    if (const CNaviMapInfo* destination = navigation ? navigation->GetDestinationMap() : nullptr) {
      names.push_back(destination->GetName());
    }
    return names;
  };
  hooks.resultMapNames = [] {
    CNaviMgr* navigation = InstanceCNaviMgr();
    return navigation ? navigation->GetResultMapNames() : std::vector<std::string>();
  };
  hooks.viewMode = [] {
    CNaviMgr* navigation = InstanceCNaviMgr();
    return navigation ? navigation->GetViewMode() : 0;
  };
  hooks.compact = [] {
    CNaviMgr* navigation = InstanceCNaviMgr();
    return navigation && navigation->IsCompact();
  };
  hooks.setCompact = [](bool compact) {
    if (CNaviMgr* navigation = InstanceCNaviMgr()) navigation->SetCompact(compact);
  };
  hooks.setHiddenForWorldMap = [](bool hidden) {
    if (CNaviMgr* navigation = InstanceCNaviMgr()) navigation->SetHiddenForWorldMap(hidden);
  };
  // An open navigation window is asked again for nothing: it is found, or else made.
  hooks.showResultGroup = [](int32_t group) {
    UIWindows* windows = InstanceUIWindows();
    UIWindow* open = windows ? windows->FindWindowById(kWindowIdNavigationV4) : nullptr;
    if (windows && !open) open = windows->CreateWindowById(kWindowIdNavigationV4);
    if (auto* window = dynamic_cast<UINavigationV4Wnd*>(open)) window->ShowResultGroup(group);
  };
  hooks.selectResult = [](int32_t index) {
    UIWindows* windows = InstanceUIWindows();
    auto* window = windows ? dynamic_cast<UINavigationV4Wnd*>(windows->FindWindowById(kWindowIdNavigationV4)) : nullptr;
    if (window) window->SelectResult(index);
  };
}

// The actors reach the game mode that runs them: its camera, world, cell conversion and requests.
void InstallActorHooks() {
  ActorHooks.createCorpse = [](const CVec3& position, const char* actName, const char* sprName, int32_t action,
                               int32_t frame, float direction) -> CRenderObject* {
    CGameMode* game = GetGameMode();
    return game ? game->CreateCorpse(position, actName, sprName, action, frame, direction) : nullptr;
  };
  ActorHooks.createGrannyCorpse = [](const CVec3& position, float angle, const std::string& modelName) {
    if (CGameMode* game = GetGameMode()) {
      game->CreateGrannyCorpse(position.x, position.y, position.z, angle, modelName.c_str());
    }
  };
  ActorHooks.emblemResName = [](int32_t guildId) -> std::string {
    CGuildMgr* guilds = InstanceCGuildMgr();
    return guilds ? guilds->GetEmblemResName(guildId) : std::string();
  };
  ActorHooks.createArrow = [](const CVec3& from, int32_t targetGid, float delay, int32_t job) {
    if (CGameMode* game = GetGameMode()) game->CreateArrowEffect(from, targetGid, delay, job);
  };
  ActorHooks.createMandraAttack = [](int32_t targetGid, int32_t job, float delay) {
    if (CGameMode* game = GetGameMode()) game->CreateMandraAttackEffect(targetGid, job, delay);
  };
  ActorHooks.createStatusObject = [](int32_t kind, const CVec3& position, int32_t actorId,
                                     uint8_t visible) -> CGameObject* {
    CGameMode* game = GetGameMode();
    return game ? game->CreateStatusObject(kind, position, actorId, visible) : nullptr;
  };
  ActorHooks.createMessageSign = [](const CVec3& position, uint32_t color, int32_t actorId) -> CGameObject* {
    CGameMode* game = GetGameMode();
    return game ? game->CreateMsgEffect(position, color, actorId) : nullptr;
  };
  ActorHooks.createEffectLauncher = [](const CVec3& position, int32_t effectId, int32_t duration, int32_t value) {
    if (CGameMode* game = GetGameMode()) game->CreateEffectLauncher(position, effectId, duration, value);
  };
  ActorHooks.findNpcMark = [](int32_t npcId, int16_t& kind, uint16_t& value) {
    const CGameMode* game = GetGameMode();
    const NpcMark* mark = game ? GameModeNpcMarks(*game).FindNpcMark(npcId) : nullptr;
    if (!mark) return false;
    kind = mark->kind;
    value = mark->value;
    return true;
  };
  ActorHooks.view = []() -> CView* {
    CGameMode* game = GetGameMode();
    return game ? game->GetView() : nullptr;
  };
  ActorHooks.world = []() -> CWorld* {
    CGameMode* game = GetGameMode();
    return game ? game->GetWorld() : nullptr;
  };
  ActorHooks.cameraZoom = [] {
    CGameMode* game = GetGameMode();
    const CView* view = game ? game->GetView() : nullptr;
    if (!view) return CameraZoom{};
    return CameraZoom{view->m_distance, ScreenStateData::kMinViewDistance};
  };
  ActorHooks.gameMessage = [](int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) -> intptr_t {
    CGameMode* game = GetGameMode();
    return game ? game->HandleMessage(message, a1, a2, a3, a4) : 0;
  };
  ActorHooks.cellToWorld = [](float cellX, float cellY, float& x, float& z) {
    CGameMode* game = GetGameMode();
    return game && game->CellToWorldF(cellX, cellY, x, z);
  };
  ActorHooks.worldToCellWithOffset = [](float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX,
                                        int32_t& subY) {
    CGameMode* game = GetGameMode();
    return game && game->WorldToCellWithOffset(x, z, cellX, cellY, subX, subY);
  };
  ActorHooks.attachEmblemWnd = [](CGameActor* actor) {
    CGameMode* game = GetGameMode();
    if (!game || !actor) return;
    const CGuildMgr* guilds = InstanceCGuildMgr();
    game->AttachEmblemWnd(actor, actor->GetGuildId(), guilds ? guilds->GetEmblemVersion(actor->GetGuildId()) : 0);
  };
  ActorHooks.clearItemUsePending = [] {
    if (CGameMode* game = GetGameMode()) GameModeUseWait(*game).m_isItemUsePending = 0;
  };
  ActorHooks.clearSkillUsePending = [] {
    if (CGameMode* game = GetGameMode()) GameModeUseWait(*game).m_isSkillUsePending = 0;
  };
  ActorHooks.playerMode = [] { return PlayerModeLinkOf(GetGameMode()); };
  ActorHooks.playerStatuses = [] {
    std::vector<PlayerStatus> statuses;
    if (const CGameMode* game = GetGameMode()) {
      for (const StatusIconEntry& entry : GameModeStatusIcons(*game).m_statusIconList) {
        statuses.push_back({entry.values[0], entry.values[2]});
      }
    }
    return statuses;
  };
  ActorHooks.createEmotion = [](const CVec3& position, int32_t emotion, int32_t actorId) -> CGameObject* {
    CGameMode* game = GetGameMode();
    return game ? game->CreateEmotionEffect(position, emotion, actorId) : nullptr;
  };
  ActorHooks.statusTimerEnd = [](int32_t statusId, uint32_t& end) {
    const CGameMode* game = GetGameMode();
    if (!game) return false;
    for (const StatusIconEntry& entry : GameModeStatusIcons(*game).m_statusIconList) {
      if (entry.values[0] != statusId) continue;
      end = static_cast<uint32_t>(entry.values[1]);
      return true;
    }
    return false;
  };
  ActorHooks.drawStatusPie = [](int32_t statusId, int32_t x, int32_t y) {
    constexpr float kStatusPieHalf = 8.0f;
    CCooltimerMgr* timers = InstanceCCooltimerMgr();
    CCooltimerMgr::TimerEntry* entry = timers ? timers->FindTimer(static_cast<uint32_t>(statusId)) : nullptr;
    if (!entry) return;
    entry->x = x;
    entry->y = y;
    timers->BuildFan(0, 0, kStatusPieHalf, kStatusPieHalf, *entry, 0, 0, 0);
    timers->FlushWorldQueue();
  };
}

// The companion scripts' hosts ask the game mode for walkable cells, reach and the grid's size.
void InstallMercenaryAIHooks() {
  MercenaryAIHooks.canWalkTo = [](int32_t x, int32_t y) {
    CGameMode* game = GetGameMode();
    return game && game->CanWalkTo(x, y);
  };
  MercenaryAIHooks.findReachableCellOnLine = [](int32_t& x, int32_t& y) {
    CGameMode* game = GetGameMode();
    return game && game->FindReachableCellOnLine(x, y);
  };
  MercenaryAIHooks.skillAttackRange = [](int32_t skill, int32_t level) { return GetSkillAttackRange(skill, level); };
  MercenaryAIHooks.mapCellWidth = [] {
    CGameMode* game = GetGameMode();
    return game ? game->GetMapCellWidth() : 0;
  };
  MercenaryAIHooks.mapCellHeight = [] {
    CGameMode* game = GetGameMode();
    return game ? game->GetMapCellHeight() : 0;
  };
}

// The navigation reaches the running game mode: its world and the player's cell.
void InstallNaviHooks() {
  NaviHooks& hooks = GetNaviHooks();
  hooks.world = []() -> CWorld* {
    CGameMode* mode = GetGameMode();
    return mode ? mode->GetWorld() : nullptr;
  };
  hooks.ground = []() -> C3dGround* {
    CGameMode* mode = GetGameMode();
    CWorld* world = mode ? mode->GetWorld() : nullptr;
    return world ? world->GetGround() : nullptr;
  };
  hooks.playerCell = [](int32_t& x, int32_t& y) {
    const CGameMode* mode = GetGameMode();
    return mode && mode->GetPlayerCell(x, y);
  };
}

}  // namespace

void InstallLayerHooks() {
  InstallDataHooks();
  InstallContextHooks();
  InstallUIHooks();
  InstallWorldMapHooks();
  InstallActorHooks();
  InstallMercenaryAIHooks();
  InstallNaviHooks();
}

void ResetLayerHooks() {
  ResetDataHooks();
  ResetContextHooks();
  ResetUIHooks();
  ActorHooks.Reset();
  MercenaryAIHooks.Reset();
  GetNaviHooks().Reset();
}
