#include "effects/primitives/driftsprites.h"

#include "actors/renderobject.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/spritetrails.h"

CDriftSpriteStore DriftSprites;

void CDriftSpriteStore::Start(DriftSprite& drift) {
  drift.heading.MakeYRotation(DegreeRadians(drift.angle));
  // The axis as the primitive kept it: the heading's unit step, made through its whole transform.
  const CVec3 axis = drift.heading.Transform({0, 0, 1});
  drift.swing.MakeAxisRotation(axis, DegreeRadians(drift.side));
  StartSpriteTrail(drift);
}

void CDriftSpriteStore::StepDrift(DriftSprite& drift, const Master& master) {
  const CVec3 origin = master.effect->m_pos + drift.relPos;
  drift.swingAt += drift.swingSpeed;
  drift.swingSpeed += drift.swingAccel;
  drift.vSpeed += drift.vAccel;
  const CVec3 back = drift.heading.Rotate({0, 0, drift.speed - drift.vSpeed});
  const CVec3 swung = drift.swing.Rotate({drift.swingAt, 0, 0});
  drift.offset = drift.offset - back;
  drift.pos = origin + drift.offset + swung;
  StepSpriteRecord(drift, master);
  ShiftSpriteTrail(drift);
}

void CDriftSpriteStore::Step() {
  StepSprites([](DriftSprite& drift, const Master& master) { StepDrift(drift, master); });
}

void CDriftSpriteStore::Render(const CMatrix& view) {
  m_drawn = 0;
  DrawShown([&](const DriftSprite& drift, const SpriteFrameDraw& draw) {
    m_drawn += DrawSpriteTrail(draw, drift.trail, drift.side, view);
  });
}
