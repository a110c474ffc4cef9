#pragma once
// An upright layer quad (no angle) as RenderSpriteBillboard files it, split in two: its four
// vertices and blend worked out once, then filed. A drawer that files the same quad again every
// frame keeps what the first half gave and files that alone.
#include <cstdint>
#include <cstring>

#include "3dlib/renderer.h"

class CRenderObject;
class CTexture;
struct CActDrawRecord;
struct LayerQuad;

struct UprightBillboard {
  ScreenVertex v[4];
  CTexture* texture = nullptr;
  uint32_t srcBlend = 0, destBlend = 0;
};

// The vertices and blend RenderSpriteBillboard gives the quad (whose angle is 0) with the record's
// texture and the palette's colour-key tweak, for renderer flags renderFlags.
void MakeUprightBillboard(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
                          uint32_t renderFlags, UprightBillboard& out);
// Files it on the renderer as RenderSpriteBillboard files its quad (the object's extra flags added).
void FileUprightBillboard(const CRenderObject& object, const UprightBillboard& billboard, uint32_t renderFlags);
// A vertex of the first half into a pooled quad, all but its specular colour.
inline void CopyUprightVertex(const ScreenVertex& from, ScreenVertex& to) {
  std::memcpy(&to.x, &from.x, 4 * sizeof(float));
  to.diffuse = from.diffuse;
  std::memcpy(&to.u, &from.u, 2 * sizeof(float));
}

// The same on a given renderer with the flags complete (extra flags added): what a drawer that files
// many kept quads in a row runs for each.
inline void FileUprightBillboardOn(CFrameRenderer& renderer, const UprightBillboard& billboard, uint32_t flags) {
  if (!billboard.texture) return;
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = billboard.texture;
  // Vertex by vertex as the first half wrote them: the pooled quad's specular colour stays.
  CopyUprightVertex(billboard.v[0], poly->quad[0]);
  CopyUprightVertex(billboard.v[1], poly->quad[1]);
  CopyUprightVertex(billboard.v[2], poly->quad[2]);
  CopyUprightVertex(billboard.v[3], poly->quad[3]);
  poly->srcBlend = billboard.srcBlend;
  poly->destBlend = billboard.destBlend;
  renderer.AddRenderQuad(poly, flags);
}
