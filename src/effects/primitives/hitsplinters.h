#pragma once
// The hit bursts' splinters: the sprites a landed blow throws off (the flyer that follows its
// effect, type 5, and the coin that falls and bounces, type 6), each with a trail of three
// segments, kept as records in one store instead of one scene object each. A fight launches four
// of them a hit, each a world object stepped and drawn through its own calls; the store steps
// every splinter once a tick and draws them in one pass, in the order they were launched.
//
// A splinter steps and draws as the primitive it stands for (spriteprims.cpp) with the fields the
// hit bursts leave at their defaults: no flags, pending values, keys, pulse, turn or bounce sound,
// one looping action of four ticks a motion, render flags 1. It flies from its effect's place,
// fades with its effect when the effect would end first, and ends in the tick its frame passes its
// duration; until its first step its trail stands where it was launched. The world steps the store
// after its objects, and a splinter launched during the world's walk is first stepped in the next
// one. An effect that goes tells the store (MasterGone): its splinters end at the next step, and
// until then draw without the effect's gate.
#include <cstdint>

#include "core/math3d.h"
#include "effects/primitives/primspritestore.h"

class CMatrix;

// The segments of a splinter's trail.
inline constexpr int32_t kSplinterTrail = 3;

// One splinter: what the launch writes, then what each step changes.
struct HitSplinter : PrimSpriteRecord {
  CVec3 relPos, offset;
  CVec3 axis;  // the way it flies at speed 1 (its turn's third row)
  float speed = 0, speedAccel = 0;
  float vSpeed = 0, vAccel = 0;  // the coin's fall
  float scale = 1, scaleSpeed = 0;
  int32_t red = 255, green = 255, blue = 255;
  SpriteTrailSegment trail[kSplinterTrail];
  bool falls = false;  // the coin (type 6): it falls, brakes to a stop and bounces off the ground
};

class CHitSplinterStore : public PrimSpriteStore<HitSplinter> {
 public:
  CHitSplinterStore() : PrimSpriteStore(&CKesEffect::m_splinterMaster) {}

  // One step of every splinter listed before the walk began.
  void Step();
  // Every splinter's trail in launch order through its effect's gate.
  void Render(const CMatrix& view);
  // The clips the last Render drew.
  size_t DrawnClips() const { return m_drawn; }

 private:
  static void StepSplinter(HitSplinter& splinter, const Master& master);

  size_t m_drawn = 0;
};

extern CHitSplinterStore HitSplinters;
