#pragma once
// The weather's snow flakes: the sprites (primitive type 21) the snowfall lets fall round the
// local player, two an update and each for 320 ticks, kept as records in one store instead of one
// scene object each. Each primitive was a world object stepped and drawn through its own calls;
// the store steps every flake once a tick and draws them in one pass, in the order they were
// launched, finding each motion's layer records once a pass instead of once a flake.
//
// A flake steps and draws as the type-21 primitive it stands for (spriteprims.cpp) with the fields
// the snowfall leaves at their defaults: no flags, pending values, keys, pulse, trail or turn, one
// looping action of four ticks a motion, render flags 1. It stays where it was launched, fades
// with its effect when the effect would end first, and ends in the tick its frame passes its
// duration. Until its first step it draws at its effect's place in the colour of its launch alpha,
// as the primitive's first trail record stood. The world steps the store after its objects (each
// flake after its effect, as the primitive was listed after it), and a flake launched during the
// world's walk is first stepped in the next one. An effect that goes tells the store
// (MasterGone): its flakes end at the next step, and until then draw without the effect's gate.
#include <cstddef>
#include <cstdint>

#include "core/math3d.h"
#include "effects/primitives/primstoremasters.h"
#include "effects/primitives/spritesegments.h"

class CMatrix;

// The most alpha of a flake (the primitive's m_maxAlpha).
inline constexpr float kFlakeMaxAlpha = 254.0f;

// One flake: what the launch writes, then what each step changes. Positions are world units.
struct SnowFlake {
  CVec3 pos;  // where it draws: its effect's place until the first step
  CVec3 origin, relPos, offset;
  CVec3 axis;  // the way it moves at speed 1
  float speed = 0, speedAccel = 0;
  float scale = 1, scaleSpeed = 0;
  float alpha = kFlakeMaxAlpha, alphaSpeed = 0;
  uint32_t argb = 0xFFFFFFFF;  // of the drawing: the launch sets it from its alpha
  int32_t frame = 0;
  int32_t duration = 100;
  int32_t fadeOutFrame = -1;
  int32_t motion = 0;
  PrimSpriteUse sprites;  // each flake holds a use of its resources
  uint32_t master = 0;    // its effect's place among the store's masters
  bool fadingWithMaster = false;
};

// The colour word of a flake of that alpha (its channels are white).
uint32_t SnowFlakeArgb(float alpha);

class CSnowFlakeStore : public PrimRecordStore<SnowFlake> {
 public:
  CSnowFlakeStore() : PrimRecordStore(&CKesEffect::m_flakeMaster) {}
  ~CSnowFlakeStore();

  // A new flake of the effect falling from the effect's place (see PrimRecordStore::Launch).
  SnowFlake* Launch(CKesEffect& master);
  // One step of every flake listed before the walk began.
  void Step();
  // Every flake in launch order through its effect's gate.
  void Render(const CMatrix& view);
  // Every flake goes.
  void Clear();
  // The flakes the last Render drew (those whose sprite frame was found).
  size_t DrawnFlakes() const { return m_drawn; }

 private:
  static void StepFlake(SnowFlake& flake, const Master& master);

  size_t m_drawn = 0;
};

extern CSnowFlakeStore SnowFlakes;
