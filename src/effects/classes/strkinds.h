#pragma once
// What each .str animation kind is, as data (strkinds.tsv, turned into strkinddata.cpp by
// scripts/gen-str-kinds.py): its file, the sets it belongs to, its head offsets and its cues.
#include <cstdint>
#include <span>

enum StrKindTrait : uint32_t {
  kStrKindHat = 0x1,        // head-worn: on the head, looping, one per master, alive with it
  kStrKindHead = 0x2,       // played on the master's head
  kStrKindBound = 0x4,      // alive exactly as long as its master
  kStrKindLoop = 0x8,       // plays until deleted
  kStrKindSingle = 0x10,    // one per master
  kStrKindEarly = 0x20,     // drawn before the characters
  kStrKindFixedHead = 0x40  // the head offset is the base and its own, nothing more
};

enum StrCueKind : int32_t { kStrCueSound = 0, kStrCueShake = 1 };

struct StrKindCue {
  int32_t kind;  // StrCueKind
  int32_t frame;
  float value;
  const char* wave;  // empty for a shake
};

struct StrKindRow {
  int32_t first;
  int32_t last;
  const char* file;  // null: none, or made when it plays
  uint32_t traits;
  float headX;
  int32_t headY;
  int32_t cueChance;  // the cues play when rand() mod this is 0; 0: always
  uint16_t firstCue;  // into kStrKindCues
  uint16_t cueCount;
};

// Ascending by kind, ranges apart.
extern const std::span<const StrKindRow> kStrKinds;
extern const std::span<const StrKindCue> kStrKindCues;

// The row of the kind, or null.
const StrKindRow* FindStrKind(int32_t kind);
// The row's cues, in the order they are added.
std::span<const StrKindCue> StrKindCuesOf(const StrKindRow& row);
