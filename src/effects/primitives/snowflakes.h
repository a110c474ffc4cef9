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
#include "effects/primitives/primspritestore.h"

class CMatrix;

// One flake: what the launch writes, then what each step changes. It draws at pos.
struct SnowFlake : PrimSpriteRecord {
  CVec3 origin, relPos, offset;
  CVec3 axis;  // the way it moves at speed 1
  float speed = 0, speedAccel = 0;
  float scale = 1, scaleSpeed = 0;
  uint32_t argb = 0xFFFFFFFF;  // of the drawing: the launch sets it from its alpha
};

// The colour word of a flake of that alpha (its channels are white).
uint32_t SnowFlakeArgb(float alpha);

class CSnowFlakeStore : public PrimSpriteStore<SnowFlake> {
 public:
  CSnowFlakeStore() : PrimSpriteStore(&CKesEffect::m_flakeMaster) {}

  // A new flake of the effect falling from the effect's place (see PrimRecordStore::Launch).
  SnowFlake* Launch(CKesEffect& master);
  // One step of every flake listed before the walk began.
  void Step();
  // Every flake in launch order through its effect's gate.
  void Render(const CMatrix& view);
  // The flakes the last Render drew (those whose sprite frame was found).
  size_t DrawnFlakes() const { return m_drawn; }

 private:
  static void StepFlake(SnowFlake& flake, const Master& master);

  size_t m_drawn = 0;
};

extern CSnowFlakeStore SnowFlakes;
