#pragma once
// The drift sprites: the particles that swing about a turning axis while they drift back along
// their heading, trailing seven segments (primitive type 8), kept as records in one store instead of
// one scene object each. The drifters in place (383, and the tables' 1207 and 1208) launch fifteen
// over five frames and those toward the target (378) three, each a world object stepped and drawn
// through its own calls; the store steps every drifter once a tick and draws them in one pass, in
// the order they were launched.
//
// A drifter steps and draws as the primitive it stands for (spriteprims.cpp) with the fields the
// drifter scripts leave at their defaults: no flags, pending values, keys, pulse, speed or size
// rates, one looping action of four ticks a motion, render flags 1. It fades with its effect when
// the effect would end first, and ends in the tick its frame passes its duration; until its first
// step its trail stands where it was launched. The world steps the store after its objects, and a
// drifter launched during the world's walk is first stepped in the next one. An effect that goes
// tells the store (MasterGone): its drifters end at the next step, and until then draw without the
// effect's gate.
#include <cstddef>
#include <cstdint>

#include "core/math3d.h"
#include "effects/primitives/primspritestore.h"

class CMatrix;

// The segments of a drifter's trail.
inline constexpr int32_t kDriftTrail = 7;

// One drifter: what the launch writes, then what each step changes. Angles are degrees.
struct DriftSprite : PrimSpriteRecord {
  CVec3 relPos, offset;
  float angle = 0;  // its heading's yaw
  CMatrix heading;  // the turn by its yaw, made by Start: the drift runs along it
  CMatrix swing;    // the turn about the heading by its side angle, made by Start
  float speed = 0;
  float vSpeed = 0, vAccel = 0;                       // taken from its speed along the heading
  float swingAt = 0, swingSpeed = 0, swingAccel = 0;  // the swing's reach (the primitive's m_angle2)
  float side = 0;                                     // its side angle (m_angle3), also its clips' turn
  float scale = 1;
  int32_t red = 255, green = 255, blue = 255;
  SpriteTrailSegment trail[kDriftTrail];
};

class CDriftSpriteStore : public PrimSpriteStore<DriftSprite> {
 public:
  CDriftSpriteStore() : PrimSpriteStore(&CKesEffect::m_driftMaster) {}

  // The launch's end: the heading by the yaw, the swing about it by the side angle, and the trail
  // as the launch leaves it, every segment the drifter's place, scale and colour.
  static void Start(DriftSprite& drift);
  // One step of every drifter listed before the walk began.
  void Step();
  // Every drifter's trail in launch order through its effect's gate.
  void Render(const CMatrix& view);
  // The clips the last Render drew.
  size_t DrawnClips() const { return m_drawn; }

 private:
  static void StepDrift(DriftSprite& drift, const Master& master);

  size_t m_drawn = 0;
};

extern CDriftSpriteStore DriftSprites;
