#pragma once
// An upright layer quad kept between frames in one cache line: a drawer that files the same quads
// frame after frame reads a line a quad instead of three. Its top-left and bottom-right vertices
// hold every value the four vertices take (the corners pair up their edges), so it files the very
// vertices the quad it was kept from gave, or it is not kept.
#include <cstdint>
#include <cstring>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "actors/uprightbillboard.h"

struct alignas(64) KeptUprightQuad {
  spritequad::Float4 topLeft;      // x, y, z, rhw of the first vertex
  spritequad::Float4 bottomRight;  // of the last
  spritequad::Float4 uv;           // u0, v0, u1, v1
  CTexture* texture = nullptr;
  uint32_t diffuse = 0;
  uint16_t flags = 0;  // renderer flags
  uint8_t srcBlend = 0, destBlend = 0;
};
static_assert(sizeof(KeptUprightQuad) == 64);

// Writes the kept quad's four vertices as the pooled quad's first half would: all but the specular
// colour, which stays.
inline void PutKeptUprightVertices(const KeptUprightQuad& kept, ScreenVertex* quad) {
  using spritequad::Float2;
  using spritequad::Float4;
  const Float4 a = kept.topLeft, b = kept.bottomRight, uv = kept.uv;
  spritequad::PutVertex(quad[0], a, kept.diffuse, Float2{uv[0], uv[1]});
  spritequad::PutVertex(quad[1], Float4{b[0], a[1], a[2], a[3]}, kept.diffuse, Float2{uv[2], uv[1]});
  spritequad::PutVertex(quad[2], Float4{a[0], b[1], b[2], b[3]}, kept.diffuse, Float2{uv[0], uv[3]});
  spritequad::PutVertex(quad[3], b, kept.diffuse, Float2{uv[2], uv[3]});
}

// The billboard (made for renderer flags renderFlags) in its kept form; false when that form would
// not give back its very vertices, blend or flags.
inline bool KeepUprightQuad(const UprightBillboard& billboard, uint32_t renderFlags, KeptUprightQuad& out) {
  const ScreenVertex& first = billboard.v[0];
  const ScreenVertex& last = billboard.v[3];
  if (renderFlags > UINT16_MAX || billboard.srcBlend > UINT8_MAX || billboard.destBlend > UINT8_MAX) return false;
  KeptUprightQuad kept;
  kept.topLeft = spritequad::Float4{first.x, first.y, first.z, first.rhw};
  kept.bottomRight = spritequad::Float4{last.x, last.y, last.z, last.rhw};
  kept.uv = spritequad::Float4{first.u, first.v, last.u, last.v};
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
