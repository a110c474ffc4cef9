#pragma once
// The drawing pass of the stores whose records trail sprite segments (the hit bursts' splinters, the
// drifters): each record its effect shows, found by its sprites and motion, draws every segment of
// its trail upright, at the segment's place, scale and colour, turned by the record's angle.
#include <cstddef>
#include <cstdint>

#include "actors/renderobject.h"
#include "effects/primitives/spritesegments.h"

// The clips drawn; Shown(record) is the store's gate, Angle(record) the turn of its clips.
template <class Records, class Shown, class Angle>
size_t DrawSpriteTrails(const Records& records, int32_t action, uint32_t renderFlags, const CMatrix& view,
                        Shown&& shown, Angle&& angle) {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return 0;
  size_t drawn = 0;
  SpriteMotionDraws draws(*renderer, action);
  for (const auto& record : records) {
    if (!shown(record)) continue;
    const SpriteFrameDraw* draw = draws.Find(record.sprites, record.motion);
    if (!draw) continue;
    for (const auto& segment : record.trail) {
      VisitSegmentClips(*draw, angle(record), segment.pos, segment.scale, view, [&](SpriteClipPlace& place) {
        place.quad.color = segment.argb;
        RenderSpriteBillboard(0, place.quad, *place.record, place.palette, renderFlags, 0, 0);
        ++drawn;
      });
    }
  }
  return drawn;
}
