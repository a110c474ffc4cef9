#pragma once
// The yellow column's ground rings: the flat rings (primitive type 12) that the column (effect 8)
// lays every 20 frames and that widen for the effect's whole life, kept as records in one store
// instead of one scene object each. A long column keeps dozens of them alive, each a world object
// stepped and drawn through its own calls; the store steps every ring once a tick and draws them in
// one pass, in the order they were launched.
//
// A ring steps and draws as the trailing ring it stands for (ribbons.cpp) with the fields the
// column leaves at their defaults: no flags, pending values, keys, pulse, motion or trail, one
// texture. It stands on its effect's place, fades with the effect when the effect would end first,
// and ends in the tick its frame passes its duration; until its first step it draws as launched.
// The world steps the store after its objects, and a ring launched during the world's walk is
// first stepped in the next one. An effect that goes tells the store (MasterGone): its rings end at
// the next step, and until then draw without the effect's gate, where they stood.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/math3d.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primstoremasters.h"

class CKesEffect;
class CTexture;

// One ring: what the launch writes, then what each step changes.
struct GroundRing : PrimStoreRecord {
  CVec3 relPos;
  CMatrix matrix;  // its tilt, made again at each step from angle2
  float angle2 = 0;
  float radius = 0, radiusSpeed = 0, radiusAccel = 0;
  float maxSize = 0;
  float scale = 1;  // the band's width: the launch's 1, then the radius up to maxSize
  float arcAngle = 36;
  uint32_t argb = 0xFFFFFFFF;  // of the drawing: the launch sets it from its alpha
  uint32_t renderFlags = 1;
  CTexture* texture = nullptr;
};

// The colour word of a ring of that alpha (its channels are white).
uint32_t GroundRingArgb(float alpha);

class CGroundRingStore : public PrimTriangleStore<GroundRing> {
 public:
  CGroundRingStore() : PrimTriangleStore(&CKesEffect::m_ringMaster) {}

  // One step of every ring listed before the walk began.
  void Step();
  // Every ring in launch order through its effect's gate.
  void Render(const CMatrix& view);

 private:
  static void StepRing(GroundRing& ring, const Master& master);
  // The ring's quads from the record on; the records it filled.
  static size_t DrawRing(const GroundRing& ring, const CMatrix& view, PrimTriangle* records, size_t room);
};

extern CGroundRingStore GroundRings;
