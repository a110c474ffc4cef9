#pragma once
// The sound-cue frame scripts as data (cuescripts.tsv, written into cuescriptdata.cpp by
// scripts/gen-cue-scripts.py): per id the cues, camera shakes and light pillars at fixed frames,
// then the id's animation. One table script (cuescripts.cpp) serves every id listed.
#include <cstddef>
#include <cstdint>
#include <span>

enum class CueAction : uint8_t {
  kCue,
  kShake,
  kPillar,
  kNone,       // the id plays its animation only
  kStrOffset,  // the animation stands at the row's height instead of 80 pixels over the master
  kLoop,       // the animation starts over each time it ends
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

struct CueRow {
  int32_t id;
  int32_t frame;
  CueAction action;
  const char* wave;  // CP949; null for a shake or a pillar
  float height;
  CuePlace place;
  bool livesDuration;  // the animation's end does not end the effect
  float pillarSpeed;
  int32_t pillarLife;
};

extern const CueRow kCueRows[];
extern const size_t kCueRowCount;

// The rows of the id, in their order; empty for an id without a cue script.
std::span<const CueRow> FindCueRows(int32_t id);

class CKesEffect;
// One update of the id's cue script: its rows of this frame, then its animation; false once the
// animation has ended for an id that ends with it.
bool RunCueScript(CKesEffect& effect);
