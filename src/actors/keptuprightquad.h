#pragma once
// An upright layer quad kept between frames in one cache line: a drawer that files the same quads
// frame after frame reads a line a quad instead of three. Its top-left and bottom-right vertices
// hold every value the four vertices take (the corners pair up their edges), so it files the very
// vertices the quad it was kept from gave, or it is not kept.
#include <cstdint>
#include <cstring>

#include "3dlib/renderer.h"
#include "actors/uprightbillboard.h"

struct alignas(64) KeptUprightQuad {
  // x, y, z, rhw of the first vertex (top-left) and of the last (bottom-right).
  float left = 0, top = 0, topZ = 0, topRhw = 0;
  float right = 0, bottom = 0, bottomZ = 0, bottomRhw = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  CTexture* texture = nullptr;
  uint32_t diffuse = 0;
  uint16_t flags = 0;  // renderer flags
  uint8_t srcBlend = 0, destBlend = 0;
};
static_assert(sizeof(KeptUprightQuad) == 64);

// Writes one vertex of a kept quad: all but the specular colour, which stays.
inline void PutKeptVertex(ScreenVertex& v, float x, float y, float z, float rhw, uint32_t diffuse, float u, float tv) {
  v.x = x;
  v.y = y;
  v.z = z;
  v.rhw = rhw;
  v.diffuse = diffuse;
  v.u = u;
  v.v = tv;
}

// Writes the kept quad's four vertices as the pooled quad's first half would (top-left, top-right,
// bottom-left, bottom-right).
inline void PutKeptUprightVertices(const KeptUprightQuad& k, ScreenVertex* quad) {
  PutKeptVertex(quad[0], k.left, k.top, k.topZ, k.topRhw, k.diffuse, k.u0, k.v0);
  PutKeptVertex(quad[1], k.right, k.top, k.topZ, k.topRhw, k.diffuse, k.u1, k.v0);
  PutKeptVertex(quad[2], k.left, k.bottom, k.bottomZ, k.bottomRhw, k.diffuse, k.u0, k.v1);
  PutKeptVertex(quad[3], k.right, k.bottom, k.bottomZ, k.bottomRhw, k.diffuse, k.u1, k.v1);
}

// The billboard (made for renderer flags renderFlags) in its kept form; false when that form would
// not give back its very vertices, blend or flags.
inline bool KeepUprightQuad(const UprightBillboard& billboard, uint32_t renderFlags, KeptUprightQuad& out) {
  const ScreenVertex& first = billboard.v[0];
  const ScreenVertex& last = billboard.v[3];
  if (renderFlags > UINT16_MAX || billboard.srcBlend > UINT8_MAX || billboard.destBlend > UINT8_MAX) return false;
  KeptUprightQuad kept;
  kept.left = first.x, kept.top = first.y, kept.topZ = first.z, kept.topRhw = first.rhw;
  kept.right = last.x, kept.bottom = last.y, kept.bottomZ = last.z, kept.bottomRhw = last.rhw;
  kept.u0 = first.u, kept.v0 = first.v, kept.u1 = last.u, kept.v1 = last.v;
  kept.texture = billboard.texture;
  kept.diffuse = first.diffuse;
  kept.flags = static_cast<uint16_t>(renderFlags);
  kept.srcBlend = static_cast<uint8_t>(billboard.srcBlend);
  kept.destBlend = static_cast<uint8_t>(billboard.destBlend);
  // Byte for byte, the specular colours aside (neither side writes them).
  ScreenVertex made[4];
  std::memcpy(made, billboard.v, sizeof made);
  PutKeptUprightVertices(kept, made);
  if (std::memcmp(made, billboard.v, sizeof made) != 0) return false;
  out = kept;
  return true;
}

// Files the kept quad on the renderer as FileUprightBillboard files the billboard it was kept
// from, the object's extra flags added.
inline void FileKeptUprightQuad(CFrameRenderer& renderer, const KeptUprightQuad& kept, uint32_t extraFlags) {
  if (!kept.texture) return;
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = kept.texture;
  PutKeptUprightVertices(kept, poly->quad);
  poly->srcBlend = kept.srcBlend;
  poly->destBlend = kept.destBlend;
  renderer.AddRenderQuad(poly, kept.flags | extraFlags);
}
