// The raised levels of tree skills that wait until the tree shows them: the skill packets and the
// skill tree take them, and a level the server confirms drops its entry.
#include "context/skillstate.h"

void SkillState::ApplyCounterUpdate(SkillInfoRecord& record) {
  auto& raised = m_counterRaiseMap;
  if (auto it = raised.find(record.id); it != raised.end()) {
    auto& [oldLevel, newLevel] = it->second;
    if (record.level == oldLevel || record.level >= newLevel) {
      m_counterRemovals.push_back(record.id);
    } else if (record.level > oldLevel) {
      oldLevel = record.level;
      record.level = newLevel;
    }
  }
  FlushCounterRemovals();
}

void SkillState::ApplyCounterUpdateB(const SkillInfoRecord& working, SkillInfoRecord& stored) {
  const auto it = m_counterRaiseMap.find(stored.id);
  if (it == m_counterRaiseMap.end()) return;
  stored.level = it->second.first;
  if (working.level == it->second.second) m_counterRemovals.push_back(working.id);
}

void SkillState::TakeCounterChange(int32_t& level, int32_t targetId, int32_t skillId) {
  const auto it = m_counterRaiseMap.find(skillId);
  if (it == m_counterRaiseMap.end()) return;
  if (targetId != skillId) {
    level = it->second.first;
    return;
  }
  uint8_t& fresh = m_counterRaisedIds[targetId];
  if (fresh == 0) return;
  level = m_counterRaiseMap[targetId].first;
  fresh = 0;
}

void SkillState::ClearFirstCounterValue() {
  if (!m_counterRaiseMap.empty()) m_counterRaiseMap.begin()->second.first = 0;
}
