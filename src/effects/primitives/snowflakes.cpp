#include "effects/primitives/snowflakes.h"

#include <algorithm>
#include <cstdint>

#include "actors/renderobject.h"

CSnowFlakeStore SnowFlakes;

namespace {

constexpr uint32_t kSnowFlakeRenderFlags = 1;
constexpr int32_t kSnowFlakeAction = 0;
constexpr int32_t kSnowFlakeFrameDelay = 4;
constexpr int32_t kSnowFlakeRed = 255, kSnowFlakeGreen = 255, kSnowFlakeBlue = 255;
constexpr float kSnowFlakeMinAlpha = 0.0f;

}  // namespace

uint32_t SnowFlakeArgb(float alpha) {
  return PackPrimArgb(ClampToInt32(alpha), kSnowFlakeRed, kSnowFlakeGreen, kSnowFlakeBlue);
}

CSnowFlakeStore::~CSnowFlakeStore() {
  for (SnowFlake& flake : Live()) flake.sprites.Forget();
}

SnowFlake* CSnowFlakeStore::Launch(CKesEffect& master) {
  SnowFlake* flake = PrimRecordStore::Launch(master);
  if (flake) flake->origin = master.m_pos;
  return flake;
}

void CSnowFlakeStore::StepFlake(SnowFlake& flake, const Master& master) {
  // The flyer's step: it moves along its axis from the frame after its start.
  flake.speed += flake.speedAccel;
  flake.offset =
      flake.offset + CVec3{flake.axis.x * flake.speed, flake.axis.y * flake.speed, flake.axis.z * flake.speed};
  flake.scale += flake.scaleSpeed;
  flake.pos = flake.origin + flake.relPos + flake.offset;
  // The alpha: fading with the effect once it ends first, then the flake's own fade.
  StepRecordFade(flake, master);
  flake.alpha = std::min(kFlakeMaxAlpha, std::max(kSnowFlakeMinAlpha, flake.alpha + flake.alphaSpeed));
  flake.argb = SnowFlakeArgb(flake.alpha);
  StepSpriteMotion(flake.frame, kSnowFlakeFrameDelay, flake.sprites.act, kSnowFlakeAction, flake.motion);
}

void CSnowFlakeStore::Step() {
  StepRecords([](SnowFlake& flake, const Master& master) { StepFlake(flake, master); },
              [](SnowFlake& flake) { flake.sprites.Drop(); });
}

void CSnowFlakeStore::Render(const CMatrix& view) {
  BeginDraw();
  m_drawn = 0;
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  SpriteMotionDraws draws(*renderer, kSnowFlakeAction);
  for (const SnowFlake& flake : Live()) {
    if (!Shown(flake)) continue;
    const SpriteFrameDraw* draw = draws.Find(flake.sprites, flake.motion);
    if (!draw) continue;
    ++m_drawn;
    VisitSegmentClips(*draw, 0.0f, flake.pos, flake.scale, view, [&](SpriteClipPlace& place) {
      place.quad.color = flake.argb;
      RenderSpriteBillboard(0, place.quad, *place.record, place.palette, kSnowFlakeRenderFlags, 0, 0);
    });
  }
}

void CSnowFlakeStore::Clear() {
  for (SnowFlake& flake : Live()) flake.sprites.Drop();
  PrimRecordStore::Clear();
}
