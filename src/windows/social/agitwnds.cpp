#include "windows/social/agitwnds.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/contextlua.h"
#include "context/guildinfo.h"
#include "context/interfacestate.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

namespace {

// The scripts' name is read up to its first zero, within 256 bytes.
constexpr size_t kAgitNameBytes = 256;
constexpr int kAgitMenuBorderChipX = 6, kAgitMenuBorderChipY = 6;
constexpr int kAgitMenuBodyChipX = 2, kAgitMenuBodyChipY = 2;
constexpr int kAgitMenuHoverChipX = 6, kAgitMenuHoverChipY = 2;
constexpr int kAgitMenuTextX = 3, kAgitMenuFontHeight = 12;
constexpr int kAgitMenuHoverInset = 3;
constexpr uint32_t kAgitMenuTextColour = 0x000000;
constexpr int kAgitBoxBodyTop = 17;
// The siege map's rule flag.
constexpr int kAgitSiegeMapFlag = 1;

const char* AgitText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

std::string AgitCornerName(const char* corner) {
  return std::string(kUIFolder) + "basic_interface\\sysboxs_" + corner + ".bmp";
}

}  // namespace

std::string CastleDisplayName(uint16_t castleId) {
  const char* name = nullptr;
  // The script's text lives in its state only until the next call: copied at once.
  if (!CallLuaFunction(ContextLuaBridge(), "get_agit_name", "d>s", static_cast<int32_t>(castleId), &name) || !name) {
    return {};
  }
  return std::string(name, strnlen(name, kAgitNameBytes));
}

int32_t CastleTravelCost(uint16_t castleId, bool siegeTime) {
  int32_t cost = 0;
  CallLuaFunction(ContextLuaBridge(), "get_agit_costzeny", "db>d", static_cast<int32_t>(castleId), siegeTime ? 1 : 0,
                  &cost);
  return cost;
}

// ---- The list ----

void UIListBoxAgit::OnLButtonDown(int x, int y) {
  if (!m_parent) return;
  UIListBox::OnLButtonDown(x, y);
  m_parent->HandleMessage(this, kMsgHideMenu, 0, 0, 0, 0);
}

void UIListBoxAgit::OnRButtonDown(int x, int y) {
  if (!m_parent) return;
  UIListBox::OnLButtonDown(x, y);
  if (GetCurSel() == -1) {
    m_parent->HandleMessage(this, kMsgHideMenu, 0, 0, 0, 0);
    return;
  }
  const int rowTop = m_rowHeight > 0 ? y - y % m_rowHeight : y;
  m_parent->HandleMessage(this, kMsgShowMenu, m_x + m_w - kMenuLeftOfRight, m_y + rowTop + kMenuBelowRowTop, 0, 0);
}

void UIListBoxAgit::ResetContent() {
  m_castleIds.clear();
  UIListBox::ResetContent();
}

void UIListBoxAgit::FillFromGuild() {
  ResetContent();
  for (const int32_t id : GuildInfo.agitIds) {
    const std::string name = CastleDisplayName(CastleIdOf(id));
    if (!name.empty()) AddCastle(name, id);
  }
}

void UIListBoxAgit::AddCastle(const std::string& name, int32_t castleId) {
  AddString(name.c_str());
  m_castleIds.resize(m_rows.size(), 0);
  m_castleIds.back() = castleId;
}

int32_t UIListBoxAgit::CastleIdOfRow(int row) const {
  return row >= 0 && static_cast<size_t>(row) < m_castleIds.size() ? m_castleIds[static_cast<size_t>(row)] : 0;
}

// ---- The menu ----

void UIListBoxAgitMenu::OnCreate(int width, int height) {
  UIListBox::OnCreate(width, height);
  AddString(AgitText(kMsgTravel));
  AddString(AgitText(kMsgValues));
  m_curSel = -1;
}

void UIListBoxAgitMenu::OnDraw() {
  FillRect(0, 0, m_w, m_h, ColorChipRef(kAgitMenuBorderChipX, kAgitMenuBorderChipY));
  FillRect(1, 1, m_w - 2, m_h - 2, ColorChipRef(kAgitMenuBodyChipX, kAgitMenuBodyChipY));
  if (CBitmapRes* lu = LoadUIBitmap(AgitCornerName("lu"))) DrawBitmap(0, 0, lu, true);
  if (CBitmapRes* ld = LoadUIBitmap(AgitCornerName("ld"))) DrawBitmap(0, m_h - ctrlbitmap::HeightOf(ld), ld, true);
  if (CBitmapRes* ru = LoadUIBitmap(AgitCornerName("ru"))) DrawBitmap(m_w - ctrlbitmap::WidthOf(ru), 0, ru, true);
  if (CBitmapRes* rd = LoadUIBitmap(AgitCornerName("rd"))) {
    DrawBitmap(m_w - ctrlbitmap::WidthOf(rd), m_h - ctrlbitmap::HeightOf(rd), rd, true);
  }
  for (int i = 0; i < kRowCount && static_cast<size_t>(i) < m_rows.size(); ++i) {
    const int top = m_rowHeight * i + 1;
    if (i == m_curSel) {
      FillRect(kAgitMenuHoverInset, top, m_w - 2 * kAgitMenuHoverInset, m_rowHeight - 2,
               ColorChipRef(kAgitMenuHoverChipX, kAgitMenuHoverChipY));
    }
    const std::string& text = m_rows[static_cast<size_t>(i)];
    TextOut(kAgitMenuTextX, top, text.c_str(), static_cast<int>(text.size()), 0, kAgitMenuFontHeight,
            kAgitMenuTextColour, 0);
  }
}

void UIListBoxAgitMenu::OnMouseHover(int x, int y) {
  int row = -1;
  if (x >= 0 && x < m_w && y >= 0 && y < m_h && m_rowHeight > 0) row = std::clamp(y / m_rowHeight, 0, kRowCount - 1);
  if (row == m_curSel) return;
  m_curSel = row;
  Invalidate();
}

void UIListBoxAgitMenu::OnLButtonDown(int x, int y) {
  UIListBox::OnLButtonDown(x, y);
  HandleMessage(this, kWndMsgMenuChosen, GetCurSel(), 0, 0, 0);
  if (m_parent) m_parent->HandleMessage(this, UIListBoxAgit::kMsgHideMenu, 0, 0, 0, 0);
}

int64_t UIListBoxAgitMenu::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message != kWndMsgMenuChosen) return UIListBox::HandleMessage(sender, message, a1, a2, a3, a4);
  Choose(static_cast<int>(a1));
  return 0;
}

void UIListBoxAgitMenu::Choose(int row) {
  if (row == kTravelRow) {
    Travel();
  } else if (row == kValuesRow) {
    wndparts::SendToMode(kReqRequestB2C, CastleIdOf(m_castleId));
  }
}

void UIListBoxAgitMenu::Travel() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  // On a siege map travel is refused before the scripts are asked anything.
  const InterfaceState* map = ContextInterface();
  if (map && map->GetMapRuleFlagA() == kAgitSiegeMapFlag) {
    windows->OnManagerMessage(kMgrMsgChatLine, wndparts::TextArg(AgitText(kMsgSiegeMap)), kRefusalColour, 0, 0);
    return;
  }
  const uint16_t id = CastleIdOf(m_castleId);
  const std::string name = CastleDisplayName(id);
  if (name.empty()) return;
  const int32_t cost = CastleTravelCost(id, false);
  const int32_t siegeCost = CastleTravelCost(id, true);
  // The text is a format of the message table: its conversions are matched to the values.
  const std::string text = FormatMessageText(AgitText(kMsgTravelBox), {name, cost, siegeCost});
  auto* box = new UIAgitMessageBox();
  box->SetContent(text, UIAgitMessageBox::kWidth, UIAgitMessageBox::kHeight);
  box->Move(windows->ScreenWidth() / 2 - box->GetWidth() / 2, windows->ScreenHeight() / 2 - box->GetHeight() / 2);
  box->SetCastleId(id);
  windows->AddWindow(box);
}

// ---- The travel box ----

void UIAgitMessageBox::SetContent(const std::string& text, int width, int height) {
  Create(width, height);
  m_viewer = wndparts::AddDialogViewer(this, kViewerX, kViewerY, width - kViewerNarrower, height - kViewerShorter);
  m_viewer->HandleMessage(this, kWndMsgSetText, wndparts::TextArg(text.c_str()), width / kWrapDivisor, 0, 0);
  UIBitmapButton* yes = AddNamedButton("btn_ok", kBtnYes, 0, height - kButtonsUp);
  yes->Move(width - 2 * (yes->GetWidth() + kButtonGap), height - kButtonsUp);
  UIBitmapButton* no = AddNamedButton("btn_cancel", kBtnNo, 0, height - kButtonsUp);
  no->Move(width - (no->GetWidth() + kButtonGap), height - kButtonsUp);
}

void UIAgitMessageBox::OnDraw() {
  DrawTitleBar(false, AgitText(kMsgCaption), 0);
  DrawBackground(kAgitBoxBodyTop, 0, nullptr);
  DrawButtonBar(0, 0, 1);
}

int64_t UIAgitMessageBox::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return kBtnNo;
  RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
  UIWindows* windows = InstanceUIWindows();
  if (a1 == kBtnYes) {
    wndparts::SendToMode(kReqRequestB28, m_castleId);
    if (windows) windows->PostDeleteWindow(this);
  } else if (a1 == kBtnNo) {
    if (windows) windows->PostDeleteWindow(this);
  }
  return kBtnNo;
}
