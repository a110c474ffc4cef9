#pragma once
// The player's skills as the client context keeps them (CClientContext::m_skills): the skill
// records of the character, the companions and the guild, the three pages of the skill tree and the
// known skills on no page, the per-skill values, the use levels the hot keys read and the raised
// levels that wait for the tree. The context's skill operations work on it; a handler that writes
// only skills includes this header.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "data/skillinforecord.h"

struct SkillState {
  std::vector<SkillInfoRecord> m_guildSkillList;  // ids 10000-10019
  std::vector<SkillInfoRecord> m_charSkillList;
  std::vector<SkillInfoRecord> m_homunSkillList;  // ids 8000-8044
  std::vector<SkillInfoRecord> m_mercSkillList;   // ids 8200-8241, 8400-8442
  std::vector<SkillInfoRecord> m_skillTreeLists[3];
  std::vector<SkillInfoRecord> m_extraSkillList;

  // Sized when the job tables load; empty before.
  std::vector<int32_t> m_skillUseValues;    // skill ids 0-5236
  std::vector<int32_t> m_skillTableA;       // skill ids 0-5236
  std::vector<int32_t> m_skillTableB;       // skill ids 0-5236
  std::vector<int32_t> m_guildSkillValues;  // skill id - 10000
  std::vector<int32_t> m_homunSkillValues;  // skill id - 8000
  std::vector<int32_t> m_mercSkillValues;   // skill id - 8200

  std::map<int32_t, int32_t> m_skillUseLevels;  // by key; 0 for a key without one
  int32_t GetSkillUseLevel(int32_t key) const {
    auto it = m_skillUseLevels.find(key);
    return it == m_skillUseLevels.end() ? 0 : it->second;
  }

  // Raised levels of tree skills that wait for the tree: id to {old level, new level}, the ids
  // raised (id to flag) and the ids whose entries go at the next flush.
  std::map<int32_t, std::pair<int32_t, int32_t>> m_counterRaiseMap;
  std::map<int32_t, uint8_t> m_counterRaisedIds;
  std::vector<int32_t> m_counterRemovals;

  void Reset() { *this = SkillState(); }
};

// The context's m_skills, null before the context is made (contextaccess.cpp).
SkillState* ContextSkills();
