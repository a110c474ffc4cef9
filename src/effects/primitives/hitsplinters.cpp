#include "effects/primitives/hitsplinters.h"

#include <algorithm>

#include "actors/renderobject.h"
#include "effects/primitives/spritetrails.h"
#include "effects/scripted/buildersteps.h"

CHitSplinterStore HitSplinters;

namespace {

constexpr uint32_t kSplinterRenderFlags = 1;
constexpr int32_t kSplinterAction = 0;
constexpr int32_t kSplinterFrameDelay = 4;
constexpr float kSplinterMinAlpha = 0.0f;
constexpr float kSplinterBounce = -1.5f;
constexpr float kSplinterTrailShrink = 0.5f;

SplinterSegment SplinterSegmentNow(const HitSplinter& splinter) {
  return {splinter.pos, splinter.scale, splinter.alpha,
          PackPrimArgb(ClampToInt32(splinter.alpha), splinter.red, splinter.green, splinter.blue)};
}

// The trail moves up a place; the older segments fade and shrink toward its end.
void ShiftSplinterTrail(HitSplinter& splinter) {
  const float count = static_cast<float>(kSplinterTrail);
  for (int32_t i = kSplinterTrail - 1; i >= 1; --i) {
    SplinterSegment& s = splinter.trail[i];
    s.pos = splinter.trail[i - 1].pos;
    const float k = static_cast<float>(i);
    s.alpha = splinter.alpha - splinter.alpha / count * k;
    s.argb = PackPrimArgb(ClampToInt32(s.alpha), splinter.red, splinter.green, splinter.blue);
    s.scale = splinter.scale - splinter.scale / count * k * kSplinterTrailShrink;
  }
  splinter.trail[0] = SplinterSegmentNow(splinter);
}

}  // namespace

CHitSplinterStore::~CHitSplinterStore() {
  for (HitSplinter& splinter : Live()) splinter.sprites.Forget();
}

void CHitSplinterStore::StartTrail(HitSplinter& splinter) {
  for (SplinterSegment& segment : splinter.trail) segment = SplinterSegmentNow(splinter);
}

void CHitSplinterStore::StepSplinter(HitSplinter& splinter, const Master& master) {
  const CVec3 origin = master.effect->m_pos + splinter.relPos;
  if (splinter.falls) {
    splinter.vSpeed += splinter.vAccel;
    splinter.speed = std::max(0.0f, splinter.speed + splinter.speedAccel);
    splinter.offset.x += splinter.axis.x * splinter.speed;
    splinter.offset.z += splinter.axis.z * splinter.speed;
    splinter.offset.y += splinter.vSpeed;
    splinter.pos = origin + splinter.offset;
    splinter.scale += splinter.scaleSpeed;
    // Falling, and under the ground: it bounces back up with two thirds of its speed.
    if (splinter.vSpeed > 0.0f && splinter.pos.y > kessteps::GroundHeight(splinter.pos.x, splinter.pos.z)) {
      splinter.vSpeed /= kSplinterBounce;
    }
  } else {
    splinter.speed += splinter.speedAccel;
    splinter.offset = splinter.offset + CVec3{splinter.axis.x * splinter.speed, splinter.axis.y * splinter.speed,
                                              splinter.axis.z * splinter.speed};
    splinter.scale += splinter.scaleSpeed;
    splinter.pos = origin + splinter.offset;
  }
  StepRecordFade(splinter, master);
  splinter.alpha = std::min(kSplinterMaxAlpha, std::max(kSplinterMinAlpha, splinter.alpha + splinter.alphaSpeed));
  ShiftSplinterTrail(splinter);
  StepSpriteMotion(splinter.frame, kSplinterFrameDelay, splinter.sprites.act, kSplinterAction, splinter.motion);
}

void CHitSplinterStore::Step() {
  StepRecords([](HitSplinter& splinter, const Master& master) { StepSplinter(splinter, master); },
              [](HitSplinter& splinter) { splinter.sprites.Drop(); });
}

void CHitSplinterStore::Render(const CMatrix& view) {
  BeginDraw();
  m_drawn = DrawSpriteTrails(
      Records(), kSplinterAction, kSplinterRenderFlags, view,
      [this](const HitSplinter& splinter) { return Shown(splinter); }, [](const HitSplinter&) { return 0.0f; });
}

void CHitSplinterStore::Clear() {
  for (HitSplinter& splinter : Live()) splinter.sprites.Drop();
  PrimRecordStore::Clear();
}
