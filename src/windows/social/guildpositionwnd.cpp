#include "windows/social/guildpositionwnd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIGuildPositionManageWnd::kWindowId, UIGuildPositionManageWnd);

namespace {

using PositionWnd = UIGuildPositionManageWnd;

constexpr int kGuildPositionPage = 2;
constexpr int kGuildPositionWidths[] = {50, 100, 60, 60, 60, 60};
constexpr int kGuildPositionHeaders[] = {510, 511, 512, 513, 2499, 514};
constexpr int kGuildPositionColumns = 6;
constexpr int kGuildPositionLeft = 5;
constexpr int kGuildPositionHeaderY = 49;
constexpr int kGuildPositionRowTop = 66;
constexpr int kGuildPositionPitch = 19;
constexpr int kGuildPositionText = 12;
constexpr int kGuildPositionNameColumn = 1, kGuildPositionFirstRightColumn = 2, kGuildPositionTaxColumn = 5;
constexpr int kGuildPositionBox = 12;
constexpr int kGuildPositionEditHeight = 16;
constexpr int kGuildPositionNameBytes = 23;
constexpr int kGuildPositionTaxBytes = 3;
constexpr int kGuildPositionBarRight = 15, kGuildPositionBarY = 41, kGuildPositionBarShorter = 70;
constexpr int kGuildPositionOff = -200;
constexpr int kGuildPositionOkRight = 61, kGuildPositionOkBottom = 23;
constexpr int kGuildPositionWheelStep = 3;
constexpr int kGuildPositionMsgTaxCapped = 3486;
constexpr uint32_t kGuildPositionNoticeColour = 255;
constexpr int kGuildPositionGuildChat = 4;
constexpr int kGuildPositionEdgeChipX = 14, kGuildPositionEdgeChipY = 6;
constexpr int kGuildPositionSelectChipX = 6, kGuildPositionSelectChipY = 2;

int GuildPositionColumnLeft(int column) {
  int x = kGuildPositionLeft;
  for (int k = 0; k < column; ++k) x += kGuildPositionWidths[k];
  return x;
}

int32_t& GuildPositionRight(GuildPositionInfo& p, int right) {
  return right == 0 ? p.rightBit0 : right == 1 ? p.rightBit4 : p.rightBit8;
}

int32_t GuildPositionRightOf(const GuildPositionInfo& p, int right) {
  return right == 0 ? p.rightBit0 : right == 1 ? p.rightBit4 : p.rightBit8;
}

std::string GuildPositionUiPath(const std::string& name) {
  return std::string(GetUIPath((std::string(kUIFolder) + name).c_str()));
}

// A row's edit in its column, two pixels inside the cell.
UIEditCtrlVarId* AddCellEdit(UIWindow& window, int column, int y, int maxBytes, int32_t id) {
  auto* edit = new UIEditCtrlVarId();
  edit->Create(kGuildPositionWidths[column] - 4, kGuildPositionEditHeight);
  edit->Move(GuildPositionColumnLeft(column) + 2, y);
  edit->m_maxLength = maxBytes;
  edit->SetId(id);
  window.AddChild(edit);
  return edit;
}

}  // namespace

int32_t UIGuildPositionManageWnd::ParseTax(const std::string& text, bool& corrected) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  corrected = false;
  if (end == text.c_str()) return 0;
  if (errno == ERANGE || value < 0 || value > kMaxTax) {
    corrected = true;
    return value < 0 ? 0 : kMaxTax;
  }
  return static_cast<int32_t>(value);
}

void UIGuildPositionManageWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildPositionPage});
  m_positions = GuildInfo.positions;
  if (GuildInfo.isMaster) {
    for (int r = 0; r < kRows; ++r) {
      const int y = kGuildPositionRowTop + kGuildPositionPitch * r + 1;
      m_names[static_cast<size_t>(r)] =
          AddCellEdit(*this, kGuildPositionNameColumn, y, kGuildPositionNameBytes, kCmdName);
      m_taxes[static_cast<size_t>(r)] = AddCellEdit(*this, kGuildPositionTaxColumn, y, kGuildPositionTaxBytes, kCmdTax);
      for (int k = 0; k < kRights; ++k) {
        auto* box = new UICheckBox();
        box->SetBitmaps(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp");
        box->Create(kGuildPositionBox, kGuildPositionBox);
        const int column = kGuildPositionFirstRightColumn + k;
        box->Move(GuildPositionColumnLeft(column) + (kGuildPositionWidths[column] - kGuildPositionBox) / 2, y + 2);
        box->SetId(kCmdRight);
        AddChild(box);
        m_boxes[static_cast<size_t>(r)][static_cast<size_t>(k)] = box;
      }
    }
  }
  m_scrollBar = wndparts::AddVerticalBar(this, width - kGuildPositionBarRight, kGuildPositionBarY,
                                         height - kGuildPositionBarShorter);
  m_ok = dialogparts::AddDialogButton(*this, kBtnOk, kGuildPositionOff, kGuildPositionOff, "btn_ok");
  m_ok->SetBitmapName(UIFolderPath("btn_ok_dis.bmp").c_str(), UIButton::kLookDisabled);
  PlaceOk();
  UpdateScrollBar();
}

UICheckBox* UIGuildPositionManageWnd::RightBox(int row, int right) const {
  if (row < 0 || row >= kRows || right < 0 || right >= kRights) return nullptr;
  return m_boxes[static_cast<size_t>(row)][static_cast<size_t>(right)];
}

void UIGuildPositionManageWnd::Invalidate() {
  UIGuildWnd::Invalidate();
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(nullptr);
}

bool UIGuildPositionManageWnd::OkShown() const { return m_ok && m_ok->GetX() >= 0; }

void UIGuildPositionManageWnd::PlaceOk() {
  if (!m_ok) return;
  if (GuildInfo.isMaster && !m_pending.empty()) {
    m_ok->Move(GetWidth() - kGuildPositionOkRight, GetHeight() - kGuildPositionOkBottom);
  } else {
    m_ok->Move(kGuildPositionOff, kGuildPositionOff);
  }
}

GuildPositionInfo* UIGuildPositionManageWnd::PositionOf(const UIWindow* control, int& right) {
  right = -1;
  for (int r = 0; r < kRows; ++r) {
    bool hit = m_names[static_cast<size_t>(r)] == control || m_taxes[static_cast<size_t>(r)] == control;
    for (int k = 0; k < kRights; ++k) {
      if (control && m_boxes[static_cast<size_t>(r)][static_cast<size_t>(k)] == control) {
        hit = true;
        right = k;
      }
    }
    if (!hit || !control) continue;
    const int index = m_firstRow + r;
    return index < static_cast<int>(m_positions.size()) ? &m_positions[static_cast<size_t>(index)] : nullptr;
  }
  return nullptr;
}

void UIGuildPositionManageWnd::Store(const GuildPositionInfo& position) { m_pending[position.positionId] = position; }

void UIGuildPositionManageWnd::FillControls() {
  for (int r = 0; r < kRows; ++r) {
    const int index = m_firstRow + r;
    const bool shown = index < static_cast<int>(m_positions.size());
    const GuildPositionInfo empty;
    const GuildPositionInfo& p = shown ? m_positions[static_cast<size_t>(index)] : empty;
    const int y = kGuildPositionRowTop + kGuildPositionPitch * r + 1;
    if (UIEditCtrl* name = m_names[static_cast<size_t>(r)]) {
      name->SetText(p.name.c_str());
      name->Move(shown ? GuildPositionColumnLeft(kGuildPositionNameColumn) + 2 : kGuildPositionOff, y);
    }
    if (UIEditCtrl* tax = m_taxes[static_cast<size_t>(r)]) {
      tax->SetText(std::to_string(p.positionValue2).c_str());
      tax->Move(shown ? GuildPositionColumnLeft(kGuildPositionTaxColumn) + 2 : kGuildPositionOff, y);
    }
    for (int k = 0; k < kRights; ++k) {
      UICheckBox* box = m_boxes[static_cast<size_t>(r)][static_cast<size_t>(k)];
      if (!box) continue;
      box->SetCheckQuiet(GuildPositionRightOf(p, k) ? 1 : 0);
      const int column = kGuildPositionFirstRightColumn + k;
      box->Move(shown ? GuildPositionColumnLeft(column) + (kGuildPositionWidths[column] - kGuildPositionBox) / 2
                      : kGuildPositionOff,
                y + 2);
    }
  }
}

void UIGuildPositionManageWnd::UpdateScrollBar() {
  const int total = static_cast<int>(m_positions.size());
  m_scrollable = total > kRows;
  m_firstRow = m_scrollable ? std::clamp(m_firstRow, 0, total - kRows) : 0;
  if (m_scrollBar) {
    m_scrollBar->SetRange(m_scrollable ? total - kRows : 0, kRows, total);
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->Invalidate();
  }
  FillControls();
}

int UIGuildPositionManageWnd::ScrollBy(int delta) {
  const int before = m_firstRow;
  m_firstRow += delta;
  UpdateScrollBar();
  if (m_firstRow != before) Invalidate();
  return m_firstRow - before;
}

void UIGuildPositionManageWnd::SelectAt(int y) {
  int row = -1;
  if (y >= kGuildPositionRowTop && y < kGuildPositionRowTop + kGuildPositionPitch * kRows) {
    row = (y - kGuildPositionRowTop) / kGuildPositionPitch + m_firstRow;
    if (row >= static_cast<int>(m_positions.size())) row = -1;
  }
  if (row == m_selected) return;
  m_selected = row;
  Invalidate();
}

void UIGuildPositionManageWnd::OnLButtonDown(int x, int y) {
  UIGuildWnd::OnLButtonDown(x, y);
  SelectAt(y);
}

void UIGuildPositionManageWnd::OnRButtonDown(int, int y) { SelectAt(y); }

void UIGuildPositionManageWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int step = std::min(kRows - 1, kGuildPositionWheelStep);
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

void UIGuildPositionManageWnd::OnProcess() {
  if (m_okLock.Release(m_ok)) UIWindow::Invalidate();
}

void UIGuildPositionManageWnd::PressOk() {
  if (m_pending.empty() || OkLocked()) return;
  GuildInfo.pendingPositionEdits = m_pending;
  wndparts::SendToMode(kReqGuildPositionInfo);
  // The request empties the guild's edits once they went out; edits too many for one packet stay
  // with the tab.
  if (!GuildInfo.pendingPositionEdits.empty()) {
    plat::LogWarning("guild: %zu position edits not sent", GuildInfo.pendingPositionEdits.size());
    GuildInfo.pendingPositionEdits.clear();
    return;
  }
  m_pending.clear();
  m_okLock.Press(m_ok);
  PlaceOk();
  InvalidateTree();
}

int64_t UIGuildPositionManageWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                                intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: {
      if (a1 == kBtnOk) {
        PressOk();
        return 0;
      }
      if (a1 != kCmdRight && a1 != kCmdName && a1 != kCmdTax) break;
      int right = -1;
      GuildPositionInfo* position = PositionOf(sender, right);
      if (!position || !GuildInfo.isMaster) return 0;
      if (a1 == kCmdRight && right >= 0) {
        GuildPositionRight(*position, right) = a2 ? 1 : 0;
      } else if (a1 == kCmdName) {
        position->name = static_cast<UIEditCtrl*>(sender)->GetText();
      } else if (a1 == kCmdTax) {
        bool corrected = false;
        position->positionValue2 = ParseTax(static_cast<UIEditCtrl*>(sender)->GetText(), corrected);
        if (corrected) {
          if (UIWindows* windows = InstanceUIWindows()) {
            windows->OnManagerMessage(kMgrMsgChatLine, wndparts::TextArg(GetMsgString(kGuildPositionMsgTaxCapped)),
                                      kGuildPositionNoticeColour, kGuildPositionGuildChat, 0);
          }
          static_cast<UIEditCtrl*>(sender)->SetText(std::to_string(position->positionValue2).c_str());
        }
      }
      Store(*position);
      PlaceOk();
      Invalidate();
      return 0;
    }
    case kWndMsgEnter: PressOk(); return 0;
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollBy(1 - kRows);
    case kWndMsgScrollDown: return ScrollBy(kRows - 1);
    case kWndMsgRefresh:
      m_pending.clear();
      m_positions = GuildInfo.positions;
      InvalidateTree();
      PlaceOk();
      UpdateScrollBar();
      return 0;
    default: break;
  }
  return UIGuildWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildPositionManageWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  const uint32_t edge = ColorChipRef(kGuildPositionEdgeChipX, kGuildPositionEdgeChipY);
  for (int k = 0; k < kGuildPositionColumns; ++k) {
    TextOut(GuildPositionColumnLeft(k) + 3, kGuildPositionHeaderY, GetMsgString(kGuildPositionHeaders[k]), 0, 0,
            kGuildPositionText, 0, 0);
  }
  FillRect(kGuildPositionLeft, kGuildPositionRowTop - 1,
           GuildPositionColumnLeft(kGuildPositionColumns) - kGuildPositionLeft, 1, edge);
  const int count = static_cast<int>(m_positions.size());
  for (int r = 0; r < kRows && m_firstRow + r < count; ++r) {
    const int index = m_firstRow + r;
    const GuildPositionInfo& p = m_positions[static_cast<size_t>(index)];
    const int y = kGuildPositionRowTop + kGuildPositionPitch * r;
    if (index == m_selected) {
      FillRect(kGuildPositionLeft, y, GuildPositionColumnLeft(kGuildPositionColumns) - kGuildPositionLeft,
               kGuildPositionPitch - 1, ColorChipRef(kGuildPositionSelectChipX, kGuildPositionSelectChipY));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d", p.positionValue1);
    TextOut(GuildPositionColumnLeft(0) + 3, y + 3, text, 0, 0, kGuildPositionText, 0, 0);
    FillRect(kGuildPositionLeft, y + kGuildPositionPitch - 1,
             GuildPositionColumnLeft(kGuildPositionColumns) - kGuildPositionLeft, 1, edge);
    // The master's controls show the values; the others read them drawn.
    if (GuildInfo.isMaster && m_names[0]) continue;
    TextOut(GuildPositionColumnLeft(kGuildPositionNameColumn) + 3, y + 3, p.name.c_str(), 0, 0, kGuildPositionText, 0,
            0);
    for (int k = 0; k < kRights; ++k) {
      char name[32];
      std::snprintf(name, sizeof name, "checkbox_%d.bmp", GuildPositionRightOf(p, k) ? 1 : 0);
      if (CBitmapRes* picture = LoadUIBitmap(GuildPositionUiPath(name))) {
        const int column = kGuildPositionFirstRightColumn + k;
        DrawBitmap(GuildPositionColumnLeft(column) + (kGuildPositionWidths[column] - kGuildPositionBox) / 2, y + 3,
                   picture, true);
      }
    }
    std::snprintf(text, sizeof text, "%d %s", p.positionValue2, "%");
    TextOut(GuildPositionColumnLeft(kGuildPositionTaxColumn) + 3, y + 3, text, 0, 0, kGuildPositionText, 0, 0);
  }
}
