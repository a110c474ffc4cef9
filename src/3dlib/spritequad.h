#pragma once
// Writing a sprite layer's quad: the vertex layout drawing makes for an upright layer from its
// record, shared by the draw's inline straight path and its general way.
#include <cstddef>
#include <cstring>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "3dlib/renderer.h"
#include "resources/actdrawindex.h"

namespace spritequad {

constexpr float kSpriteZ = 1e-6f;
constexpr float kSpriteRhw = 0.999999f;

// Four floats worked on together: a quad's corners, a box's left, top, right, bottom, or a
// texture rectangle's u0, v0, u1, v1.
using Float4 = float __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));

constexpr Float4 kSpriteDepth = {kSpriteZ, kSpriteRhw, kSpriteZ, kSpriteRhw};

// One vertex of a sprite quad: x, y, z, rhw, then the colour and u, v; the specular colour stays.
inline void PutVertex(ScreenVertex& v, Float4 head, uint32_t color, Float2 tex) {
  static_assert(offsetof(ScreenVertex, rhw) == offsetof(ScreenVertex, x) + 12 &&
                offsetof(ScreenVertex, v) == offsetof(ScreenVertex, u) + 4);
  std::memcpy(&v.x, &head, sizeof head);
  v.diffuse = color;
  std::memcpy(&v.u, &tex, sizeof tex);
}

// The texture coordinates of the corners top-left, top-right, bottom-left, bottom-right from the
// rectangle u0, v0, u1, v1.
struct CornerTex {
  explicit CornerTex(Float4 uv)
      : tl(__builtin_shufflevector(uv, uv, 0, 1)),
        tr(__builtin_shufflevector(uv, uv, 2, 1)),
        bl(__builtin_shufflevector(uv, uv, 0, 3)),
        br(__builtin_shufflevector(uv, uv, 2, 3)) {}
  Float2 tl, tr, bl, br;
};

// The corners of an upright quad from its box (left, top, right, bottom), which pairs up the same
// way as the texture rectangle.
inline void WriteBox(ScreenVertex* quad, Float4 box, uint32_t color, Float4 uv) {
  const CornerTex tex(uv);
  PutVertex(quad[0], __builtin_shufflevector(box, kSpriteDepth, 0, 1, 4, 5), color, tex.tl);
  PutVertex(quad[1], __builtin_shufflevector(box, kSpriteDepth, 2, 1, 4, 5), color, tex.tr);
  PutVertex(quad[2], __builtin_shufflevector(box, kSpriteDepth, 0, 3, 4, 5), color, tex.bl);
  PutVertex(quad[3], __builtin_shufflevector(box, kSpriteDepth, 2, 3, 4, 5), color, tex.br);
}

constexpr Float4 kHalfTexel = {0.5f, 0.5f, 0.5f, 0.5f};

// The box writer's constants as whole vectors kept in memory (spritequad.cpp): a writer of many
// quads reads each as an operand where it is needed, instead of spreading a scalar over the lanes
// again for every quad.
extern const Float4 kBoxOne, kBoxTen, kBoxDepthScale, kBoxHalfTexel;

// A layer's texture rectangle (u0, v0, u1, v1) from its record.
[[gnu::always_inline]] inline Float4 LayerUv(const CActDrawRecord& record) {
  Float4 uv;
  std::memcpy(&uv, record.uv, sizeof uv);
  return uv;
}

// A layer's box about the position (left, top, right, bottom) at the draw's scale (in all four
// lanes) and the layer's own.
[[gnu::always_inline]] inline Float4 LayerBox(const CActDrawRecord& record, Float4 scales) {
  Float4 extent;
  std::memcpy(&extent, record.extent, sizeof extent);
  return extent * scales * Float4{record.xScale, record.yScale, record.xScale, record.yScale};
}

// One upright layer from its record, about the position (x, y, x, y) with the draw's scale in all
// four lanes.
[[gnu::always_inline]] inline void PutUprightLayer(RenderPolyQuad* poly, const CActDrawRecord& record, Float4 position,
                                                   Float4 scales, uint32_t color) {
  const Float4 box = LayerBox(record, scales);
  const Float4 drawn = record.mirrored ? __builtin_shufflevector(box, box, 2, 1, 0, 3) : box;
  WriteBox(poly->quad, drawn + position + kHalfTexel, color, LayerUv(record));
}

// The depths of an upright quad's top and bottom edges (lanes 0 and 1) from their rhw, as
// ComputeDepthFromRhw gives them (the same operations lane by lane, so the same bits).
[[gnu::always_inline]] inline Float4 UprightEdgeDepths(float topRhw, float bottomRhw) {
  const Float4 edgeRhw = {topRhw, bottomRhw, 1.0f, 1.0f};
  return 1.0067114f * (1.0f - 10.0f * edgeRhw);
}

// An upright layer's four vertices: corners + 0.5, the edges' rhw and depths as given, the colour
// on all four (the specular colour stays). The colour-key palette of a few old sprites bleeds its
// right column: colorKeyed pulls that edge in.
[[gnu::always_inline]] inline void WriteUprightLayerVertices(ScreenVertex* out, const float* uv, bool colorKeyed,
                                                             float left, float right, float top, float bottom,
                                                             float topRhw, float bottomRhw, float topZ, float bottomZ,
                                                             uint32_t color) {
  const float u0 = uv[0], u1 = colorKeyed ? uv[2] - 0.002f : uv[2];
  const float v0 = uv[1], v1 = uv[3];
  const float xl = left + 0.5f, xr = right + 0.5f, yt = top + 0.5f, yb = bottom + 0.5f;
  PutVertex(out[0], Float4{xl, yt, topZ, topRhw}, color, Float2{u0, v0});
  PutVertex(out[1], Float4{xr, yt, topZ, topRhw}, color, Float2{u1, v0});
  PutVertex(out[2], Float4{xl, yb, bottomZ, bottomRhw}, color, Float2{u0, v1});
  PutVertex(out[3], Float4{xr, yb, bottomZ, bottomRhw}, color, Float2{u1, v1});
}

// The same four vertices from the quad's box (left, top, right, bottom as drawn) and its edges' rhw
// (top and bottom in lanes 0 and 1): each value worked out by the same operations, lane by lane.
[[gnu::always_inline]] inline void WriteUprightBoxVertices(ScreenVertex* out, const float* uv, bool colorKeyed,
                                                           Float4 box, Float4 edgeRhw, uint32_t color) {
  const Float4 corner = box + kBoxHalfTexel;
  const Float4 edgeZ = kBoxDepthScale * (kBoxOne - kBoxTen * edgeRhw);
  const Float4 depth = __builtin_shufflevector(edgeZ, edgeRhw, 0, 4, 1, 5);  // top z, rhw, bottom z, rhw
  Float4 tex;
  std::memcpy(&tex, uv, sizeof tex);
  // The pulled-in edge by a subtraction in every lane: less zero leaves the other lanes as they
  // are, bit for bit, and the choice needs no branch.
  tex -= Float4{0.0f, 0.0f, colorKeyed ? 0.002f : 0.0f, 0.0f};
  const CornerTex corners(tex);
  PutVertex(out[0], __builtin_shufflevector(corner, depth, 0, 1, 4, 5), color, corners.tl);
  PutVertex(out[1], __builtin_shufflevector(corner, depth, 2, 1, 4, 5), color, corners.tr);
  PutVertex(out[2], __builtin_shufflevector(corner, depth, 0, 3, 6, 7), color, corners.bl);
  PutVertex(out[3], __builtin_shufflevector(corner, depth, 2, 3, 6, 7), color, corners.br);
}

// The texture corners of an upright box quad from its record's rectangle, with the colour-key
// pull worked in as WriteUprightBoxVertices works it (a drawer that keeps them for many quads).
[[gnu::always_inline]] inline CornerTex UprightBoxTex(const float* uv, bool colorKeyed) {
  Float4 tex;
  std::memcpy(&tex, uv, sizeof tex);
  tex -= Float4{0.0f, 0.0f, colorKeyed ? 0.002f : 0.0f, 0.0f};
  return CornerTex(tex);
}

// WriteUprightBoxVertices with the texture corners made beforehand (UprightBoxTex): the same
// values by the same operations, lane by lane.
[[gnu::always_inline]] inline void WriteUprightBoxCorners(ScreenVertex* out, const CornerTex& corners, Float4 box,
                                                          Float4 edgeRhw, uint32_t color) {
  constexpr Float4 kOne = {1.0f, 1.0f, 1.0f, 1.0f}, kTen = {10.0f, 10.0f, 10.0f, 10.0f};
  constexpr Float4 kDepthScale = {1.0067114f, 1.0067114f, 1.0067114f, 1.0067114f};
  const Float4 corner = box + kHalfTexel;
  const Float4 edgeZ = kDepthScale * (kOne - kTen * edgeRhw);
  const Float4 depth = __builtin_shufflevector(edgeZ, edgeRhw, 0, 4, 1, 5);  // top z, rhw, bottom z, rhw
  PutVertex(out[0], __builtin_shufflevector(corner, depth, 0, 1, 4, 5), color, corners.tl);
  PutVertex(out[1], __builtin_shufflevector(corner, depth, 2, 1, 4, 5), color, corners.tr);
  PutVertex(out[2], __builtin_shufflevector(corner, depth, 0, 3, 6, 7), color, corners.bl);
  PutVertex(out[3], __builtin_shufflevector(corner, depth, 2, 3, 6, 7), color, corners.br);
}

// Whether any lane of a lane-by-lane comparison (a < b) holds.
using Int4 = int __attribute__((vector_size(16)));
[[gnu::always_inline]] inline bool AnyLane(Int4 lanes) {
#if defined(__SSE__)
  return _mm_movemask_ps(reinterpret_cast<__m128>(lanes)) != 0;
#else
  const Int4 folded = lanes | __builtin_shufflevector(lanes, lanes, 2, 3, 0, 1);
  return (folded[0] | folded[1]) != 0;
#endif
}

// Each byte of the two colours multiplied, over 255 (a layer's colour by the object's, by the ground
// light). White is the common case on either side, and leaves the other colour as it is.
inline uint32_t MultiplyColors(uint32_t a, uint32_t b) {
  if (a == 0xFFFFFFFF) return b;
  if (b == 0xFFFFFFFF) return a;
  uint32_t color = 0;
  for (uint32_t shift = 0; shift < 32; shift += 8) {
    const uint32_t product = ((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) / 255;
    color |= product << shift;
  }
  return color;
}

}  // namespace spritequad
