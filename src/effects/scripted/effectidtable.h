#pragma once
// The effect ids of the scripted effects as data: per id 0 to 1599 the frames it lives, how its
// frame script is dispatched and the .str animation it plays. The rows are reviewed in
// effectids.tsv; scripts/gen-effect-ids.py writes them into effectiddata.cpp (committed, never
// edited by hand). A new effect id is a row of that file and a frame script registered for it
// (effects/scripted/framescripts.h), never a case in a switch.
#include <cstdint>
#include <string>

#include "effects/scripted/builderargs.h"

inline constexpr int32_t kEffectIdCount = 1600;

enum EffectIdFlag : uint32_t {
  kEffectEveryUpdate = 1u << 0,  // the frame script also runs on world updates without a logic tick
  kEffectEndsOnFalse = 1u << 1,  // a false result of the frame script ends the effect at once
  kEffectInvalidId = 1u << 2,    // no frame script: the effect shows "Invalid Effect Id %d" and ends
};

// How the id's frame script is found: none (the effect only counts its frames), registered for
// the id in its family's file (framescripts.h), or a builder by name with the row's arguments
// (scriptbuilders.h).
enum class EffectScript : uint8_t { kNone, kInline, kBuilder };

struct EffectIdRow {
  // Frames; 0 runs one update. Over the ids this column is the scripted effects' duration table
  // (effectDurationTable) that the launcher, the actors and some effect classes read.
  int32_t duration;
  uint32_t flags;          // EffectIdFlag bits
  const char* strName;     // the .str animation (CP949), null for none; "%d" takes a random number
  const char* strNameMin;  // the one taken while the minimal-effects option is on; null: strName
  int16_t randomFirst;     // the range of the random number of "%d" (0, 0 without one)
  int16_t randomLast;
  int32_t strLoopMax;  // extra passes of the animation after the first
  EffectScript script;
  int16_t builder;   // index into kScriptBuilderNames, -1 without a builder
  BuilderArgs args;  // the builder's fixed arguments
};

extern const EffectIdRow kEffectIdRows[kEffectIdCount];
// The names of the builders rows may give (scriptbuilders.tsv), by index.
extern const char* const kScriptBuilderNames[];
extern const int32_t kScriptBuilderCount;
// The index of the builder's name, -1 for a name no row may give.
int32_t FindScriptBuilderIndex(const char* name);

// The row of an id, or null outside 0 to 1599 (class-effect kinds and the hat range lie there).
const EffectIdRow* FindEffectIdRow(int32_t id);
// The id's duration in frames; an id outside the table has none and runs one update (0).
int32_t GetEffectDuration(int32_t id);
bool HasEffectIdFlag(int32_t id, uint32_t flag);
// The id's .str file name: the minimal-effects one when asked for and listed, with "%d" replaced by
// the number; empty for an id without an animation. The name is filled here, never used as a
// format, so no text of the table reaches printf.
std::string EffectStrName(int32_t id, bool minimalEffects, int32_t randomNumber);
