#pragma once
// A stored sign's layers filed four at a time from its frame's groups (hitsignlayers.h): each
// lane's terms by the same operations in the same order as FileLayers works out one layer's, so
// that each comes out the same; the quads filed layer by layer in the frame's order. Inline for
// the one loop that files the signs (hitmarkplaces.cpp), which holds their places in lanes.
#include <xmmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "effects/classes/hitmarkquad.h"
#include "effects/classes/hitsignlayers.h"

namespace hitsignfiling {

using spritequad::Float4;
using HitSignLaneMask = int32_t __attribute__((vector_size(16)));

constexpr uint32_t kHitSignOpaqueFlags = kRenderTranslucent | kRenderZWrite;

// In each lane, a's value where the mask is set, else b's.
[[gnu::always_inline]] inline Float4 HitSignLaneSelect(HitSignLaneMask mask, Float4 a, Float4 b) {
  HitSignLaneMask ai, bi;
  std::memcpy(&ai, &a, sizeof a);
  std::memcpy(&bi, &b, sizeof b);
  const HitSignLaneMask picked = (ai & mask) | (bi & ~mask);
  Float4 out;
  std::memcpy(&out, &picked, sizeof out);
  return out;
}

// Four columns (each value's) as four rows (each layer's).
[[gnu::always_inline]] inline void HitSignLaneRows(Float4 a, Float4 b, Float4 c, Float4 d, Float4* rows) {
  const Float4 ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
  const Float4 cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
  const Float4 ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
  const Float4 cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
  rows[0] = __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5);
  rows[1] = __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7);
  rows[2] = __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5);
  rows[3] = __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7);
}

inline uint32_t HitSignFlags(uint32_t color, uint32_t extraFlags) {
  return ((color >> 24) < 255 ? kRenderTranslucent : kHitSignOpaqueFlags) | extraFlags;
}

// The sign's layers' quads, group by group, those the drawing passes over (off the screen) left
// out, as the store's one-layer-at-a-time filing files them (its cells already stamped). The
// anchor lies ahead of the eye, at a finite sprite scale s.
[[gnu::always_inline]] inline void FileHitSignGroups(const HitSignScreen& screen, const HitSignAt& sign,
                                                     const HitSignLayerGroup* groups, size_t count) {
  // The whole-vector constants are read as operands (not spread from a scalar for every sign).
  using spritequad::kBoxDepthScale, spritequad::kBoxHalfTexel, spritequad::kBoxOne, spritequad::kBoxTen;
  CFrameRenderer& renderer = *screen.renderer;
  // Spread as they are (an added zero would turn a negative zero positive).
  const Float4 x{sign.x, sign.x, sign.x, sign.x}, y{sign.y, sign.y, sign.y, sign.y};
  const Float4 w{sign.w, sign.w, sign.w, sign.w};
  const Float4 slope{screen.depthSlope, screen.depthSlope, screen.depthSlope, screen.depthSlope};
  // White layers take the sign's colour as it stands (MultiplyColors by white).
  const uint32_t signFlags = HitSignFlags(sign.color, sign.extraFlags);
  // A group's quads; a frame of one group (most often) files it alone, with nothing kept past it.
  const auto fileGroup = [&](const HitSignLayerGroup& group) __attribute__((always_inline)) {
    // Left, top, right, bottom: x + extent * (scale * s * size) in each lane.
    const Float4 xScale = group.xScale * sign.s * sign.scale;
    const Float4 yScale = group.yScale * sign.s * sign.scale;
    const Float4 left = x + group.left * xScale, right = x + group.right * xScale;
    const Float4 top = y + group.top * yScale, bottom = y + group.bottom * yScale;
    // std::min(left, right) and std::max(left, right), as the one-layer test takes them (the
    // left where either is not a number).
    const auto lo =
        reinterpret_cast<Float4>(_mm_min_ps(reinterpret_cast<__m128>(right), reinterpret_cast<__m128>(left)));
    const auto hi =
        reinterpret_cast<Float4>(_mm_max_ps(reinterpret_cast<__m128>(right), reinterpret_cast<__m128>(left)));
    const HitSignLaneMask passed = (hi < 0.0f) | (lo > screen.width) | (bottom < 0.0f) | (top > screen.height);
    const unsigned shown = group.lanes & ~static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(passed)));
    if (shown == 0) return;
    const Float4 depth = group.depthStep + sign.zoomDepth;
    const Float4 topRhw = kBoxOne / (w + (y - top) * slope) + depth;
    const Float4 bottomRhw = kBoxOne / (w + (y - bottom) * slope) + depth;
    const Float4 topZ = kBoxDepthScale * (kBoxOne - kBoxTen * topRhw);
    const Float4 bottomZ = kBoxDepthScale * (kBoxOne - kBoxTen * bottomRhw);
    Float4 xl = left, xr = right;
    if (group.mirrored) {
      // A mirrored layer is drawn from its right end.
      HitSignLaneMask mirrored;
      std::memcpy(&mirrored, group.mirrorMask, sizeof mirrored);
      xl = HitSignLaneSelect(mirrored, right, left);
      xr = HitSignLaneSelect(mirrored, left, right);
    }
    xl += kBoxHalfTexel;
    xr += kBoxHalfTexel;
    Float4 tops[4], bottoms[4];
    HitSignLaneRows(xl, top + kBoxHalfTexel, topZ, topRhw, tops);
    HitSignLaneRows(xl, bottom + kBoxHalfTexel, bottomZ, bottomRhw, bottoms);
    if (group.white) {
      for (unsigned lanes = shown; lanes != 0; lanes &= lanes - 1) {
        const auto j = static_cast<size_t>(__builtin_ctz(lanes));
        const HitSignLayerQuad& quad = group.quads[j];
        hitmarkquad::FileEdges(renderer, quad.texture, tops[j], bottoms[j], xr[j], sign.color, signFlags, quad.uvTop,
                               quad.uvBottom);
      }
      return;
    }
    for (unsigned lanes = shown; lanes != 0; lanes &= lanes - 1) {
      const auto j = static_cast<size_t>(__builtin_ctz(lanes));
      const HitSignLayerQuad& quad = group.quads[j];
      const uint32_t color = spritequad::MultiplyColors(sign.color, quad.argb);
      hitmarkquad::FileEdges(renderer, quad.texture, tops[j], bottoms[j], xr[j], color,
                             HitSignFlags(color, sign.extraFlags), quad.uvTop, quad.uvBottom);
    }
  };
  if (count == 1) {
    fileGroup(groups[0]);
    return;
  }
  for (size_t g = 0; g < count; ++g) fileGroup(groups[g]);
}

}  // namespace hitsignfiling
