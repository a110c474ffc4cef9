#include "data/achievementmgr.h"

#include <algorithm>

#include "data/tablescript.h"

CAchievementMgr::CAchievementMgr() { m_created = 1; }

CAchievementMgr::~CAchievementMgr() = default;

bool CAchievementMgr::LoadFile() {
  return RunTableScript("CAchievementMgr", kScriptName,
                        {{"InsertAchieveInfo", InsertAchieveInfo},
                         {"InsertAchieveResource", InsertAchieveResource},
                         {"InsertAchieveRewardItem", InsertAchieveRewardItem},
                         {"InsertAchieveRewardTitle", InsertAchieveRewardTitle},
                         {"InsertAchieveRewardBuff", InsertAchieveRewardBuff},
                         {"InsertAchieveUIType", InsertAchieveUIType},
                         {"SetAchieveIDByTab", SetAchieveIDByTab}},
                        this, CTableScript::kErrorColon);
}

// ---- Building ----

namespace {

TableInsertResult Absent(int32_t id) {
  return TableInsertResult::Fail(FormatRowMessage("achievement info [%d] cannot be find", id));
}

}  // namespace

TableInsertResult CAchievementMgr::InsertInfo(int32_t id, const std::string& name, const std::string& description,
                                              const std::string& extraText, int32_t points) {
  if (m_infos.count(id)) return TableInsertResult::Fail(FormatRowMessage("duplicate achievement info [%d]", id));
  AchievementInfo& info = m_infos[id];
  info.name = name;
  info.description = description;
  info.extraText = extraText;
  info.points = points;
  return TableInsertResult::Good();
}

TableInsertResult CAchievementMgr::InsertResource(int32_t id, const std::string& text, int32_t targetCount,
                                                  int32_t linkValue) {
  auto it = m_infos.find(id);
  if (it == m_infos.end()) return Absent(id);
  std::vector<AchievementResource>& resources = it->second.resources;
  if (std::any_of(resources.begin(), resources.end(), [&](const AchievementResource& r) { return r.text == text; })) {
    return TableInsertResult::Fail(FormatRowMessage("achievement info [%d] - resource info already exist", id));
  }
  resources.push_back({text, targetCount, linkValue});
  return TableInsertResult::Good();
}

TableInsertResult CAchievementMgr::SetRewardItem(int32_t id, int32_t itemId) {
  auto it = m_infos.find(id);
  if (it == m_infos.end()) return Absent(id);
  it->second.rewardItemId = itemId;
  return TableInsertResult::Good();
}

TableInsertResult CAchievementMgr::SetRewardTitle(int32_t id, int32_t titleId) {
  auto it = m_infos.find(id);
  if (it == m_infos.end()) return Absent(id);
  it->second.rewardTitleId = titleId;
  return TableInsertResult::Good();
}

TableInsertResult CAchievementMgr::SetRewardBuff(int32_t id, int32_t buffId) {
  auto it = m_infos.find(id);
  if (it == m_infos.end()) return Absent(id);
  it->second.rewardBuffId = buffId;
  return TableInsertResult::Good();
}

TableInsertResult CAchievementMgr::SetUIType(int32_t id, int32_t uiType, const std::string& iconName) {
  auto it = m_infos.find(id);
  if (it == m_infos.end()) return Absent(id);
  it->second.uiType = uiType;
  it->second.iconName = iconName;
  return TableInsertResult::Good();
}

TableInsertResult CAchievementMgr::AddIdToTab(int32_t id, int32_t group, int32_t tab) {
  std::vector<int32_t>& ids = m_tabs[MakeTabKey(group, tab)];
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
    return TableInsertResult::Fail(FormatRowMessage("duplicate achievement tab number info [%d]", id));
  }
  ids.push_back(id);
  return TableInsertResult::Good();
}

// ---- Queries ----

const AchievementInfo* CAchievementMgr::Find(int32_t id) const {
  auto it = m_infos.find(id);
  return it == m_infos.end() ? nullptr : &it->second;
}

bool CAchievementMgr::GetAchievementInfo(AchievementInfo& out, int32_t id) const {
  const AchievementInfo* info = Find(id);
  if (!info) return false;
  out = *info;
  return true;
}

std::string CAchievementMgr::GetName(int32_t id) const {
  const AchievementInfo* info = Find(id);
  return info ? info->name : std::string();
}

std::string CAchievementMgr::GetDescription(int32_t id) const {
  const AchievementInfo* info = Find(id);
  return info ? info->description : std::string();
}

std::string CAchievementMgr::GetExtraText(int32_t id) const {
  const AchievementInfo* info = Find(id);
  return info ? info->extraText : std::string();
}

std::string CAchievementMgr::GetIconName(int32_t id) const {
  const AchievementInfo* info = Find(id);
  return info ? info->iconName : std::string();
}

int32_t CAchievementMgr::GetPoints(int32_t id) const {
  const AchievementInfo* info = Find(id);
  return info ? info->points : -1;
}

int32_t CAchievementMgr::GetRewardTitle(int32_t id) const {
  const AchievementInfo* info = Find(id);
  return info ? info->rewardTitleId : -1;
}

bool CAchievementMgr::HasReward(int32_t id) const {
  const AchievementInfo* info = Find(id);
  return info && (info->rewardItemId > 0 || info->rewardBuffId > 0 || info->rewardTitleId > 0);
}

std::vector<int32_t> CAchievementMgr::IdsOfTab(int32_t group, int32_t tab) const {
  std::vector<int32_t> ids;
  const int32_t first = tab != -1 ? MakeTabKey(group, tab) : MakeTabKey(group, 0);
  const int32_t last = tab != -1 ? first : MakeTabKey(group, kTabsPerGroup - 1);
  for (int32_t key = first; key <= last; ++key) {
    auto it = m_tabs.find(key);
    if (it != m_tabs.end()) ids.insert(ids.end(), it->second.begin(), it->second.end());
  }
  return ids;
}

bool CAchievementMgr::CollectByTab(std::map<int32_t, AchievementInfo>& out, int32_t group, int32_t tab) {
  out.clear();
  for (int32_t id : IdsOfTab(group, tab)) {
    if (!out.emplace(id, m_infos[id]).second) return false;
  }
  return true;
}

int32_t CAchievementMgr::CountByTab(int32_t group, int32_t tab) const {
  if (group == 0) return static_cast<int32_t>(m_infos.size());
  return static_cast<int32_t>(IdsOfTab(group, tab).size());
}

int32_t CAchievementMgr::CountCompletedByTab(int32_t group, int32_t tab,
                                             const std::function<bool(int32_t)>& completed) const {
  int32_t count = 0;
  if (group == 0) {
    for (const auto& [id, info] : m_infos) count += completed && completed(id) ? 1 : 0;
    return count;
  }
  for (int32_t id : IdsOfTab(group, tab)) count += completed && completed(id) ? 1 : 0;
  return count;
}

bool CAchievementMgr::FindTabOfAchievement(int32_t id, int32_t& group, int32_t& tab) const {
  for (const auto& [key, ids] : m_tabs) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
    SplitTabKey(key, group, tab);
    return true;
  }
  return false;
}
