#pragma once
// The drawing of a sprite record (primspritestore.h) found for its motion: its clips upright at one
// place and scale in one colour, or at each segment of its trail (the hit bursts' splinters, the
// drifters) at the segment's place, scale and colour, turned by the record's angle.
#include <cstddef>
#include <cstdint>

#include "actors/renderobject.h"
#include "effects/primitives/primspritestore.h"
#include "effects/primitives/spritesegments.h"

// The clips drawn at the place.
inline size_t DrawSpriteClips(const SpriteFrameDraw& draw, float angle, const CVec3& pos, float scale, uint32_t argb,
                              const CMatrix& view) {
  size_t drawn = 0;
  VisitSegmentClips(draw, angle, pos, scale, view, [&](SpriteClipPlace& place) {
    place.quad.color = argb;
    RenderSpriteBillboard(0, place.quad, *place.record, place.palette, kSpriteRecordRenderFlags, 0, 0);
    ++drawn;
  });
  return drawn;
}

// The clips drawn along the trail, newest segment first.
template <class Trail>
size_t DrawSpriteTrail(const SpriteFrameDraw& draw, const Trail& trail, float angle, const CMatrix& view) {
  size_t drawn = 0;
  for (const auto& segment : trail)
    drawn += DrawSpriteClips(draw, angle, segment.pos, segment.scale, segment.argb, view);
  return drawn;
}
