// The shortcut bar's frame: its saved record, rows, buttons, set box and the hit test of its slots.
#include "windows/mapchat/shortcutwnd.h"

#include <algorithm>
#include <string>

#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/uibutton.h"
#include "ui/shownvaluewindows.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UIShortCutWnd::kWindowId, UIShortCutWnd);
WINDOW_SHOWS_VALUES(UIShortCutWnd::kWindowId, ShortCut, ShownValueBit(ShownValue::kItemCounts));

namespace {

constexpr int kShortcutDefaultX = 230;
constexpr int kShortcutDefaultY = 0;
constexpr int kShortcutDefaultHeight = 67;
constexpr int kShortcutHitLeft = 15;
constexpr int kShortcutHitRight = 275;
constexpr int kShortcutHitTop = 3;
constexpr int kShortcutRowIconHeight = 30;  // the icon rows end here; the two pixels below are a gap
constexpr int kShortcutColumnReach = 41;
constexpr int kShortcutButtonX = 276;
constexpr int kShortcutPlusY = 19;
constexpr int kShortcutButtonMargin = 2;
constexpr int kShortcutButtonGap = 6;
constexpr int kShortcutCloseInset = 10;
constexpr int kShortcutCheckX = 3;
constexpr int kShortcutCheckY = 4;
constexpr int kShortcutCheckWidth = 10;
constexpr int kShortcutCheckHeight = 26;
constexpr int kMsgShortcutSetTip = 3596;

UIBitmapButton* MakeShortcutButton(const char* stem, bool withDisabled, int32_t id) {
  auto* button = new UIBitmapButton();
  const std::string base = UIFolderPath("Shortcut\\btn_") + stem;
  button->SetBitmapName((base + "_normal.bmp").c_str(), UIButton::kStateNormal);
  button->SetBitmapName((base + "_over.bmp").c_str(), UIButton::kStateHover);
  button->SetBitmapName((base + "_press.bmp").c_str(), UIButton::kStatePressed);
  if (withDisabled) button->SetBitmapName((base + "_disable.bmp").c_str(), UIButton::kLookDisabled);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->SetId(id);
  return button;
}

UIWindows* ShortcutWindows() { return InstanceUIWindows(); }

}  // namespace

bool UIShortCutWnd::IsValidLayout(const UIRectInfo& record, int screenWidth, int screenHeight) {
  return record.width == kWidth && record.height <= kMaxHeight && record.x >= 0 && record.x <= screenWidth - kWidth &&
         record.y >= 0 && record.y <= screenHeight - record.height;
}

void UIShortCutWnd::ResetLayout(UIRectInfo& record) {
  record.x = kShortcutDefaultX;
  record.y = kShortcutDefaultY;
  record.width = kWidth;
  record.height = kShortcutDefaultHeight;
  record.show = 1;
}

int32_t UIShortCutWnd::SetInUse() { return ContextGetSkillUseLevel(kSetInUseKey) != 0 ? 1 : 0; }

void UIShortCutWnd::Move(int x, int y) {
  UIWindow::Move(x, y);
  UIWindows* mgr = ShortcutWindows();
  int dx = 0, dy = 0;
  mgr->GetSnapOffset(this, dx, dy, false);
  m_x += dx;
  m_y = std::max(0, m_y + dy);
  mgr->RememberWindowRect(this);
}

void UIShortCutWnd::SaveLayout() { SaveWindowRect(m_layout, *this); }

void UIShortCutWnd::SetShow(int visible) {
  UIWindow::SetShow(visible);
  if (!visible) {
    ShortcutWindows()->ForgetWindowRect(this);
    return;
  }
  Refresh();
  Invalidate();
  ShortcutWindows()->RememberWindowRect(this);
}

void UIShortCutWnd::OnCreate(int width, int) {
  UIBitmapButton* close = AddCloseButton("F12", width);
  if (close) close->Move(width - kShortcutCloseInset, 0);
  m_setCheck = new UICheckBox();
  m_setCheck->Create(kShortcutCheckWidth, kShortcutCheckHeight);
  m_setCheck->SetBitmapsAndCaption(UIFolderPath("shortcut_2_bts.bmp"), UIFolderPath("shortcut_1_bts.bmp"), "");
  m_setCheck->Resize(kShortcutCheckWidth, kShortcutCheckHeight);
  m_setCheck->Move(kShortcutCheckX, kShortcutCheckY);
  m_setCheck->SetId(kCmdSet);
  m_setCheck->SetCheckQuiet(SetInUse());
  m_setCheck->SetToolTip(GetMsgString(kMsgShortcutSetTip));
  AddChild(m_setCheck);
  m_minusButton = MakeShortcutButton("minus", false, kCmdMinus);
  m_minusButton->Move(kShortcutButtonX, 0);
  m_minusButton->SetActive(false);
  AddChild(m_minusButton);
  m_plusButton = MakeShortcutButton("plus", true, kCmdPlus);
  m_plusButton->Move(kShortcutButtonX, kShortcutPlusY);
  m_plusButton->SetActive(true);
  AddChild(m_plusButton);
  Refresh();
}

int UIShortCutWnd::HitTestSlot(int x, int y) {
  m_hoverRow = -1;
  if (y <= kShortcutHitTop || y >= m_rowCount * kRowHeight || x < kShortcutHitLeft || x > kShortcutHitRight) {
    return -1;
  }
  const int row = (y - kIconTop) / kRowHeight;
  m_hoverRow = row;
  if (ShortcutState* shortcuts = ContextShortcuts()) shortcuts->m_shortcutPage = static_cast<uint8_t>(row);
  if (row * kRowHeight + kShortcutRowIconHeight < y) m_hoverRow = -1;
  const int column = (x - kShortcutHitLeft) / kSlotStride;
  return x <= column * kSlotStride + kShortcutColumnReach ? column : -1;
}

void UIShortCutWnd::OnProcess() {
  const int mx = ShellState.Mouse.GetXPos(), my = ShellState.Mouse.GetYPos();
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int column = HitTestSlot(mx - gx, my - gy);
  const bool moved = column != m_hoverColumn;
  m_hoverColumn = column;
  // A redraw every frame would remake the bar's surface for nothing: only a new hover mark needs
  // one. A running cooldown's pie sweeps over the surface and is queued again at every frame.
  if (moved) Invalidate();
  m_piesDue = CooldownRuns();
}

bool UIShortCutWnd::Render(bool force) {
  m_piesQueued = false;
  const bool changed = UIFrameWnd::Render(force);
  if (m_piesDue && !m_piesQueued) QueuePies();
  m_piesDue = false;
  return changed;
}

bool UIShortCutWnd::CooldownRuns() {
  const ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts) return false;
  const uint32_t now = timeGetTime();
  return std::any_of(shortcuts->m_cooldownList.begin(), shortcuts->m_cooldownList.end(),
                     [now](const CooldownEntry& timer) { return static_cast<int32_t>(timer.endTime - now) > 0; });
}

void UIShortCutWnd::Refresh() {
  ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts) return;
  const int32_t set = SetInUse();
  const ShortcutSlot* records = set == 0 ? shortcuts->m_shortcutSlots : shortcuts->m_shortcutSlots2;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int32_t stored = shortcuts->MapShortcutPosition(slot, set);
    m_slots[slot] = stored >= 0 && stored < kSlots ? &records[stored] : nullptr;
  }
  Invalidate();
}

void UIShortCutWnd::UpdateButtonStates() {
  if (!m_minusButton || !m_plusButton) return;
  m_minusButton->SetActive(m_rowCount > 1);
  m_plusButton->SetActive(true);
  m_plusButton->m_disabled = m_rowCount >= kMaxRows ? 1 : 0;
}

void UIShortCutWnd::Relayout() {
  const int height = m_rowCount * kRowHeight;
  if (height == m_h) return;
  Resize(kWidth, height);
  if (m_minusButton && m_plusButton) {
    m_minusButton->Move(m_w - m_minusButton->GetWidth() - kShortcutButtonMargin,
                        m_h - m_minusButton->GetHeight() - m_plusButton->GetHeight() - kShortcutButtonGap);
    m_plusButton->Move(m_w - m_plusButton->GetWidth() - kShortcutButtonMargin,
                       m_h - m_plusButton->GetHeight() - kShortcutButtonMargin);
  }
  UpdateButtonStates();
}

void UIShortCutWnd::ApplyLayout(UIRectInfo* record) {
  m_layout = record;
  if (!record) return;
  UIWindows* mgr = ShortcutWindows();
  if (!IsValidLayout(*record, mgr->ScreenWidth(), mgr->ScreenHeight())) ResetLayout(*record);
  Resize(record->width, record->height);
  m_rowCount = std::clamp(record->height / kRowHeight, 1, kMaxRows);
  UpdateButtonStates();
  Refresh();
  Move(record->x, record->y);
}

void UIShortCutWnd::PressPlus() {
  UIWindows* mgr = ShortcutWindows();
  if (!GetShow()) {
    mgr->OpenAndRaise(kWindowId, 1);
  } else if (++m_rowCount > kMaxRows) {
    m_rowCount = 1;
    mgr->OpenAndRaise(kWindowId, 0);
  }
  Relayout();
}

void UIShortCutWnd::ToggleSet() {
  const int32_t set = SetInUse() == 0 ? 1 : 0;
  ContextSetSkillUseLevel(kSetInUseKey, set);
  if (m_setCheck) {
    m_setCheck->SetCheckQuiet(set);
    m_setCheck->Invalidate();
  }
  if (ShortcutState* shortcuts = ContextShortcuts()) {
    for (CooldownEntry& entry : shortcuts->m_cooldownList) entry.barOverlays.clear();
  }
  Refresh();
}

int64_t UIShortCutWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kBtnClose: ShortcutWindows()->OpenAndRaise(kWindowId, 0); return 0;
        case kCmdPlus: PressPlus(); return 0;
        case kCmdMinus:
          if (m_rowCount > 1) --m_rowCount;
          Relayout();
          return 0;
        case kCmdSet: ToggleSet(); return 0;
        default: break;
      }
      break;
    case kWndMsgResize: Relayout(); return 0;
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgSetUp: ApplyLayout(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgUseShortcutSlot:
      if (a1 >= 0 && a1 < kColumns && a2 >= 0 && a2 < kMaxRows) UseSlot(static_cast<int>(a2 * kColumns + a1));
      return 0;
    case kWndMsgHotKeySet: TurnSet(a1, a2); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
