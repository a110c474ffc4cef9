// Skill records and the per-skill tables.
#include "context/clientcontext.h"

SkillInfoRecord* CClientContext::FindSkillTreeRecord(int32_t skillId) {
  for (auto& list : m_skillTreeLists) {
    for (auto& record : list) {
      if (record.id == skillId) return &record;
    }
  }
  return nullptr;
}

// Not built yet: the built-in per-skill effect tables are not filled.
void CClientContext::LoadSkillEffectTables() {}
