#pragma once
// The built-in skill presentation tables of the client context as data: the effect tables A and B,
// the cast-start and use tables (effect and motion by skill id), the status-icon names by pass and
// the hit-effect rows. The rows are reviewed in skilltables.tsv, statusicons.tsv and skillhitrows.tsv;
// scripts/gen-skill-tables.py writes them into the *data.cpp files (committed, never edited by hand).
// A skill the skill-effect script describes never reaches these tables.
#include <climits>
#include <cstddef>
#include <cstdint>

// --- Effect tables, cast and use tables ---

enum class SkillTableKind : uint8_t { kEffectA, kEffectB, kCast, kUse };
enum class SkillRowRule : uint8_t {
  kNone,
  kMinEffect,  // altEffect while the minimal-effects switch is on
  kCasterJob,  // altEffect for a caster of job ruleValue or above
};
// An effect or motion the row leaves as the look-up started it.
inline constexpr int32_t kSkillRowKeep = INT32_MIN;

struct SkillTableRow {
  SkillTableKind table;
  int32_t skillId;
  int32_t effect;     // kSkillRowKeep: unchanged; -1 none
  int32_t motion;     // kSkillRowKeep: unchanged; -1 leaves the actor's motion alone
  const char* sound;  // CP949 wave name played when the row is read; null for none
  SkillRowRule rule;
  int32_t ruleValue;
  int32_t altEffect;
};

// Sorted by table, then skill id; one row per id and table.
extern const SkillTableRow kSkillTableRows[];
extern const size_t kSkillTableRowCount;
// The row of the skill in the table, or null.
const SkillTableRow* FindSkillTableRow(SkillTableKind table, int32_t skillId);

// --- Status icons ---

inline constexpr int32_t kStatusIconPassCount = 5;

struct StatusIconRow {
  int32_t pass;
  int32_t statusId;
  const char* file;         // CP949, relative to the data folder
  const char* elementFile;  // drawn instead for the element-icon jobs; null: file
};

// Sorted by pass, then status id.
extern const StatusIconRow kStatusIconRows[];
extern const size_t kStatusIconRowCount;
// The built-in name of the status in the pass, or null (any pass outside 0 to 4 has none).
const char* FindStatusIconName(int32_t statusId, int32_t pass, bool elementIcon);

// --- Hit-effect rows ---

enum class SkillHitOp : uint8_t { kLaunch, kObject, kLauncher, kQuake, kWave };
enum class SkillHitWho : uint8_t { kA, kB, kPlayer };
enum class SkillHitMod : uint8_t {
  kNone,
  kAim,      // message 14 with the actor's position
  kAimById,  // message 14 with (0, the actor's object id, 0)
  kLevel,    // message 44 with the skill level
  kValue,    // message 44 with the value
};

struct SkillHitModifier {
  SkillHitMod kind = SkillHitMod::kNone;
  SkillHitWho who = SkillHitWho::kA;
  int32_t value = 0;
};

struct SkillHitAction {
  SkillHitOp op;
  SkillHitWho who;   // the actor launched on, or the launcher's place
  int32_t effectId;  // launch, object launch and launcher
  int32_t frames;    // launcher
  const char* wave;  // CP949, wave only
  SkillHitModifier mods[3];
};

struct SkillHitRow {
  int32_t firstAction;
  int32_t actionCount;
  bool told;    // the row is code of its own (RegisterToldHitRow)
  bool goesOn;  // a launch that made nothing skips only its own modifiers
};

struct SkillHitId {
  int32_t skillId;
  int32_t row;
};

extern const SkillHitAction kSkillHitActions[];
extern const SkillHitRow kSkillHitRows[];
extern const SkillHitId kSkillHitIds[];  // sorted by skill id
extern const size_t kSkillHitIdCount;
extern const size_t kSkillHitRowCount;
// The row of the skill, or null.
const SkillHitRow* FindSkillHitRow(int32_t skillId);
