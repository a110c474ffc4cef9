// Skill records: the lists the skill packets fill, the look-ups that route an id to its owner's
// list, the insert and update rules, the skill tree's extra list and the window refreshes.
#include <algorithm>

#include "context/idrules.h"
#include "context/listcopies.h"
#include "context/skillstate.h"
#include "context/windownotices.h"
#include "ui/windowids.h"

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

SkillInfoRecord SkillState::GetSkillInfo(int32_t skillId) const {
  if (IdRules::IsHomunSkillId(skillId)) return GetHomunSkill(skillId);
  if (IdRules::IsMercenarySkillId(skillId)) return GetMercenarySkill(skillId);
  if (IdRules::IsGuildSkillId(skillId)) return GetGuildSkill(skillId);
  return GetCharSkill(skillId);
}

SkillInfoRecord SkillState::GetCharSkill(int32_t skillId) const { return CopyById(m_charSkillList, skillId); }
SkillInfoRecord SkillState::GetHomunSkill(int32_t skillId) const { return CopyById(m_homunSkillList, skillId); }
SkillInfoRecord SkillState::GetMercenarySkill(int32_t skillId) const { return CopyById(m_mercSkillList, skillId); }
SkillInfoRecord SkillState::GetGuildSkill(int32_t skillId) const { return CopyById(m_guildSkillList, skillId); }
SkillInfoRecord SkillState::GetCharSkillAt(int32_t position) const { return CopyAt(m_charSkillList, position); }
SkillInfoRecord SkillState::GetHomunSkillAt(int32_t position) const { return CopyAt(m_homunSkillList, position); }
SkillInfoRecord SkillState::GetMercSkillAt(int32_t position) const { return CopyAt(m_mercSkillList, position); }
SkillInfoRecord SkillState::GetGuildSkillAt(int32_t position) const { return CopyAt(m_guildSkillList, position); }

SkillInfoRecord* SkillState::FindTreeSkill(int32_t skillId) {
  for (SkillList& page : m_skillTreeLists) {
    auto it = FindById(page, skillId);
    if (it != page.end()) return &*it;
  }
  return nullptr;
}

int32_t SkillState::GetSkillUseValueFor(int32_t skillId) const {
  if (IdRules::IsHomunSkillId(skillId)) return GetHomunSkillValue(skillId);
  if (IdRules::IsMercenarySkillId(skillId)) return GetMercSkillValue(skillId);
  return GetSkillUseValue(skillId);
}

bool SkillState::AddCharSkill(const SkillInfoRecord& record, bool refresh) {
  SyncSkillTree(record, false);
  const bool appended = UpdateOrAppend(m_charSkillList, record, true);
  if (refresh) RefreshCharSkillWindows();
  return appended;
}

bool SkillState::AddOrUpdateCharSkill(const SkillInfoRecord& record, bool refresh) {
  SyncSkillTree(record, false);
  const bool appended = UpdateOrAppend(m_charSkillList, record, false);
  if (refresh) RefreshCharSkillWindows();
  return appended;
}

bool SkillState::UpdateHomunSkill(const SkillInfoRecord& record, bool refresh) {
  const bool appended = UpdateOrAppend(m_homunSkillList, record, true);
  if (refresh) RefreshHomunSkillWindows();
  return appended;
}

bool SkillState::UpdateMercenarySkill(const SkillInfoRecord& record, bool refresh) {
  const bool appended = UpdateOrAppend(m_mercSkillList, record, true);
  if (refresh) RefreshMercSkillWindows();
  return appended;
}

bool SkillState::UpdateGuildSkill(const SkillInfoRecord& record, int32_t) {
  return UpdateOrAppend(m_guildSkillList, record, false);
}

void SkillState::SyncSkillTree(SkillInfoRecord record, bool refresh) {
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

void SkillState::SyncExtraSkill(SkillInfoRecord& record, bool refresh) {
  auto it = FindById(m_extraSkillList, record.id);
  if (it != m_extraSkillList.end()) {
    TakeValues(*it, record, true);
    if (refresh) RefreshCharSkillWindows();
    return;
  }
  record.pageSlot = -1;
  record.pageFlag = 0;
  m_extraSkillList.push_back(record);
  if (record.level != 0 && CallIsLevelUseSkill(record.id)) {
    const int32_t useLevel = GetSkillUseValue(record.id);
    if (useLevel <= 0 || useLevel > record.level) SetSkillUseValue(record.id, record.level);
  }
}

void SkillState::RemoveCharSkill(int32_t skillId) {
  for (SkillList& page : m_skillTreeLists) {
    auto it = FindById(page, skillId);
    if (it == page.end()) continue;
    // The skill stays in the tree, at the end of its page, back at the level it had before a raise
    // that is still waiting.
    SkillInfoRecord moved = *it;
    if (auto raised = m_counterRaiseMap.find(skillId); raised != m_counterRaiseMap.end()) {
      moved.level = raised->second.first;
    }
    page.erase(it);
    page.push_back(std::move(moved));
    RefreshCharSkillWindows();
    return;
  }
  EraseFirst(m_charSkillList, skillId);
  if (EraseFirst(m_extraSkillList, skillId)) RefreshCharSkillWindows();
}

void SkillState::RemoveExtraSkill(int32_t skillId) {
  EraseFirst(m_charSkillList, skillId);
  if (EraseFirst(m_extraSkillList, skillId)) RefreshCharSkillWindows();
}

namespace {

void Refresh(int windowId) { ContextWindowNotices().Tell(windowId, contextwnd::kRefreshMessage, 0); }

}  // namespace

void SkillState::RefreshCharSkillWindows() {
  Refresh(kWindowIdNewSkillList);
  Refresh(kWindowIdShortCut);
  Refresh(kWindowIdQuikSlot);
}

void SkillState::RefreshHomunSkillWindows() {
  Refresh(kWindowIdHomunSkillList);
  Refresh(kWindowIdShortCut);
}

void SkillState::RefreshMercSkillWindows() {
  Refresh(kWindowIdMerSkillList);
  Refresh(kWindowIdShortCut);
}
