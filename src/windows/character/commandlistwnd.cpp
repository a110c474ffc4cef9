#include "windows/character/commandlistwnd.h"

#include <algorithm>
#include <string>

#include "context/chatstate.h"
#include "context/contextlua.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UICommandListWnd::kWindowId, UICommandListWnd);

namespace {

constexpr int kCmdListTabWidth = 20, kCmdListTabHeight = 89, kCmdListTabY = 17;
constexpr int kCmdListTabCount = 2;
constexpr int kCmdListTabKind = 1;  // the "tab_cmd_%02d" strip
constexpr int kCmdListBarRight = 15, kCmdListBarTop = 14;
constexpr int kCmdListTileStep = 8;
constexpr int kCmdListLeftTop = 19, kCmdListLeftShorter = 42;
constexpr int kCmdListLineX = 18, kCmdListLineShorter = 21;
constexpr int kCmdListLineChipX = 14, kCmdListLineChipY = 6;
constexpr int kCmdListBandChipX = 6, kCmdListBandChipY = 2;
constexpr int kCmdListCellsX = 25, kCmdListCellsY = 19;
constexpr int kCmdListCellsNarrower = 40;
constexpr int kCmdListIconX = 27, kCmdListTextX = 50, kCmdListEntryY = 22;
constexpr int kCmdListTitleX = 17, kCmdListTitleY = 2;
constexpr int kCmdListFontHeight = 12;
constexpr int kCmdListWheelRows = 3;
constexpr int kCmdListTitleStrip = 16;
constexpr int kCmdListHelpX = 40, kCmdListHelpY = 1;
constexpr uint32_t kCmdListBlack = 0x000000;
constexpr uint32_t kCmdListWhite = 0xFFFFFF;
constexpr const char* kCmdListTitle = "Command List";
constexpr const char* kCmdListTitleBrazil = "Lista de Comandos";
constexpr const char* kCmdListCloseTooltip = "Alt+Y";

std::string CommandListBitmap(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

int CommandListTiles(int length, int step) { return length <= 0 ? 0 : (length + step - 1) / step; }

const std::vector<ChatState::ChatCommandOption>* CommandOptions() {
  const ChatState* chat = ContextChat();
  return chat ? &chat->m_chatCommandOptions : nullptr;
}

}  // namespace

int32_t UICommandListWnd::SelectedTab() const { return m_tab ? m_tab->GetSelected() : kTabOptions; }

int32_t UICommandListWnd::EntryCount() const {
  // The second tab's list is filled by no one.
  if (SelectedTab() != kTabOptions) return 0;
  const auto* options = CommandOptions();
  return options ? static_cast<int32_t>(options->size()) : 0;
}

void UICommandListWnd::OnCreate(int width, int height) {
  m_tab = new UITab();
  m_tab->Create(kCmdListTabWidth, kCmdListTabHeight);
  m_tab->Move(0, kCmdListTabY);
  m_tab->m_tabCount = kCmdListTabCount;
  m_tab->m_kind = kCmdListTabKind;
  AddChild(m_tab);
  m_tab->HandleMessage(this, kWndMsgStateChanged, kTabOptions, 0, 0, 0);
  m_scrollBar = wndparts::AddVerticalBar(this, width - kCmdListBarRight, kCmdListBarTop, height - kNotRows);
  AddBaseButton();
  AddCloseButton(kCmdListCloseTooltip, 0);
  m_visibleRows = std::max(0, (height - kNotRows) / kRowHeight);
  UpdateScrollRange();
}

void UICommandListWnd::UpdateScrollRange() {
  const int32_t rows = (EntryCount() + kColumns - 1) / kColumns;
  m_scrollable = rows > m_visibleRows ? 1 : 0;
  if (m_scrollBar) m_firstRow = m_scrollBar->FitToContent(m_firstRow, m_visibleRows, rows);
  else m_firstRow = m_scrollable ? std::clamp(m_firstRow, 0, rows - m_visibleRows) : 0;
}

int32_t UICommandListWnd::EntryAt(int x, int y) const {
  if (x < 0 || y <= kCmdListTitleStrip || y >= m_visibleRows * kRowHeight + kRowsTop) return -1;
  const int half = m_w / kColumns;
  if (half <= 0) return -1;
  const int column = x / half;
  if (column >= kColumns) return -1;
  const int32_t index = m_firstRow * kColumns + column + kColumns * ((y - kRowsTop) / kRowHeight);
  return index < EntryCount() ? index : -1;
}

void UICommandListWnd::SetHovered(int32_t entry) {
  if (entry == m_hovered) return;
  m_hovered = entry;
  Invalidate();
}

void UICommandListWnd::OnLButtonDown(int x, int y) {
  if (y <= kCmdListTitleStrip) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  const int32_t entry = EntryAt(x, y);
  SetHovered(entry);
  if (entry < 0) return;
  if (SelectedTab() == kTabOptions) {
    const auto* options = CommandOptions();
    // The command runs as typed, without arguments.
    ChatCommandArgs args;
    if (options)
      wndparts::SendToMode(kReqChatCommand, (*options)[static_cast<size_t>(entry)].id,
                           reinterpret_cast<intptr_t>(&args));
  }
  Invalidate();
  if (UIWindows* manager = InstanceUIWindows()) {
    if (UIWindow* settings = manager->GetOpenWindow(kWindowIdGraphicSetting)) {
      settings->HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
    }
  }
}

void UICommandListWnd::OnLButtonDblClk(int x, int y) {
  if (y <= kCmdListTitleStrip) UIFrameWnd::OnLButtonDown(x, y);
}

std::string UICommandListWnd::HelpText(int32_t index) const {
  const auto* options = CommandOptions();
  if (!options || index < 0 || index >= static_cast<int32_t>(options->size())) return {};
  const ChatState::ChatCommandOption& option = (*options)[static_cast<size_t>(index)];
  const int32_t value = option.id == kValuedHelpCommand ? option.value.Get() : -1;
  const char* text = nullptr;
  // The script's text lives only until its next call: it is copied at once.
  if (!CallLuaFunction(ContextLuaBridge(), "l_GetCmdHelpMsg", "sd>s", option.text.c_str(), value, &text) || !text) {
    return {};
  }
  return text;
}

void UICommandListWnd::OnMouseHover(int x, int y) {
  const int32_t entry = EntryAt(x, y);
  SetHovered(entry);
  if (entry < 0) return;
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode) return;
  mode->SetCursor(kCursorOverEntry);
  if (SelectedTab() != kTabOptions) return;
  const std::string help = HelpText(entry);
  if (help.empty()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(help.c_str(), gx + (x - kCmdListHelpX) / kRowHeight * kRowHeight + kCmdListHelpX,
                          gy + (y - kRowsTop) / kRowHeight * kRowHeight + kCmdListHelpY, kHelpColour, 0);
}

void UICommandListWnd::OnMouseWheel(int delta) {
  if (!m_scrollable || delta == 0) return;
  const int32_t rows = std::min(kCmdListWheelRows, m_visibleRows - 1);
  HandleMessage(m_scrollBar, kWndMsgScrollVertical, delta < 0 ? rows : -rows, 0, 0, 0);
}

int64_t UICommandListWnd::ScrollBy(int32_t rows) {
  const int32_t before = m_firstRow;
  const int32_t total = (EntryCount() + kColumns - 1) / kColumns;
  m_firstRow = std::clamp(m_firstRow + rows, 0, std::max(0, total - m_visibleRows));
  if (m_firstRow != before) {
    UpdateScrollRange();
    Invalidate();
  }
  return m_firstRow - before;
}

int64_t UICommandListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kBtnClose, kWindowId)) return 0;
  switch (message) {
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int32_t>(a1));
    case kWndMsgScrollUp: return ScrollBy(-(m_visibleRows - 1));
    case kWndMsgScrollDown: return ScrollBy(m_visibleRows - 1);
    case kWndMsgTabChosen:
      m_hovered = -1;
      UpdateScrollRange();
      Invalidate();
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UICommandListWnd::OnDraw() {
  const int top = DrawTitleBar(false, nullptr, 0);
  DrawBackground(top, 0, nullptr);
  if (CBitmapRes* left = LoadUIBitmap(CommandListBitmap("itemwin_left.bmp"))) {
    const int count = CommandListTiles(m_h - kCmdListLeftShorter, kCmdListTileStep);
    for (int k = 0; k < count; ++k) DrawBitmap(0, kCmdListLeftTop + kCmdListTileStep * k, left, false);
  }
  if (CBitmapRes* right = LoadUIBitmap(CommandListBitmap("itemwin_right.bmp"))) {
    const int count = CommandListTiles(m_h - kNotRows, kCmdListTileStep);
    for (int k = 0; k < count; ++k) DrawBitmap(m_w - right->GetWidth(), kRowsTop + kCmdListTileStep * k, right, false);
  }
  FillRect(kCmdListLineX, kRowsTop, 1, m_h - kCmdListLineShorter, ColorChipRef(kCmdListLineChipX, kCmdListLineChipY));
  DrawButtonBar(0, m_w, 1);
  const char* title = ClientInfo.ServiceType == kServiceBrazil ? kCmdListTitleBrazil : kCmdListTitle;
  TextOutShadow(kCmdListTitleX, kCmdListTitleY, title, 0, kCmdListBlack, kCmdListWhite, 0, kCmdListFontHeight, 0);
  DrawEntries();
}

void UICommandListWnd::DrawEntries() {
  const int32_t count = EntryCount();
  const int cell = (m_w - kCmdListCellsNarrower) / kColumns;
  const auto* options = CommandOptions();
  CBitmapRes* on = LoadUIBitmap(CommandListBitmap("grp_online.bmp"));
  CBitmapRes* off = LoadUIBitmap(CommandListBitmap("grp_offline.bmp"));
  const int32_t first = m_firstRow * kColumns;
  for (int32_t k = 0; k < m_visibleRows * kColumns && first + k < count; ++k) {
    const int32_t index = first + k;
    const int x = cell * (k % kColumns);
    const int y = kRowHeight * (k / kColumns);
    if (index == m_hovered) {
      FillRect(kCmdListCellsX + x, kCmdListCellsY + y, cell, kRowHeight,
               ColorChipRef(kCmdListBandChipX, kCmdListBandChipY));
      FillRect(kCmdListCellsX + 1 + x, kCmdListCellsY + 1 + y, cell - 2, kRowHeight - 2, kCmdListWhite);
    }
    if (SelectedTab() != kTabOptions || !options) continue;
    const ChatState::ChatCommandOption& option = (*options)[static_cast<size_t>(index)];
    if (CBitmapRes* icon = option.value.Get() != 0 ? on : off)
      DrawBitmap(kCmdListIconX + x, kCmdListEntryY + y, icon, true);
    TextOut(kCmdListTextX + x, kCmdListEntryY + y, option.text.c_str(), static_cast<int>(option.text.size()), 0,
            kCmdListFontHeight, kCmdListBlack, 0);
  }
}
