// What the switch commands of the chat do besides flipping and printing (the "also" column of
// chatswitches.tsv). Each runs at the three points of a switch command: the gate may stop the
// command, the flipped step sees the new value, the printed step comes after the line.
#include <cstring>
#include <initializer_list>
#include <string>

#include "3dlib/renderoptions.h"
#include "actors/mercenaryai.h"
#include "context/chatstate.h"
#include "context/playerstate.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "modes/game/chatswitches.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/requests/requestservices.h"
#include "platform/files.h"
#include "ui/chatwindows.h"
#include "ui/controls/signs.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/weathermgr.h"

namespace {

constexpr int kMsgAuraHiddenFirst = 2996;
constexpr int kMinimapButtonCommand = 485;
constexpr std::initializer_list<const char*> kSnowMaps = {"xmas_fild01.rsw", "xmas.rsw"};

bool Flipped(ChatSwitchPhase phase) { return phase == ChatSwitchPhase::kFlipped; }

// The windows that a switch shows or hides: only an open one flips its switch.
void ShowWindowBySwitch(ChatSwitchPhase phase, ChatSwitchRun& run, int windowId) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* window = windows ? windows->FindWindowById(windowId) : nullptr;
  if (phase == ChatSwitchPhase::kGate) run.stop = window == nullptr;
  else if (Flipped(phase) && window) window->SetShow(run.newValue != 0 ? 1 : 0);
}

}  // namespace

void ChatSwitchAlsoMusic(ChatSwitchPhase phase, ChatSwitchRun& run) {
  CSoundMgr* sound = InstanceCSoundMgr();
  if (!Flipped(phase) || !sound) return;
  if (run.newValue) sound->PlayMusic(nullptr, 0);
  else sound->CloseMusic();
}

// Only the two Christmas maps snow by this switch; elsewhere it changes nothing but itself.
void ChatSwitchAlsoChristmasSnow(ChatSwitchPhase phase, ChatSwitchRun& run) {
  if (!Flipped(phase)) return;
  bool snowMap = false;
  for (const char* map : kSnowMaps) snowMap = snowMap || std::strcmp(GameModeMapName(run.mode), map) == 0;
  CWeatherMgr* weather = InstanceCWeatherMgr();
  if (!snowMap || !weather) return;
  if (run.newValue) weather->StartSnow();
  else weather->EndWeatherEffect();
}

void ChatSwitchAlsoSoundOn(ChatSwitchPhase phase, ChatSwitchRun& run) {
  CSoundMgr* sound = InstanceCSoundMgr();
  if (Flipped(phase) && run.newValue && sound) sound->m_buttonSoundOnly = 0;
}

void ChatSwitchAlsoFog(ChatSwitchPhase phase, ChatSwitchRun& run) {
  if (Flipped(phase)) GameModeApplyMapFog(run.mode, run.newValue);
}

// While the auras are hidden the full-aura switch stays as it is.
void ChatSwitchAlsoFullAura(ChatSwitchPhase phase, ChatSwitchRun& run) {
  const ChatState* context = ContextChat();
  if (phase == ChatSwitchPhase::kGate && context && context->m_chatSwitches.m_isAuraHidden) {
    requests::ChatMessage(kMsgAuraHiddenFirst, kChatSwitchColour);
    run.stop = true;
  } else if (phase == ChatSwitchPhase::kPrinted) {
    GameModeRefreshActorMarkers(run.mode, false);
  }
}

void ChatSwitchAlsoRebuildAuras(ChatSwitchPhase phase, ChatSwitchRun& run) {
  if (phase == ChatSwitchPhase::kPrinted) GameModeRefreshActorMarkers(run.mode, false);
}

void ChatSwitchAlsoNameDisplay(ChatSwitchPhase phase, ChatSwitchRun& run) {
  if (Flipped(phase)) SetNameDisplayFlags(run.newValue != 0, run.newValue != 0);
}

void ChatSwitchAlsoLightMap(ChatSwitchPhase phase, ChatSwitchRun& run) {
  if (Flipped(phase)) RenderOptions.LightmapOption = run.newValue != 0 ? 0 : 1;
}

// Switched off, the skill bars leave the keys to the chat: its input line is toggled.
void ChatSwitchAlsoBattleMode(ChatSwitchPhase phase, ChatSwitchRun& run) {
  UIWindows* windows = InstanceUIWindows();
  if (!Flipped(phase) || run.newValue != 0 || !windows) return;
  if (auto* chat = dynamic_cast<IChatInputWindow*>(windows->FindWindowById(kWindowIdNewChat))) chat->ToggleInput();
}

// Switched on, the auto-reply window opens in place of the line.
void ChatSwitchAlsoAutoReply(ChatSwitchPhase phase, ChatSwitchRun& run) {
  UIWindows* windows = InstanceUIWindows();
  if (!Flipped(phase) || run.newValue == 0 || !windows) return;
  windows->CreateWindowById(kWindowIdAutoMessage);
  run.printed = true;
}

// Switched on, the trace starts from an empty file.
void ChatSwitchAlsoTraceFile(ChatSwitchPhase phase, ChatSwitchRun& run) {
  if (!Flipped(phase) || run.newValue == 0) return;
  plat::WriteFileAtomically(CMercenaryAI::TraceFilePath(), "", 0);
}

void ChatSwitchAlsoCashShopWindow(ChatSwitchPhase phase, ChatSwitchRun& run) {
  ShowWindowBySwitch(phase, run, kWindowIdCashCall);
}
void ChatSwitchAlsoMileageWindow(ChatSwitchPhase phase, ChatSwitchRun& run) {
  ShowWindowBySwitch(phase, run, kWindowIdMileage);
}
void ChatSwitchAlsoRouletteWindow(ChatSwitchPhase phase, ChatSwitchRun& run) {
  ShowWindowBySwitch(phase, run, kWindowIdOpenRoullette);
}

void ChatSwitchAlsoMinimapButton(ChatSwitchPhase phase, ChatSwitchRun&) {
  UIWindows* windows = InstanceUIWindows();
  if (!Flipped(phase) || !windows) return;
  if (UIWindow* minimap = windows->FindWindowById(kWindowIdMinimapZoom)) {
    minimap->HandleMessage(nullptr, kWndMsgCommand, kMinimapButtonCommand, 0, 0, 0);
  }
}

// The simplified effects are kept twice; both take the new value.
void ChatSwitchAlsoMinEffect(ChatSwitchPhase phase, ChatSwitchRun& run) {
  ChatState* context = ContextChat();
  if (Flipped(phase) && context) context->m_chatSwitches.m_isMinEffect2 = run.newValue;
}

void ChatSwitchAlsoZoom(ChatSwitchPhase phase, ChatSwitchRun& run) {
  if (!Flipped(phase)) return;
  ScreenState.g_maxOutdoorViewDistance =
      run.newValue != 0 ? ScreenStateData::kZoomedOutdoorViewDistance : ScreenStateData::kMaxOutdoorViewDistance;
}

// A convenience of the administrators' client; the server decides what a name copy may do.
void ChatSwitchAlsoAdminOnly(ChatSwitchPhase phase, ChatSwitchRun& run) {
  const PlayerState* context = ContextPlayer();
  if (phase == ChatSwitchPhase::kGate)
    run.stop = !context || !IsAdminAccountId(static_cast<int32_t>(context->m_accountId));
}

void ChatSwitchAlsoVendorSigns(ChatSwitchPhase phase, ChatSwitchRun& run) {
  UIWindows* windows = InstanceUIWindows();
  if (!Flipped(phase) || !windows) return;
  for (UIWindow* window : windows->Windows()) {
    if (dynamic_cast<UIMerchantShopTitle*>(window)) window->SetShow(run.newValue != 0 ? 1 : 0);
  }
}
