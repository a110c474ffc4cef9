#pragma once
// What a skill shows when its use succeeded, as rows of skilluserows.tsv
// (scripts/gen-skill-use-rows.py writes skilluserowdata.cpp): per skill the actors its row needs
// and its actions in the order they run. A skill without a row plays the skill-effect tables'
// caster effects; a row of the single action `none` shows nothing.
#include <cstdint>
#include <span>

enum class SkillUseAction : uint8_t {
  kNone,
  kEffect,          // effect v0 on the actor; v1 an aim for its start message
  kEffectRestart,   // the actor's effect v0 stopped once, then launched
  kEffectUnless,    // effect v0 unless the actor carries it; v1 an aim
  kEffectIfPlayer,  // effect v0 when the actor is the player's own
  kStop,            // the actor's effect v0 stopped once
  kStopIf,          // the same, when the actor carries it
  kStopAll,         // stopped while the actor carries it
  kKind,            // class effect v0 with the actor as master, parameter v1, position source v2
  kKindAt,          // the same at the actor's position
  kKindFree,        // class effect v0 of no master at the actor's position, parameter v1
  kSound,           // the wave, placed by two actors or by the values (x y z)
  kShake,
  kNumber,   // a floating number v0 in colour v1 over the actor
  kBanded,   // by the level value: effect v0 from v1, v2 from v3, v4 from v5, else v6
  kSmoke,    // a smoke puff at the actor
  kMessage,  // actor message v0 with v1
  kPose,
  kPosePeriod,
  kObjectEffect,       // object effect v0 from the source to the target with parameter v1
  kGauge,              // a timed gauge of level x v0 ms, in state v1, kept only over the player
  kAlternate,          // effect v2 while the actor carries v1, else v0 unless it carries v0
  kLevelEffect,        // effect v0 + clamped level, restarted
  kRollingCutterSpin,  // the rolling-cutter spin (effect v0, 837) with its cast light and keyed values
  kRing,               // v2 effects v0 aimed around the actor at v1 units
  kScatter,            // four class effects v0, one in each quadrant around the actor
  kGrid,               // nine class effects v0 around the actor, spaced by the cell size x (level + 2)
  kChatLine,           // message v0 of the target's name and the level in colour v1, own uses only
  kPairAimed,          // effect v0 aimed at both ids, when both are non-zero
  kEffectIfPlayerJob,  // effect v0 when the actor's sprite job is a player's
  kEffectIfService,    // effect v0 under service type v1
  kGroundEffect,       // effect v0 at the ground skill object
  kCompanionMove,      // the actor's companion moves toward the ground skill object
  kKindHeld,           // class effect v0 with the actor as master at the source, handed v1; source v2
  kEffectUnlessShown,  // effect v0 unless carried, shown with the values v1 and v2 at the actor
};

enum class SkillUseNeeds : uint8_t { kNone, kSource, kTarget, kBoth };
enum class SkillUseOn : uint8_t { kNone, kSource, kTarget, kPlayer, kGround };
// Whether an action runs without the simplified effects option, with it, or always.
enum class SkillUseVariant : uint8_t { kAlways, kNormal, kSimplified };

// The words a value may hold instead of a number.
inline constexpr int32_t kSkillUseNoValue = INT32_MIN;
inline constexpr int32_t kSkillUseLevel = INT32_MIN + 1;
inline constexpr int32_t kSkillUseClamped = INT32_MIN + 2;
inline constexpr int32_t kSkillUseAimAtTarget = INT32_MIN + 3;
inline constexpr int32_t kSkillUseAimAtSource = INT32_MIN + 4;
inline constexpr int32_t kSkillUseAimTargetId = INT32_MIN + 5;
inline constexpr int32_t kSkillUseAimSourceId = INT32_MIN + 6;
inline constexpr int32_t kSkillUseAimBothIds = INT32_MIN + 7;
inline constexpr int32_t kSkillUseAimTwo = INT32_MIN + 8;

struct SkillUseStep {
  SkillUseNeeds needs;
  SkillUseAction action;
  SkillUseOn on;
  SkillUseOn from;  // a sound's second actor
  SkillUseVariant variant;
  int32_t values[8];
  const char* wave;  // a sound's wave, else null
};

// Every action, list by list, each list once however many skills share it.
extern const std::span<const SkillUseStep> kSkillUseSteps;

// The actions of the skill's row; empty when it has none.
std::span<const SkillUseStep> SkillUseStepsOf(int32_t skill);
