#pragma once
// The spiral sprites: the small particles that turn round their effect's place at a radius while
// they climb or sink (primitive type 7), kept as records in one store instead of one scene object
// each. A yellow column launches one every second tick, each a world object stepped and drawn
// through its own calls; the store steps every spiral once a tick and draws them in one pass, in
// the order they were launched.
//
// A spiral steps and draws as the primitive it stands for (spriteprims.cpp) with the fields the
// yellow column leaves at their defaults: no flags, pending values, keys, pulse, turn or radius
// rates, growth, tilt or spin, one segment, one looping action of four ticks a motion, render flags
// 1. It fades with its effect when the effect would end first, and ends in the tick its frame
// passes its duration; until its first step it stands at its effect's place. The world steps the
// store after its objects, and a spiral launched during the world's walk is first stepped in the
// next one. An effect that goes tells the store (MasterGone): its spirals end at the next step, and
// until then draw without the effect's gate.
#include <cstddef>
#include <cstdint>

#include "core/math3d.h"
#include "effects/primitives/primspritestore.h"

class CMatrix;

// One spiral: what the launch writes, then what each step changes. Angles are degrees.
struct SpiralSprite : PrimSpriteRecord {
  CVec3 relPos;  // its foot's place from its effect; the climb moves it
  float radius = 0;
  float angle = 0, angleSpeed = 0;
  float vSpeed = 0, vAccel = 0;
  float scale = 1;
};

class CSpiralSpriteStore : public PrimSpriteStore<SpiralSprite> {
 public:
  CSpiralSpriteStore() : PrimSpriteStore(&CKesEffect::m_spiralMaster) {}

  // One step of every spiral listed before the walk began.
  void Step();
  // Every spiral in launch order through its effect's gate.
  void Render(const CMatrix& view);
  // The clips the last Render drew.
  size_t DrawnClips() const { return m_drawn; }

 private:
  static void StepSpiral(SpiralSprite& spiral, const Master& master);

  size_t m_drawn = 0;
};

extern CSpiralSpriteStore SpiralSprites;
