#pragma once
// The hit bursts' lens rings: the short light columns (primitive type 13) a landed blow raises
// round the struck character, kept as records in one store instead of one scene object each. A
// fight launches one or two a hit, each a world object stepped and drawn through its own calls;
// the store steps every ring once a tick and draws them in one pass, in the order they were
// launched.
//
// A ring steps and draws as the light column it stands for (columns.cpp) with the fields the hit
// bursts leave at their defaults: no flags, keys, pulse, turn or size rates, one texture. It rises
// from its effect's place along its tilt, fades with its effect when the effect would end first,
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

class CTexture;

// One ring: what the launch writes, then what each step changes.
struct LensRing : PrimStoreRecord {
  CVec3 relPos, offset;
  CMatrix matrix;  // its tilt then yaw, which no step changes
  float speed = 0, speedAccel = 0;
  float top = 0, bottom = 0;  // the radii at its top and foot (the primitive's size2 and maxSize)
  float height = 0, heightSpeed = 0, heightAccel = 0;
  uint32_t argb = 0xFFFFFFFF;  // the primitive's until its first step
  int32_t red = 255, green = 255, blue = 255;
  CTexture* texture = nullptr;
};

class CLensRingStore : public PrimTriangleStore<LensRing> {
 public:
  CLensRingStore() : PrimTriangleStore(&CKesEffect::m_lensRingMaster) {}

  // One step of every ring listed before the walk began.
  void Step();
  // Every ring in launch order through its effect's gate.
  void Render(const CMatrix& view);

 private:
  static void StepRing(LensRing& ring, const Master& master);
  void DrawRing(const LensRing& ring, const CMatrix& view, PrimTriangle* records) const;
};

extern CLensRingStore LensRings;
