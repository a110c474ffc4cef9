#pragma once
// The screen flares of the hit effects: the drifting rectangles (primitive type 0) that a landed
// blow throws, eight in a star or two crossed, kept as records in one store instead of one scene
// object each. A fight keeps thousands of them alive at a time, and each primitive was a world
// object stepped and drawn through its own call; the store steps every flare once a tick and draws
// them in one pass, in the order they were launched.
//
// A flare steps and draws as the type-0 primitive it stands for (screenquads.cpp) with the fields
// these launches leave at their defaults: no pending values, jitter, pulse, colour steps, width
// acceleration or animation, and render flags 1. It stands on its effect's screen anchor, fades
// with the effect when the effect would end first, and ends in the tick its frame passes its
// duration. The world steps the store after its objects (each flare after its effect, as the
// primitive was listed after it), and a flare launched during the world's walk is first stepped in
// the next one, as a primitive was. An effect that goes tells the store (MasterGone): its flares end
// at the next step, and until then draw without the effect's gate.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/math3d.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primstoremasters.h"

class CKesEffect;
class CMatrix;
class CTexture;

// One flare: what the launch writes, then what each step changes. Its first step puts it on the
// screen: positions are screen pixels from then on.
struct ScreenFlare : PrimStoreRecord {
  CVec3 relPos;     // from the anchor
  CVec3 offset;     // the drift so far
  float angle = 0;  // the drift's heading
  float speed = 0, speedAccel = 0;
  float angle3 = 0, angle3Speed = 0, angle3Accel = 0;  // the turn of the rectangle
  float width = 0, widthSpeed = 0;
  float height = 0, heightSpeed = 0, heightAccel = 0;
  uint32_t argb = 0xFFFFFFFF;  // set by each step; a flare not stepped yet is not drawn
  int32_t red = 255, green = 255, blue = 255;
  CTexture* texture = nullptr;
  bool standsOnPos = false;  // the rectangle rises from pos instead of centring on it
};

class CScreenFlareStore : public PrimTriangleStore<ScreenFlare> {
 public:
  CScreenFlareStore() : PrimTriangleStore(&CKesEffect::m_flareMaster) {}

  // One step of every flare listed before the walk began.
  void Step();
  // Every flare stepped at least once, in launch order, through the effect's gate.
  void Render(const CMatrix& view);
  // The flares the last Render drew.
  size_t DrawnFlares() const { return m_drawn; }

 private:
  static void StepFlare(ScreenFlare& flare, const Master& master);
  static void DrawFlare(const ScreenFlare& flare, PrimTriangle* records);

  size_t m_drawn = 0;
};

extern CScreenFlareStore ScreenFlares;
