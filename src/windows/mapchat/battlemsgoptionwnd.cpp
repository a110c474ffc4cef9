#include "windows/mapchat/battlemsgoptionwnd.h"

#include <algorithm>
#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIBattleMsgOptionWnd::kWindowId, UIBattleMsgOptionWnd);

namespace {

// The labels of options 1 to 22, in option order.
constexpr int kKindOptionLabels[UIBattleMsgOptionWnd::kLabelCount] = {1291, 1277, 1278, 1279, 1280, 1281, 1282, 1283,
                                                                      1284, 1285, 1286, 1287, 1288, 1331, 1549, 1618,
                                                                      1619, 1620, 1622, 1623, 2365, 2980};
constexpr int kMsgKindOptionsTitle = 1289;
constexpr int kMsgKindOptionsTitleSuffix = 1777;
constexpr const char* kKindOptionsAllOnCaption = " all on";
constexpr const char* kKindOptionsCloseTooltip = "ESC";

constexpr int kKindOptionsBarRight = 15;
constexpr int kKindOptionsBarTop = 14;
constexpr int kKindOptionsRowsShorter = 38;
constexpr int kKindOptionsBoxX = 20;
constexpr int kKindOptionsBoxUp = 16;
constexpr int kKindOptionsBoxWidth = 70;
constexpr int kKindOptionsBoxHeight = 12;
constexpr int kKindOptionsTileStep = 8;
constexpr int kKindOptionsLeftTop = 19;
constexpr int kKindOptionsLeftShorter = 42;
constexpr int kKindOptionsLineX = 18;
constexpr int kKindOptionsLineShorter = 21;
constexpr int kKindOptionsFirstRowY = 22;
constexpr int kKindOptionsBandX = 25;
constexpr int kKindOptionsBandRise = 3;
constexpr int kKindOptionsBandNarrower = 40;
constexpr int kKindOptionsMarkX = 27;
constexpr int kKindOptionsLabelX = 50;
constexpr int kKindOptionsFontHeight = 12;
constexpr uint32_t kKindOptionsWhite = 0x00FFFFFF;
constexpr uint32_t kKindOptionsTextColour = 0x00000000;
// Wheel steps: three rows, or one page less a row for a short window.
constexpr int kKindOptionsWheelRows = 3;
constexpr int kKindOptionsShortWindowRows = 4;
// The colour chip's cells of the band, its inside and the line.
constexpr int kKindOptionsBandChipX = 6;
constexpr int kKindOptionsBandChipY = 2;
constexpr int kKindOptionsLineChipX = 14;
constexpr int kKindOptionsLineChipY = 6;

std::string KindOptionsBitmap(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

int KindOptionsTileCount(int value, int step) { return value <= 0 ? 0 : (value + step - 1) / step; }

}  // namespace

UIBattleMsgOptionWnd::UIBattleMsgOptionWnd() {
  m_labels.reserve(kLabelCount);
  for (int id : kKindOptionLabels) {
    const char* text = GetMsgString(id);
    m_labels.emplace_back(text ? text : "");
  }
  const char* title = GetMsgString(kMsgKindOptionsTitle);
  m_title = title ? title : "";
}

void UIBattleMsgOptionWnd::OnCreate(int width, int height) {
  m_scrollBar = wndparts::AddVerticalBar(this, width - kKindOptionsBarRight, kKindOptionsBarTop,
                                         height - kKindOptionsRowsShorter);
  AddBaseButton();
  AddCloseButton(kKindOptionsCloseTooltip, width);
  m_allOnBox = new UICheckBox();
  m_allOnBox->Create(kKindOptionsBoxWidth, kKindOptionsBoxHeight);
  const std::string ui = kUIFolder;
  m_allOnBox->SetBitmapsAndCaption(ui + "checkbox_1.bmp", ui + "checkbox_0.bmp", kKindOptionsAllOnCaption);
  m_allOnBox->Move(kKindOptionsBoxX, height - kKindOptionsBoxUp);
  m_allOnBox->SetCheckQuiet(m_allOn);
  AddChild(m_allOnBox);
  m_visibleRows = (height - kKindOptionsRowsShorter) / kRowHeight;
  UpdateScrollRange();
}

void UIBattleMsgOptionWnd::UpdateScrollRange() {
  const int32_t hidden = std::max(0, kRowCount - m_visibleRows);
  m_scrollable = hidden > 0 ? 1 : 0;
  if (m_scrollBar) m_topRow = m_scrollBar->FitToContent(m_topRow, m_visibleRows, kRowCount);
  else m_topRow = std::clamp(m_topRow, 0, hidden);
}

int UIBattleMsgOptionWnd::RowAt(int x, int y) const {
  if (x < 0 || y < kRowsTop || y >= m_visibleRows * kRowHeight + kRowsTop) return -1;
  const int row = m_topRow + (y - kRowsTop) / kRowHeight + (m_w > 0 ? x / m_w : 0);
  return row >= 0 && row < kLabelCount ? row : -1;
}

ChatSubWndInfo* UIBattleMsgOptionWnd::ShownRecord() const {
  ChatLayoutState* layout = ContextChatLayout();
  if (!layout || m_shownKey < 0) return nullptr;
  std::vector<ChatSubWndInfo>& list = m_shownList == kListTabs ? layout->attached : layout->detached;
  return static_cast<size_t>(m_shownKey) < list.size() ? &list[static_cast<size_t>(m_shownKey)] : nullptr;
}

void UIBattleMsgOptionWnd::RecomputeAllOn() {
  m_allOn = std::all_of(m_flags.begin(), m_flags.end(), [](uint8_t flag) { return flag != 0; }) ? 1 : 0;
  // Quietly: the box's own message would set every option.
  if (m_allOnBox) m_allOnBox->SetCheckQuiet(m_allOn);
}

void UIBattleMsgOptionWnd::ShowRecord(int32_t key, int32_t list, int32_t mode) {
  if (key == m_shownKey && list == m_shownList && mode != kModeTargetChosen) {
    // A second press of the same options button, or the shown target went.
    InstanceUIWindows()->CloseWindowById(kWindowId);
    return;
  }
  if (mode != kModeTargetClosed) {
    m_shownKey = key;
    m_shownList = list;
    if (const ChatSubWndInfo* record = ShownRecord(); record && !record->name.empty()) {
      m_flags = record->options;
      RecomputeAllOn();
      const char* suffix = GetMsgString(kMsgKindOptionsTitleSuffix);
      m_title = record->name + (suffix ? suffix : "");
      Invalidate();
    }
  }
  UpdateScrollRange();
}

void UIBattleMsgOptionWnd::ToggleRow(int row) {
  uint8_t& flag = m_flags[static_cast<size_t>(row)];
  flag = flag ? 0 : 1;
  if (ChatSubWndInfo* record = ShownRecord()) record->options[static_cast<size_t>(row)] = flag;
  RecomputeAllOn();
  Invalidate();
}

void UIBattleMsgOptionWnd::SetAll(bool on) {
  m_allOn = on ? 1 : 0;
  m_flags.fill(on ? 1 : 0);
  if (ChatSubWndInfo* record = ShownRecord()) record->options.fill(on ? 1 : 0);
  Invalidate();
}

int64_t UIBattleMsgOptionWnd::ScrollBy(int32_t rows) {
  const int32_t before = m_topRow;
  m_topRow += rows;
  if (m_topRow != before) {
    UpdateScrollRange();
    Invalidate();
  }
  return m_topRow - before;
}

void UIBattleMsgOptionWnd::SetHoveredRow(int32_t row) {
  if (row == m_hoverRow) return;
  m_hoverRow = row;
  Invalidate();
}

void UIBattleMsgOptionWnd::OnLButtonDown(int x, int y) {
  if (y < kRowsTop) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  SetHoveredRow(RowAt(x, y));
  if (m_hoverRow >= 0) ToggleRow(m_hoverRow);
}

void UIBattleMsgOptionWnd::OnLButtonDblClk(int x, int y) {
  if (y < kRowsTop) UIFrameWnd::OnLButtonDown(x, y);
}

void UIBattleMsgOptionWnd::OnMouseHover(int x, int y) { SetHoveredRow(RowAt(x, y)); }

void UIBattleMsgOptionWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int32_t step = m_visibleRows < kKindOptionsShortWindowRows ? m_visibleRows - 1 : kKindOptionsWheelRows;
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

int64_t UIBattleMsgOptionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdShowRecord) {
        ShowRecord(static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
        return 0;
      }
      if (a1 == kCloseButtonId) {
        InstanceUIWindows()->CloseWindowById(kWindowId);
        return 0;
      }
      if (a1 == kCmdAllOn) {
        SetAll(a2 != 0);
        return 0;
      }
      break;
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int32_t>(a1));
    case kWndMsgScrollUp: return ScrollBy(-(m_visibleRows - 1));
    case kWndMsgScrollDown: return ScrollBy(m_visibleRows - 1);
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIBattleMsgOptionWnd::DrawEdges() {
  if (CBitmapRes* left = LoadUIBitmap(KindOptionsBitmap("itemwin_left.bmp"))) {
    const int count = KindOptionsTileCount(m_h - kKindOptionsLeftShorter, kKindOptionsTileStep);
    for (int k = 0; k < count; ++k) DrawBitmap(0, kKindOptionsLeftTop + kKindOptionsTileStep * k, left, false);
  }
  if (CBitmapRes* right = LoadUIBitmap(KindOptionsBitmap("itemwin_right.bmp"))) {
    const int count = KindOptionsTileCount(m_h - kKindOptionsRowsShorter, kKindOptionsTileStep);
    for (int k = 0; k < count; ++k)
      DrawBitmap(m_w - right->GetWidth(), kRowsTop + kKindOptionsTileStep * k, right, false);
  }
  FillRect(kKindOptionsLineX, kRowsTop, 1, m_h - kKindOptionsLineShorter,
           ColorChipRef(kKindOptionsLineChipX, kKindOptionsLineChipY));
}

void UIBattleMsgOptionWnd::OnDraw() {
  const int top = DrawTitleBar(false, m_title.c_str(), 0);
  DrawBackground(top, 0, nullptr);
  DrawEdges();
  DrawButtonBar(0, m_w, 1);
  CBitmapRes* on = LoadUIBitmap(KindOptionsBitmap("grp_online.bmp"));
  CBitmapRes* off = LoadUIBitmap(KindOptionsBitmap("grp_offline.bmp"));
  for (int k = 0; k < m_visibleRows; ++k) {
    const int row = m_topRow + k;
    if (row >= kLabelCount) break;
    const int y = kKindOptionsFirstRowY + kRowHeight * k;
    if (row == m_hoverRow) {
      FillRect(kKindOptionsBandX, y - kKindOptionsBandRise, m_w - kKindOptionsBandNarrower, kRowHeight,
               ColorChipRef(kKindOptionsBandChipX, kKindOptionsBandChipY));
      FillRect(kKindOptionsBandX + 1, y - kKindOptionsBandRise + 1, m_w - kKindOptionsBandNarrower - 2, kRowHeight - 2,
               kKindOptionsWhite);
    }
    const std::string& label = m_labels[static_cast<size_t>(row)];
    TextOut(kKindOptionsLabelX, y, label.c_str(), static_cast<int>(label.size()), 0, kKindOptionsFontHeight,
            kKindOptionsTextColour, 0);
    if (CBitmapRes* mark = m_flags[static_cast<size_t>(row)] ? on : off) DrawBitmap(kKindOptionsMarkX, y, mark, true);
  }
}
