// The cast effect and motion of a skill: the skill-effect script's begin effect when it describes
// the skill, else the built-in cast-start and use tables (skilltables.tsv); and the effect tables A
// and B the skill actions read.
#include "context/clientcontext.h"
#include "context/skillhitplay.h"
#include "context/skillpresentation.h"
#include "context/skilltablerows.h"

namespace {

constexpr int32_t kSkillTableSize = 5237;
constexpr int32_t kGenericCastEffect = 12;
constexpr int32_t kDefaultEffect = 16;
constexpr int32_t kCastMotion = 8;
constexpr int32_t kUseMotion = 7;

// The cast circle of each element 1 to 6 that takes the place of the generic cast effect.
constexpr int32_t kElementCircles[] = {54, 56, 55, 57, 59, 58};

struct MotionOverride {
  int32_t first;
  int32_t last;
  int32_t motion;
};

// Motions of the 3000-range skills, applied before anything else and kept whatever the script says.
constexpr MotionOverride kCastMotions[] = {
    {3006, 3006, 36}, {3009, 3009, 36}, {3011, 3011, 37}, {3013, 3018, 37},
    {3021, 3021, 37}, {3026, 3027, 37}, {3029, 3029, 37},
};
constexpr MotionOverride kUseMotions[] = {
    {3004, 3004, 9},  {3005, 3007, 36}, {3009, 3009, 36}, {3020, 3020, 36}, {3022, 3023, 36},
    {3011, 3011, 37}, {3013, 3018, 37}, {3021, 3021, 37}, {3026, 3027, 37}, {3029, 3029, 37},
};

template <size_t N>
void ApplyMotionOverride(const MotionOverride (&rows)[N], int32_t skillId, int32_t& motion) {
  for (const MotionOverride& row : rows) {
    if (skillId >= row.first && skillId <= row.last) motion = row.motion;
  }
}

}  // namespace

void CClientContext::LoadSkillEffectTables() {
  m_skills.m_skillTableA.assign(kSkillTableSize, -1);
  m_skills.m_skillTableB.assign(kSkillTableSize, -1);
  for (size_t i = 0; i < kSkillTableRowCount; ++i) {
    const SkillTableRow& row = kSkillTableRows[i];
    if (row.skillId >= kSkillTableSize) continue;
    if (row.table == SkillTableKind::kEffectA) m_skills.m_skillTableA[static_cast<size_t>(row.skillId)] = row.effect;
    if (row.table == SkillTableKind::kEffectB) m_skills.m_skillTableB[static_cast<size_t>(row.skillId)] = row.effect;
  }
}

int32_t GetBeginEffectId(CClientContext& context, int32_t skillId) {
  bool described = false;
  if (!CallLuaFunction(context.m_luaBridge.get(), "HaveSkillEffectInfo", "d>b", skillId, &described) || !described)
    return -1;
  int32_t effect = -1;
  if (!CallLuaFunction(context.m_luaBridge.get(), "GetBeginEffectID", "d>d", skillId, &effect)) return -1;
  return effect;
}

namespace {

// Takes a cast or use row's values; the rule's effect replaces the row's when it holds.
void TakeRow(const SkillTableRow& row, int32_t minEffect, int32_t casterJob, int32_t& effect, int32_t& motion) {
  if (row.effect != kSkillRowKeep) effect = row.effect;
  if (row.motion != kSkillRowKeep) motion = row.motion;
  const bool ruleHolds = (row.rule == SkillRowRule::kMinEffect && minEffect == 1) ||
                         (row.rule == SkillRowRule::kCasterJob && casterJob >= row.ruleValue);
  if (ruleHolds) effect = row.altEffect;
}

}  // namespace

void GetBeginCastInfo(CClientContext& context, int32_t skillId, int32_t& effect, int32_t& motion, int32_t element,
                      int32_t casterJob) {
  effect = kDefaultEffect;
  motion = kCastMotion;
  ApplyMotionOverride(kCastMotions, skillId, motion);
  if (const int32_t described = GetBeginEffectId(context, skillId); described != -1) {
    effect = described;
    return;
  }
  if (const SkillTableRow* row = FindSkillTableRow(SkillTableKind::kCast, skillId)) {
    TakeRow(*row, context.m_isMinEffect, casterJob, effect, motion);
    if (row->sound) PlaySkillWave(row->sound);
  }
  if (effect == kGenericCastEffect && element >= 1 && element <= 6) effect = kElementCircles[element - 1];
}

void GetSkillActionType(CClientContext& context, int32_t skillId, int32_t& effect, int32_t& motion) {
  effect = kDefaultEffect;
  motion = kUseMotion;
  ApplyMotionOverride(kUseMotions, skillId, motion);
  if (const int32_t described = GetBeginEffectId(context, skillId); described != -1) {
    effect = described;
    return;
  }
  if (const SkillTableRow* row = FindSkillTableRow(SkillTableKind::kUse, skillId)) {
    TakeRow(*row, context.m_isMinEffect, 0, effect, motion);
  }
}
