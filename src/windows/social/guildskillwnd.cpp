#include "windows/social/guildskillwnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "context/guildinfo.h"
#include "context/itempaths.h"
#include "context/skillstate.h"
#include "context/socialextras.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/popupmenu.h"
#include "ui/skinmgr.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/skillmenu.h"

REGISTER_WINDOW(UIGuildSkillWnd::kWindowId, UIGuildSkillWnd);

namespace {

constexpr int kGuildSkillPage = 3;
constexpr int kGuildSkillRowPitch = 34;
constexpr int kGuildSkillListTop = 41;
constexpr int kGuildSkillListLeft = 40;
constexpr int kGuildSkillRowsFrom = 62, kGuildSkillRowsPer = 32;
constexpr int kGuildSkillBarRight = 15, kGuildSkillBarY = 41, kGuildSkillBarShorter = 70;
constexpr int kGuildSkillRaiseX = 78, kGuildSkillRaiseY = 45;
constexpr int kGuildSkillHiddenX = -200, kGuildSkillHiddenY = 17;
constexpr int kGuildSkillUseX = 46, kGuildSkillCloseX = 92, kGuildSkillButtonsBottom = 24;
constexpr int kGuildSkillWheelStep = 3, kGuildSkillFewRows = 4;
constexpr int kGuildSkillMsgPassive = 286;
constexpr int kGuildSkillLevelFromScripts = -1;

// Drawing.
constexpr int kGuildSkillFillX = 104, kGuildSkillFillY = 43, kGuildSkillFillW = 164, kGuildSkillFillH = 28;
constexpr int kGuildSkillIconX = 44, kGuildSkillIconY = 45;
constexpr int kGuildSkillLevelX = 113, kGuildSkillCostX = 212, kGuildSkillLineY = 58;
constexpr int kGuildSkillNameX = 112, kGuildSkillNameY = 46;
constexpr int kGuildSkillPointsRight = 100, kGuildSkillPointsBottom = 20;
constexpr int kGuildSkillText = 12;
// The selected row's colour chip cells, by the skill: learned, unlearned, learned without SP cost.
constexpr int kGuildSkillChipX = 6, kGuildSkillUnlearnedChipX = 10, kGuildSkillFreeChipX = 14, kGuildSkillChipY = 2;
constexpr uint32_t kGuildSkillGrey = 0x787878;

std::string GuildSkillPart(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

}  // namespace

void UIGuildSkillWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildSkillPage});
  m_scrollBar =
      wndparts::AddVerticalBar(this, width - kGuildSkillBarRight, kGuildSkillBarY, height - kGuildSkillBarShorter);
  m_visibleRows = (height - kGuildSkillRowsFrom) / kGuildSkillRowsPer;
  for (int i = 0; i < kRaiseButtons; ++i) {
    m_raise[static_cast<size_t>(i)] = wndparts::AddButton(
        this, new UIBitmapButton(), kCmdRaiseFirst + i, kGuildSkillRaiseX, kGuildSkillRaiseY + kGuildSkillRowPitch * i,
        GuildSkillPart("skill_up_a.bmp"), GuildSkillPart("skill_up_b.bmp"), GuildSkillPart("skill_up_c.bmp"));
  }
  AddNamedButton("btn_use", kCmdUse, kGuildSkillUseX, height - kGuildSkillButtonsBottom);
  AddNamedButton("btn_close", kCloseButtonId, kGuildSkillCloseX, height - kGuildSkillButtonsBottom);
  HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
}

void UIGuildSkillWnd::Rebuild() {
  m_entries.clear();
  if (const SkillState* skills = ContextSkills()) {
    const int count = static_cast<int>(skills->m_guildSkillList.size());
    for (int i = 0; i < count; ++i) {
      SkillInfoRecord record = skills->GetGuildSkillAt(i);
      // Neither learned nor raisable: not the guild's to show.
      if (record.known && (record.upgradable || record.level != 0)) m_entries.push_back(record);
    }
  }
  Invalidate();
  UpdateScrollBar();
  LayoutRaiseButtons();
}

void UIGuildSkillWnd::UpdateScrollBar() {
  const int total = static_cast<int>(m_entries.size());
  const int max = std::max(total - m_visibleRows, 0);
  m_scrollable = max > 0;
  m_offset = m_scrollable ? std::clamp(m_offset, 0, max) : 0;
  if (!m_scrollBar) return;
  m_scrollBar->SetRange(max, m_visibleRows, total);
  m_scrollBar->SetPos(m_offset);
  m_scrollBar->Invalidate();
}

bool UIGuildSkillWnd::RaiseShown(int row) const {
  if (row < 0 || row >= kRaiseButtons) return false;
  const UIBitmapButton* b = m_raise[static_cast<size_t>(row)];
  return b && b->GetX() >= 0;
}

void UIGuildSkillWnd::LayoutRaiseButtons() {
  const int count = static_cast<int>(m_entries.size());
  for (int i = 0; i < kRaiseButtons; ++i) {
    UIBitmapButton* b = m_raise[static_cast<size_t>(i)];
    if (!b) continue;
    const int index = m_offset + i;
    const bool shown = GuildInfo.isMaster && i < m_visibleRows && index < count &&
                       SocialExtras.m_guildSkillPoints != 0 && m_entries[static_cast<size_t>(index)].known &&
                       m_entries[static_cast<size_t>(index)].upgradable;
    if (shown) b->Move(kGuildSkillRaiseX, kGuildSkillRaiseY + kGuildSkillRowPitch * i);
    else b->Move(kGuildSkillHiddenX, kGuildSkillHiddenY + kGuildSkillRowPitch * i);
  }
}

int UIGuildSkillWnd::ScrollBy(int delta) {
  const int before = m_offset;
  m_offset += delta;
  if (m_offset != before) {
    UpdateScrollBar();
    LayoutRaiseButtons();
    Invalidate();
  }
  return m_offset - before;
}

void UIGuildSkillWnd::SelectAt(int x, int y) {
  int hit = -1;
  if (x >= kGuildSkillListLeft && y >= kGuildSkillListTop &&
      y < kGuildSkillListTop + kGuildSkillRowPitch * m_visibleRows) {
    const int index = m_offset + (y - kGuildSkillListTop) / kGuildSkillRowPitch;
    if (index < static_cast<int>(m_entries.size())) hit = index;
  }
  if (hit == m_selected) return;
  m_selected = hit;
  Invalidate();
}

const SkillInfoRecord* UIGuildSkillWnd::SelectedEntry() const {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_entries.size())) return nullptr;
  const SkillInfoRecord& e = m_entries[static_cast<size_t>(m_selected)];
  return e.known ? &e : nullptr;
}

void UIGuildSkillWnd::OnLButtonDown(int x, int y) {
  SelectAt(x, y);
  if (ShellState.ReplayPlaybackActive) return;
  const SkillInfoRecord* e = SelectedEntry();
  if (e && e->level != 0 && e->type != 0 && CModeRunner::CurrentType() == kModeGame) {
    const SkillState* skills = ContextSkills();
    const int32_t chosen = skills ? skills->GetSkillUseValue(e->id) : 0;
    GetUIHooks().startSkillDrag(kDragKind, e->id, e->name, chosen != 0 ? chosen : e->level,
                                kGuildSkillLevelFromScripts);
  }
  UIGuildWnd::OnLButtonDown(x, y);
}

void UIGuildSkillWnd::OnRButtonDown(int x, int y) { SelectAt(x, y); }

void UIGuildSkillWnd::OnRButtonUp(int, int) { HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0); }

void UIGuildSkillWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int step = m_visibleRows < kGuildSkillFewRows ? m_visibleRows - 1 : kGuildSkillWheelStep;
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

void UIGuildSkillWnd::Raise(int row) {
  if (SocialExtras.m_guildSkillPoints == 0) return;
  // The row's entry is checked against the list: a stale button past its end raises nothing.
  const int index = m_offset + row;
  if (row < 0 || index < 0 || index >= static_cast<int>(m_entries.size())) return;
  const SkillInfoRecord& e = m_entries[static_cast<size_t>(index)];
  if (e.known) wndparts::SendToMode(kReqSkillUp, e.id);
}

int64_t UIGuildSkillWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdUse) {
        if (const SkillInfoRecord* e = SelectedEntry()) {
          const SkillInfoRecord entry = *e;
          if (entry.level != 0) HandleMessage(this, kMsgUseSkill, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
        }
        return 0;
      }
      if (a1 >= kCmdRaiseFirst && a1 < kCmdRaiseFirst + kRaiseButtons) {
        Raise(static_cast<int>(a1 - kCmdRaiseFirst));
        return 0;
      }
      break;
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollBy(1 - m_visibleRows);
    case kWndMsgScrollDown: return ScrollBy(m_visibleRows - 1);
    case kWndMsgRefreshData: Rebuild(); return 0;
    case kWndMsgMenuChosen: skillmenu::Run(*this, m_menuEntries, static_cast<int>(a1), SelectedEntry()); return 0;
    case kWndMsgContextMenu: skillmenu::Open(*this, kWindowId, SelectedEntry(), true, m_menuEntries); return 0;
    case kMsgUseSkill: {
      const auto* entry = reinterpret_cast<const SkillInfoRecord*>(a1);
      if (entry && entry->level != 0) {
        const SkillState* skills = ContextSkills();
        wndparts::SendToMode(kReqUseSkillFromList, a1, skills ? skills->GetSkillUseValue(entry->id) : 0);
      }
      return 0;
    }
    default: break;
  }
  return UIGuildWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildSkillWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  const int count = static_cast<int>(m_entries.size());
  for (int k = 0; k < m_visibleRows && m_offset + k < count; ++k) {
    const int index = m_offset + k;
    const SkillInfoRecord& e = m_entries[static_cast<size_t>(index)];
    const int y0 = kGuildSkillRowPitch * k;
    if (index == m_selected) {
      const int chip = e.level == 0    ? kGuildSkillUnlearnedChipX
                       : e.spCost == 0 ? kGuildSkillFreeChipX
                                       : kGuildSkillChipX;
      const uint32_t fill = ColorChipRef(chip, kGuildSkillChipY);
      FillRect(kGuildSkillFillX, y0 + kGuildSkillFillY, kGuildSkillFillW, kGuildSkillFillH, fill);
    }
    std::string path;
    if (CBitmapRes* icon = LoadUIBitmap(ItemPaths::FormatItemIconPath(path, e.name.c_str()))) {
      DrawBitmap(kGuildSkillIconX, y0 + kGuildSkillIconY, icon, true);
    }
    if (e.level != 0) {
      char line[32];
      std::snprintf(line, sizeof line, ClientInfo.ServiceType == kServiceBrazil ? "Nv : %d" : "Lv : %d", e.level);
      TextOut(kGuildSkillLevelX, y0 + kGuildSkillLineY, line, 0, 0, kGuildSkillText, 0, 0);
      if (e.type != 0) std::snprintf(line, sizeof line, "Sp : %d", e.spCost);
      else std::snprintf(line, sizeof line, "%s", GetMsgString(kGuildSkillMsgPassive));
      TextOut(kGuildSkillCostX, y0 + kGuildSkillLineY, line, 0, 0, kGuildSkillText, 0, 0);
    }
    const std::string name = GetSkillNameOf(e);
    TextOut(kGuildSkillNameX, y0 + kGuildSkillNameY, name.c_str(), 0, 0, kGuildSkillText,
            e.level != 0 ? 0 : kGuildSkillGrey, 0);
  }
  char points[32];
  std::snprintf(points, sizeof points, "SkillPoint : %d", SocialExtras.m_guildSkillPoints);
  TextOut(GetWidth() - kGuildSkillPointsRight, GetHeight() - kGuildSkillPointsBottom, points, 0, 0, kGuildSkillText, 0,
          0);
}
