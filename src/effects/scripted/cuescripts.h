#pragma once
// The sound-cue frame scripts as data (cuescripts.tsv, written into cuescriptdata.cpp by
// scripts/gen-cue-scripts.py): per id the cues, camera shakes, light pillars, builder calls and
// changes to the master's drawing on their frames, then the id's animation. One table script
// (cuescripts.cpp) serves every id listed.
#include <cstddef>
#include <cstdint>
#include <span>

#include "effects/scripted/builderargs.h"

enum class CueAction : uint8_t {
  kCue,
  kShake,
  kPillar,
  kNone,        // the id plays its animation only
  kStrOffset,   // the animation stands at the row's height instead of 80 pixels over the master
  kLoop,        // the animation starts over each time it ends
  kCall,        // the step's builder, its times, over its sweep
  kMode,        // the step's render mode of the master, when no other effect asked for it first
  kAlwaysMode,  // the step's render mode of the master, whoever asked first
  kTint,        // the master's colour from the step's values, or three random ones
  kSpin,        // the master's facing turned by the step's degrees
  kWrap,        // the frame counter back to 0 one frame before the id's table duration
  kBlink,       // within the row's frames: odd frames white, even ones glowing in the step's colour
  kMessage,     // the step's message to the master
};
// A message to the master.
enum class CueMessage : uint8_t {
  kNone,
  kStopEffect,  // the master stops its attached effect of the argument's id
  kShowNumber,  // the master shows a number in the argument's colour
};
enum class CuePlace : uint8_t {
  kHere,              // the cue at the effect's position
  kFollow,            // the effect takes its master's position on the row's frame
  kFollowAlways,      // on every update; the cue at the listener
  kListener,          // the cue at the listener
  kOverhead,          // the effect takes its master's position; the cue at the height over the listener
  kFollowAlwaysHere,  // on every update; the cue at the effect's position
  kLessMasterOffset,  // an offset row: less the master's vertical offset
};

// The parameter a render mode writes beside its bit.
enum class CueField : uint8_t {
  kNone,
  kScaleIndex,
  kSecondScaleIndex,
  kCopyAlpha,
  kEffectStep,
  kGlowLevel,
  kModeParameter
};

// A whole number of the frame: (perFrame * frame + add) / divisor toward zero, its low 8 or 16 bits
// when masked.
struct CueValue {
  int32_t perFrame;
  int32_t add;
  uint32_t mask;        // 0: all bits
  int32_t divisor = 1;  // 0 reads as 1
  int32_t Of(int32_t frame) const;
};

inline constexpr int32_t kMostCueSweep = 12;

// The arguments of a row's operation.
struct CueStep {
  const char* builder;  // a call: the builder's name, its arguments, run times in a row
  BuilderArgs args;
  int32_t times;
  int32_t sweepArg;  // the argument taking each sweep value in turn (one call each), -1: none
  int32_t sweepCount;
  int32_t sweep[kMostCueSweep];
  uint32_t bit;  // a render mode: its bit, the parameter it writes and the parameter's value
  CueField field;
  CueValue value;
  bool randomTint;  // a tint: three draws modulo 255 (blue, green, red), else the three values
  CueValue tint[3];
  float spin;  // a spin's degrees
  // A call repeating itself with the group-1 calls after it, times turns of the group.
  int32_t group = 1;
  bool returns = false;  // a call whose false result ends the effect
  CueMessage message = CueMessage::kNone;
  uint32_t messageArg = 0;  // the stopped effect's id, or the number's colour
  bool blinkWaves = false;  // a blink: the master waves on every frame of the window too
};

struct CueRow {
  int32_t id;
  int32_t frame;  // the first frame of the row
  CueAction action;
  const char* wave;  // CP949; null for a row without a cue
  float height;
  CuePlace place;
  bool livesDuration;  // the animation's end does not end the effect
  float pillarSpeed;
  int32_t pillarLife;
  int32_t lastFrame;
  // Of the frames first..last only those whose remainder by the period is low..high (period 0: all).
  int32_t period;
  int32_t low;
  int32_t high;
  const CueStep* step;  // null for a cue, shake, pillar or animation row
  // The id plays no animation: it answers true, or false once a returning call's builder found the
  // effect finished.
  bool quiet = false;

  bool RunsOn(int32_t frame) const;
};

extern const CueRow kCueRows[];
extern const size_t kCueRowCount;

// The rows of the id, in their order; empty for an id without a cue script.
std::span<const CueRow> FindCueRows(int32_t id);

class CKesEffect;
// One update of the id's cue script: its rows of this frame, then its animation; false once the
// animation has ended for an id that ends with it.
bool RunCueScript(CKesEffect& effect);
