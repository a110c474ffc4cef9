// The companion skill list: the rows from the owner's skills, scrolling and the size grip, the
// raise buttons and their guard, the use-level arrows, using and dragging a skill, and its menu.
#include "windows/item/skilllistwnd.h"

#include <algorithm>
#include <string>

#include "context/companionextras.h"
#include "context/itemwindowstate.h"
#include "context/skillstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/popupmenu.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/item/shoplistparts.h"
#include "windows/item/skillmenu.h"

REGISTER_WINDOW_WITH(kWindowIdHomunSkillList, HomunSkillList, UISkillListWnd(UISkillListWnd::kHomunculus));
REGISTER_WINDOW_WITH(kWindowIdMerSkillList, MerSkillList, UISkillListWnd(UISkillListWnd::kMercenary));

namespace {

constexpr int kSkillGripSize = 16;
constexpr int kSkillGripLess = 15;
constexpr int kSkillBarRightLess = 15;
constexpr int kSkillBarTop = 14;
constexpr int kSkillBarHeightLess = 38;
constexpr int kSkillUseRightLess = 107;
constexpr int kSkillCloseRightLess = 61;
constexpr int kSkillButtonBottomLess = 24;
constexpr int kSkillRaiseX = 78;
constexpr int kSkillRaiseY = 21;
constexpr int kSkillLowerX = 112;
constexpr int kSkillHigherX = 192;
constexpr int kSkillArrowY = 34;
constexpr int kSkillTitleBand = 16;
constexpr int kSkillIconLeft = 40;
constexpr int kSkillIconRight = 71;
constexpr int kSkillFewRows = 4;
constexpr int kSkillWheelStep = 3;
constexpr int kSkillMinHeight = 120;
constexpr int kSkillMaxHeight = 288;
constexpr int kSkillMinWidth = 280;
constexpr int kSkillSavedX = 360;
constexpr int kSkillSavedY = 200;
constexpr int kSkillSavedHeight = 240;
constexpr int kSkillNameX = 112;
constexpr int kSkillNameRightLess = 132;
constexpr int kSkillBalloonX = 104;
constexpr int kSkillTextHeight = 12;
constexpr uint32_t kSkillBalloonColour = 0xFFFFFFFF;
constexpr int32_t kSkillDragLevelFromScripts = -1;
constexpr int32_t kHomunUseLevelKey = 8;
constexpr int32_t kHomunUseLevelValue = 1;

std::string BasicPart(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

UIBitmapButton* RowButton(UIWindow* parent, int32_t command, int x, int y, const std::string& normal,
                          const std::string& hover, const std::string& pressed) {
  return wndparts::AddButton(parent, new UIBitmapButton(), command, x, y, normal, hover, pressed);
}

}  // namespace

void UISkillListWnd::OnCreate(int width, int height) {
  m_resizer = wndparts::AddResizeGrip(this, kSkillGripSize, UIResizer::kEdgeBottom, width - kSkillGripLess,
                                      height - kSkillGripLess);
  m_scrollBar = wndparts::AddVerticalBar(this, width - kSkillBarRightLess, kSkillBarTop, height - kSkillBarHeightLess);
  m_useButton = AddNamedButton("btn_use", kCmdUse, width - kSkillUseRightLess, height - kSkillButtonBottomLess);
  m_closeButton =
      AddNamedButton("btn_close", kCloseButtonId, width - kSkillCloseRightLess, height - kSkillButtonBottomLess);
  m_columns = 1;
  m_rows = (height - kSkillBarHeightLess) / kRowPitch;
  AddBaseButton();
  AddCloseButton("Alt+S", 0);
  for (int i = 0; i < kRowButtons; ++i) {
    const size_t n = static_cast<size_t>(i);
    m_raiseButtons[n] =
        RowButton(this, kCmdRaiseFirst + i, kSkillRaiseX, kSkillRaiseY + kRowPitch * i, BasicPart("skill_up_a.bmp"),
                  BasicPart("skill_up_b.bmp"), BasicPart("skill_up_c.bmp"));
  }
  for (int i = 0; i < kRowButtons; ++i) {
    const std::string left = BasicPart("arw_left.bmp");
    m_lowerButtons[static_cast<size_t>(i)] =
        RowButton(this, kCmdLowerFirst + i, kSkillLowerX, kSkillArrowY + kRowPitch * i, left, left, left);
  }
  for (int i = 0; i < kRowButtons; ++i) {
    const std::string right = BasicPart("arw_right.bmp");
    m_higherButtons[static_cast<size_t>(i)] =
        RowButton(this, kCmdHigherFirst + i, kSkillHigherX, kSkillArrowY + kRowPitch * i, right, right, right);
  }
  HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
}

int32_t UISkillListWnd::SkillPoints() const {
  return m_owner == kHomunculus ? CompanionExtras.m_homunSkillCounter : CompanionExtras.m_mercSkillPoints;
}

int32_t UISkillListWnd::StoredUseLevel(int32_t skillId) const {
  const SkillState* skills = ContextSkills();
  if (!skills) return 0;
  return m_owner == kHomunculus ? skills->GetHomunSkillValue(skillId) : skills->GetMercSkillValue(skillId);
}

void UISkillListWnd::StoreUseLevel(int32_t skillId, int32_t level) {
  SkillState* skills = ContextSkills();
  if (!skills) return;
  if (m_owner == kHomunculus) {
    skills->SetSkillUseLevel(kHomunUseLevelKey, kHomunUseLevelValue);
    skills->SetHomunSkillValue(skillId, level);
  } else {
    skills->SetMercSkillValue(skillId, level);
  }
}

int32_t UISkillListWnd::ChosenUseLevel(const SkillInfoRecord& skill) const {
  const int32_t stored = StoredUseLevel(skill.id);
  return stored < 1 || stored > skill.level ? skill.level : stored;
}

void UISkillListWnd::ExpireChanged() {
  ItemWindowState* state = ContextItemWindows();
  if (!state || !state->m_skillListChanged) return;
  // Unsigned: a clock that went back reads as long past and never keeps the guard up.
  if (plat::Clock().Milliseconds() - state->m_skillListChangeTime <= kChangedMs) return;
  state->m_skillListChanged = 0;
  Invalidate();
}

void UISkillListWnd::Rebuild() {
  m_skills.clear();
  SkillState* skills = ContextSkills();
  if (skills) {
    const std::vector<SkillInfoRecord>& list =
        m_owner == kHomunculus ? skills->m_homunSkillList : skills->m_mercSkillList;
    for (const SkillInfoRecord& record : list) {
      if (!record.known) continue;
      if (record.upgradable || record.level > 0) m_skills.push_back(record);
      if (record.level > 0 && CallIsLevelUseSkill(record.id)) {
        const int32_t stored = StoredUseLevel(record.id);
        if (stored < 1 || stored > record.level) StoreUseLevel(record.id, record.level);
      }
    }
  }
  if (ItemWindowState* state = ContextItemWindows()) {
    const auto count = static_cast<uint8_t>(m_skills.size());
    if (count != state->m_skillListCount) {
      state->m_skillListCount = count;
      if (state->m_skillListChangeTime != 0) state->m_skillListChanged = 1;
      // A clock reading 0 would look like no change yet: the time keeps at least 1.
      state->m_skillListChangeTime = std::max<uint32_t>(plat::Clock().Milliseconds(), 1);
    }
  }
  Invalidate();
  UpdateScroll();
  UpdateRowButtons();
  TraceRows();
}

void UISkillListWnd::TraceRows() const {
  if (!plat::TraceEnabled()) return;
  std::string line;
  for (const SkillInfoRecord& skill : m_skills)
    line += " " + std::to_string(skill.id) + ":" + std::to_string(skill.level);
  plat::LogTrace("ui: skill list %d:%s", m_owner == kHomunculus ? kWindowIdHomunSkillList : kWindowIdMerSkillList,
                 line.c_str());
}

void UISkillListWnd::UpdateScroll() {
  const int total = (static_cast<int>(m_skills.size()) + m_columns - 1) / m_columns;
  const int limit = std::max(0, total - m_rows);
  m_canScroll = limit != 0 ? 1 : 0;
  if (limit != 0) m_firstRow = std::clamp(m_firstRow, 0, total - m_rows);
  else m_firstRow = 0;
  if (!m_scrollBar) return;
  m_scrollBar->SetRange(limit, m_rows, total);
  if (limit != 0) m_scrollBar->SetPos(m_firstRow);
  m_scrollBar->Invalidate();
}

const SkillInfoRecord* UISkillListWnd::SkillAt(size_t position) const {
  return position < m_skills.size() ? &m_skills[position] : nullptr;
}

void UISkillListWnd::UpdateRowButtons() {
  const int32_t points = SkillPoints();
  for (int i = 0; i < kRowButtons; ++i) {
    const size_t n = static_cast<size_t>(i);
    const SkillInfoRecord* skill = i < m_rows ? SkillAt(static_cast<size_t>(m_firstRow + i)) : nullptr;
    const bool raise = skill && points != 0 && skill->known && skill->upgradable;
    const bool arrows = skill && skill->known && skill->level > 0 && CallIsLevelUseSkill(skill->id);
    if (m_raiseButtons[n]) {
      if (raise) m_raiseButtons[n]->Move(kSkillRaiseX, kSkillRaiseY + kRowPitch * i);
      else m_raiseButtons[n]->Move(kParkedX, kRowsTop + kRowPitch * i);
    }
    if (m_lowerButtons[n]) m_lowerButtons[n]->Move(arrows ? kSkillLowerX : kParkedX, kSkillArrowY + kRowPitch * i);
    if (m_higherButtons[n]) m_higherButtons[n]->Move(arrows ? kSkillHigherX : kParkedX, kSkillArrowY + kRowPitch * i);
  }
}

bool UISkillListWnd::RaiseShown(int row) const {
  if (row < 0 || row >= kRowButtons) return false;
  const UIBitmapButton* b = m_raiseButtons[static_cast<size_t>(row)];
  return b && b->GetX() >= 0;
}

bool UISkillListWnd::ArrowsShown(int row) const {
  if (row < 0 || row >= kRowButtons) return false;
  const UIBitmapButton* b = m_lowerButtons[static_cast<size_t>(row)];
  return b && b->GetX() >= 0;
}

int UISkillListWnd::ScrollBy(int delta) {
  const int before = m_firstRow;
  m_firstRow += delta;
  UpdateScroll();
  if (m_firstRow != before) {
    UpdateRowButtons();
    Invalidate();
  }
  return m_firstRow - before;
}

void UISkillListWnd::ResizeSnapped(int width, int height) {
  const int w = shoplist::GripWidth(width);
  const int clamped = std::clamp(height, kSkillMinHeight, kSkillMaxHeight);
  const int h = kSkillMinHeight + kRowPitch * ((clamped - kSkillMinHeight) / kRowPitch);
  if (w != m_w || h != m_h) {
    UIFrameWnd::Resize(w, h);
    m_columns = 1;
    m_rows = (h - kSkillBarHeightLess) / kRowPitch;
    if (m_resizer) m_resizer->Move(w - kSkillGripLess, h - kSkillGripLess);
    if (m_useButton) m_useButton->Move(w - kSkillUseRightLess, h - kSkillButtonBottomLess);
    if (m_closeButton) m_closeButton->Move(w - kSkillCloseRightLess, h - kSkillButtonBottomLess);
    if (m_scrollBar) {
      m_scrollBar->Move(w - kSkillBarRightLess, kSkillBarTop);
      m_scrollBar->Resize(m_scrollBar->GetWidth(), h - kSkillBarHeightLess);
    }
    UpdateScroll();
    UpdateRowButtons();
  }
  if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
}

void UISkillListWnd::TakeSavedRect(UIRectInfo* rect) {
  m_rectInfo = rect;
  if (!rect) return;
  if (rect->width < kSkillMinWidth || rect->height < kSkillMinHeight || !RecordOnScreen(*rect)) {
    PlaceRecord(*rect, kSkillSavedX, kSkillSavedY, kSkillMinWidth, kSkillSavedHeight);
  }
  Move(rect->x, rect->y);
  HandleMessage(this, kWndMsgResize, UIResizer::kEdgeBottom, rect->width, rect->height, 0);
}

void UISkillListWnd::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

int UISkillListWnd::GetSkillIndexAt(int x, int y) const {
  if (x < 0 || y < kRowsTop || y >= kRowsTop + kRowPitch * m_rows) return -1;
  const int position = m_firstRow + (y - kRowsTop) / kRowPitch;
  return position < static_cast<int>(m_skills.size()) ? position : -1;
}

void UISkillListWnd::SelectAt(int x, int y) {
  const int hit = GetSkillIndexAt(x, y);
  if (hit == m_selected) return;
  m_selected = hit;
  Invalidate();
}

const SkillInfoRecord* UISkillListWnd::SelectedSkill() const {
  if (m_selected < 0) return nullptr;
  const SkillInfoRecord* skill = SkillAt(static_cast<size_t>(m_selected));
  return skill && skill->known ? skill : nullptr;
}

void UISkillListWnd::OnLButtonDown(int x, int y) {
  if (y <= kSkillTitleBand) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  SelectAt(x, y);
  const int position = GetSkillIndexAt(x, y);
  const SkillInfoRecord* skill = position >= 0 ? SkillAt(static_cast<size_t>(position)) : nullptr;
  // Passive skills stay in the list: there is nothing to put on a shortcut.
  if (x >= kSkillIconLeft && x <= kSkillIconRight && skill && skill->known && skill->level > 0 && skill->type != 0 &&
      CModeRunner::CurrentType() == kModeGame && !ShellState.ReplayPlaybackActive) {
    const SkillState* skills = ContextSkills();
    GetUIHooks().startSkillDrag(kDragKind, skill->id, skill->name, skills ? skills->GetSkillUseValueFor(skill->id) : 0,
                                kSkillDragLevelFromScripts);
  }
}

void UISkillListWnd::OnLButtonDblClk(int x, int y) {
  if (y <= kSkillTitleBand) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  UseSelected();
}

void UISkillListWnd::OnRButtonDown(int x, int y) { SelectAt(x, y); }

void UISkillListWnd::OnRButtonUp(int, int) { HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0); }

void UISkillListWnd::OnMouseHover(int x, int y) {
  ExpireChanged();
  const int position = GetSkillIndexAt(x, y);
  const SkillInfoRecord* skill = position >= 0 ? SkillAt(static_cast<size_t>(position)) : nullptr;
  CMode* mode = CModeRunner::CurrentMode();
  if (!skill || !mode || x <= kSkillNameX) return;
  const std::string name = GetSkillNameOf(*skill);
  if (GetTextWidth(name.c_str(), 0, 0, kSkillTextHeight, 0) <= m_w - kSkillNameRightLess) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int row = position - m_firstRow;
  mode->ShowBalloonNotice(name.c_str(), gx + kSkillBalloonX, gy + kRowsTop + kRowPitch * row, kSkillBalloonColour, 0);
}

void UISkillListWnd::OnMouseWheel(int delta) {
  if (!m_canScroll) return;
  const int step = m_rows < kSkillFewRows ? m_rows - 1 : kSkillWheelStep;
  HandleMessage(this, kWndMsgScrollVertical, delta > 0 ? -step : step, 0, 0, 0);
}

void UISkillListWnd::Raise(int row) {
  if (SkillPoints() == 0) return;
  // A stale button past the list's end raises nothing.
  const SkillInfoRecord* skill = SkillAt(static_cast<size_t>(m_firstRow + row));
  ItemWindowState* state = ContextItemWindows();
  if (!skill || !state) return;
  if (!state->m_skillListChanged) {
    state->m_lastRaisedSkill = skill->id;
    if (skill->known) wndparts::SendToMode(kReqSkillUp, skill->id);
    return;
  }
  if (skill->id == state->m_lastRaisedSkill && skill->known) wndparts::SendToMode(kReqSkillUp, skill->id);
}

void UISkillListWnd::ChangeUseLevel(int row, bool higher) {
  const SkillInfoRecord* skill = SkillAt(static_cast<size_t>(m_firstRow + row));
  if (!skill || !skill->known) return;
  const int32_t current = StoredUseLevel(skill->id);
  const int32_t wanted = higher ? (current >= 0 ? current + 1 : 1) : (current >= 2 ? current - 1 : 1);
  StoreUseLevel(skill->id, std::min(skill->level, wanted));
  Invalidate();
}

void UISkillListWnd::UseSkill(const SkillInfoRecord* skill) {
  if (!skill || skill->level <= 0) return;
  wndparts::SendToMode(kReqUseSkillFromList, reinterpret_cast<intptr_t>(skill), StoredUseLevel(skill->id));
}

void UISkillListWnd::UseSelected() {
  const SkillInfoRecord* skill = SelectedSkill();
  if (!skill || skill->level <= 0 || skill->spCost == 0) return;
  const SkillInfoRecord copy = *skill;
  HandleMessage(this, kMsgUseSkill, reinterpret_cast<intptr_t>(&copy), 0, 0, 0);
}

int64_t UISkillListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  ExpireChanged();
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdUse) {
        UseSelected();
        return 0;
      }
      if (a1 == kCloseButtonId) {
        wndparts::CloseWindowOf(WindowId());
        return 0;
      }
      if (a1 >= kCmdRaiseFirst && a1 < kCmdRaiseFirst + kRowButtons) {
        Raise(static_cast<int>(a1 - kCmdRaiseFirst));
        return 0;
      }
      if (a1 >= kCmdLowerFirst && a1 < kCmdLowerFirst + kRowButtons) {
        ChangeUseLevel(static_cast<int>(a1 - kCmdLowerFirst), false);
        return 0;
      }
      if (a1 >= kCmdHigherFirst && a1 < kCmdHigherFirst + kRowButtons) {
        ChangeUseLevel(static_cast<int>(a1 - kCmdHigherFirst), true);
        return 0;
      }
      break;
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollBy(1 - m_rows);
    case kWndMsgScrollDown: return ScrollBy(m_rows - 1);
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottom) ResizeSnapped(static_cast<int>(a2), static_cast<int>(a3));
      return 0;
    case kWndMsgRefreshData: Rebuild(); return 0;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgMenuChosen: skillmenu::Run(*this, m_menuEntries, static_cast<int>(a1), SelectedSkill()); return 0;
    case kWndMsgContextMenu: skillmenu::Open(*this, WindowId(), SelectedSkill(), false, m_menuEntries); return 0;
    case kMsgUseSkill: UseSkill(reinterpret_cast<const SkillInfoRecord*>(a1)); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
