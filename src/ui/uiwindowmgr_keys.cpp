// Keys in the window manager: the translation of a key and its held modifier, the routing of a key
// press (key-binding window, text controls, Enter, hot-key commands, special keys), the Tab focus
// walk, the hot-key command table, chat macros, emotions and the interface cycle.
#include <algorithm>
#include <cstring>

#include "context/chatstate.h"
#include "context/companionstate.h"
#include "context/contextlua.h"
#include "context/interfacestate.h"
#include "context/partyqueries.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/log.h"
#include "platform/window.h"
#include "ui/chatwindows.h"
#include "ui/controls/editctrl.h"
#include "ui/hotkeybehaviors.h"
#include "ui/uihooks.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr WPARAM kVkProcessKey = 229;
// Message texts of the boxes Esc opens on the login screen.
constexpr const char* kBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";  // "메시지"
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;

bool Held(WPARAM key) { return plat::Window().IsKeyDown(key); }

bool ReplayFlag(int index) { return InstanceCReplayMgr()->Header().options[index] != 0; }

int ModeMessage(int message, intptr_t a1 = 0, intptr_t a2 = 0) {
  CMode* mode = CModeRunner::CurrentMode();
  return mode ? mode->HandleMessage(message, a1, a2, 0, 0) : 0;
}

void SendBytes(std::vector<uint8_t> packet) {
  InstanceCKesConnection()->SendPacket(static_cast<int>(packet.size()), packet.data());
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

bool IsIn(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

template <size_t N>
bool IsIn(int id, const int (&ids)[N]) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

WPARAM UIWindowMgr::RemapProcessKey(WPARAM virtualKey, LPARAM keyData) {
  if (virtualKey != kVkProcessKey) return virtualKey;
  if ((keyData & 0xFFFF) != 1) return virtualKey;
  const int scan = static_cast<int>((static_cast<uint64_t>(keyData) >> 16) & 0xFFFF);
  static constexpr char kTop[] = "QWERTYUIOP";
  static constexpr char kMiddle[] = "ASDFGHJKL";
  static constexpr char kBottom[] = "ZXCVBNM";
  if (scan >= 0x10 && scan <= 0x19) return static_cast<WPARAM>(kTop[scan - 0x10]);
  if (scan >= 0x1E && scan <= 0x26) return static_cast<WPARAM>(kMiddle[scan - 0x1E]);
  if (scan >= 0x2C && scan <= 0x32) return static_cast<WPARAM>(kBottom[scan - 0x2C]);
  if (scan == 0x33) return 188;
  if (scan == 0x34) return 190;
  return virtualKey;
}

int UIWindowMgr::TranslateKey(WPARAM virtualKey, LPARAM keyData) {
  if (m_modal && FindWindowById(kWindowIdKeyBinding)) return kKeyGrabbed;
  virtualKey = RemapProcessKey(virtualKey, keyData);
  m_keyCode = static_cast<int32_t>(virtualKey);
  m_modifier = 0;
  if (virtualKey == VK_ESCAPE) return kKeyEsc;
  if (Held(VK_MENU) && virtualKey != VK_MENU) {
    m_modifier = VK_MENU;
  } else if (Held(VK_SHIFT) && virtualKey != VK_SHIFT) {
    m_modifier = VK_SHIFT;
  } else if (Held(VK_CONTROL) && virtualKey != VK_CONTROL) {
    m_modifier = VK_CONTROL;
  } else if (Held(VK_TAB) && virtualKey != VK_TAB) {
    m_modifier = VK_TAB;
  }
  if (m_modifier == 0) {
    return IsIn(m_keyCode, {VK_TAB, VK_SHIFT, VK_CONTROL, VK_MENU}) ? kKeyLone : kKeyMayBeHotKey;
  }
  const bool tabWithAltOrShift = m_keyCode == VK_TAB && (m_modifier == VK_MENU || m_modifier == VK_SHIFT);
  const bool altOrShiftWithTab = (m_keyCode == VK_MENU || m_keyCode == VK_SHIFT) && m_modifier == VK_TAB;
  if (tabWithAltOrShift || altOrShiftWithTab) return kKeyNeverHotKey;
  // One pair whatever the order of pressing.
  if ((m_keyCode == VK_MENU && (m_modifier == VK_CONTROL || m_modifier == VK_SHIFT)) ||
      (m_keyCode == VK_CONTROL && (m_modifier == VK_TAB || m_modifier == VK_SHIFT))) {
    std::swap(m_keyCode, m_modifier);
  }
  return kKeyMayBeHotKey;
}

bool UIWindowMgr::IsModifierOrFunctionKey(WPARAM key) {
  return IsIn(static_cast<int>(key), {9, 13, 16, 17, 18, 20, 45}) || (key >= 112 && key <= 123);
}

bool UIWindowMgr::IsChatEditFocused() { return m_focus && (m_focus == m_chatMessageEdit || m_focus == m_chatNameEdit); }

bool UIWindowMgr::IsFocusInOtherWindow() {
  UIWindow* parent = m_focus ? m_focus->GetParent() : nullptr;
  return parent && parent->GetShow() && parent != FindWindowById(kWindowIdNewChat);
}

bool UIWindowMgr::OnKeyDown(WPARAM virtualKey, LPARAM keyData, bool firstPress) {
  m_keyPassFlag = 1;
  if (GetGameModeType()) {
    if (FindWindowById(kWindowIdKeyBinding) || (!m_chatInputShown && !IsFocusInOtherWindow())) m_keyPassFlag = 0;
    const int translation = TranslateKey(virtualKey, keyData);
    if (UIWindow* binding = FindWindowById(kWindowIdKeyBinding)) {
      binding->HandleMessage(nullptr, kWndMsgKeyBinding, translation, m_keyCode, m_modifier, 0);
      return false;
    }
    bool toHotKeys = true;
    if ((m_chatInputShown && IsChatEditFocused()) || IsFocusInOtherWindow()) {
      if (m_modifier == 0) toHotKeys = IsModifierOrFunctionKey(virtualKey);
      else toHotKeys = m_modifier != VK_SHIFT;
    }
    if (toHotKeys && firstPress) {
      if (static_cast<int32_t>(virtualKey) != m_lastKeyPress) ContextSendPendingShortcutPacket();
      m_lastKeyPress = static_cast<int32_t>(virtualKey);
      if ((virtualKey == VK_RETURN || virtualKey == VK_SPACE) && OnEnterKey()) return true;
      if (OnHotKeyCommand(translation)) {
        if (IsFocusInOtherWindow() || IsChatEditFocused()) m_keyPassFlag = 0;
        return true;
      }
    }
  }
  return OnSpecialKey(virtualKey, firstPress);
}

bool UIWindowMgr::OnEnterKey() {
  if (ShellState.ReplayPlaybackActive) return false;
  if (m_modal) {
    m_modal->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    return true;
  }
  for (int id : {kWindowIdQuit, kWindowIdNpcEditDialog, kWindowIdNpcTextEditDialog, kWindowIdChoose, kWindowIdSayDialog,
                 kWindowIdComboBox}) {
    if (UIWindow* w = FindWindowById(id)) {
      // The NPC edit dialogs keep their typed texts in a replay being recorded before they act on them.
      if (id == kWindowIdNpcEditDialog || id == kWindowIdNpcTextEditDialog) w->RecordEditTexts();
      w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
      return true;
    }
  }
  if (UIWindow* w = FindWindowById(kWindowIdComboBoxId)) {
    w->HandleMessage(nullptr, kWndMsgDown, 0, 0, 0, 0);
    return true;
  }
  for (int id : {kWindowIdChooseWarp, kWindowIdMakeTargetList, kWindowIdMakeTargetProcess, kWindowIdPartySetting}) {
    if (UIWindow* w = FindWindowById(id)) {
      w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
      return true;
    }
  }
  if (m_focus) {
    UIWindow* chat = FindWindowById(kWindowIdNewChat);
    const bool inChat = chat && m_focus->IsDescendantOf(chat);
    if (inChat && m_escClosesChatInput) return false;
    if (!inChat) m_focus->GetRootWindow()->RecordEditTexts();
    m_focus->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    return true;
  }
  if (UIWindow* w = FindWindowById(kWindowIdNewSelectChar)) {
    w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    return true;
  }
  ForEachTopLevel(false, [](UIWindow* w) {
    if (!w->IsFrameWindow()) return;
    w->RecordEditTexts();
    w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  });
  return false;
}

int UIWindowMgr::GetHotKeyBehavior() {
  CLuaBridge* luaBridge = ContextLuaBridge();
  ShortcutState* shortcutState = ContextShortcuts();
  int32_t behavior = kNoBehavior;
  if (!CallLuaFunction(luaBridge, "GetBehaviorOfHotKey", "ddd>d", ContextGetSkillUseLevel(10), m_keyCode, m_modifier,
                       &behavior)) {
    behavior = kNoBehavior;
  }
  if (behavior != kNoBehavior) return behavior;
  if (m_modifier == VK_SHIFT && !m_chatInputShown && !IsFocusInOtherWindow()) {
    const int n = ContextGetOriginalHotKeyListSize(0);
    for (int i = 0; i < n; ++i) {
      ShortcutState::HotKeyDef record;
      if (ContextGetHotKey(record, 0, i) && record.keyCode == m_keyCode && shortcutState->IsHotKeyEnabled(i)) return i;
    }
  }
  return kNoBehavior;
}

bool UIWindowMgr::IsAllowedDuringReplay(int behavior) {
  if (IsIn(behavior, {kHotKeyReplayPause, kHotKeyReplayFaster, kHotKeyReplaySlower, kHotKeyQuests, kHotKeyWorldMap,
                      kHotKeyMinimapZoom, kHotKeyCommandList, kHotKeyPlayerGauge}))
    return true;
  int flag = -1;
  if (behavior == kHotKeyBasicLayout) flag = 0;
  else if (IsIn(behavior, {kHotKeyEquipment, kHotKeyWindow137, kHotKeyPetInfo, kHotKeyHomunInfo})) flag = 1;
  else if (IsIn(behavior, {kHotKeyCart, kHotKeyInventory})) flag = 2;
  else if (behavior == kHotKeySkills) flag = 3;
  else if (IsIn(behavior, {kHotKeyMessengerMode0, kHotKeyMessengerMode1})) flag = 5;
  else if (IsIn(behavior, {kHotKeyChatWindow, kHotKeyChatSize})) flag = 6;
  else if (behavior == kHotKeyShortcutPlus) flag = 7;
  else if (behavior == kHotKeyStatus) flag = 8;
  return flag >= 0 && ReplayFlag(flag);
}

bool UIWindowMgr::OnHotKeyCommand(int translation) {
  if (translation != kKeyMayBeHotKey) return false;
  const int behavior = GetHotKeyBehavior();
  if (behavior == kNoBehavior) return false;
  if (ShellState.ReplayPlaybackActive && !IsAllowedDuringReplay(behavior)) return false;
  // Keyed value 5, which map entry sets, holds the skills' and shortcuts' keys; the recording bar's
  // and the playback's keys use no skill, and a replay opens paused on a map just entered.
  const bool replayControl = IsIn(behavior, {138, 139, 140, 141});
  if ((!replayControl && ContextGetSkillUseLevel(5) >= 1) || m_hotKeyLock) return false;
  return RunHotKeyCommand(behavior);
}

namespace {

// Hot keys that press a button of a window (and of a second one: -1 for none).
struct PressRow {
  int behavior;
  int id;
  int command;
  int id2;
};
constexpr PressRow kPressRows[] = {
    {kHotKeyBasicLayout, kWindowIdBasicInfo, 185, -1},
    {kHotKeyEquipment, kWindowIdBasicInfo, 178, -1},
    {kHotKeySkills, kWindowIdBasicInfo, 179, -1},
    {kHotKeyQuests, kWindowIdBasicInfo, 344, -1},
    {kHotKeyChatRoom, kWindowIdBasicInfo, 197, -1},
    {kHotKeyCart, kWindowIdBasicInfo, 230, -1},
    {kHotKeyInventory, kWindowIdBasicInfo, 177, -1},
    {kHotKeyShortcutPlus, kWindowIdShortCut, 199, -1},
    {kHotKeyMenuIcon382, kWindowIdMenuIcon, 382, kWindowIdButtonsOfBasic},
    {kHotKeyStatus, kWindowIdBasicInfo, 175, -1},
    {kHotKeyMail, kWindowIdMenuIcon, 459, kWindowIdButtonsOfBasic},
    {kHotKeyShortcut532, kWindowIdShortCut, 532, -1},
};
// Hot keys that open or close a window: only while the basic window is open, or always.
struct ToggleRow {
  int behavior;
  int id;
  bool needsBasic;
};
constexpr ToggleRow kToggleRows[] = {
    {kHotKeyWorldMap, kWindowIdKsMap, true},          {kHotKeyEmotionList, kWindowIdEmotionList, true},
    {kHotKeyWindow86, kWindowIdEmotion, true},        {kHotKeyCommandList, kWindowIdCommandList, true},
    {kHotKeyPetInfo, kWindowIdPetInfo, true},         {kHotKeyFriendOption, kWindowIdFriendOption, true},
    {kHotKeyClanInfo, kWindowIdClanInfoManage, true}, {kHotKeyAchievement, kWindowIdAchievement, false},
    {kHotKeyTipBox, kWindowIdTipbox, false},
};
// Hot keys that become a message of the current mode.
struct ModeRow {
  int behavior;
  int message;
  intptr_t value;
};
constexpr ModeRow kModeRows[] = {{kHotKeySit, kReqChatCommand, 22},
                                 {kHotKeyPlayerGauge, kReqTogglePlayerGauge, 0},
                                 {kHotKeyScreenshot, kModeMsgScreenshot, 0},
                                 {kHotKeySwapEquipment, kReqSwapEquipNow, 0}};

void Press(UIWindowMgr& mgr, int id, int command) {
  if (UIWindow* w = mgr.FindWindowById(id)) w->HandleMessage(nullptr, kWndMsgCommand, command, 0, 0, 0);
}

void Toggle(UIWindowMgr& mgr, int id) {
  if (mgr.FindWindowById(id)) mgr.CloseWindowById(id);
  else mgr.CreateWindowById(id);
}

// The messenger in one of its two modes: the other mode replaces an open one, the same one closes.
void ToggleMessenger(UIWindowMgr& mgr, int32_t mode) {
  // Window 69 keeps no window of its own: the list it opens (34) is what is open.
  const bool wasOpen =
      mgr.FindWindowById(kWindowIdMessengerGroup) != nullptr || mgr.FindWindowById(kWindowIdMessenger) != nullptr;
  const bool sameMode = wasOpen && mgr.m_window69Mode == mode;
  mgr.m_window69Mode = mode;
  if (wasOpen) mgr.CloseWindowById(kWindowIdMessengerGroup);
  if (!sameMode) mgr.CreateWindowById(kWindowIdMessengerGroup);
}

// The recording button of the menu icons and of the basic buttons. While no open window holds the
// button the key does what the button does: the recording bar opens or closes while nothing is
// recorded or played, else a box asks to end that first.
constexpr int kRecordCommand = 382;
bool HoldsRecordButton(const UIWindow* window) {
  if (!window) return false;
  const auto& children = window->GetChildren();
  return std::any_of(children.begin(), children.end(),
                     [](const UIWindow* child) { return child->GetId() == kRecordCommand; });
}
void PressRecordButton(UIWindowMgr& mgr) {
  // The first window that holds the button takes the press: both toggle the same bar, and two
  // presses would close it again at once.
  for (int id : {kWindowIdMenuIcon, kWindowIdButtonsOfBasic}) {
    if (!HoldsRecordButton(mgr.FindWindowById(id))) continue;
    Press(mgr, id, kRecordCommand);
    return;
  }
  if (InstanceCReplayMgr()->Mode() == CReplayMgr::kIdle) Toggle(mgr, kWindowIdReplayRecControl);
  else mgr.MessageBox("REC End please", 0, 0, 0, 0, kBoxCaption, kBoxWidth, kBoxHeight, 0);
}

// The map zoom: opaque, then translucent, then closed, then open and opaque again.
void CycleMinimapZoom(UIWindowMgr& mgr) {
  if (mgr.FindWindowById(kWindowIdKsMap) || !mgr.m_minimapAllowed) return;
  if (mgr.m_minimapColor == UIWindowMgr::kMinimapOpaque) {
    mgr.m_minimapColor = UIWindowMgr::kMinimapTranslucent;
  } else if (mgr.FindWindowById(kWindowIdMinimapZoom)) {
    mgr.CloseWindowById(kWindowIdMinimapZoom);
  } else {
    mgr.m_minimapColor = UIWindowMgr::kMinimapOpaque;
    mgr.CreateWindowById(kWindowIdMinimapZoom);
  }
}

// The chat window: a shown one changes its choice and hides when it has no state left; a hidden one
// shows. A replay without chat changes neither.
void ToggleChatWindow(UIWindowMgr& mgr) {
  UIWindow* chat = mgr.FindWindowById(kWindowIdNewChat);
  if (!chat) return;
  const bool replayWithoutChat = ShellState.ReplayPlaybackActive && !ReplayFlag(CReplayMgr::kChatOption);
  if (chat->GetShow()) {
    chat->HandleMessage(nullptr, kWndMsgChoiceChanged, 0, 0, 0, 0);
    if (chat->GetState() == 0 && !replayWithoutChat) {
      mgr.m_chatShown = 0;
      chat->SetShow(0);
      chat->SaveLayout();
    }
  } else if (!replayWithoutChat) {
    mgr.m_chatShown = 1;
    chat->SetShow(1);
    mgr.BringToFront(chat);
  }
}

// An open window closes; a closed one is asked of the server.
void ToggleThroughServer(UIWindowMgr& mgr, int id, std::vector<uint8_t> request) {
  if (mgr.FindWindowById(id)) mgr.CloseWindowById(id);
  else SendBytes(std::move(request));
}

// The shortcut bar shows the active hot-key set, and the server learns it.
void SendHotKeySet(UIWindowMgr& mgr) {
  ShortcutState* context = ContextShortcuts();
  const int32_t set = ContextGetSkillUseLevel(10);
  if (UIWindow* w = mgr.FindWindowById(kWindowIdShortCut)) w->HandleMessage(nullptr, kWndMsgHotKeySet, 1, set, 0, 0);
  std::vector<uint8_t> packet;
  Put16(packet, kPacketHotKeySetChange);
  Put16(packet, static_cast<uint16_t>(set));
  // Only sets 0 and 1 keep a flag; every other set sends 0 rather than an unset byte.
  packet.push_back(set == 0 || set == 1 ? context->m_hotKeySetFlags[set] : 0);
  SendBytes(packet);
}

}  // namespace

bool UIWindowMgr::RunHotKeyCommand(int behavior) {
  const bool basic = FindWindowById(kWindowIdBasicInfo) != nullptr;
  if (behavior >= kHotKeyShortcutFirst && behavior <= kHotKeyShortcutLast) {
    if (UIWindow* w = FindWindowById(kWindowIdShortCut))
      w->HandleMessage(nullptr, kWndMsgUseShortcutSlot, behavior % 9, behavior / 9, 0, 0);
    return true;
  }
  if (behavior >= kHotKeyChatMacroFirst && behavior <= kHotKeyChatMacroLast) {
    if (CModeRunner::CurrentMode()) RunChatMacro(behavior - kHotKeyChatMacroFirst);
    return true;
  }
  if (behavior >= kHotKeyEmotionFirst && behavior <= kHotKeyEmotionLast) {
    RunEmotionCommand(behavior);
    return true;
  }
  for (const PressRow& row : kPressRows) {
    if (row.behavior != behavior) continue;
    if (row.command == kRecordCommand) {
      PressRecordButton(*this);
      return true;
    }
    // The second window stands in for the first only while the first is not open: both would
    // toggle the same window.
    const bool firstOpen = FindWindowById(row.id) != nullptr;
    Press(*this, row.id, row.command);
    if (row.id2 >= 0 && !firstOpen) Press(*this, row.id2, row.command);
    return true;
  }
  for (const ToggleRow& row : kToggleRows) {
    if (row.behavior != behavior) continue;
    if (basic || !row.needsBasic) Toggle(*this, row.id);
    return true;
  }
  for (const ModeRow& row : kModeRows) {
    if (row.behavior != behavior) continue;
    ModeMessage(row.message, row.value);
    return true;
  }
  return RunOtherHotKey(behavior, basic);
}

bool UIWindowMgr::RunOtherHotKey(int behavior, bool basic) {
  SocialState* socialState = ContextSocial();
  CompanionState* companionState = ContextCompanions();
  ShortcutState* shortcutState = ContextShortcuts();
  PlayerState* playerState = ContextPlayer();
  switch (behavior) {
    case kHotKeyMessengerMode0:
    case kHotKeyMessengerMode1:
      if (basic) ToggleMessenger(*this, behavior == kHotKeyMessengerMode1 ? 1 : 0);
      return true;
    case kHotKeyGuild:
      if (basic) Toggle(*this, socialState->m_guildId > 0 ? kWindowIdGuildOfTab : kWindowIdNoGuild212);
      return true;
    case kHotKeyMinimapZoom: CycleMinimapZoom(*this); return true;
    case kHotKeyCycleInterface: CycleInterface(); return true;
    case kHotKeyChatWindow:
      if (basic) OpenAndRaise(kWindowIdNewChat, m_chatShown ? 0 : 1);
      return true;
    case kHotKeyChatSize: ToggleChatWindow(*this); return true;
    case kHotKeyWindow137:
      if (UIWindow* w = FindWindowById(kWindowIdToggle137)) w->SetShow(w->GetShow() ? 0 : 1);
      else CreateWindowById(kWindowIdToggle137);
      return true;
    case kHotKeyHomunInfo:
      if (basic && companionState->m_homunId != -1) Toggle(*this, kWindowIdHomunInfo);
      return true;
    case kHotKeyMercenaryInfo:
      // The mercenary's record (0x029B) sets the context's flag; the window's dismissal clears both.
      if (basic && (m_hasMercenary || companionState->m_mercActive)) Toggle(*this, kWindowIdMerInfo);
      return true;
    case kHotKeyResetHomun:
    case kHotKeyResetMercenary: {
      // The companion's state starts over: its counters here, its actor in the game's world.
      const bool homunculus = behavior == kHotKeyResetHomun;
      const int32_t id = homunculus ? companionState->m_homunId : companionState->m_mercId;
      if (id == -1) return true;
      int32_t* counters = homunculus ? companionState->m_homunCounters : companionState->m_mercCounters;
      std::fill(counters, counters + 6, 0);
      GetUIHooks().resetCompanionActor(id, homunculus);
      return true;
    }
    case kHotKeyPartySetting:
      if (!basic) return true;
      if (FindWindowById(kWindowIdPartySetting)) CloseWindowById(kWindowIdPartySetting);
      else if (ContextGetPartyMemberCount() > 0) CreateWindowById(kWindowIdPartySetting);
      return true;
    case kHotKeyChatInput:
      if (basic && m_escClosesChatInput && FindWindowById(kWindowIdNewChat) && (IsChatEditFocused() || !m_focus)) {
        // The focus of the moment takes the Enter: a chat edit with a line sends it.
        UIWindow* focus = m_focus;
        if (auto* chat = dynamic_cast<IChatInputWindow*>(FindWindowById(kWindowIdNewChat))) chat->ToggleInput();
        else m_chatInputShown = m_chatInputShown ? 0 : 1;
        if (focus) focus->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
        plat::LogTrace("game: chat input key, focus %d", focus ? focus->GetId() : -1);
      } else {
        plat::LogTrace("game: chat input key passed, focus %d", m_focus ? m_focus->GetId() : -1);
      }
      return true;
    case kHotKeyMenuIconRefresh:
      if (UIWindow* w = FindWindowById(kWindowIdMenuIcon)) w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
      return true;
    case kHotKeyContextFlag: shortcutState->m_hotKeyFlag135 = shortcutState->m_hotKeyFlag135 ? 0 : 1; return true;
    case kHotKeyCashShop: {
      if (!basic) return true;
      std::vector<uint8_t> packet;
      Put16(packet, kPacketCashShopOpenRequest);
      ToggleThroughServer(*this, kWindowIdCashShop, std::move(packet));
      return true;
    }
    case kHotKeyReplayPause:
      if (UIWindow* w = ShellState.ReplayPlaybackActive ? FindWindowById(kWindowIdReplayControl) : nullptr) {
        w->HandleMessage(nullptr, kWndMsgCommand, InstanceCReplayMgr()->Mode() != CReplayMgr::kPaused ? 385 : 384, 0, 0,
                         0);
        w->HandleMessage(nullptr, kWndMsgReplayControl, 0, 0, 0, 0);
      }
      return true;
    case kHotKeyReplayFaster:
    case kHotKeyReplaySlower:
      if (ShellState.ReplayPlaybackActive)
        Press(*this, kWindowIdReplayControl, behavior == kHotKeyReplayFaster ? 388 : 389);
      return true;
    case kHotKeyNavigation:
      if (FindWindowById(kWindowIdNavigationV4)) Press(*this, kWindowIdNavigationV4, kBtnClose);
      else if (FindWindowById(kWindowIdKsMap)) Press(*this, kWindowIdKsMap, 183);
      else CreateWindowById(kWindowIdNavigationV4);
      return true;
    case kHotKeyBank: {
      std::vector<uint8_t> packet;
      Put16(packet, kPacketBankOpen);
      Put32(packet, playerState->m_accountId);
      ToggleThroughServer(*this, kWindowIdBankNew, std::move(packet));
      return true;
    }
    case kHotKeyHotKeySet: SendHotKeySet(*this); return true;
    case kHotKeyMiniMap:
      if (!m_minimapAllowed) return true;
      if (!m_minimapHasEntries) {
        MessageBox(GetMsgString(kMsgNoMinimapEntries), 0, 0, 0, 0, kBoxCaption, kBoxWidth, kBoxHeight, 0);
      } else {
        Toggle(*this, kWindowIdMiniMap);
      }
      return true;
    case kHotKeyCloseTwitter:
      if (GetUIHooks().snsServiceRunning() && FindWindowById(kWindowIdConnectTwitter))
        Press(*this, kWindowIdConnectTwitter, kBtnClose);
      return true;
    default: return false;
  }
}

void UIWindowMgr::RunChatMacro(int index) {
  ChatState* chatState = ContextChat();
  SocialState* socialState = ContextSocial();
  // The macros are the ten emotion texts (the emotion window edits them, the account's web document
  // brings them).
  if (index < 0 || index >= ChatState::kChatMacroCount ||
      static_cast<size_t>(index) >= chatState->m_emotionHotkeys.size())
    return;
  const std::string text = chatState->m_emotionHotkeys[static_cast<size_t>(index)];
  if (!text.empty() && text[0] == '/') {
    int32_t command = 0;
    ChatCommandArgs args;
    const int32_t offset = ContextChat()->ParseChatCommand(text.c_str(), command, args);
    if (offset >= 0 && static_cast<size_t>(offset) < text.size()) SetChatInputText(text.c_str() + offset);
    ModeMessage(kReqChatCommand, command, reinterpret_cast<intptr_t>(&args));
    return;
  }
  SetChatInputText(text.c_str());
  int message = kReqPublicChat;
  if (chatState->m_chatMode == 1 && ContextGetPartyMemberCount() > 0) message = kReqPartyChat;
  else if (chatState->m_chatMode == 3 && chatState->m_groupChatFlag) message = kReqClanChat;
  else if (chatState->m_chatMode == 2 && socialState->m_guildId > 0) message = kReqGuildChat;
  ModeMessage(message);
}

int UIWindowMgr::EmotionOf(int behavior, int service) {
  struct Row {
    int behavior;
    int korea;       // service 0
    int koreaAlike;  // the one other service that shares service 0's number (-1: none)
    int koreaAlike2;
    int wide;  // services 14 and 20
  };
  static constexpr Row kRows[] = {
      {210, 13, 6, -1, 66},  {211, 35, 6, -1, 67}, {212, 48, 7, -1, 13},  {213, 49, 8, -1, 35},  {214, 50, 8, -1, 48},
      {215, 51, -1, -1, 49}, {216, 64, 4, -1, 50}, {217, 66, -1, -1, 51}, {218, 67, -1, -1, 64},
  };
  for (const Row& row : kRows) {
    if (row.behavior != behavior) continue;
    if (service == 0 || service == row.koreaAlike || service == row.koreaAlike2) return row.korea;
    if (service == 14 || service == 20) return row.wide;
    if (behavior == 210 && service == 12) return 51;
    if (behavior == 210 && service == 11) return 64;
    return -1;
  }
  return -1;
}

void UIWindowMgr::RunEmotionCommand(int behavior) {
  const int emotion = EmotionOf(behavior, ClientInfo.ServiceType);
  if (emotion >= 0) ModeMessage(kReqEmotion, emotion);
}

void UIWindowMgr::CycleInterface() {
  std::erase_if(m_savedVisible,
                [&](UIWindow* w) { return std::find(m_windows.begin(), m_windows.end(), w) == m_windows.end(); });
  auto saved = [&](UIWindow* w) {
    return std::find(m_savedVisible.begin(), m_savedVisible.end(), w) != m_savedVisible.end();
  };
  auto pressBasic = [&] {
    if (UIWindow* w = FindWindowById(kWindowIdBasicInfo)) w->HandleMessage(nullptr, kWndMsgCommand, 205, 0, 0, 0);
  };
  switch (m_interfaceState) {
    case 0:
      pressBasic();
      if (m_savedVisible.empty()) {
        for (UIWindow* w : m_windows) {
          if (w->GetShow()) m_savedVisible.push_back(w);
        }
      }
      m_interfaceState = 1;
      return;
    case 1: {
      bool closed = false;
      const std::vector<UIWindow*> windows(m_windows.begin(), m_windows.end());
      for (UIWindow* w : windows) {
        if (!w->GetShow()) continue;
        if (IsOrderExcludedId(w->GetId())) {
          if (!saved(w)) m_savedVisible.push_back(w);
        } else if (FindWindowById(w->GetId()) == w) {
          CloseWindowById(w->GetId());
          closed = true;
        }
      }
      if (closed) {
        pressBasic();
        return;
      }
      for (UIWindow* w : m_windows) {
        if (!IsKeptByGameMode(w)) w->SetShow(0);
      }
      CloseWindowById(kWindowIdMinimapZoom);
      GetUIHooks().stopPlayerEffect164();
      m_interfaceState = 2;
      return;
    }
    default: {
      bool changed = false;
      const std::vector<UIWindow*> windows(m_windows.begin(), m_windows.end());
      for (UIWindow* w : windows) {
        if (!w->GetShow() || IsKeptByGameMode(w)) continue;
        if (saved(w)) {
          w->SetShow(0);
          changed = true;
        } else if (FindWindowById(w->GetId()) == w) {
          CloseWindowById(w->GetId());
          changed = true;
        }
      }
      if (changed) {
        ShowIconWindows(0);
        pressBasic();
        return;
      }
      for (UIWindow* w : m_savedVisible) w->SetShow(1);
      SetIconWindowsShown(m_iconWindowsShown);
      CreateWindowById(kWindowIdMinimapZoom);
      GetUIHooks().launchPlayerEffect164();
      m_interfaceState = 1;
      return;
    }
  }
}

bool UIWindowMgr::IsKeptByGameMode(UIWindow* window) {
  return window && (window->GetId() == kWindowIdNewChat || window == FindWindowById(kWindowIdShortCut));
}

void UIWindowMgr::KillFocusNow() {
  if (m_focus) m_focus->OnKillFocus();
  m_focus = nullptr;
}

bool UIWindowMgr::IsLastFocusable(UIWindow* window) {
  if (!window || !window->GetParent()) return window != nullptr;
  const auto& children = window->GetParent()->GetChildren();
  auto it = std::find(children.begin(), children.end(), window);
  return it != children.end() &&
         std::none_of(std::next(it), children.end(), [](UIWindow* w) { return w->CanTakeFocus(); });
}

bool UIWindowMgr::IsFirstFocusable(UIWindow* window) {
  if (!window || !window->GetParent()) return window != nullptr;
  const auto& children = window->GetParent()->GetChildren();
  auto it = std::find(children.begin(), children.end(), window);
  return it != children.end() && std::none_of(children.begin(), it, [](UIWindow* w) { return w->CanTakeFocus(); });
}

void UIWindowMgr::FocusNext() {
  UIWindow* parent = m_focus ? m_focus->GetParent() : nullptr;
  SetFocus(parent ? parent->FindNextFocusableChild(m_focus) : nullptr);
}

void UIWindowMgr::FocusPrev() {
  UIWindow* parent = m_focus ? m_focus->GetParent() : nullptr;
  SetFocus(parent ? parent->FindPrevFocusableChild(m_focus) : nullptr);
}

void UIWindowMgr::FocusFirstSibling() {
  UIWindow* parent = m_focus ? m_focus->GetParent() : nullptr;
  UIWindow* first = nullptr;
  if (parent) {
    for (UIWindow* w : parent->GetChildren()) {
      if (w->CanTakeFocus()) {
        first = w;
        break;
      }
    }
  }
  SetFocus(first);
}

void UIWindowMgr::FocusLastSibling() {
  UIWindow* parent = m_focus ? m_focus->GetParent() : nullptr;
  UIWindow* last = nullptr;
  if (parent) {
    const auto& children = parent->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if ((*it)->CanTakeFocus()) {
        last = *it;
        break;
      }
    }
  }
  SetFocus(last);
}

void UIWindowMgr::FocusFirst() {
  for (UIWindow* w : m_windows) {
    if (!w->GetShow()) continue;
    for (UIWindow* child : w->GetChildren()) {
      if (child->CanTakeFocus() && child->GetX() > 0 && child->GetY() > 0) {
        SetFocus(child);
        return;
      }
    }
  }
}

void UIWindowMgr::CommitChatEdit() {
  auto* edit = dynamic_cast<UIEditCtrl*>(m_focus);
  if (!edit) return;
  if (m_focus == m_chatMessageEdit) {
    edit->SetText("");
  } else if (m_focus == m_chatNameEdit) {
    const std::string own = edit->GetText();
    edit->SetText(own.c_str());
  }
}

void UIWindowMgr::FocusChatInput() {
  if (FindWindowById(kWindowIdNewChat) && m_chatMessageEdit) SetFocus(m_chatMessageEdit);
}

bool UIWindowMgr::UseShortcutSlotByScanCode(LPARAM keyData) {
  if (!ShellState.LetterShortcutMode.on || ShellState.LetterShortcutMode.suspended) return false;
  UIWindow* shortcut = FindWindowById(kWindowIdShortCut);
  int column = 0, row = 0;
  if (shortcut && ShortcutSlotOfScanCode(keyData, column, row)) {
    shortcut->HandleMessage(nullptr, kWndMsgUseShortcutSlot, column, row, 0, 0);
  }
  return false;
}

bool UIWindowMgr::ShortcutSlotOfScanCode(LPARAM keyData, int& column, int& row) {
  if ((keyData & 0xFFFF) != 1) return false;
  const int scan = static_cast<int>((static_cast<uint64_t>(keyData) >> 16) & 0xFFFF);
  if (scan >= 0x10 && scan <= 0x18) {
    row = 1;
    column = scan - 0x10;
  } else if (scan >= 0x1E && scan <= 0x26) {
    row = 2;
    column = scan - 0x1E;
  } else if (scan >= 0x2C && scan <= 0x32) {
    row = 0;
    column = scan - 0x2C;
  } else if (scan == 0x33 || scan == 0x34) {
    row = 0;
    column = scan - 0x33 + 7;
  } else {
    return false;
  }
  return true;
}

bool UIWindowMgr::OnSpecialKey(WPARAM virtualKey, bool firstPress) {
  switch (virtualKey) {
    case VK_TAB:
      if (Held(VK_CONTROL)) return false;
      if (m_modifier == 0) {
        if (UIWindow* map = FindWindowById(kWindowIdKsMap)) {
          map->HandleMessage(nullptr, kWndMsgCommand, 175, 0, 0, 0);
          return false;
        }
        if (UIWindow* skills = FindWindowById(kWindowIdNewSkillList)) {
          skills->HandleMessage(nullptr, kWndMsgCommand, 199, 0, 0, 0);
          return false;
        }
      }
      if (!m_focus) FocusFirst();
      else if (Held(VK_SHIFT)) IsFirstFocusable(m_focus) ? FocusLastSibling() : FocusPrev();
      else IsLastFocusable(m_focus) ? FocusFirstSibling() : FocusNext();
      return false;
    case VK_RETURN:
      if (firstPress) OnEnterKey();
      return false;
    case VK_MENU:
      if (m_modifier == 0) {
        if (UIWindow* map = FindWindowById(kWindowIdKsMap)) map->HandleMessage(nullptr, kWndMsgCommand, 202, 0, 0, 0);
      }
      return false;
    case VK_ESCAPE:
      if (firstPress) OnEscapeKey();
      return false;
    case VK_PRIOR:
    case VK_NEXT:
      if (m_activeTopWindow)
        m_activeTopWindow->SendMessageToChildren(virtualKey == VK_PRIOR ? kWndMsgPageUp : kWndMsgPageDown);
      return false;
    case VK_LEFT:
    case VK_RIGHT:
      SendArrow(virtualKey == VK_LEFT ? kWndMsgLeft : kWndMsgRight, {kWindowIdChangeName, kWindowIdBook}, false);
      return false;
    case VK_UP:
    case VK_DOWN:
      SendArrow(virtualKey == VK_UP ? kWndMsgUp : kWndMsgDown,
                {kWindowIdChoose, kWindowIdSayDialog, kWindowIdComboBox, kWindowIdComboBoxId, kWindowIdChooseWarp,
                 kWindowIdMakeTargetList},
                true);
      return false;
    case VK_SNAPSHOT:
    case VK_SCROLL:
      if (firstPress) ModeMessage(kModeMsgScreenshot);
      return false;
    default: return false;
  }
}

void UIWindowMgr::SendArrow(int message, std::initializer_list<int> ids, bool thenFocus) {
  for (int id : ids) {
    if (UIWindow* w = FindWindowById(id)) {
      w->HandleMessage(nullptr, message, 0, 0, 0, 0);
      return;
    }
  }
  if (thenFocus && m_focus) {
    m_focus->HandleMessage(nullptr, message, 0, 0, 0, 0);
    return;
  }
  ForEachTopLevel(false, [&](UIWindow* w) {
    if (w->IsFrameWindow()) w->HandleMessage(nullptr, message, 0, 0, 0, 0);
  });
}

void UIWindowMgr::OnEscapeKey() {
  // The game mode's automatic message stops with the automatic-message window (its flag is the client
  // context's).
  UIWindow* chat = FindWindowById(kWindowIdNewChat);
  const int front = m_activationOrder.empty() ? -1 : m_activationOrder.front();
  if ((IsChatEditFocused() || front == kWindowIdNewChat) && m_chatInputShown && m_escClosesChatInput) {
    m_chatInputShown = 0;
    return;
  }
  if (chat && m_focus && m_focus->GetParent() && m_focus->GetX() != -100) {
    UIWindow* parent = m_focus->GetParent();
    const bool subChat = std::any_of(m_subChatWindows.begin(), m_subChatWindows.end(),
                                     [&](const auto& e) { return e.second == parent; });
    if ((m_chatPanel && parent == m_chatPanel) || subChat) {
      parent->HandleMessage(m_focus, kWndMsgEnter, 1, 0, 0, 0);
      return;
    }
  }
  if (m_modal) {
    m_modalResult = kBtnNo;
    return;
  }
  bool closed = false;
  const bool frontAllowed = !ShellState.ReplayPlaybackActive ||
                            (front <= kWindowIdPlaybackLast && IsActionAllowed(kActionOperateInPlayback, front));
  if (front != -1 && frontAllowed) {
    if (UIWindow* w = FindWindowById(front)) {
      if (IsIn(front, kWindowIdShopDialogs)) {
        if (!ShellState.ReplayPlaybackActive) w->HandleMessage(nullptr, kWndMsgCommand, kBtnCancel, 0, 0, 0);
        return;
      }
      if (IsIn(front, kWindowIdCloseOnEsc)) {
        w->HandleMessage(nullptr, kWndMsgCommand, kBtnClose, 0, 0, 0);
        return;
      }
      CloseWindowById(front);
      closed = true;
    }
  }
  if (closed || ShellState.QuitRequested || !CModeRunner::CurrentMode() || FindWindowById(kWindowIdSayDialog)) return;
  if (GetGameModeType()) {
    if (ShellState.ReplayPlaybackActive) return;
    if (FindWindowById(kWindowIdEscOption)) CloseWindowById(kWindowIdEscOption);
    else CreateWindowById(kWindowIdEscOption);
    return;
  }
  if (CModeRunner::CurrentType() != kModeLogin) return;
  if (FindWindowById(kWindowIdNewSelectChar) && ContextInterface()->m_loginFlag == 1) {
    if (MessageBox(GetMsgString(kMsgLeaveCharacterSelect), 2, 0, 0, 0, kBoxCaption, kBoxWidth, kBoxHeight, 0) ==
        kBtnYes) {
      ModeMessage(kModeMsgBackToLogin);
    }
  } else if (MessageBox(GetMsgString(kMsgQuitGame), 2, 0, 0, 0, kBoxCaption, kBoxWidth, kBoxHeight, 0) == kBtnYes) {
    InstanceCKesConnection()->Disconnect();
    ModeMessage(kModeMsgQuit);
  }
}

bool UIWindowMgr::GetGameModeType() { return CModeRunner::CurrentMode() && CModeRunner::CurrentType() == kModeGame; }
