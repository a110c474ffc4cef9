#pragma once
// The player's skills as the client context keeps them (CClientContext::m_skills): the skill
// records of the character, the companions and the guild, the three pages of the skill tree and the
// known skills on no page, the per-skill values, the use levels the hot keys read and the raised
// levels that wait for the tree, with the operations on them; a handler that reads or writes only
// skills includes this header.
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
  void SetSkillUseLevel(int32_t key, int32_t value) { m_skillUseLevels[key] = value; }

  // Raised levels of tree skills that wait for the tree: id to {old level, new level}, the ids
  // raised (id to flag) and the ids whose entries go at the next flush.
  std::map<int32_t, std::pair<int32_t, int32_t>> m_counterRaiseMap;
  std::map<int32_t, uint8_t> m_counterRaisedIds;
  std::vector<int32_t> m_counterRemovals;

  // Skill records (clientcontext_skills.cpp): the character's, the companions' and the guild's skills, the three pages
  // of the skill tree and the known skills that sit on no page. Look-ups answer copies, an empty record for an absent
  // id or position.
  SkillInfoRecord GetSkillInfo(int32_t skillId) const;  // routed to the list that owns the id
  SkillInfoRecord GetCharSkill(int32_t skillId) const;
  SkillInfoRecord GetHomunSkill(int32_t skillId) const;
  SkillInfoRecord GetMercenarySkill(int32_t skillId) const;
  SkillInfoRecord GetGuildSkill(int32_t skillId) const;
  SkillInfoRecord GetCharSkillAt(int32_t position) const;
  SkillInfoRecord GetHomunSkillAt(int32_t position) const;
  SkillInfoRecord GetMercSkillAt(int32_t position) const;
  SkillInfoRecord GetGuildSkillAt(int32_t position) const;
  // The first record of the id on page 0, 1, then 2; valid until that page changes. Null when none.
  SkillInfoRecord* FindTreeSkill(int32_t skillId);
  // The stored per-skill value, routed by owner (the skill list window reads it).
  int32_t GetSkillUseValueFor(int32_t skillId) const;
  // Each answers true when the record was appended, false when a listed one was updated.
  bool AddCharSkill(const SkillInfoRecord& record, bool refresh);
  bool AddOrUpdateCharSkill(const SkillInfoRecord& record, bool refresh);  // keeps the listed type
  bool UpdateHomunSkill(const SkillInfoRecord& record, bool refresh);
  bool UpdateMercenarySkill(const SkillInfoRecord& record, bool refresh);
  bool UpdateGuildSkill(const SkillInfoRecord& record, int32_t unused);
  // Brings the tree page (or the extra list) up to the record's values; a known skill on no page
  // joins the extra list.
  void SyncSkillTree(SkillInfoRecord record, bool refresh);
  void SyncExtraSkill(SkillInfoRecord& record, bool refresh = false);
  void RemoveCharSkill(int32_t skillId);
  void RemoveExtraSkill(int32_t skillId);
  // Message 23 to the skill windows that are open.
  void RefreshCharSkillWindows();
  void RefreshHomunSkillWindows();
  void RefreshMercSkillWindows();

  // Per-skill values (clientcontext_values.cpp).
  int32_t GetSkillUseValue(int32_t skillId) const;
  int32_t GetSkillTableValueA(int32_t skillId) const;
  int32_t GetSkillTableValueB(int32_t skillId) const;
  int32_t GetHomunSkillValue(int32_t skillId) const;
  int32_t GetMercSkillValue(int32_t skillId) const;
  int32_t GetGuildSkillValue(int32_t skillId) const;
  // Setters for the ranges each vector covers; other ids are ignored.
  void SetSkillUseValue(int32_t skillId, int32_t value);
  void SetHomunSkillValue(int32_t skillId, int32_t value);
  void SetMercSkillValue(int32_t skillId, int32_t value);
  void SetGuildSkillValue(int32_t skillId, int32_t value);

  // Raised levels waiting for the skill tree (clientcontext_counters.cpp, clientcontext_party.cpp).
  void NoteCounterRaise(const SkillInfoRecord& record);
  void ClearCounters();
  void FlushCounterRemovals();
  void RemoveCounterEntry(int32_t id);
  void RemoveCounterRaisedId(int32_t id);
  // A raised skill's record: a level at the old one or past the new one drops the entry; a level
  // in between becomes the entry's old level and the record shows the new one. Then the noted
  // removals go from both maps.
  void ApplyCounterUpdate(SkillInfoRecord& record);
  // The tree's context record takes the old level; the working record at the new level notes the
  // id for removal.
  void ApplyCounterUpdateB(const SkillInfoRecord& working, SkillInfoRecord& stored);
  // The old level of skillId into level: for the target itself only once after its raise.
  void TakeCounterChange(int32_t& level, int32_t targetId, int32_t skillId);
  // The smallest id's old level becomes 0.
  void ClearFirstCounterValue();

  void Reset() { *this = SkillState(); }
};

// The context's m_skills, null before the context is made (contextaccess.cpp).
SkillState* ContextSkills();
