#pragma once
// The lock-on marks' quads: the flat turning squares (primitive type 15, the oriented quad of the
// second matrix) a lock-on mark lays on the ground under its master, kept as records in one store
// instead of one scene object each. A mark launches two each time it starts over, and they last as
// long as the mark; the store steps every quad once a tick and draws them in one pass, in the
// order they were launched.
//
// A quad steps and draws as the primitive it stands for (orientedquads.cpp) with the fields the
// marks leave at their defaults: no flight, tilt rate, scroll, landing, flips or keys, one looping
// texture, render flags 1, and colours that cycle (the flag 0x800). It stands at its effect's place,
// turns, grows by its rates (changed once at its change frame), holds its colours at the top for
// its hold, fades with its effect when the effect would end first, and ends in the tick its frame
// passes its duration; until its first step it draws as launched. The world steps the store after
// its objects, and a quad launched during the world's walk is first stepped in the next one. An
// effect that goes tells the store (MasterGone): its quads end at the next step, and until then
// draw without the effect's gate, where they stood.
#include <cstdint>
#include <vector>

#include "core/math3d.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primstoremasters.h"

class CTexture;

// One quad: what the launch writes, then what each step changes.
struct OrientedQuad : PrimStoreRecord {
  CVec3 relPos;
  CMatrix turn;                     // its tilt then yaw (the primitive's second matrix), set by each step
  CMatrix tilt;                     // the turn before the yaw: no step changes the tilt, made at the first step
  float angle = 0, angleSpeed = 0;  // the yaw and its rate
  float angle2 = 0, angle3 = 0;     // the tilt about x, then about z (degrees)
  float width = 0, widthSpeed = 0, widthAccel = 0;
  float height = 0, heightSpeed = 0, heightAccel = 0;
  float heightMax = 100;
  // The rates taken at the change frame (kPrimNoPending: the rate stays).
  float pendingWidthSpeed = kPrimNoPending, pendingWidthAccel = kPrimNoPending;
  float pendingHeightSpeed = kPrimNoPending, pendingHeightAccel = kPrimNoPending;
  int32_t changeFrame = -1;
  uint32_t argb = 0xFFFFFFFF;  // the primitive's until its first step
  int32_t red = 255, green = 255, blue = 255;
  int32_t colourSpeed[3] = {};
  int32_t colourHold = 0, colourHoldCount = 0;
  CTexture* texture = nullptr;
  bool tilted = false;  // tilt is made
};

class COrientedQuadStore : public PrimTriangleStore<OrientedQuad> {
 public:
  COrientedQuadStore() : PrimTriangleStore(&CKesEffect::m_orientedQuadMaster) {}

  // One step of every quad listed before the walk began.
  void Step();
  // Every quad in launch order through its effect's gate.
  void Render(const CMatrix& view);

 private:
  static void StepQuad(OrientedQuad& quad, const Master& master);
  static void DrawQuad(const OrientedQuad& quad, const CMatrix& view, PrimTriangle* records);
};

extern COrientedQuadStore OrientedQuads;
