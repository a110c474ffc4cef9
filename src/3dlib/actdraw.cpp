#include "3dlib/actdraw.h"

#include <cstddef>
#include <cstring>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "3dlib/texture.h"
#include "resources/actres.h"
#include "resources/sprres.h"

namespace {

using namespace spritequad;

void SetCorner(ScreenVertex& v, float x, float y, float z, float rhw, uint32_t color, float u, float tv) {
  v.x = x;
  v.y = y;
  v.z = z;
  v.rhw = rhw;
  v.diffuse = color;
  v.u = u;
  v.v = tv;
}

// The corners of a turned quad from their positions.
void WriteCorners(ScreenVertex* quad, Float4 x, Float4 y, uint32_t color, Float4 uv) {
  const CornerTex tex(uv);
  const Float4 xy01 = __builtin_shufflevector(x, y, 0, 4, 1, 5), xy23 = __builtin_shufflevector(x, y, 2, 6, 3, 7);
  PutVertex(quad[0], __builtin_shufflevector(xy01, kSpriteDepth, 0, 1, 4, 5), color, tex.tl);
  PutVertex(quad[1], __builtin_shufflevector(xy01, kSpriteDepth, 2, 3, 4, 5), color, tex.tr);
  PutVertex(quad[2], __builtin_shufflevector(xy23, kSpriteDepth, 0, 1, 4, 5), color, tex.bl);
  PutVertex(quad[3], __builtin_shufflevector(xy23, kSpriteDepth, 2, 3, 4, 5), color, tex.br);
}

// Works out a layer from the sprite's frames and the sprite pages: its texture, texture rectangle
// and box about the position before scaling (left, top, right, bottom; the frame's size counts a
// halved side twice). A palette frame, being in a page cell then, goes into the layer's record with
// the generation; a 32-bit frame into scratch. Null when the layer has no frame; a texture of null
// when the frame has none.
[[gnu::noinline]] const CActDrawRecord* ResolveLayer(CFrameRenderer& renderer, const CSprRes& spr,
                                                     const CActDrawLayer& layer, CActDrawRecord& record,
                                                     uint8_t generation) {
  // Kept out of the drawing function's frame, which then needs no stack aligned for it; drawing
  // runs on the main thread only.
  static CActDrawRecord scratch;
  if (layer.sprIndex == -1) return nullptr;
  const SprImg* img = spr.GetSprite(layer.sprType, layer.sprIndex);
  if (!img) return nullptr;
  CActDrawRecord* out = &scratch;
  if (layer.sprType == kSprPalette) {
    const SpritePageHint* hint = renderer.FindSpriteHint(img, spr.m_pal);
    if (!hint) {
      SpriteTexCoords uv;
      if (!renderer.FindSpriteTexture(img, spr.m_pal, &uv)) renderer.GetSpriteTexture(img, spr.m_pal, &uv);
      hint = renderer.FindSpriteHint(img, spr.m_pal);  // found or placed: remembered now
    }
    static_assert(offsetof(SpritePageHint, v1) == offsetof(SpritePageHint, u0) + 3 * sizeof(float));
    record.generation = generation;
    record.texture = hint->texture;
    record.lastUse = hint->lastUse;
    std::memcpy(record.uv, &hint->u0, sizeof record.uv);
    out = &record;
  } else {
    scratch = record;
    scratch.texture = img->texture.get();
    if (!scratch.texture) return &scratch;
    CTexture* t = scratch.texture;
    const float W = static_cast<float>(t->GetWidth() ? t->GetWidth() : 1);
    const float H = static_cast<float>(t->GetHeight() ? t->GetHeight() : 1);
    const float uv[4] = {0, 0, static_cast<float>(t->GetUsedWidth()) / W, static_cast<float>(t->GetUsedHeight()) / H};
    std::memcpy(scratch.uv, uv, sizeof uv);
  }
  const float w = static_cast<float>((img->isHalfW + 1) * img->width);
  const float h = static_cast<float>((img->isHalfH + 1) * img->height);
  const Float4 extent = (Float4{layer.x, layer.y, layer.x, layer.y} + Float4{0, 0, w, h}) - Float4{0, 0, 1, 1};
  std::memcpy(out->extent, &extent, sizeof out->extent);
  return out;
}

// Every layer of the motion that has a frame and a texture, in order, as a pooled quad whose
// corners put writes from the layer's record; the quad is filed with the draw's flags.
template <class Put>
void DrawLayers(CFrameRenderer& renderer, const CSprRes& spr, const CActDrawMotion& found, uint8_t generation,
                uint32_t rendererFlags, Put put) {
  const CActDrawRecord& head = found.records[found.slot];
  const uint32_t count = head.layerCount, more = head.moreLayers;
  for (uint32_t i = 0; i < count; ++i) {
    RenderPolyQuad* poly = renderer.AllocQuad();
    const CActDrawRecord* record =
        ActLayerRecordAt(renderer, spr, found, i == 0 ? found.slot : more + i - 1, generation);
    if (!record) continue;
    poly->texture = record->texture;
    if (!record->texture) continue;
    put(poly, *record);
    renderer.AddRenderQuad(poly, rendererFlags);
  }
}

// Turned layers, about the position; the mirror flag is not applied to them.
void DrawTurnedLayers(CFrameRenderer& renderer, const CSprRes& spr, const CActDrawMotion& found, uint8_t generation,
                      float fx, float fy, float scale, float angle, uint32_t color, uint32_t rendererFlags) {
  const int degrees = static_cast<int>(angle);
  const float c = GetCosByDegree(degrees), s = GetSinByDegree(degrees);
  const Float4 scales = {scale, scale, scale, scale};
  DrawLayers(renderer, spr, found, generation, rendererFlags, [&](RenderPolyQuad* poly, const CActDrawRecord& record) {
    const Float4 box = LayerBox(record, scales);
    const Float4 dx = __builtin_shufflevector(box, box, 0, 2, 0, 2);
    const Float4 dy = __builtin_shufflevector(box, box, 1, 1, 3, 3);
    WriteCorners(poly->quad, fx + dx * c - dy * s + kHalfTexel, fy + dx * s + dy * c + kHalfTexel, color,
                 LayerUv(record));
  });
}

// Upright layers, every case: several layers, a record to work out again, a layer without a frame.
void DrawUprightLayers(CFrameRenderer& renderer, const CSprRes& spr, const CActDrawMotion& found, uint8_t generation,
                       float fx, float fy, float scale, uint32_t color, uint32_t rendererFlags) {
  const Float4 scales = {scale, scale, scale, scale}, position = {fx, fy, fx, fy};
  DrawLayers(renderer, spr, found, generation, rendererFlags, [&](RenderPolyQuad* poly, const CActDrawRecord& record) {
    PutUprightLayer(poly, record, position, scales, color);
  });
}

}  // namespace

void DrawActFrameGeneral(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                         float angle, uint32_t color, uint32_t rendererFlags) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !act || !spr) return;
  const CActDrawMotion found = act->FindDrawMotion(action, motion);
  if (!found.records) return;
  const uint8_t generation = act->DrawGeneration(spr, g_spritePlacementEpoch);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (angle != 0.0f) {
    DrawTurnedLayers(*renderer, *spr, found, generation, fx, fy, scale, angle, color, rendererFlags);
  } else {
    DrawUprightLayers(*renderer, *spr, found, generation, fx, fy, scale, color, rendererFlags);
  }
}

void DrawRotatedTexture(const RECT& rect, int angle, float rhw, uint32_t color, CTexture* texture, float uLeft,
                        float vTop, float uRight, float vBottom) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = texture;
  const float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
  const float r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
  float px[4] = {l, r, l, r}, py[4] = {t, t, b, b};
  if (angle != 0) {
    const float a = (r - l) / 2, bb = (b - t) / 2, cx = l + a, cy = t + bb;
    const float c = GetCosByDegree(angle), s = GetSinByDegree(angle);
    const float dx[4] = {-a, a, -a, a}, dy[4] = {-bb, -bb, bb, bb};
    for (int k = 0; k < 4; ++k) {
      px[k] = cx + dx[k] * c - dy[k] * s;
      py[k] = cy + dx[k] * s + dy[k] * c;
    }
  }
  float su = 1, sv = 1;
  if (texture && texture->GetWidth() && texture->GetHeight()) {
    su = static_cast<float>(texture->GetUsedWidth()) / static_cast<float>(texture->GetWidth());
    sv = static_cast<float>(texture->GetUsedHeight()) / static_cast<float>(texture->GetHeight());
  }
  const float us[4] = {uLeft * su, uRight * su, uLeft * su, uRight * su};
  const float vs[4] = {vTop * sv, vTop * sv, vBottom * sv, vBottom * sv};
  const float z = ComputeDepthFromRhw(rhw);
  for (int k = 0; k < 4; ++k) SetCorner(poly->quad[k], px[k], py[k], z, rhw, color, us[k], vs[k]);
  renderer->AddRenderPoly(poly, kRenderScreenQuad);
}

const CActDrawRecord* ResolveActLayerRecord(CFrameRenderer& renderer, const CSprRes& spr, const CActDrawMotion& found,
                                            uint32_t index, uint8_t generation) {
  return ResolveLayer(renderer, spr, found.entries[index], found.records[index], generation);
}
