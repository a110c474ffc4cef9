// Filing a sprite layer's quad on the renderer: upright (corners as they are) or turned about its
// centre, with its blend by the renderer flags and the object's own flags added.
#include "actors/renderobject_quads.h"

#include "3dlib/mathtables.h"
#include "3dlib/spritequad.h"
#include "actors/actorframe.h"
#include "actors/palettetexture.h"
#include "actors/renderobject.h"
#include "actors/uprightbillboard.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "world/view.h"

float CameraDistance() {
  const CView* view = ActorView();
  return view && view->m_distance > 0 ? view->m_distance : 300.0f;
}

namespace {

void FileUprightQuadWith(CFrameRenderer& renderer, int32_t extraPolyFlags, CTexture* texture, const float* uv,
                         bool colorKeyed, const UprightQuad& quad, uint32_t renderFlags) {
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = texture;
  spritequad::WriteUprightLayerVertices(poly->quad, uv, colorKeyed, quad.left, quad.right, quad.top, quad.bottom,
                                        quad.topRhw, quad.bottomRhw, EdgeDepth(quad.topRhw), EdgeDepth(quad.bottomRhw),
                                        quad.color);
  poly->srcBlend = kBlendSrcAlpha;
  poly->destBlend = UprightDestBlend(renderFlags);
  const uint32_t flags = renderFlags | static_cast<uint32_t>(extraPolyFlags);
  if (flags == kRenderFlagsLayer) {
    // The layers' own list; its first two vertices lie on the top edge.
    renderer.AddZWriteQuad(poly, quad.topRhw, quad.topRhw);
  } else {
    renderer.AddRenderQuad(poly, flags);
  }
}

UprightQuad UprightOf(const LayerQuad& quad) {
  return {quad.left, quad.top, quad.right, quad.bottom, quad.topRhw, quad.bottomRhw, quad.color};
}

// A turned quad's four corners (top-left, top-right, bottom-left, bottom-right) about its centre
// moved by (dx, dy).
void TurnCorners(const LayerQuad& quad, float dx, float dy, float (&xs)[4], float (&ys)[4]) {
  const float cx = (quad.left + quad.right + dx) / 2, cy = (quad.top + quad.bottom + dy) / 2;
  const float c = GetCosByDegree(quad.angle), s = GetSinByDegree(quad.angle);
  const float fromX[4] = {quad.left, quad.right, quad.left, quad.right};
  const float fromY[4] = {quad.top, quad.top, quad.bottom, quad.bottom};
  for (int k = 0; k < 4; ++k) {
    const float x = fromX[k] - cx, y = fromY[k] - cy;
    xs[k] = cx + x * c - y * s;
    ys[k] = cy + x * s + y * c;
  }
}

void FileTurnedQuad(CFrameRenderer& renderer, int32_t extraPolyFlags, const LayerQuad& quad,
                    const CActDrawRecord& record, bool colorKeyed, uint32_t renderFlags, float dx, float dy) {
  float xs[4], ys[4];
  TurnCorners(quad, dx, dy, xs, ys);
  // The colour-key palette of a few old sprites bleeds its right column: its edge is pulled in.
  const float u1 = colorKeyed ? record.uv[2] - 0.002f : record.uv[2];
  const float us[4] = {record.uv[0], u1, record.uv[0], u1};
  const float vs[4] = {record.uv[1], record.uv[1], record.uv[3], record.uv[3]};
  const float topZ = EdgeDepth(quad.topRhw), bottomZ = EdgeDepth(quad.bottomRhw);
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = record.texture;
  for (int k = 0; k < 4; ++k) {
    ScreenVertex& v = poly->quad[k];
    v.x = xs[k] + 0.5f;
    v.y = ys[k] + 0.5f;
    v.rhw = k < 2 ? quad.topRhw : quad.bottomRhw;
    v.z = k < 2 ? topZ : bottomZ;
    v.diffuse = quad.color;
    v.u = us[k];
    v.v = vs[k];
  }
  poly->srcBlend = kBlendSrcAlpha;
  poly->destBlend = UprightDestBlend(renderFlags);
  renderer.AddRenderQuad(poly, renderFlags | static_cast<uint32_t>(extraPolyFlags));
}

}  // namespace

void FileUprightQuad(CFrameRenderer& renderer, const CRenderObject& object, CTexture* texture, const float* uv,
                     bool colorKeyed, const UprightQuad& quad, uint32_t renderFlags) {
  FileUprightQuadWith(renderer, object.m_extraPolyFlags, texture, uv, colorKeyed, quad, renderFlags);
}

void RenderSpriteBillboard(int32_t extraPolyFlags, const LayerQuad& quad, const CActDrawRecord& record,
                           const uint32_t* palette, uint32_t renderFlags, float dx, float dy) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !record.texture) return;
  const bool colorKeyed = IsColorKeyed(palette);
  if (quad.angle == 0) {
    FileUprightQuadWith(*renderer, extraPolyFlags, record.texture, record.uv, colorKeyed, UprightOf(quad), renderFlags);
  } else {
    FileTurnedQuad(*renderer, extraPolyFlags, quad, record, colorKeyed, renderFlags, dx, dy);
  }
}

void RenderSpriteBillboard(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                           const uint32_t* palette, uint32_t renderFlags, float dx, float dy) {
  RenderSpriteBillboard(object.m_extraPolyFlags, quad, record, palette, renderFlags, dx, dy);
}

void RenderSpriteBillboardRotated(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                                  const uint32_t* palette, uint32_t renderFlags, float cx, float cy) {
  LayerQuad turned = quad;
  turned.angle = 180;
  RenderSpriteBillboard(object, turned, record, palette, renderFlags, 2 * cx - quad.left - quad.right,
                        2 * cy - quad.top - quad.bottom);
}

void DrawUprightLayer(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                      const uint32_t* palette, uint32_t renderFlags) {
  if (ActorFrame().altRenderMode) {
    RenderSpriteBillboardRotated(object, quad, record, palette, renderFlags, (quad.left + quad.right) / 2,
                                 (quad.top + quad.bottom) / 2);
  } else {
    RenderSpriteBillboard(object, quad, record, palette, renderFlags, 0, 0);
  }
}

void MakeUprightBillboard(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
                          uint32_t renderFlags, UprightBillboard& out) {
  spritequad::WriteUprightLayerVertices(out.v, record.uv, IsColorKeyed(palette), quad.left, quad.right, quad.top,
                                        quad.bottom, quad.topRhw, quad.bottomRhw, EdgeDepth(quad.topRhw),
                                        EdgeDepth(quad.bottomRhw), quad.color);
  out.texture = record.texture;
  out.srcBlend = kBlendSrcAlpha;
  out.destBlend = UprightDestBlend(renderFlags);
}

void FileUprightBillboard(const CRenderObject& object, const UprightBillboard& billboard, uint32_t renderFlags) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !billboard.texture) return;
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = billboard.texture;
  // Vertex by vertex as the first half wrote them: the pooled quad's specular colour stays.
  for (int k = 0; k < 4; ++k) {
    const ScreenVertex& from = billboard.v[k];
    ScreenVertex& to = poly->quad[k];
    to.x = from.x;
    to.y = from.y;
    to.z = from.z;
    to.rhw = from.rhw;
    to.diffuse = from.diffuse;
    to.u = from.u;
    to.v = from.v;
  }
  poly->srcBlend = billboard.srcBlend;
  poly->destBlend = billboard.destBlend;
  renderer->AddRenderQuad(poly, renderFlags | static_cast<uint32_t>(object.m_extraPolyFlags));
}

bool UsePaletteTexture(const CSprRes& spr, const CSpriteLayer& layer, const uint32_t* palette, CActDrawRecord& record) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const SprImg* image = renderer ? spr.GetSprite(layer.m_sprType, layer.m_sprIndex) : nullptr;
  if (!image) return false;
  SpriteTexCoords coords;
  CTexture* texture = renderer->FindSpriteTexture(image, palette, &coords);
  if (!texture) texture = renderer->GetSpriteTexture(image, palette, &coords);
  if (!texture) return false;
  record.texture = texture;
  record.uv[0] = coords.u0;
  record.uv[1] = coords.v0;
  record.uv[2] = coords.u1;
  record.uv[3] = coords.v1;
  return true;
}
