// The features behind the window manager's hooks: the windows of the families it makes itself, the
// browser host, two feature windows' state, the names and place the game mode knows, and the game
// services of two hot keys and the cooldown pies.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "app/wiring.h"
#include "contents/connectsnsmgr.h"
#include "contents/webbrowser.h"
#include "context/shortcutslots.h"
#include "core/config/startupstate.h"
#include "core/shell/framepacing.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "modes/game/chatswitches.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/delaytimeroverlay.h"
#include "modes/game/gamemode.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/itemrequeststate.h"
#include "modes/game/screenservices.h"
#include "modes/game/statusicons.h"
#include "navigation/navigationv4wnd.h"
#include "network/connection.h"
#include "platform/log.h"
#include "ui/listpackethook.h"
#include "ui/uihooks.h"
#include "windows/character/whisperwnd.h"
#include "windows/dialog/uiemailaddresswnd.h"
#include "windows/mapchat/escoptionwnd.h"
#include "windows/mapchat/subchathiswnd.h"
#include "windows/shop/graphicsettingwnd.h"
#include "windows/shop/roullettewnd.h"
#include "windows/social/minipartywnd.h"
#include "world/world.h"

namespace {

UIWindow* MakeWhisperWindow(const std::string& partner, const std::string& title, const char* code) {
  auto* window = new UIWhisperWnd();
  window->Create(UIWhisperWnd::kWidth, UIWhisperWnd::kHeight);
  window->SetPartnerName(partner);
  window->SetTitle(title);
  if (code) window->SetPartnerCode(code);
  plat::LogTrace("game: whisper window of %s titled %s", window->GetPartnerName().c_str(), window->TitleLine().c_str());
  return window;
}

UIWindow* MakeEmailAddressWindow() {
  auto* window = new UIEmailAddressWnd();
  window->Create(UIEmailAddressWnd::kWidth, UIEmailAddressWnd::kHeight);
  return window;
}

// The companion's actor in the game mode's world takes the record that starts its state over, as
// its command of its kind (0 the homunculus, 1 the mercenary); the homunculus's key also empties the
// world's id list.
void ResetCompanionActor(int32_t actorId, bool homunculus) {
  CGameMode* mode = GetGameMode();
  CWorld* world = mode ? mode->GetWorld() : nullptr;
  if (!world) return;
  CGameActor* actor = world->FindActor(actorId);
  if (actor && (homunculus ? actor->IsHomunculus() : actor->IsMercenary())) {
    const ActorRecord record = {kCompanionRecordReset};
    actor->SetRecordA(record, homunculus ? 0 : 1);
  }
  if (homunculus) world->m_idList.clear();
}

// A shortcut window's pie is made afresh each frame: a first sweep finds the sector it has reached,
// so that the fan starts from there.
void QueueShortcutPie(const ShortcutPieEntry& pie, int32_t screenX, int32_t screenY, int32_t limit) {
  constexpr float kShortcutPieHalf = 12;
  CCooltimerMgr* timers = InstanceCCooltimerMgr();
  if (!timers) return;
  CDelayTimerOverlay::TimerEntry entry(pie.slot, pie.x, pie.y, pie.duration, pie.start, 0, 0);
  const uint32_t now = CCooltimerMgr::Now();
  entry.UpdateSweep(now, now);
  timers->BuildFan(0, 0, kShortcutPieHalf, kShortcutPieHalf, entry, limit, screenX, screenY);
}

}  // namespace

namespace {

// The status under which a dead character may rise on the spot.
constexpr int32_t kEscStatusRevives = 580;

// The escape menus' view of the game mode: dead, and whether the revival on the spot is offered.
std::optional<EscMenuFacts> EscMenuGameFacts() {
  CGameMode* mode = GetGameMode();
  if (!mode) return std::nullopt;
  EscMenuFacts facts;
  facts.dead = GameModeRequestGates(*mode).m_isDead != 0;
  const std::vector<StatusIconEntry>& icons = GameModeStatusIcons(*mode).m_statusIconList;
  facts.canRevive = CanUseReturnItem(*mode) ||
                    std::any_of(icons.begin(), icons.end(),
                                [](const StatusIconEntry& entry) { return entry.values[0] == kEscStatusRevives; });
  return facts;
}

// The settings window's switches are the chat commands' own; a display change restarts the client.
void InstallGraphicSettingHooks() {
  GraphicSettingHooks& hooks = GetGraphicSettingHooks();
  hooks.switchValue = [](int32_t id) {
    const ChatCommandSwitch value = FindChatSwitch(id, GetGameMode());
    return value ? value.Get() : 0;
  };
  hooks.setSwitch = [](int32_t id, int32_t value) { SetChatSwitchQuietly(GetGameMode(), id, value); };
  hooks.quitForRestart = [] {
    StartupState.RestartAfterExit = true;
    if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
    if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
  };
}

}  // namespace

void InstallGetUIHooks() {
  GetEscOptionHooks().gameFacts = EscMenuGameFacts;
  InstallGraphicSettingHooks();
  UIHooks& hooks = GetUIHooks();
  hooks.makeSubChatWindow = [](int index) -> UIWindow* { return new UISubChatHisWnd(index); };
  hooks.makeWhisperWindow = MakeWhisperWindow;
  hooks.makeEmailAddressWindow = MakeEmailAddressWindow;
  hooks.makeMiniPartyWindow = []() -> UIMiniPartyBase* { return new UIMiniPartyWnd(); };
  hooks.makeWebBrowser = []() -> IHostedBrowser* { return new CWebBrowser(); };
  hooks.canPressNavigationButton = [](UIWindow& window) {
    auto* navigation = dynamic_cast<UINavigationV4Wnd*>(&window);
    return navigation && navigation->CanPressNavigationButton();
  };
  hooks.markRouletteWindow = [](UIWindow& window) {
    if (auto* roulette = dynamic_cast<UIRoulletteWnd*>(&window)) roulette->m_marked = 1;
  };
  hooks.resetCompanionActor = ResetCompanionActor;
  hooks.resumeNpcConversation = [] {
    if (CGameMode* mode = GetGameMode()) GameModeNpcDialog(*mode).m_isNpcTalking = 1;
  };
  hooks.actorName = [](int32_t actorId) {
    std::string name;
    if (const CGameMode* mode = GetGameMode()) mode->SetChatText(name, actorId);
    return name;
  };
  hooks.locationText = [] {
    const auto* mode = dynamic_cast<const CGameMode*>(CModeRunner::CurrentMode());
    return mode ? mode->GetLocationText() : std::string();
  };
  hooks.snsServiceRunning = [] { return InstanceCConnectSnsMgr() != nullptr; };
  hooks.flushCooldownPies = [] {
    if (CDelayTimerOverlay* pies = InstanceCDelayTimerOverlay()) pies->Flush();
  };
  hooks.modalLoopEnded = [] { ResetFrameClock(); };
  hooks.launchPlayerEffect164 = [] {
    CWorld* world = ActorHooks.world();
    if (world && world->m_player) world->m_player->LaunchEffect164();
  };
  hooks.stopPlayerEffect164 = [] {
    CWorld* world = ActorHooks.world();
    if (world && world->m_player) world->m_player->StopEffect164();
  };
  hooks.startItemDrag = [](int32_t kind, const CItemRecord& record, int32_t count, int32_t source) {
    if (CGameMode* mode = GetGameMode()) mode->StartItemDrag(kind, record, count, source);
  };
  hooks.startBarterItemDrag = [](int32_t kind, const CItemRecord& record, const UIDragExtendedValues& extended,
                                 int32_t count, int32_t source) {
    if (CGameMode* mode = GetGameMode()) mode->StartExtendedItemDrag(kind, record, extended, count, source);
  };
  hooks.startSkillDrag = [](int32_t kind, int32_t skillId, const std::string& name, int32_t level, int32_t source) {
    if (CGameMode* mode = GetGameMode()) mode->StartSkillDrag(kind, skillId, name.c_str(), level, source);
  };
  hooks.queueCooldownPie = QueueShortcutPie;
  hooks.releaseReplayDrag = [] {
    if (CGameMode* mode = GetGameMode()) GameModeItemGates(*mode).m_keepDragOnEnd = 0;
  };
  ListPacketHook.restoreListPacket = [](std::span<const uint8_t> packet) {
    if (CGameMode* mode = GetGameMode()) DispatchStoredPacket(*mode, packet.data(), packet.size());
  };
  hooks.swapRefusal = [] {
    CGameMode* mode = GetGameMode();
    return mode ? SwapRefusalMessage(*mode) : 0;
  };
  hooks.playerWeight = [] {
    const CGameMode* mode = GetGameMode();
    return mode ? UIPlayerWeight{mode->m_weight.m_weight, mode->m_weight.m_maxWeight} : UIPlayerWeight();
  };
}
