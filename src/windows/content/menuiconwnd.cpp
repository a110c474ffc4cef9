#include "windows/content/menuiconwnd.h"

#include <algorithm>
#include <vector>

#include "context/contextlua.h"
#include "context/jobrulesset.h"
#include "context/optionstate.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/social/entryqueuemgr.h"

namespace {

constexpr const char* kMenuIconFolder = "menu_icon\\";
constexpr const char* kMenuIconBackground = "bg_menu.tga";
constexpr int kMenuIconColumns = 5;
constexpr int kMenuIconPitchX = 42;
constexpr int kMenuIconPitchY = 43;
constexpr int kMenuIconLeft = 9;
constexpr int kMenuIconTop = 23;
constexpr int kMenuIconNewRaise = 6;
constexpr int kMenuIconBackgroundY = 13;
constexpr int kMenuButtonY = 4;
constexpr uint32_t kMenuIconClear = 0;
constexpr uint32_t kMenuIconOpaque = 0xFFFFFFFF;
constexpr int32_t kMenuIconStatus = 175;
constexpr int32_t kMenuIconOption = 176;
constexpr const char* kMenuIconStatusDoram = "status_doram";
constexpr const char* kMenuIconEscKey = "Esc";
constexpr const char* kMenuIconRecEnd = "REC End please";
constexpr int kMenuIconMsgNoMail = 2992;
constexpr uint32_t kMenuIconRefusalColour = 0x0000FF;
constexpr uint8_t kMenuIconAttendanceValue = 5;

std::string MenuIconPath(const std::string& file) { return std::string(kUIFolder) + kMenuIconFolder + file; }

UIWindows& MenuIconWindows() { return *InstanceUIWindows(); }

bool MenuIconOpen(int windowId) { return MenuIconWindows().FindWindowById(windowId) != nullptr; }

uint8_t& MenuIconOption() {
  static uint8_t unfoldedWithoutContext = 1;
  OptionValues* options = ContextOptions();
  return options ? options->m_bShowMenuIcon : unfoldedWithoutContext;
}

void MenuIconSend(std::vector<uint8_t> packet) { dialogparts::SendPacket(std::move(packet)); }

std::vector<uint8_t> MenuIconPacket(uint16_t id) {
  return {static_cast<uint8_t>(id & 0xFF), static_cast<uint8_t>(id >> 8)};
}

// A button of the three state bitmaps, sized to them, hidden, added to the window.
template <class Button>
Button* MenuIconButton(UIWindow& parent, int32_t id, int x, int y, const std::string& normal, const std::string& hover,
                       const std::string& pressed) {
  auto* button = new Button();
  wndparts::AddButton(&parent, button, id, x, y, normal, hover, pressed);
  button->SetShow(0);
  return button;
}

}  // namespace

// ---- The table ----

const std::vector<MenuIconRow>& UIMenuIconWnd::IconTable() {
  static const std::vector<MenuIconRow> table = {
      {"status", kMenuIconStatus, true, true, 105, kWindowIdStatus},
      {"equip", 178, true, false, 104, kWindowIdEquip},
      {"item", 177, true, true, 106, kWindowIdItem},
      {"skill", 179, true, true, 283, kWindowIdNewSkillList},
      {"booking", 362, false, false, 0, 0},
      {"party", 182, true, false, 103, kWindowIdMessengerGroup},
      {"guild", 356, true, false, 3134, kWindowIdGuildOfTab},
      {"battle", 359, true, false, 2003, kWindowIdEntryQueue},
      {"quest", 344, true, false, 1317, 134},
      {"map", 202, true, false, 2859, kWindowIdKsMap},
      {"navigation", 413, true, false, 2353, kWindowIdNavigationV4},
      {"option", kMenuIconOption, true, false, 265, 341},
      {"bank", 444, true, false, 3135, 251},
      {"rec", 382, true, false, 2350, kWindowIdReplayRecControl},
      {"mail", 459, true, true, 3136, kWindowIdMailInbox},
      {"achievement", 456, true, true, 2646, kWindowIdAchievement},
      {"tip", 494, true, false, 3239, kWindowIdTipbox},
      {"shop", 495, true, false, 3137, kWindowIdCashShop},
      {"keyboard", 353, true, false, 3128, 341},
      {"sns", 501, false, false, 0, 0},
      {"attendance", 523, true, false, 3473, kWindowIdAttendance},
      {"adventurerAgency", 527, false, false, 0, 0},
  };
  return table;
}

const MenuIconRow* UIMenuIconWnd::FindRow(int32_t command) {
  for (const MenuIconRow& row : IconTable()) {
    if (row.command == command && row.makesIcon) return &row;
  }
  return nullptr;
}

// ---- An icon ----

std::string UIMenuIcon::ToolTipFor(int32_t command) {
  const MenuIconRow* row = UIMenuIconWnd::FindRow(command);
  if (!row) return {};
  const char* label = GetMsgString(row->labelMessage);
  const char* key = nullptr;
  if (command == kMenuIconOption) {
    key = kMenuIconEscKey;
  } else if (!CallLuaFunction(ContextLuaBridge(), "GetBeHaviorOfWindow", "d>s", row->hotKeyWindow, &key)) {
    key = nullptr;
  }
  if (!key || !*key) return label;
  return FormatMessageText("%s (%s)", {label, key});
}

void UIMenuIcon::OnMouseMove(int x, int y) {
  if (UIMenuIconWnd::FindRow(m_id)) m_toolTip = ToolTipFor(m_id);
  UIBitmapButton::OnMouseMove(x, y);
}

// ---- The window ----

void UIMenuIconWnd::OnCreate(int, int) {
  const PlayerState* player = ContextPlayer();
  const bool doram = player && JobRules::IsDoramJob(player->m_job);
  int k = 0;
  for (const MenuIconRow& row : IconTable()) {
    if (!row.makesIcon) continue;
    const std::string name = row.command == kMenuIconStatus && doram ? kMenuIconStatusDoram : row.name;
    const int x = (k % kMenuIconColumns) * kMenuIconPitchX + kMenuIconLeft;
    const int y = (k / kMenuIconColumns) * kMenuIconPitchY + kMenuIconTop;
    const std::string plain = MenuIconPath("bt_" + name + ".bmp");
    m_icons[row.command] =
        MenuIconButton<UIMenuIcon>(*this, row.command, x, y, plain, plain, MenuIconPath("bt_" + name + "_press.bmp"));
    if (row.hasNewLook) {
      const std::string fresh = MenuIconPath("bt_" + name + "_new.bmp");
      m_newIcons[row.command] = MenuIconButton<UIMenuIcon>(*this, row.command, x, y - kMenuIconNewRaise, fresh, fresh,
                                                           MenuIconPath("bt_" + name + "_new_press.bmp"));
    }
    ++k;
  }
  m_menuButton = MenuIconButton<UIBitmapButton>(*this, kCmdUnfold, 0, kMenuButtonY, MenuIconPath("bt_menu_normal.bmp"),
                                                MenuIconPath("bt_menu_over.bmp"), MenuIconPath("bt_menu_press.bmp"));
  m_menuNewButton =
      MenuIconButton<UIBitmapButton>(*this, kCmdUnfold, 0, 0, MenuIconPath("bt_menu_new_normal.bmp"),
                                     MenuIconPath("bt_menu_new_over.bmp"), MenuIconPath("bt_menu_new_press.bmp"));
  m_closeButton =
      MenuIconButton<UIBitmapButton>(*this, kCmdFold, 0, kMenuButtonY, MenuIconPath("bt_menu_close_normal.bmp"),
                                     MenuIconPath("bt_menu_close_over.bmp"), MenuIconPath("bt_menu_close_press.bmp"));
  SetFolded(MenuIconOption() != 1);
}

void UIMenuIconWnd::Move(int x, int y) {
  m_x = x;
  m_y = y - kAnchorOverlap;
  if (UIWindows* manager = InstanceUIWindows()) manager->RememberWindowRect(this);
}

bool UIMenuIconWnd::IsUnfolded() const { return MenuIconOption() == 1; }

bool UIMenuIconWnd::HasMark(int32_t command) const {
  return std::find(m_marks.begin(), m_marks.end(), command) != m_marks.end();
}

UIMenuIcon* UIMenuIconWnd::GetIcon(int32_t command) const {
  const auto it = m_icons.find(command);
  return it == m_icons.end() ? nullptr : it->second;
}

UIMenuIcon* UIMenuIconWnd::GetNewIcon(int32_t command) const {
  const auto it = m_newIcons.find(command);
  return it == m_newIcons.end() ? nullptr : it->second;
}

void UIMenuIconWnd::ShowForState() {
  const bool unfolded = IsUnfolded();
  for (UIBitmapButton* b : {m_menuButton, m_menuNewButton, m_closeButton}) {
    if (b) b->SetShow(0);
  }
  UIBitmapButton* shown = unfolded ? m_closeButton : !m_marks.empty() ? m_menuNewButton : m_menuButton;
  if (shown) shown->SetShow(1);
  for (const auto& [command, icon] : m_icons) {
    UIMenuIcon* fresh = GetNewIcon(command);
    const bool marked = fresh && HasMark(command);
    icon->SetShow(unfolded && !marked ? 1 : 0);
    if (fresh) fresh->SetShow(unfolded && marked ? 1 : 0);
  }
}

void UIMenuIconWnd::OnDraw() {
  ResetTextureDraws(m_w, m_h, kMenuIconClear);
  ShowForState();
  if (IsUnfolded()) {
    const std::string background = MenuIconPath(kMenuIconBackground);
    DrawTextureQuad(0, kMenuIconBackgroundY, background.c_str(), kMenuIconOpaque, 0, 0);
  }
}

UIWindow* UIMenuIconWnd::HitTest(int x, int y) {
  if (!IsPickable() || m_show == 0) return nullptr;
  if (IsUnfolded()) return UIFrameWnd::HitTest(x, y);
  // Folded: only the strip of the menu button across the top is live.
  UIBitmapButton* button = m_marks.empty() ? m_menuButton : m_menuNewButton;
  const int strip = m_menuNewButton ? m_menuNewButton->GetHeight() : 0;
  if (x < m_x || x >= m_x + m_w || y < m_y || y >= m_y + strip) return nullptr;
  return button;
}

void UIMenuIconWnd::SetMark(int32_t command, bool on) {
  const auto it = std::find(m_marks.begin(), m_marks.end(), command);
  if (on && it == m_marks.end()) m_marks.push_back(command);
  if (!on && it != m_marks.end()) m_marks.erase(it);
  ShowForState();
  Invalidate();
}

void UIMenuIconWnd::SetFolded(bool folded) {
  MenuIconOption() = folded ? 0 : 1;
  ShowForState();
  Invalidate();
}

bool UIMenuIconWnd::ToggleWindow(int windowId) {
  UIWindows& windows = MenuIconWindows();
  if (windows.FindWindowById(windowId)) {
    windows.CloseWindowById(windowId);
    return false;
  }
  windows.CreateWindowById(windowId);
  return true;
}

void UIMenuIconWnd::ToggleClearingMark(int windowId, int32_t command) {
  if (ToggleWindow(windowId)) HandleMessage(this, kWndMsgCommand, kCmdMark, command, 0, 0);
}

void UIMenuIconWnd::RunIcon(int32_t command) {
  UIWindows& windows = MenuIconWindows();
  switch (command) {
    case kMenuIconStatus: ToggleClearingMark(kWindowIdStatus, command); return;
    case 178: ToggleWindow(kWindowIdEquip); return;
    case 177: ToggleClearingMark(kWindowIdItem, command); return;
    case 179: ToggleClearingMark(kWindowIdNewSkillList, command); return;
    case 182: ToggleWindow(kWindowIdMessengerGroup); return;
    case 356: {
      const SocialState* social = ContextSocial();
      ToggleWindow(social && social->m_guildId >= 1 ? kWindowIdGuildOfTab : kWindowIdNoGuild212);
      return;
    }
    case 359: {
      // While the player waits, the server is asked for the waiting window again.
      const CEntryQueueMgr* queue = InstanceCEntryQueueMgr();
      if (queue && queue->IsInQueue()) queue->SendOpen();
      else ToggleWindow(kWindowIdEntryQueue);
      return;
    }
    case 344: ToggleWindow(kWindowIdRenewQuest); return;
    case 202: ToggleWindow(kWindowIdKsMap); return;
    case 413:
      if (UIWindow* navigation = windows.FindWindowById(kWindowIdNavigationV4))
        navigation->HandleMessage(this, kWndMsgCommand, kCloseButtonId, 0, 0, 0);
      else windows.CreateWindowById(kWindowIdNavigationV4);
      return;
    case kMenuIconOption: ToggleWindow(kWindowIdEscOption); return;
    case 444: {
      std::vector<uint8_t> packet = MenuIconPacket(kPacketBankOpen);
      const PlayerState* player = ContextPlayer();
      const uint32_t account = player ? player->m_accountId : 0;
      for (int shift = 0; shift < 32; shift += 8) packet.push_back(static_cast<uint8_t>((account >> shift) & 0xFF));
      MenuIconSend(std::move(packet));
      return;
    }
    case 382: {
      const CReplayMgr* replay = InstanceCReplayMgr();
      if (replay && replay->Mode() == CReplayMgr::kIdle) ToggleWindow(kWindowIdReplayRecControl);
      else wndparts::ShowOkBox(kMenuIconRecEnd);
      return;
    }
    case 459:
      if (MenuIconOpen(kWindowIdRefining)) {
        windows.OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMenuIconMsgNoMail)),
                                 kMenuIconRefusalColour, 0, 0);
      } else {
        ToggleWindow(kWindowIdMailInbox);
      }
      return;
    case 456: ToggleClearingMark(kWindowIdAchievement, command); return;
    case 494: ToggleWindow(kWindowIdTipbox); return;
    case 495:
      if (MenuIconOpen(kWindowIdItemShop)) return;
      if (MenuIconOpen(kWindowIdCashShop)) windows.CloseWindowById(kWindowIdCashShop);
      else MenuIconSend(MenuIconPacket(kPacketCashShopOpenRequest));
      return;
    case 353: ToggleWindow(kWindowIdHotkeyGuide); return;
    case 523:
      if (MenuIconOpen(kWindowIdAttendance)) {
        windows.CloseWindowById(kWindowIdAttendance);
      } else {
        std::vector<uint8_t> packet = MenuIconPacket(kPacketMacroReporterOpenRequest);
        packet.push_back(kMenuIconAttendanceValue);
        MenuIconSend(std::move(packet));
      }
      return;
    default: return;
  }
}

int64_t UIMenuIconWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message == kWndMsgCommand) {
    const auto command = static_cast<int32_t>(a1);
    const CReplayMgr* replay = InstanceCReplayMgr();
    if (!replay || !replay->IsCommandBlocked(command)) {
      if (command == kCmdFold) SetFolded(true);
      else if (command == kCmdUnfold) SetFolded(false);
      else if (command == kCmdMark) SetMark(static_cast<int32_t>(a2), a3 >= 1);
      else RunIcon(command);
    }
  } else if (message == kWndMsgRefresh) {
    HandleMessage(this, kWndMsgCommand, IsUnfolded() ? kCmdFold : kCmdUnfold, 0, 0, 0);
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

REGISTER_WINDOW(UIMenuIconWnd::kWindowId, UIMenuIconWnd);
