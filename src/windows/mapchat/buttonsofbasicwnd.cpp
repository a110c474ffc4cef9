#include "windows/mapchat/buttonsofbasicwnd.h"

#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "context/interfacestate.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowrenderhooks.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/social/entryqueuemgr.h"

REGISTER_WINDOW(UIButtonsOfBasicWnd::kWindowId, UIButtonsOfBasicWnd);

namespace {

using BasicBar = UIButtonsOfBasicWnd;

[[maybe_unused]] const bool kBasicButtonsHooked = [] {
  RenderHooks().basicButtonsDraw = [](UIWindow& window) {
    if (auto* bar = dynamic_cast<UIButtonsOfBasicWnd*>(&window)) bar->RenderButtonQuads();
  };
  return true;
}();

// The three state pictures: a folder under the interface folder, a stem and the suffixes.
struct BasicButtonRow {
  int32_t id;
  const char* folder;
  const char* stem;
  const char* suffixes[3];
};
constexpr const char* kBasicFolder = "basic_interface\\";
constexpr BasicButtonRow kBasicButtons[BasicBar::kButtonCount] = {
    {BasicBar::kCmdInfo, kBasicFolder, "info", {"1", "2", "3"}},
    {BasicBar::kCmdSkill, kBasicFolder, "skill", {"1", "2", "3"}},
    {BasicBar::kCmdItem, kBasicFolder, "item", {"1", "2", "3"}},
    {BasicBar::kCmdMap, kBasicFolder, "map", {"1", "2", "3"}},
    {BasicBar::kCmdParty, kBasicFolder, "party", {"1", "2", "3"}},
    {BasicBar::kCmdGuild, kBasicFolder, "guild", {"1", "2", "3"}},
    {BasicBar::kCmdQuest, kBasicFolder, "quest", {"1", "2", "3"}},
    {BasicBar::kCmdOption, kBasicFolder, "option", {"1", "2", "3"}},
    {BasicBar::kCmdBooking, kBasicFolder, "booking", {"1", "2", "3"}},
    {BasicBar::kCmdRec, "replay_interface\\", "rec", {"1", "2", "3"}},
    {BasicBar::kCmdBattleField, kBasicFolder, "btn_battle_field", {"1", "2", "3"}},
    {BasicBar::kCmdNavigation, "navigation_interface\\", "btn_Navigation", {"_a", "_b", "_c"}},
    {BasicBar::kCmdBank, kBasicFolder, "btn_bank", {"_a", "_b", "_c"}},
    {BasicBar::kCmdStatus, kBasicFolder, "btn_status", {"_a", "_b", "_c"}},
    {BasicBar::kCmdMail, "basic_interface\\ksdexsystem\\renewal\\", "mail", {"_1", "_2", "_3"}},
    {BasicBar::kCmdAchievement, "KS_menu_icon\\", "achievement", {"_1", "_2", "_3"}},
};
constexpr BasicBar::Button kBasicLayoutOrder[BasicBar::kButtonCount] = {
    BasicBar::kStatus,  BasicBar::kInfo,  BasicBar::kSkill,      BasicBar::kItem,
    BasicBar::kBooking, BasicBar::kParty, BasicBar::kGuild,      BasicBar::kBattleField,
    BasicBar::kQuest,   BasicBar::kMap,   BasicBar::kNavigation, BasicBar::kOption,
    BasicBar::kBank,    BasicBar::kRec,   BasicBar::kMail,       BasicBar::kAchievement,
};

// The plain toggles: the command and the window it opens or closes.
struct BasicToggleRow {
  int32_t command;
  int windowId;
};
constexpr BasicToggleRow kBasicToggles[] = {
    {BasicBar::kCmdInfo, kWindowIdEquip},
    {BasicBar::kCmdSkill, kWindowIdNewSkillList},
    {BasicBar::kCmdItem, kWindowIdItem},
    {BasicBar::kCmdMap, kWindowIdKsMap},
    {BasicBar::kCmdParty, kWindowIdMessengerGroup},
    {BasicBar::kCmdQuest, kWindowIdRenewQuest},
    {BasicBar::kCmdOption, kWindowIdEscOption},
    {BasicBar::kCmdBooking, kWindowIdSeekPartyList},
    {BasicBar::kCmdBattleField, kWindowIdEntryQueue},
    {BasicBar::kCmdStatus, kWindowIdStatus},
    {BasicBar::kCmdAchievement, kWindowIdAchievement},
};

constexpr const char* kBasicRecEndText = "REC End please";
constexpr int kBasicMsgNoMailWhileRefining = 2992;
constexpr uint32_t kBasicRefusalColour = 255;
// The replay option byte that shows the interface during playback.
constexpr int kBasicReplayInterfaceByte = 0;

bool BasicBattleFieldShown() {
  const InterfaceState* state = ContextInterface();
  return state && state->m_bShowBattleFieldIcon != 0;
}

void BasicToggle(UIWindows& windows, int id) {
  if (windows.FindWindowById(id)) windows.CloseWindowById(id);
  else windows.CreateWindowById(id);
}

}  // namespace

bool BasicButtonAllowedInReplay(int32_t command) {
  if (!ShellState.ReplayPlaybackActive) return true;
  const CReplayMgr* replay = InstanceCReplayMgr();
  if (!replay || replay->Header().options[kBasicReplayInterfaceByte] == 0) return false;
  if (command == BasicBar::kCmdMap || command == BasicBar::kCmdQuest) return true;
  switch (command) {
    case BasicBar::kCmdInfo:
    case BasicBar::kCmdItem:
    case BasicBar::kCmdSkill:
    case BasicBar::kCmdParty:
    case BasicBar::kCmdStatus: return !replay->IsMenuBlocked(command);
    default: return false;
  }
}

void UIButtonsOfBasicWnd::OnCreate(int, int) {
  const uint32_t now = timeGetTime();
  for (int i = 0; i < kButtonCount; ++i) {
    const BasicButtonRow& row = kBasicButtons[i];
    auto* button = new UIBitmapButton();
    const std::string base = std::string(kUIFolder) + row.folder + row.stem;
    for (int state = 0; state < 3; ++state) {
      button->SetBitmapName((base + row.suffixes[state] + ".bmp").c_str(), state);
    }
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->SetId(row.id);
    button->m_curAlpha = button->m_targetAlpha = kStartAlpha;
    button->m_fadeStartTime = now;
    AddChild(button);
    m_buttons[i] = button;
  }
  m_curAlpha = m_targetAlpha = kStartAlpha;
  m_fadeStartTime = now;
  LayoutButtons();
}

void UIButtonsOfBasicWnd::LayoutButtons() {
  const bool battleField = BasicBattleFieldShown();
  int x = 0;
  int y = 0;
  for (Button which : kBasicLayoutOrder) {
    UIBitmapButton* button = m_buttons[which];
    if (!button) continue;
    if (which == kBattleField && !battleField) {
      button->Move(kParked, kParked);
      continue;
    }
    button->Move(x, y);
    const int w = button->GetWidth();
    const int h = button->GetHeight();
    if (x + 2 * w <= m_w) {
      x += w;
    } else {
      x = 0;
      y += h;
    }
    if (y + h > m_h) Resize(m_w, y + h);
  }
}

void UIButtonsOfBasicWnd::RenderButtonQuads() {
  int gx = 0;
  int gy = 0;
  GetGlobalPos(gx, gy);
  const bool battleField = BasicBattleFieldShown();
  for (int i = 0; i < kButtonCount; ++i) {
    UIBitmapButton* button = m_buttons[i];
    if (!button || (i == kBattleField && !battleField)) continue;
    if (CDCBitmap* surface = button->GetSurface()) {
      surface->Draw(gx + button->GetX(), gy + button->GetY(), button->GetWidth(), button->GetHeight(), m_buttonColour);
    }
  }
}

bool UIButtonsOfBasicWnd::RunCommand(int32_t command) {
  if (!BasicButtonAllowedInReplay(command)) return false;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return false;
  // While the player waits in a queue the battle-field button asks the server for the waiting
  // window again instead of opening the list.
  if (command == kCmdBattleField) {
    const CEntryQueueMgr* queue = InstanceCEntryQueueMgr();
    if (queue && queue->IsInQueue()) return queue->SendOpen();
  }
  for (const BasicToggleRow& toggle : kBasicToggles) {
    if (toggle.command == command) {
      BasicToggle(*windows, toggle.windowId);
      return true;
    }
  }
  switch (command) {
    case kCmdGuild: {
      const SocialState* social = ContextSocial();
      BasicToggle(*windows, social && social->m_guildId >= 1 ? kWindowIdGuildOfTab : kWindowIdNoGuild212);
      return true;
    }
    case kCmdRec: {
      const CReplayMgr* replay = InstanceCReplayMgr();
      if (replay && replay->Mode() == CReplayMgr::kIdle) BasicToggle(*windows, kWindowIdReplayRecControl);
      else wndparts::ShowOkBox(kBasicRecEndText);
      return true;
    }
    case kCmdNavigation:
      if (UIWindow* navigation = windows->FindWindowById(kWindowIdNavigationV4)) {
        navigation->HandleMessage(this, kWndMsgCommand, kCloseButtonId, 0, 0, 0);
      } else {
        windows->CreateWindowById(kWindowIdNavigationV4);
      }
      return true;
    case kCmdBank: {
      std::vector<uint8_t> packet;
      const PlayerState* player = ContextPlayer();
      const uint32_t account = player ? player->m_accountId : 0;
      packet.push_back(static_cast<uint8_t>(kPacketBankOpen & 0xFF));
      packet.push_back(static_cast<uint8_t>(kPacketBankOpen >> 8));
      for (int shift = 0; shift < 32; shift += 8) packet.push_back(static_cast<uint8_t>((account >> shift) & 0xFF));
      dialogparts::SendPacket(std::move(packet));
      return true;
    }
    case kCmdMail:
      if (windows->FindWindowById(kWindowIdRefining)) {
        windows->OnManagerMessage(kMgrMsgChatLine,
                                  reinterpret_cast<intptr_t>(GetMsgString(kBasicMsgNoMailWhileRefining)),
                                  kBasicRefusalColour, 0, 0);
      } else {
        BasicToggle(*windows, kWindowIdMailInbox);
      }
      return true;
    default: return false;
  }
}

int64_t UIButtonsOfBasicWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message == kWndMsgCommand) {
    RunCommand(static_cast<int32_t>(a1));
    return 0;
  }
  if (message == kWndMsgRefresh) {
    LayoutButtons();
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
