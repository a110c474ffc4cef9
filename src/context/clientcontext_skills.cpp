// Skill records: the lists the skill packets fill, the look-ups that route an id to its owner's
// list, the insert and update rules, the skill tree's extra list and the window refreshes.
#include <algorithm>

#include "context/clientcontext.h"
#include "context/listcopies.h"
#include "context/windownotices.h"

namespace {

using SkillList = std::vector<SkillInfoRecord>;

SkillList::iterator FindById(SkillList& list, int32_t id) {
  return std::find_if(list.begin(), list.end(), [id](const SkillInfoRecord& r) { return r.id == id; });
}

SkillInfoRecord CopyById(const SkillList& list, int32_t id) {
  return CopyFirst(list, [id](const SkillInfoRecord& r) { return r.id == id; });
}

// The values a skill packet carries; known, name, levels and the tree fields stay.
void TakeValues(SkillInfoRecord& to, const SkillInfoRecord& from, bool withType) {
  if (withType) to.type = from.type;
  to.level = from.level;
  to.spCost = from.spCost;
  to.upgradable = from.upgradable;
  to.range = from.range;
}

// Updates the listed record of the id, or appends a copy; true when appended.
bool UpdateOrAppend(SkillList& list, const SkillInfoRecord& record, bool withType) {
  auto it = FindById(list, record.id);
  if (it == list.end()) {
    list.push_back(record);
    return true;
  }
  TakeValues(*it, record, withType);
  return false;
}

bool EraseFirst(SkillList& list, int32_t id) {
  auto it = FindById(list, id);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

SkillInfoRecord CClientContext::GetSkillInfo(int32_t skillId) const {
  if (IsHomunSkillId(skillId)) return GetHomunSkill(skillId);
  if (IsMercenarySkillId(skillId)) return GetMercenarySkill(skillId);
  if (IsGuildSkillId(skillId)) return GetGuildSkill(skillId);
  return GetCharSkill(skillId);
}

SkillInfoRecord CClientContext::GetCharSkill(int32_t skillId) const {
  return CopyById(m_skills.m_charSkillList, skillId);
}
SkillInfoRecord CClientContext::GetHomunSkill(int32_t skillId) const {
  return CopyById(m_skills.m_homunSkillList, skillId);
}
SkillInfoRecord CClientContext::GetMercenarySkill(int32_t skillId) const {
  return CopyById(m_skills.m_mercSkillList, skillId);
}
SkillInfoRecord CClientContext::GetGuildSkill(int32_t skillId) const {
  return CopyById(m_skills.m_guildSkillList, skillId);
}
SkillInfoRecord CClientContext::GetCharSkillAt(int32_t position) const {
  return CopyAt(m_skills.m_charSkillList, position);
}
SkillInfoRecord CClientContext::GetHomunSkillAt(int32_t position) const {
  return CopyAt(m_skills.m_homunSkillList, position);
}
SkillInfoRecord CClientContext::GetMercSkillAt(int32_t position) const {
  return CopyAt(m_skills.m_mercSkillList, position);
}
SkillInfoRecord CClientContext::GetGuildSkillAt(int32_t position) const {
  return CopyAt(m_skills.m_guildSkillList, position);
}

SkillInfoRecord* CClientContext::FindTreeSkill(int32_t skillId) {
  for (SkillList& page : m_skills.m_skillTreeLists) {
    auto it = FindById(page, skillId);
    if (it != page.end()) return &*it;
  }
  return nullptr;
}

int32_t CClientContext::GetSkillUseValueFor(int32_t skillId) const {
  if (IsHomunSkillId(skillId)) return GetHomunSkillValue(skillId);
  if (IsMercenarySkillId(skillId)) return GetMercSkillValue(skillId);
  return GetSkillUseValue(skillId);
}

bool CClientContext::AddCharSkill(const SkillInfoRecord& record, bool refresh) {
  SyncSkillTree(record, false);
  const bool appended = UpdateOrAppend(m_skills.m_charSkillList, record, true);
  if (refresh) RefreshCharSkillWindows();
  return appended;
}

bool CClientContext::AddOrUpdateCharSkill(const SkillInfoRecord& record, bool refresh) {
  SyncSkillTree(record, false);
  const bool appended = UpdateOrAppend(m_skills.m_charSkillList, record, false);
  if (refresh) RefreshCharSkillWindows();
  return appended;
}

bool CClientContext::UpdateHomunSkill(const SkillInfoRecord& record, bool refresh) {
  const bool appended = UpdateOrAppend(m_skills.m_homunSkillList, record, true);
  if (refresh) RefreshHomunSkillWindows();
  return appended;
}

bool CClientContext::UpdateMercenarySkill(const SkillInfoRecord& record, bool refresh) {
  const bool appended = UpdateOrAppend(m_skills.m_mercSkillList, record, true);
  if (refresh) RefreshMercSkillWindows();
  return appended;
}

bool CClientContext::UpdateGuildSkill(const SkillInfoRecord& record, int32_t) {
  return UpdateOrAppend(m_skills.m_guildSkillList, record, false);
}

void CClientContext::SyncSkillTree(SkillInfoRecord record, bool refresh) {
  if (SkillInfoRecord* onPage = FindTreeSkill(record.id)) {
    TakeValues(*onPage, record, true);
    // A skill usable at lower levels keeps the chosen use level unless it no longer fits.
    if (record.level != 0 && CallIsLevelUseSkill(record.id)) {
      const int32_t useLevel = GetSkillUseValue(record.id);
      if (useLevel <= 0 || useLevel > record.level) SetSkillUseValue(record.id, record.level);
    }
    if (refresh) RefreshCharSkillWindows();
    return;
  }
  if (record.known == 0) return;
  SyncExtraSkill(record, refresh);
}

void CClientContext::SyncExtraSkill(SkillInfoRecord& record, bool refresh) {
  auto it = FindById(m_skills.m_extraSkillList, record.id);
  if (it != m_skills.m_extraSkillList.end()) {
    TakeValues(*it, record, true);
    if (refresh) RefreshCharSkillWindows();
    return;
  }
  record.pageSlot = -1;
  record.pageFlag = 0;
  m_skills.m_extraSkillList.push_back(record);
  if (record.level != 0 && CallIsLevelUseSkill(record.id)) {
    const int32_t useLevel = GetSkillUseValue(record.id);
    if (useLevel <= 0 || useLevel > record.level) SetSkillUseValue(record.id, record.level);
  }
}

void CClientContext::RemoveCharSkill(int32_t skillId) {
  for (SkillList& page : m_skills.m_skillTreeLists) {
    auto it = FindById(page, skillId);
    if (it == page.end()) continue;
    // The skill stays in the tree, at the end of its page, back at the level it had before a raise
    // that is still waiting.
    SkillInfoRecord moved = *it;
    if (auto raised = m_skills.m_counterRaiseMap.find(skillId); raised != m_skills.m_counterRaiseMap.end()) {
      moved.level = raised->second.first;
    }
    page.erase(it);
    page.push_back(std::move(moved));
    RefreshCharSkillWindows();
    return;
  }
  EraseFirst(m_skills.m_charSkillList, skillId);
  if (EraseFirst(m_skills.m_extraSkillList, skillId)) RefreshCharSkillWindows();
}

void CClientContext::RemoveExtraSkill(int32_t skillId) {
  EraseFirst(m_skills.m_charSkillList, skillId);
  if (EraseFirst(m_skills.m_extraSkillList, skillId)) RefreshCharSkillWindows();
}

namespace {

void Refresh(int windowId) { ContextWindowNotices().Tell(windowId, contextwnd::kRefreshMessage, 0); }

}  // namespace

void CClientContext::RefreshCharSkillWindows() {
  Refresh(contextwnd::kNewSkillListWnd);
  Refresh(contextwnd::kShortCutWnd);
  Refresh(contextwnd::kQuickSlotWnd);
}

void CClientContext::RefreshHomunSkillWindows() {
  Refresh(contextwnd::kHomunSkillListWnd);
  Refresh(contextwnd::kShortCutWnd);
}

void CClientContext::RefreshMercSkillWindows() {
  Refresh(contextwnd::kMercSkillListWnd);
  Refresh(contextwnd::kShortCutWnd);
}
