#pragma once
// The context's skill operations for code that needs no more of the context; each calls the one
// context's own (contextaccess.cpp), which must be made.
#include <cstdint>

#include "data/skillinforecord.h"

SkillInfoRecord ContextGetCharSkill(int32_t skillId);
// Look-ups answer copies, an empty
// record for an absent id or position.
SkillInfoRecord ContextGetSkillInfo(int32_t skillId);
SkillInfoRecord ContextGetHomunSkill(int32_t skillId);
SkillInfoRecord ContextGetMercenarySkill(int32_t skillId);
void ContextRemoveCharSkill(int32_t skillId);
void ContextSetHomunSkillValue(int32_t skillId, int32_t value);
void ContextSetMercSkillValue(int32_t skillId, int32_t value);
// Setters for the ranges each vector covers; other ids are ignored.
void ContextSetSkillUseValue(int32_t skillId, int32_t value);
void ContextSetSkillUseLevel(int32_t key, int32_t value);
// The use value of a skill (0 for an id outside the ranges kept).
int32_t ContextGetSkillUseValue(int32_t skillId);
int32_t ContextGetSkillUseLevel(int32_t key);
// A cooldown the server names with its length: an overlay on every slot that holds the skill
// (the shown row of set 0 and the quick slots), added to the skill's record (each slot once) or
// in a new record.
void ContextAddSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total);
// The smallest id's old level becomes 0.
void ContextClearFirstCounterValue();
// The script index of a visible position; -1 beyond the group's script size.
int32_t ContextGetHotKeyIndex(int32_t group, int32_t position);
bool ContextUpdateHomunSkill(const SkillInfoRecord& record, bool refresh);
bool ContextUpdateMercenarySkill(const SkillInfoRecord& record, bool refresh);
bool ContextAddOrUpdateCharSkill(const SkillInfoRecord& record, bool refresh);
// A raised skill's record: a level at the old one or past the new one drops the entry; a level
// in between becomes the entry's old level and the record shows the new one. Then the noted
// removals go from both maps.
void ContextApplyCounterUpdate(SkillInfoRecord& record);
// Empties the tree pages and lets the skill-tree script build one page per inherited job;
// nothing changes when the script names none.
void ContextInitSkillTreeView();
// Message 23 to the skill windows that are open.
void ContextRefreshCharSkillWindows();
void ContextRefreshHomunSkillWindows();
void ContextRefreshMercSkillWindows();
SkillInfoRecord& ContextFindKeyedEntry(SkillInfoRecord& out, int32_t id);
// The first record of the id on page 0, 1, then 2; valid until that page changes. Null when none.
SkillInfoRecord* ContextFindTreeSkill(int32_t skillId);
void ContextNoteCounterRaise(const SkillInfoRecord& record);
// The highest base and job levels a job reaches, from the external settings.
int32_t ContextGetMaxBaseLevelForJob(int32_t job);
// Each answers true when the record was appended, false when a listed one was updated.
bool ContextAddCharSkill(const SkillInfoRecord& record, bool refresh);
// The same as a new record, whether or not the skill has one.
void ContextAppendSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total);
int32_t ContextGetMaxJobLevelForJob(int32_t job);
// A cooldown started for the skill: an overlay on each slot of the shown row of set 0 that holds
// it, in the skill's record or in a new one.
void ContextStartSlotCooldown(int32_t skillId, uint32_t endTime, uint32_t total);
// The effect and motion a skill's cast starts with; the skill-effect script first, then the
// built-in tables.
void ContextGetBeginCastInfo(int32_t skillId, int32_t& effect, int32_t& motion, int32_t element, int32_t casterJob);
// The action and loop type of a monster's skill: action -1 (loop type kept) without an entry, both
// 0 for an entry without them.
void ContextGetMonsterActionInfo(const char* monsterName, int32_t skillId, int32_t& action, int32_t& loopType);
// The effect and motion a skill's use switches to.
void ContextGetSkillActionType(int32_t skillId, int32_t& effect, int32_t& motion);
class SkillEffectActor;
// The skill-effect script's effects of the caster; true when the script knows the skill.
bool ContextPlaySkillCasterEffects(int32_t skillId, int32_t flag, SkillEffectActor* caster, SkillEffectActor* target);
// The skill-effect script's hit and ground effects, else for hits the built-in rows; true when
// the script knows the skill.
bool ContextPlaySkillHitEffects(int32_t skillId, int32_t level, SkillEffectActor* actorA, SkillEffectActor* actorB);
bool ContextPlaySkillGroundEffects(int32_t skillId, float x, float y, float z);
