#include "effects/primitives/snowflakes.h"

#include <cstdint>

#include "actors/renderobject.h"
#include "effects/primitives/spritesegments.h"

CSnowFlakeStore SnowFlakes;

namespace {

constexpr int32_t kSnowFlakeRed = 255, kSnowFlakeGreen = 255, kSnowFlakeBlue = 255;

}  // namespace

uint32_t SnowFlakeArgb(float alpha) {
  return PackPrimArgb(ClampToInt32(alpha), kSnowFlakeRed, kSnowFlakeGreen, kSnowFlakeBlue);
}

SnowFlake* CSnowFlakeStore::Launch(CKesEffect& master) {
  SnowFlake* flake = PrimSpriteStore::Launch(master);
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
  // The alpha, fading with the effect once it ends first, then the flake's own fade, and the motion.
  StepSpriteRecord(flake, master);
  flake.argb = SnowFlakeArgb(flake.alpha);
}

void CSnowFlakeStore::Step() {
  StepSprites([](SnowFlake& flake, const Master& master) { StepFlake(flake, master); });
}

void CSnowFlakeStore::Render(const CMatrix& view) {
  m_drawn = 0;
  // Its own pass over the clips, not the shared DrawSpriteClips: the snowfall draws the most clips
  // of all the stores, and the pass made for it alone is compiled into this loop.
  DrawShown([&](const SnowFlake& flake, const SpriteFrameDraw& draw) {
    ++m_drawn;
    VisitSegmentClips(draw, 0.0f, flake.pos, flake.scale, view, [&](SpriteClipPlace& place) {
      place.quad.color = flake.argb;
      RenderSpriteBillboard(0, place.quad, *place.record, place.palette, kSpriteRecordRenderFlags, 0, 0);
    });
  });
}
