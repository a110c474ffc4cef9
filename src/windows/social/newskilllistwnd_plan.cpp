// The skill tree's tabs, working copies, grid, controls' places and the planning of raises.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "context/appearancequeries.h"
#include "context/contextlua.h"
#include "context/jobrulesset.h"
#include "context/optionstate.h"
#include "context/playerstate.h"
#include "context/skillstate.h"
#include "context/snapshotstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/basejobs.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindows.h"
#include "windows/social/newskilllistwnd.h"

namespace {

// The player's skill points: the value of status 12 (snapshot tag 1020).
constexpr int kSkillTreePointsTag = 1020;
constexpr int kSkillTreeMsgEtcTab = 1093;
constexpr int kSkillTreeMsgCannotLearn = 3531;
constexpr uint32_t kSkillTreeRed = 0x0000FF;
constexpr int32_t kSkillTreeTabTint = 0xE1E7FC;
constexpr int kSkillTreeParked = -200;
constexpr int kSkillTreeResizerParked = -100;

// The job list a needed skill lives on, by its id.
struct SkillTreeIdRange {
  int32_t first;
  int32_t last;
  int list;
};
constexpr SkillTreeIdRange kSkillListRanges[] = {
    {1, 54, 0}, {142, 157, 0}, {411, 444, 0}, {500, 544, 0}, {2000, 2532, 2},
};
constexpr int kSkillOtherList = 1;

int SkillListOfId(int32_t id) {
  for (const SkillTreeIdRange& r : kSkillListRanges) {
    if (id >= r.first && id <= r.last) return r.list;
  }
  return kSkillOtherList;
}

SkillInfoRecord* SkillTreeFirstWithId(std::vector<SkillInfoRecord>& list, int32_t id) {
  for (SkillInfoRecord& e : list) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

void SendSkillTreeModeMessage(int message, intptr_t a1, intptr_t a2) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, a1, a2, 0, 0);
}

}  // namespace

int32_t UINewSkillListWnd::ContextPoints() {
  SnapshotValues* snap = ContextSnapshot();
  return snap ? snap->PlayerValue(kSkillTreePointsTag) : 0;
}

int32_t SkillTreeTabJob(int32_t job) { return BaseJobOf(job); }

bool UINewSkillListWnd::IsListLayout() const {
  const OptionValues* options = ContextOptions();
  return options && options->m_isSimpleSkillWnd != 0;
}

int UINewSkillListWnd::TabCount() const { return m_tabs ? m_tabs->GetTabCount() : 0; }
bool UINewSkillListWnd::IsEtcTab() const { return m_curTab == TabCount() - 1; }

int UINewSkillListWnd::ListOfTab(int tab) const {
  return tab >= 0 && tab < static_cast<int>(m_tabLists.size()) ? m_tabLists[tab] : -1;
}

std::vector<SkillInfoRecord>& UINewSkillListWnd::TabEntries() {
  const int list = ListOfTab(m_curTab);
  if (list < 0) return ContextSkills()->m_extraSkillList;
  return m_working[list];
}

const std::vector<SkillInfoRecord>& UINewSkillListWnd::TabContextEntries() const {
  SkillState* skills = ContextSkills();
  const int list = ListOfTab(m_curTab);
  return list < 0 ? skills->m_extraSkillList : skills->m_skillTreeLists[list];
}

SkillInfoRecord* UINewSkillListWnd::EntryOfIndex(int index) {
  if (index < 0) return nullptr;
  std::vector<SkillInfoRecord>& entries = TabEntries();
  if (IsListLayout()) return index < static_cast<int>(entries.size()) ? &entries[index] : nullptr;
  for (SkillInfoRecord& e : entries) {
    if (e.pageSlot == index) return &e;
  }
  return nullptr;
}

SkillInfoRecord* UINewSkillListWnd::FindEntryById(int32_t id, bool context) {
  SkillState* skills = ContextSkills();
  for (int tab = 0; tab < TabCount(); ++tab) {
    const int list = ListOfTab(tab);
    std::vector<SkillInfoRecord>& entries =
        list < 0 ? skills->m_extraSkillList : (context ? skills->m_skillTreeLists[list] : m_working[list]);
    if (SkillInfoRecord* e = SkillTreeFirstWithId(entries, id)) return e;
  }
  return nullptr;
}

void UINewSkillListWnd::SetUpTabs() {
  SkillState* skills = ContextSkills();
  PlayerState* player = ContextPlayer();
  if (!skills || !m_tabs) return;
  const int32_t tabJob = SkillTreeTabJob(JobRules::GetBaseJobForSprite(player ? player->GetPlayerDisplayJob() : 0));
  // Texts of the script are copied at once: the next call may collect them.
  std::string defaults[kJobLists];
  std::string names[kJobLists];
  const char* got[kJobLists] = {};
  if (CallLuaFunction(ContextLuaBridge(), "JobSkillTab_GetTabName", "d>sss", 0, &got[0], &got[1], &got[2])) {
    for (int i = 0; i < kJobLists; ++i) defaults[i] = got[i] ? got[i] : "";
  }
  const char* own[kJobLists] = {};
  if (CallLuaFunction(ContextLuaBridge(), "JobSkillTab_GetTabName", "d>sss", tabJob, &own[0], &own[1], &own[2])) {
    for (int i = 0; i < kJobLists; ++i) names[i] = own[i] ? own[i] : "";
  }
  // A job change may have changed every list: the strip is made anew, keeping the shown list.
  const int shownList = ListOfTab(m_curTab);
  const bool hadTabs = TabCount() > 0;
  while (m_tabs->GetTabCount() > 0) m_tabs->RemoveTab(m_tabs->GetTabCount() - 1);
  m_tabLists.clear();
  m_curTab = 0;
  int keep = -1;
  for (int i = 0; i < kJobLists; ++i) {
    if (skills->m_skillTreeLists[i].empty()) continue;
    std::string name = !names[i].empty() ? names[i] : defaults[i];
    if (name.empty()) {
      const char* job = ContextGetJobName(tabJob, player ? player->GetSex() : 0);
      name = job ? job : "";
    }
    m_tabs->AddTab(name);
    m_tabLists.push_back(i);
    m_curTab = static_cast<int>(m_tabLists.size()) - 1;
    if (hadTabs && i == shownList) keep = m_curTab;
  }
  m_tabs->AddTab(GetMsgString(kSkillTreeMsgEtcTab));
  m_tabLists.push_back(-1);
  if (hadTabs && shownList < 0) keep = TabCount() - 1;
  if (keep >= 0) m_curTab = keep;
  m_tabs->m_selected = m_curTab;
  m_tabs->Invalidate();
  m_hovered = -1;
  m_fullRedraw = true;
}

void UINewSkillListWnd::ResetPlan() {
  SkillState* skills = ContextSkills();
  m_planPending = false;
  m_remainingPoints = ContextPoints();
  for (int k = 0; k < kJobLists; ++k)
    m_working[k] = skills ? skills->m_skillTreeLists[k] : std::vector<SkillInfoRecord>();
  m_plan.clear();
  if (skills) {
    for (auto& raised : skills->m_counterRaisedIds) raised.second = 1;
  }
}

void UINewSkillListWnd::UpdateScrollRange() {
  int total = 0;
  if (IsListLayout()) {
    m_columns = 1;
    m_rows = std::max(0, (m_h - m_bottomMargin - 30) / 32);
    total = static_cast<int>(TabEntries().size());
  } else {
    m_columns = kColumns;
    m_rows = kTreeRows;
    int highest = 0;
    for (const SkillInfoRecord& e : TabEntries()) highest = std::max(highest, e.pageSlot);
    total = (highest + 1 + kColumns - 1) / kColumns;
  }
  m_scrollable = total > m_rows;
  if (!m_scrollable) m_scrollPos = 0;
  m_scrollPos = std::clamp(m_scrollPos, 0, std::max(0, total - m_rows));
  if (m_scroll) {
    m_scroll->SetRange(m_scrollable ? total - m_rows : 0, m_rows, total);
    m_scroll->SetPos(m_scrollPos);
    m_scroll->Move(m_w - 15, m_topMargin);
    m_scroll->Invalidate();
  }
  m_fullRedraw = true;
}

bool UINewSkillListWnd::IsInSkillArea(int x, int y) const {
  if (m_columns == kColumns) return x >= 76 && x <= 504 && y >= m_topMargin && y < m_rows * 56 + 44;
  return x >= 40 && y >= m_topMargin && y < m_rows * 32 + 34;
}

int UINewSkillListWnd::EntryAt(int x, int y) const {
  if (!IsInSkillArea(x, y)) return -1;
  if (m_columns == kColumns) {
    // Row 0's band reaches up to the top margin: the division truncates toward zero.
    const int column = (x - 76) / 68;
    const int row = (y - 44) / 56;
    if (x > 68 * column + 100 || y > 56 * row + 58) return -1;
    return (m_scrollPos + row) * kColumns + column;
  }
  return m_scrollPos + (y - 34) / 32;
}

void UINewSkillListWnd::PlaceControls() {
  const bool list = IsListLayout();
  if (m_resizer) {
    if (list) m_resizer->Move(m_w - 15, m_h - 15);
    else m_resizer->Move(kSkillTreeResizerParked, kSkillTreeResizerParked);
  }
  if (list) m_hovered = -1;
  const int m = list ? 15 : 0;
  if (m_minimize) m_minimize->Move(m_w - 30, 5);
  if (m_close) m_close->Move(m_w - 16, 5);
  for (UIBitmapButton* b : {m_apply, m_reset}) {
    if (!b) continue;
    b->m_disabled = m_planPending ? 0 : 1;
    if (!m_planPending) b->SetState(UIButton::kStateNormal);
  }
  if (m_apply) m_apply->Move(m_w - m - 100, m_h - 27);
  if (m_reset) m_reset->Move(m_w - m - 50, m_h - 27);
  if (m_describe) m_describe->Move(m_w - 130, 5);
  for (UIBitmapButton* b : m_raise) {
    if (b) b->Move(kSkillTreeParked, kSkillTreeParked);
  }
  for (int i = 0; i < kTreeCells; ++i) {
    if (m_left[i]) m_left[i]->Move(kSkillTreeParked, kSkillTreeParked);
    if (m_right[i]) m_right[i]->Move(kSkillTreeParked, kSkillTreeParked);
  }
  std::vector<SkillInfoRecord>& entries = TabEntries();
  if (!list) {
    if (m_planPending) return;
    for (const SkillInfoRecord& e : entries) {
      const int c = e.pageSlot - kColumns * m_scrollPos;
      if (c < 0 || c >= kTreeCells || !e.known || e.pageSlot == -1 || e.level == 0) continue;
      if (!CallIsLevelUseSkill(e.id)) continue;
      const int r = c / kColumns;
      const int q = c % kColumns;
      if (m_left[c]) m_left[c]->Move(68 * q + 56, 56 * r + 70);
      if (m_right[c]) m_right[c]->Move(68 * q + 111, 56 * r + 70);
    }
    return;
  }
  for (int i = 0; i < kRaiseButtons && i < m_rows; ++i) {
    const int ordinal = m_scrollPos + i;
    if (ordinal >= static_cast<int>(entries.size())) break;
    const SkillInfoRecord& e = entries[ordinal];
    // The Etc tab's skills are not learnable: no raise button would plan anything Apply sends.
    if (!IsEtcTab() && e.level < e.treeValue && m_remainingPoints != 0 && e.known && e.upgradable && m_raise[i]) {
      m_raise[i]->Move(78, 34 + 32 * i);
    }
    if (!m_planPending && e.known && e.level != 0 && CallIsLevelUseSkill(e.id)) {
      if (m_left[i]) m_left[i]->Move(112, 48 + 32 * i);
      if (m_right[i]) m_right[i]->Move(192, 48 + 32 * i);
    }
  }
}

void UINewSkillListWnd::ResetTabTints() {
  if (!m_tabs) return;
  std::fill(m_tabs->m_tabColors.begin(), m_tabs->m_tabColors.end(), -1);
  m_tabs->Invalidate();
}

void UINewSkillListWnd::BuildPrerequisiteHighlight() {
  m_highlight.clear();
  ResetTabTints();
  SkillInfoRecord* entry = nullptr;
  if (IsListLayout()) {
    // The list hovers by ordinal, so its highlight looks the entry up the same way.
    entry = EntryOfIndex(m_hovered);
  } else {
    for (SkillInfoRecord& e : TabEntries()) {
      if (e.pageSlot != -1 && e.pageSlot >= m_columns * m_scrollPos && e.pageSlot == m_hovered) {
        entry = &e;
        break;
      }
    }
  }
  if (!entry) return;
  m_highlight.push_back({entry->id, 0});
  for (size_t n = 0; n < entry->NeedSkillCount(); ++n) {
    const int32_t needId = entry->NeedSkillId(n);
    int32_t level = entry->NeedSkillLevel(n);
    const int list = SkillListOfId(needId);
    if (list != ListOfTab(m_curTab) && list < TabCount() && m_tabs &&
        list < static_cast<int>(m_tabs->m_tabColors.size())) {
      m_tabs->m_tabColors[list] = kSkillTreeTabTint;
    }
    auto it =
        std::find_if(m_highlight.begin(), m_highlight.end(), [needId](const SkillLevel& s) { return s.id == needId; });
    if (it != m_highlight.end()) {
      level = std::max(level, it->level);
      m_highlight.erase(it);
    }
    entry->levels[2 * n + 1] = level;
    m_highlight.push_back({needId, level});
  }
}

bool UINewSkillListWnd::PlanRaise(int32_t targetId) {
  if (m_remainingPoints <= 0 || m_pinned) return false;
  bool planned = false;
  if (IsListLayout()) {
    if (IsEtcTab()) return false;
    SkillInfoRecord* target = SkillTreeFirstWithId(TabEntries(), targetId);
    if (!target || target->level >= target->treeValue) return false;
    ++target->level;
    --m_remainingPoints;
    planned = true;
  } else {
    planned = PlanRaiseInTree(targetId);
  }
  if (!planned) return false;
  if (const SkillInfoRecord* after = FindEntryById(targetId, false)) {
    const SkillInfoRecord* before = FindEntryById(targetId, true);
    plat::LogTrace("game: skill plan %d+%d", targetId, after->level - (before ? before->level : 0));
  }
  AfterPlan();
  return true;
}

bool UINewSkillListWnd::PlanRaiseInTree(int32_t targetId) {
  // Only the hovered skill's list says what a raise of it needs.
  if (m_highlight.empty() || m_highlight.front().id != targetId) return false;
  // A refused click leaves no part of itself behind: what is shown planned is what Apply sends.
  std::vector<SkillInfoRecord> savedWorking[kJobLists];
  for (int k = 0; k < kJobLists; ++k) savedWorking[k] = m_working[k];
  const std::vector<SkillInfoRecord> savedEtc = ContextSkills()->m_extraSkillList;
  const std::vector<SkillLevel> savedPlan = m_plan;
  const int32_t savedPoints = m_remainingPoints;
  const std::vector<SkillLevel> needs = m_highlight;
  for (const SkillLevel& need : needs) {
    const int32_t s = need.id;
    SkillInfoRecord* w = FindEntryById(s, false);
    const SkillInfoRecord empty;
    const SkillInfoRecord& shown = w ? *w : empty;
    if (shown.level < need.level && shown.pageFlag < 1) {
      std::string text(1024, '\0');
      const std::string name = GetSkillNameOf(shown);
      const int n = std::snprintf(text.data(), text.size(), GetMsgString(kSkillTreeMsgCannotLearn), name.c_str());
      text.resize(n > 0 ? std::min<size_t>(static_cast<size_t>(n), text.size() - 1) : 0);
      for (int k = 0; k < kJobLists; ++k) m_working[k] = savedWorking[k];
      ContextSkills()->m_extraSkillList = savedEtc;
      m_plan = savedPlan;
      m_remainingPoints = savedPoints;
      if (UIWindows* windows = InstanceUIWindows()) {
        windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kSkillTreeRed, 0, 0);
      }
      return false;
    }
    if (w && w->known) {
      int32_t level = w->level;
      ContextSkills()->TakeCounterChange(level, targetId, s);
      if (s == targetId) {
        if (level < w->treeValue) {
          ++level;
          --m_remainingPoints;
        }
      } else if (need.level > level) {
        const int32_t wanted = need.level == 0 ? 1 : need.level;
        const int32_t add = std::min(wanted - level, m_remainingPoints);
        if (add > 0) {
          level += add;
          m_remainingPoints -= add;
        }
      } else {
        if (m_remainingPoints == 0) return true;
        continue;
      }
      w->level = level;
      auto it = std::find_if(m_plan.begin(), m_plan.end(), [s](const SkillLevel& p) { return p.id == s; });
      if (it != m_plan.end()) it->level = std::max(it->level, level);
      else m_plan.push_back({s, level});
    }
    if (m_remainingPoints == 0) return true;
  }
  return true;
}

void UINewSkillListWnd::AfterPlan() {
  m_fullRedraw = true;
  m_planPending = true;
  PlaceControls();
  Invalidate();
}

void UINewSkillListWnd::ApplyPlan() {
  SkillState* skills = ContextSkills();
  if (!IsListLayout()) {
    for (const SkillLevel& p : m_plan) {
      SkillInfoRecord* w = FindEntryById(p.id, false);
      SkillInfoRecord* c = FindEntryById(p.id, true);
      if (!w || !c) continue;
      skills->ApplyCounterUpdateB(*w, *c);
      if (!c->known || c->id != w->id) continue;
      for (int32_t n = c->level; n < w->level; ++n) SendSkillTreeModeMessage(kReqSkillUp, p.id, 0);
    }
    m_plan.clear();
  } else if (!IsEtcTab()) {
    const std::vector<SkillInfoRecord>& stored = TabContextEntries();
    const std::vector<SkillInfoRecord>& working = TabEntries();
    for (size_t i = 0; i < stored.size() && i < working.size(); ++i) {
      if (!stored[i].known || stored[i].id != working[i].id) continue;
      for (int32_t n = stored[i].level; n < working[i].level; ++n)
        SendSkillTreeModeMessage(kReqSkillUp, stored[i].id, 0);
    }
  }
  m_planPending = false;
  PlaceControls();
}
