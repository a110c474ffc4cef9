#pragma once
// What a skill shows beyond the actors' own handling when the server reports it, as rows of
// skillhitsteps.tsv (scripts/gen-skill-hit-steps.py writes skillhitstepdata.cpp): on a hit with a
// caster and a target (table A), on a hit with a target (table B), on a ground cell (table G) and
// on a ground cell by a monster (table M). The rows of one skill run in their order.
#include <cstdint>
#include <span>

enum class SkillStep : uint8_t {
  kEffect,
  kEffectIfDistinct,
  kEffectIfPlayer,
  kEffectAtCount,
  kState,
  kKind,
  kFacing,
  kFacingKind,
  kScatter,
  kRing,
  kSound,
  kLauncher,
  kArrows,
  kPsychic,
  kEffectAtCell,
  kShake,
  kKindAtCaster,
};

enum class SkillStepOn : uint8_t { kNone, kCaster, kTarget };
// Whether a row runs without the simplified effects option, with it, or always.
enum class SkillStepVariant : uint8_t { kAlways, kNormal, kSimplified };

// A value the row leaves out.
inline constexpr int32_t kSkillStepNoValue = INT32_MIN;

struct SkillHitStep {
  char table;
  int32_t skill;
  SkillStep step;
  SkillStepOn on;
  SkillStepVariant variant;
  int32_t values[3];
  const char* text;  // the wave of a sound, else null
};

// Every row, by table, then skill, then the list's order.
extern const std::span<const SkillHitStep> kSkillHitSteps;

// The rows of the skill in the table; empty when it has none.
std::span<const SkillHitStep> SkillHitStepsOf(char table, int32_t skill);
