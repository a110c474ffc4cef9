// The skill tree's creation, messages and pointer handling, and the steps in which window 37 differs
// from the window manager's common protocol.
#include "windows/social/newskilllistwnd.h"

#include <algorithm>
#include <string>

#include "context/interfacestate.h"
#include "context/optionstate.h"
#include "context/playeroperations.h"
#include "context/shortcutstate.h"
#include "context/skillstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/uihooks.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UINewSkillListWnd::kWindowId, UINewSkillListWnd);

namespace {

constexpr int kSkillTreeMsgShowDescription = 1376;
constexpr int kSkillTreeMsgApplyQuestion = 1377;
constexpr const char* kSkillTreeCloseTip = "Alt+S";
constexpr int kSkillTreeEdge = 3;
constexpr int kSkillTreeBoxWidth = 280;
constexpr int kSkillTreeBoxHeight = 120;
constexpr int kSkillTreeBoxYesNo = 2;
constexpr int kSkillTreeListMaxHeight = 400;
constexpr int kSkillTreeListStep = 32;
constexpr int kSkillTreeStripSlack = 12;
constexpr int kSkillTreeWheelStep = 3;
constexpr int32_t kSkillTreeKeyPending = 5;
constexpr int32_t kSkillTreeKeyBerserkCount = 4;
constexpr int32_t kSkillTreeKeyUseLevels = 7;
constexpr int32_t kSkillTreeBerserkSkill = 2036;
constexpr int32_t kSkillTreeDragKind = 8;
constexpr int kSkillTreeDescriptionGap = 24;
constexpr int kSkillTreeIconColumnEnd = 97;

std::string SkillTreeBasic(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

UIBitmapButton* AddSkillTreeButton(UIWindow* parent, int32_t id, const std::string& normal, const std::string& hover,
                                   const std::string& pressed) {
  return wndparts::AddButton(parent, new UIBitmapButton(), id, 0, 0, normal, hover, pressed);
}

// The tree closes the job-level-up notice when shown, and the skill description before it goes.
void CloseJobLevelUpNotice(UIWindows& mgr, int, UIWindow&) { mgr.CloseWindowById(kWindowIdNotifyJobLevelUp); }

bool CloseSkillTree(UIWindows& mgr, int id) {
  mgr.CloseWindowById(kWindowIdSkillDescribe);
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdNewSkillList, CloseJobLevelUpNotice);
WINDOW_CLOSE_STEP(kWindowIdNewSkillList, CloseSkillTree);

void UINewSkillListWnd::OnCreate(int width, int height) {
  m_animationStart = timeGetTime();
  m_tabs = new UITabControl();
  m_tabs->Create(0, 17, 15, 0, 0, 0, UITabControl::kDefaultBackground, UITabControl::kDefaultBackground,
                 UITabControl::kDefaultFrame, UITabControl::kDefaultFrame, 0, 0);
  m_tabs->Move(0, 6);
  AddChild(m_tabs);
  if (UIBitmapButton* base = AddBaseButton()) base->Move(22, 5);
  m_minimize = AddMinimizeButton("", width);
  m_close = AddCloseButton(kSkillTreeCloseTip, width);
  m_scroll = wndparts::AddVerticalBar(this, width - 15, m_topMargin, height - m_topMargin - m_bottomMargin);
  for (int i = 0; i < kRaiseButtons; ++i) {
    m_raise[i] = AddSkillTreeButton(this, kCmdFirstRaise + i, SkillTreeBasic("skill_up_a.bmp"),
                                    SkillTreeBasic("skill_up_b.bmp"), SkillTreeBasic("skill_up_c.bmp"));
  }
  const std::string left = SkillTreeBasic("arw_left.bmp");
  const std::string right = SkillTreeBasic("arw_right.bmp");
  for (int i = 0; i < kTreeCells; ++i) m_left[i] = AddSkillTreeButton(this, kCmdFirstLeftArrow + i, left, left, left);
  for (int i = 0; i < kTreeCells; ++i) {
    m_right[i] = AddSkillTreeButton(this, kCmdFirstRightArrow + i, right, right, right);
  }
  m_apply = AddNamedButton("btn_apply", kCmdApply, width - 100, height - 27);
  m_reset = AddNamedButton("btn_reset", kCmdReset, width - 50, height - 27);
  m_apply->m_disabled = 1;
  m_reset->m_disabled = 1;
  m_describe = new UICheckBox();
  m_describe->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                                   GetMsgString(kSkillTreeMsgShowDescription));
  m_describe->Resize(95, 12);
  m_describe->Move(width - 130, 5);
  const InterfaceState* ui = ContextInterface();
  m_describe->SetCheckQuiet(ui ? ui->m_bShowSkillDescript : 0);
  AddChild(m_describe);
  m_resizer = wndparts::AddResizeGrip(this, 16, UIResizer::kEdgeBottom, width - 15, height - 15);
  SetUpTabs();
  HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
}

void UINewSkillListWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

void UINewSkillListWnd::Relayout() {
  UpdateScrollRange();
  PlaceControls();
  Invalidate();
}

void UINewSkillListWnd::ScrollBy(int rows) {
  const int old = m_scrollPos;
  m_scrollPos += rows;
  UpdateScrollRange();
  if (m_scrollPos != old) Relayout();
}

int64_t UINewSkillListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: {
      const int32_t command = static_cast<int32_t>(a1);
      UIWindows* windows = InstanceUIWindows();
      if (command == kCloseButtonId) {
        if (windows) windows->CloseWindowById(kWindowId);
      } else if (command == kMinimizeButtonId) {
        SaveLayout();
        m_fullRedraw = true;
        OptionValues* options = ContextOptions();
        if (options) options->m_isSimpleSkillWnd = options->m_isSimpleSkillWnd ? 0 : 1;
        const bool list = IsListLayout();
        HandleMessage(this, kWndMsgResize, kSkillTreeEdge, list ? kListWidth : kTreeWidth,
                      list ? (m_savedRect ? m_savedRect->height : kTreeHeight) : kTreeHeight, 0);
      } else if (command == kCmdShowDescription) {
        if (InterfaceState* ui = ContextInterface()) ui->m_bShowSkillDescript = ui->m_bShowSkillDescript ? 0 : 1;
      } else if (command == kCmdNextTab) {
        if (m_tabs && TabCount() > 0) m_tabs->SetCurTab((m_curTab + 1) % TabCount());
      } else if (command >= kCmdFirstRaise && command < kCmdFirstRaise + kRaiseButtons) {
        OnRaiseButton(command);
      } else if (command == kCmdApply) {
        ConfirmApply();
      } else if (command == kCmdReset) {
        ResetPlan();
        HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
      } else if (command >= kCmdFirstLeftArrow && command < kCmdFirstRightArrow + kTreeCells) {
        OnUseLevelArrow(command);
      } else {
        return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
      }
      return 0;
    }
    case kWndMsgScrollVertical: {
      const int old = m_scrollPos;
      ScrollBy(static_cast<int>(a1));
      return m_scrollPos - old;
    }
    case kWndMsgScrollUp:
    case kWndMsgScrollDown: {
      const int old = m_scrollPos;
      ScrollBy(message == kWndMsgScrollUp ? -(m_rows - 1) : m_rows - 1);
      return m_scrollPos - old;
    }
    case kWndMsgResize: OnResizeMessage(static_cast<int32_t>(a1), static_cast<int>(a2), static_cast<int>(a3)); return 0;
    case kWndMsgTabChosen: OnTabChosen(static_cast<int>(a1)); return 0;
    case kWndMsgRefreshData: {
      ResetPlan();
      int position = 0;
      for (SkillInfoRecord& e : ContextSkills()->m_extraSkillList) e.pageSlot = position++;
      Relayout();
      return 0;
    }
    case kWndMsgSetUp: OnSetUpMessage(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kMsgUseEntry: {
      const auto* entry = reinterpret_cast<const SkillInfoRecord*>(a1);
      if (entry && entry->level != 0) {
        if (CMode* mode = CModeRunner::CurrentMode()) {
          mode->HandleMessage(kReqUseSkillFromList, a1, ContextSkills()->GetSkillUseValue(entry->id), 0, 0);
        }
      }
      return 0;
    }
    case kWndMsgRefresh:
      SetUpTabs();
      Relayout();
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UINewSkillListWnd::OnRaiseButton(int32_t command) {
  if (m_remainingPoints == 0) return;
  // The button's row is checked against the tab's list: a row past its end raises nothing.
  const int ordinal = m_columns * m_scrollPos + (command - kCmdFirstRaise);
  std::vector<SkillInfoRecord>& entries = TabEntries();
  if (ordinal < 0 || ordinal >= static_cast<int>(entries.size())) return;
  const SkillInfoRecord& e = entries[ordinal];
  if (e.known && e.upgradable) PlanRaise(e.id);
}

void UINewSkillListWnd::OnUseLevelArrow(int32_t command) {
  if (ShortcutState* shortcuts = ContextShortcuts()) shortcuts->SetKeyedValue(kSkillTreeKeyUseLevels, 1);
  const bool leftArrow = command < kCmdFirstRightArrow;
  const int index = leftArrow ? command : command - kCmdFirstRightArrow;
  // The tree's arrows stand on cells, the list's on rows: each is looked up as it was placed.
  const int at = IsListLayout() ? m_scrollPos + index : kColumns * m_scrollPos + index;
  SkillInfoRecord* e = EntryOfIndex(at);
  if (!e || !e->known) return;
  SkillState* skills = ContextSkills();
  int32_t level = skills->GetSkillUseValue(e->id) + (leftArrow ? -1 : 1);
  level = std::max(level, 1);
  level = std::min(level, e->level);
  skills->SetSkillUseValue(e->id, level);
  m_fullRedraw = true;
  Invalidate();
}

void UINewSkillListWnd::ConfirmApply() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  const int answer = windows->MessageBox(GetMsgString(kSkillTreeMsgApplyQuestion), kSkillTreeBoxYesNo, 0, 0, 0,
                                         UIMessageBox::kKoreanCaption, kSkillTreeBoxWidth, kSkillTreeBoxHeight, 0);
  if (answer != kBtnYes) return;
  ApplyPlan();
  HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
  windows->FocusChatInput();
}

void UINewSkillListWnd::OnResizeMessage(int32_t edge, int width, int height) {
  if (edge != kSkillTreeEdge) return;
  if (IsListLayout()) {
    height = std::max(height, (m_tabs ? m_tabs->GetHeight() : 0) + kSkillTreeStripSlack);
    height = std::min(height, kSkillTreeListMaxHeight);
    // Rounded up to the next step, so that the strip always fits.
    height = kSkillTreeListMaxHeight - kSkillTreeListStep * ((kSkillTreeListMaxHeight - height) / kSkillTreeListStep);
  }
  if (width != m_w || height != m_h) {
    Resize(width, height);
    if (m_scroll) m_scroll->Resize(m_scroll->GetWidth(), height - m_bottomMargin - m_topMargin);
    UpdateScrollRange();
    PlaceControls();
    Invalidate();
  }
  if (m_savedRect) Move(m_savedRect->x, m_savedRect->y);
  if (UIWindows* windows = InstanceUIWindows()) windows->RememberWindowRect(this);
}

void UINewSkillListWnd::OnSetUpMessage(UIRectInfo* record) {
  m_savedRect = record;
  if (record) {
    UIWindows* windows = InstanceUIWindows();
    if (!UIRectInfo::IsValidMinSize3(*record, windows ? windows->ScreenWidth() : 0,
                                     windows ? windows->ScreenHeight() : 0)) {
      UIRectInfo::SetDefault280x240(*record);
    }
  }
  const bool list = IsListLayout();
  HandleMessage(this, kWndMsgResize, kSkillTreeEdge, list ? kListWidth : kTreeWidth,
                list && record ? record->height : kTreeHeight, 0);
}

void UINewSkillListWnd::OnTabChosen(int tab) {
  const int list = ListOfTab(tab);
  if (tab < 0 || tab >= TabCount() || (list >= 0 && m_working[list].empty())) {
    if (m_tabs) m_tabs->m_selected = m_curTab;
    return;
  }
  if (tab != m_curTab) {
    m_hovered = -1;
    m_curTab = tab;
    m_fullRedraw = true;
  }
  Relayout();
}

void UINewSkillListWnd::HoverEntry(int entry) {
  if (entry == m_hovered) return;
  m_hovered = entry;
  if (!m_pinned) BuildPrerequisiteHighlight();
  m_fullRedraw = true;
  Invalidate();
}

void UINewSkillListWnd::OnLButtonDown(int x, int y) {
  if (y < m_topMargin) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  HoverEntry(EntryAt(x, y));
  if (!IsInSkillArea(x, y) || m_planPending || m_hovered == -1 || ShellState.ReplayPlaybackActive) return;
  const SkillInfoRecord* e = EntryOfIndex(m_hovered);
  if (!e || !e->known || e->level == 0 || e->type == 0) return;
  const int32_t useLevel = ContextSkills()->GetSkillUseValue(e->id);
  GetUIHooks().startSkillDrag(kSkillTreeDragKind, e->id, e->name, useLevel ? useLevel : e->level, -1);
}

void UINewSkillListWnd::OnLButtonUp(int x, int y) {
  if (y < m_topMargin) {
    UIFrameWnd::OnLButtonUp(x, y);
    SaveLayout();
    return;
  }
  if (IsListLayout() || !IsInSkillArea(x, y)) return;
  const SkillInfoRecord* e = EntryOfIndex(m_hovered);
  if (e && e->known && e->pageFlag) PlanRaise(e->id);
}

void UINewSkillListWnd::OnLButtonDblClk(int x, int y) {
  if (ShortcutState* shortcuts = ContextShortcuts(); shortcuts && shortcuts->GetKeyedValue(kSkillTreeKeyPending) > 0) {
    return;
  }
  if (y < m_topMargin) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  SkillInfoRecord* e = EntryOfIndex(m_hovered);
  if (!e || !e->known || e->level == 0) return;
  if (e->id == kSkillTreeBerserkSkill) {
    if (ShortcutState* shortcuts = ContextShortcuts()) {
      shortcuts->SetKeyedValue(kSkillTreeKeyBerserkCount, shortcuts->GetKeyedValue(kSkillTreeKeyBerserkCount) + 1);
    }
  } else {
    ContextSendPendingShortcutPacket();
  }
  HandleMessage(this, kMsgUseEntry, reinterpret_cast<intptr_t>(e), 0, 0, 0);
}

void UINewSkillListWnd::HideDescription() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (UIWindow* d = windows->FindWindowById(kWindowIdSkillDescribe); d && d->GetShow()) {
    windows->OpenAndRaise(kWindowIdSkillDescribe, 0);
  }
}

void UINewSkillListWnd::ShowDescription(int x, int y) {
  UIWindows* windows = InstanceUIWindows();
  const SkillInfoRecord* e = EntryOfIndex(m_hovered);
  if (!windows || !e || !e->known) {
    HideDescription();
    return;
  }
  UIWindow* d = windows->CreateWindowById(kWindowIdSkillDescribe);
  if (!d) return;
  d->HandleMessage(this, kMsgDescribeSkill, e->id, e->upgradable, e->level, 1);
  int gx = 0;
  int gy = 0;
  GetGlobalPos(gx, gy);
  int px = gx + x + kSkillTreeDescriptionGap;
  int py = gy + y;
  if (px + d->GetWidth() > windows->ScreenWidth()) px -= 2 * kSkillTreeDescriptionGap + d->GetWidth();
  if (py + d->GetHeight() > windows->ScreenHeight()) py -= d->GetHeight();
  d->Move(px, std::max(py, 0));
  windows->OpenAndRaise(kWindowIdSkillDescribe, 1);
}

void UINewSkillListWnd::OnMouseHover(int x, int y) {
  if (!IsInSkillArea(x, y) || (IsListLayout() && x >= kSkillTreeIconColumnEnd)) {
    HideDescription();
    return;
  }
  HoverEntry(EntryAt(x, y));
  const InterfaceState* ui = ContextInterface();
  if (m_hovered != -1 && ui && ui->m_bShowSkillDescript) ShowDescription(x, y);
  else HideDescription();
}

void UINewSkillListWnd::OnRButtonUp(int x, int y) {
  m_hovered = EntryAt(x, y);
  if (m_hovered == -1) {
    m_pinned = false;
    m_highlight.clear();
    ResetTabTints();
  } else if (m_hovered == m_lastPinned) {
    m_pinned = !m_pinned;
  } else {
    m_pinned = true;
    BuildPrerequisiteHighlight();
  }
  if (m_pinned) m_lastPinned = m_hovered;
  m_fullRedraw = true;
  Invalidate();
}

void UINewSkillListWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int step = m_rows <= kSkillTreeWheelStep ? m_rows - 1 : kSkillTreeWheelStep;
  HandleMessage(m_scroll, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}
