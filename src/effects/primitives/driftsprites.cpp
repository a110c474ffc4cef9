#include "effects/primitives/driftsprites.h"

#include <algorithm>

#include "actors/renderobject.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/spritetrails.h"

CDriftSpriteStore DriftSprites;

namespace {

constexpr uint32_t kDriftRenderFlags = 1;
constexpr int32_t kDriftAction = 0;
constexpr int32_t kDriftFrameDelay = 4;
constexpr float kDriftMinAlpha = 0.0f;
constexpr float kDriftTrailShrink = 0.5f;

DriftSegment DriftSegmentNow(const DriftSprite& drift) {
  return {drift.pos, drift.scale, PackPrimArgb(ClampToInt32(drift.alpha), drift.red, drift.green, drift.blue)};
}

// The trail moves up a place; the older segments fade and shrink toward its end.
void ShiftDriftTrail(DriftSprite& drift) {
  const float count = static_cast<float>(kDriftTrail);
  for (int32_t i = kDriftTrail - 1; i >= 1; --i) {
    DriftSegment& s = drift.trail[i];
    s.pos = drift.trail[i - 1].pos;
    const float k = static_cast<float>(i);
    const float alpha = drift.alpha - drift.alpha / count * k;
    s.argb = PackPrimArgb(ClampToInt32(alpha), drift.red, drift.green, drift.blue);
    s.scale = drift.scale - drift.scale / count * k * kDriftTrailShrink;
  }
  drift.trail[0] = DriftSegmentNow(drift);
}

}  // namespace

CDriftSpriteStore::~CDriftSpriteStore() {
  for (DriftSprite& drift : Live()) drift.sprites.Forget();
}

void CDriftSpriteStore::Start(DriftSprite& drift) {
  drift.heading.MakeYRotation(DegreeRadians(drift.angle));
  // The axis as the primitive kept it: the heading's unit step, made through its whole transform.
  const CVec3 axis = drift.heading.Transform({0, 0, 1});
  drift.swing.MakeAxisRotation(axis, DegreeRadians(drift.side));
  for (DriftSegment& segment : drift.trail) segment = DriftSegmentNow(drift);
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
  StepRecordFade(drift, master);
  drift.alpha = std::min(kDriftMaxAlpha, std::max(kDriftMinAlpha, drift.alpha + drift.alphaSpeed));
  ShiftDriftTrail(drift);
  StepSpriteMotion(drift.frame, kDriftFrameDelay, drift.sprites.act, kDriftAction, drift.motion);
}

void CDriftSpriteStore::Step() {
  StepRecords([](DriftSprite& drift, const Master& master) { StepDrift(drift, master); },
              [](DriftSprite& drift) { drift.sprites.Drop(); });
}

void CDriftSpriteStore::Render(const CMatrix& view) {
  BeginDraw();
  m_drawn = DrawSpriteTrails(
      Records(), kDriftAction, kDriftRenderFlags, view, [this](const DriftSprite& drift) { return Shown(drift); },
      [](const DriftSprite& drift) { return drift.side; });
}

void CDriftSpriteStore::Clear() {
  for (DriftSprite& drift : Live()) drift.sprites.Drop();
  PrimRecordStore::Clear();
}
