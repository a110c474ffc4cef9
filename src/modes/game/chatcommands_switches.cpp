// The switch commands of the chat: the switch pattern of the table rows (chatswitches.tsv), the
// command-option map the option script goes through, the two volume commands, the presets that fire
// several switches and the on/off request.
#include <string>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/playeroperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "core/text/numbertext.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "modes/game/chatcommands.h"
#include "modes/game/chatswitches.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/requestservices.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr int32_t kCommandMinEffect = 227;
constexpr int kNameBalloonPlaces = 4;
constexpr int kMsgEffectVolume = 25;
constexpr int kMsgMusicVolume = 26;

void Print(const ChatSwitchText& text, uint32_t colour) {
  if (text.text) requests::ChatLine(text.text, colour);
  else if (text.message) requests::ChatMessage(text.message, colour);
}

void RefreshGraphicSettings(UIWindows& windows) {
  if (UIWindow* settings = windows.FindWindowById(kWindowIdGraphicSetting)) {
    settings->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
}

// The volume lines print the number as typed, before the sound manager clamps it.
void PrintVolume(int message, int32_t typed) {
  const std::string line = std::string(GetMsgString(message)) + " " + std::to_string(typed);
  requests::ChatLine(line.c_str(), kChatSwitchColour);
  if (UIWindows* windows = InstanceUIWindows()) RefreshGraphicSettings(*windows);
}

void RunEffectVolume(CGameMode&, const ChatCommandArgs& args) {
  const int32_t volume = TextToInt32(args.arg1);
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->SetSoundVolume(volume);
    sound->Set3dSoundVolume(volume);
  }
  PrintVolume(kMsgEffectVolume, volume);
}

void RunMusicVolume(CGameMode&, const ChatCommandArgs& args) {
  const int32_t volume = TextToInt32(args.arg1);
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->SetStreamVolume(volume);
    sound->SetMusicVolume(sound->GetStreamVolume());
  }
  PrintVolume(kMsgMusicVolume, volume);
}

// A preset flips each of its switches once, in order, as if each had been typed.
template <int32_t... Ids>
void RunPreset(CGameMode& mode, const ChatCommandArgs&) {
  (mode.HandleMessage(kReqChatCommand, Ids, 0, 0, 0), ...);
}

void RunOnOffRequest(CGameMode& mode, const ChatCommandArgs& args) {
  std::string word = args.arg1;
  StrToLowerMbcs(word);
  if (word == "off") mode.HandleMessage(kReqOnOff, 0, 0, 0, 0);
  else if (word == "on") mode.HandleMessage(kReqOnOff, 1, 0, 0, 0);
}

}  // namespace

const ChatSwitchRow* FindChatSwitchRow(int32_t id) {
  for (const ChatSwitchRow& row : kChatSwitchRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

ChatCommandSwitch FindChatSwitch(int32_t id, CGameMode* mode) {
  const ChatSwitchRow* row = FindChatSwitchRow(id);
  return row ? row->resolve(mode) : ChatCommandSwitch{};
}

bool IsChatSwitchOn(int32_t id) {
  const ChatCommandSwitch value = FindChatSwitch(id, GetGameMode());
  return value && value.Get() != 0;
}

void SetChatSwitchQuietly(CGameMode* mode, int32_t id, int32_t value) {
  const ChatSwitchRow* row = FindChatSwitchRow(id);
  if (!row || row->kind != ChatSwitchKind::kFlip) return;
  const ChatCommandSwitch target = row->resolve(mode);
  if (!target) return;
  target.Set(value);
  // The also actions act on the map's mode; without one only the value changes.
  if (!mode || !row->also) return;
  ChatSwitchRun run{*mode, *row, target, value};
  row->also(ChatSwitchPhase::kFlipped, run);
  run.printed = true;
  row->also(ChatSwitchPhase::kPrinted, run);
}

void RunChatSwitch(CGameMode& mode, const ChatSwitchRow& row) {
  ChatSwitchRun run{mode, row, row.resolve(&mode)};
  if (!run.value || row.kind == ChatSwitchKind::kMapOnly) return;
  if (row.also) row.also(ChatSwitchPhase::kGate, run);
  if (run.stop) return;
  if (row.kind == ChatSwitchKind::kCycle) {
    const int32_t value = run.value.Get();
    run.value.Set(value >= 0 && value < kNameBalloonPlaces - 1 ? value + 1 : 0);
    return;
  }
  run.newValue = run.value.Get() == 0 ? 1 : 0;
  run.value.Set(run.newValue);
  // The demo walk follows a switch by its first spelled word.
  if (!row.words.empty() && row.words.front().text) {
    plat::LogTrace("game: switch %s %d", row.words.front().text, run.newValue);
  }
  if (row.also) row.also(ChatSwitchPhase::kFlipped, run);
  UIWindows* windows = InstanceUIWindows();
  if (!row.quiet && windows) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  if (!run.printed) Print(run.newValue != 0 ? row.on : row.off, row.colour);
  if (row.also) row.also(ChatSwitchPhase::kPrinted, run);
  if (row.refresh && windows) RefreshGraphicSettings(*windows);
}

CGameMode::ChatCommandOption CGameMode::GetChatCommandOption(const std::string& text) {
  const bool context = HasClientContext();
  if (text.empty() || !context) return {};
  int32_t id = ChatState::kUnknownCommand;
  ChatCommandArgs args;
  ContextChat()->ParseChatCommand(text.c_str(), id, args);
  const ChatSwitchRow* row = FindChatSwitchRow(id);
  if (!row || !row->registry) return {id, {}};
  return {id, row->resolve(GetGameMode())};
}

void CGameMode::RegisterChatCommandOption(const std::string& text, int32_t value) {
  if (text.empty()) return;
  const ChatCommandOption option = GetChatCommandOption(text);
  if (option.command == ChatState::kUnknownCommand || !option.value) return;
  option.value.Set(value);
  ChatState* context = ContextChat();
  if (option.command == kCommandMinEffect) context->m_chatSwitches.m_isMinEffect2 = value;
  ContextChat()->AddChatCommand(text, option.command, option.value);
}

REGISTER_CHAT_COMMANDS(SwitchExtras, {
                                         {12, &RunEffectVolume},
                                         {13, &RunMusicVolume},
                                         {113, &RunPreset<111, 106, 107, 139>},
                                         {136, &RunPreset<111, 106, 107, 118, 119, 139>},
                                         {164, &RunPreset<111, 106, 107, 139, 163, 133, 165>},
                                         {120, &RunPreset<118, 119>},
                                         {44, &RunOnOffRequest},
                                     });
