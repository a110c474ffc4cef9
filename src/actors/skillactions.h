#pragma once
// What the skill messages of the actors (37, 38; gameactor_skills.cpp) read per skill: the sets of
// skills that take another path, the first hit's delay and message, the hit effects that replace
// the default ones, and the steps of the extras after the first hit and of the ground effects. The
// rows are src/actors/skillactions.tsv; scripts/gen-skill-actions.py writes skillactiondata.cpp
// (committed, never edited by hand). Every table is sorted by skill id, a skill's steps in the order
// of the file.
#include <cstdint>
#include <span>

enum class SkillSet : uint8_t {
  kQueuedNormally,   // types 5 and 14 take the general path instead of queueing at once
  kKeepMotionSpeed,  // no SetMotionSpeed
  kKeepState,        // no ChangeState
  kNoActionEffect,   // SkillShowsActionEffect is false
  kTotalVia133,      // the further hits go through message 133
  kType5EndsAlone,   // without a target, type 5 ends
  kType14EndsAlone,  // without a target, type 14 ends
  kAimBird,          // the bird (linked slot 0) flies toward the target
  kAimSlot1,         // the object of linked slot 1 moves toward the target
  kCellPose,         // on a cell: the last frame of action 88, no turn and no state change
  kCount,
};

struct SkillSetRow {
  SkillSet set;
  int32_t skill;
};

// The first hit of message 37: the delay added to its time (and every further hit's), the message
// it goes with and whether its total is the damage per hit (else 0 for a single hit, else that).
struct SkillFirstHitRow {
  int32_t skill;
  int32_t delay;
  int32_t message;
  bool totalIsDamage;
};

// The hit effects of message 37 that replace the default ones (the first effect -1 or 0, the second
// effect B of the skill table).
struct SkillHitEffectRow {
  int32_t skill;
  int32_t effect1;
  bool keepsEffect2;  // the second effect stays effect B
  int32_t effect2;
};

// When a step applies, with its values.
enum class SkillWhen : uint8_t {
  kAlways,
  kVariant,      // the class-effect variant switch is not 0
  kNoVariant,    // it is 0
  kVariant1,     // it is 1
  kNotVariant1,  // it is not 1
  kLevel,        // the level lies in low..high
  kDoram,        // the user is drawn with a job of the second race
  kNotDoram,     // it is not
  kLacks,        // the user carries no effect of id low (tested before the steps begin)
  kOtherTarget,  // the target is not the user
};

enum class SkillStepKind : uint8_t {
  kLauncher,  // values: effect, the effect whose duration counts, frames (-1: that duration + 10)
  kClass,     // values: class kind, added height, 1: the level in place of -1
  kSound,     // wave; values: x, y, z relative to the listener
  kUser,      // values: effect launched on the user, 1: aimed at the target or the point
  kTarget,    // values: effect launched on the target
  kBird,      // the bird (linked slot 0) moves toward the point
  kTicks,     // values: ticks per step of the scripted sequence
  kPair,      // values: action, first frame, last frame, final action, final frame, timed, duration, loop
  kShake,     // the camera shakes
  kArrival,   // the arrival sequence plays when the walk ends
};

// A pair duration that stands for the user's scripted-sequence time.
inline constexpr int32_t kSkillScriptTime = INT32_MIN;

struct SkillStepRow {
  int32_t skill;
  SkillWhen when;
  int32_t low;
  int32_t high;
  SkillStepKind kind;
  int32_t values[8];
  const char* wave;  // kSound: the wave's name (CP949); null otherwise
};

extern const std::span<const SkillSetRow> kSkillSetRows;
extern const std::span<const SkillFirstHitRow> kSkillFirstHitRows;
extern const std::span<const SkillHitEffectRow> kSkillHitEffectRows;
extern const std::span<const SkillStepRow> kSkillExtraSteps;
extern const std::span<const SkillStepRow> kSkillGroundSteps;

bool IsSkillInSet(SkillSet set, int32_t skill);
// Whether the skill's use shows its action effect on the user.
inline bool SkillShowsActionEffect(int32_t skill) { return !IsSkillInSet(SkillSet::kNoActionEffect, skill); }
const SkillFirstHitRow* FindSkillFirstHit(int32_t skill);
const SkillHitEffectRow* FindSkillHitEffect(int32_t skill);
// The skill's steps in order (empty for a skill without).
std::span<const SkillStepRow> SkillExtraSteps(int32_t skill);
std::span<const SkillStepRow> SkillGroundSteps(int32_t skill);
