#pragma once
// One upright layer's quad as the hit mark store files it (hitmarkquads.cpp, hitmarkrows.cpp),
// written straight into the pooled quad from the halves of its vertices.
#include <cstdint>
#include <cstring>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"

namespace hitmarkquad {

constexpr uint32_t kSrcBlend = 5, kDestBlend = 6;  // source alpha, its inverse

// The quad filed: the top edge's half of its vertices (x of its left end in lane 0, then y, z,
// rhw) and the bottom edge's, the layer's right x (corners + 0.5 already), the colour on all four,
// and the texture corners (top-left u, v, top-right u, v, and the same of the bottom); the pooled
// quad's specular colour stays.
[[gnu::always_inline]] inline void FileEdges(CFrameRenderer& renderer, CTexture* texture, spritequad::Float4 top,
                                             spritequad::Float4 bottom, float xr, uint32_t color, uint32_t flags,
                                             spritequad::Float4 uvTop, spritequad::Float4 uvBottom) {
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = texture;
  poly->srcBlend = kSrcBlend;
  poly->destBlend = kDestBlend;
  ScreenVertex* v = poly->quad;
  std::memcpy(&v[0].x, &top, sizeof top);
  std::memcpy(&v[1].x, &top, sizeof top);
  std::memcpy(&v[2].x, &bottom, sizeof bottom);
  std::memcpy(&v[3].x, &bottom, sizeof bottom);
  v[1].x = xr;
  v[3].x = xr;
  v[0].diffuse = v[1].diffuse = v[2].diffuse = v[3].diffuse = color;
  const spritequad::Float2 tl = __builtin_shufflevector(uvTop, uvTop, 0, 1);
  const spritequad::Float2 tr = __builtin_shufflevector(uvTop, uvTop, 2, 3);
  const spritequad::Float2 bl = __builtin_shufflevector(uvBottom, uvBottom, 0, 1);
  const spritequad::Float2 br = __builtin_shufflevector(uvBottom, uvBottom, 2, 3);
  std::memcpy(&v[0].u, &tl, sizeof tl);
  std::memcpy(&v[1].u, &tr, sizeof tr);
  std::memcpy(&v[2].u, &bl, sizeof bl);
  std::memcpy(&v[3].u, &br, sizeof br);
  renderer.AddRenderQuad(poly, flags);
}

// FileEdges with both edges' left x given apart (lane 0 of the halves is left to it).
[[gnu::always_inline]] inline void FileHalves(CFrameRenderer& renderer, CTexture* texture, spritequad::Float4 top,
                                              spritequad::Float4 bottom, float xl, float xr, uint32_t color,
                                              uint32_t flags, spritequad::Float4 uvTop, spritequad::Float4 uvBottom) {
  top[0] = xl;
  bottom[0] = xl;
  FileEdges(renderer, texture, top, bottom, xr, color, flags, uvTop, uvBottom);
}

}  // namespace hitmarkquad
