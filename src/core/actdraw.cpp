#include "core/actdraw.h"

#include <cstddef>
#include <cstring>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "resources/actres.h"
#include "resources/sprres.h"

namespace {

constexpr float kSpriteZ = 1e-6f;
constexpr float kSpriteRhw = 0.999999f;

void SetCorner(ScreenVertex& v, float x, float y, float z, float rhw, uint32_t color, float u, float tv) {
  v.x = x;
  v.y = y;
  v.z = z;
  v.rhw = rhw;
  v.diffuse = color;
  v.u = u;
  v.v = tv;
}

// The four corners of a quad (or a box's left, top, right, bottom) worked on together.
using Float4 = float __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));

// Fills the corners top-left, top-right, bottom-left, bottom-right of a sprite quad from their
// positions, the colour and the image's rectangle in its texture (u0, v0, u1, v1); each vertex
// keeps its specular colour.
void WriteCorners(ScreenVertex* quad, Float4 x, Float4 y, uint32_t color, Float4 uv) {
  static_assert(offsetof(ScreenVertex, rhw) == offsetof(ScreenVertex, x) + 12 &&
                offsetof(ScreenVertex, v) == offsetof(ScreenVertex, u) + 4);
  const Float4 depth = {kSpriteZ, kSpriteRhw, kSpriteZ, kSpriteRhw};
  const Float4 xy01 = __builtin_shufflevector(x, y, 0, 4, 1, 5), xy23 = __builtin_shufflevector(x, y, 2, 6, 3, 7);
  const auto put = [&](ScreenVertex& v, Float4 head, Float2 tex) {
    std::memcpy(&v.x, &head, sizeof head);
    v.diffuse = color;
    std::memcpy(&v.u, &tex, sizeof tex);
  };
  put(quad[0], __builtin_shufflevector(xy01, depth, 0, 1, 4, 5), __builtin_shufflevector(uv, uv, 0, 1));
  put(quad[1], __builtin_shufflevector(xy01, depth, 2, 3, 6, 7), __builtin_shufflevector(uv, uv, 2, 1));
  put(quad[2], __builtin_shufflevector(xy23, depth, 0, 1, 4, 5), __builtin_shufflevector(uv, uv, 0, 3));
  put(quad[3], __builtin_shufflevector(xy23, depth, 2, 3, 6, 7), __builtin_shufflevector(uv, uv, 2, 3));
}

// The texture of a layer's image, with where the image lies in it (u0, v0, u1, v1).
CTexture* LayerTexture(CFrameRenderer& renderer, const CSprRes& spr, uint32_t sprType, const SprImg& img, Float4& uv) {
  SpriteTexCoords c;
  CTexture* t;
  if (sprType == kSprRgba) {
    t = img.texture.get();
    if (!t) return nullptr;
    const float W = static_cast<float>(t->GetWidth() ? t->GetWidth() : 1);
    const float H = static_cast<float>(t->GetHeight() ? t->GetHeight() : 1);
    c = SpriteTexCoords{0, 0, static_cast<float>(t->GetUsedWidth()) / W, static_cast<float>(t->GetUsedHeight()) / H};
  } else {
    t = renderer.FindSpriteTexture(&img, spr.m_pal, &c);
    if (!t) t = renderer.GetSpriteTexture(&img, spr.m_pal, &c);
  }
  uv = Float4{c.u0, c.v0, c.u1, c.v1};
  return t;
}

}  // namespace

// Reads the motion's layers from the action's drawing index and each image's remembered page cell
// from its frame record: a drawn layer touches few cache lines, and no map or virtual call.
void DrawActFrame(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                  float angle, uint32_t color, uint32_t rendererFlags) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !act || !spr) return;
  // The sprite's frame lists are read before the action's index rather than after each layer, so
  // that this line of the sprite object comes in while the index does.
  const std::vector<SprImg>* lists = spr->m_sprites;
  const SprImg* const frames[2] = {lists[0].data(), lists[1].data()};
  const size_t frameCounts[2] = {lists[0].size(), lists[1].size()};
  const CActDrawLayers layers = act->GetDrawLayers(action, motion);
  const bool turned = angle != 0.0f;
  const int degrees = static_cast<int>(angle);
  const float c = turned ? GetCosByDegree(degrees) : 1.0f, s = turned ? GetSinByDegree(degrees) : 0.0f;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  for (uint32_t i = 0; i < layers.count; ++i) {
    RenderPolyQuad* poly = renderer->AllocQuad();
    const CActDrawLayer& layer = layers[i];
    if (layer.sprIndex == -1) continue;
    // As CSprRes::GetSprite.
    const uint32_t type = layer.sprType, index = static_cast<uint32_t>(layer.sprIndex);
    if (type > 1 || index >= frameCounts[type]) continue;
    const SprImg* img = &frames[type][index];
    Float4 uv;
    poly->texture = LayerTexture(*renderer, *spr, type, *img, uv);
    if (!poly->texture) continue;
    const float w = img->width, h = img->height, hw = img->isHalfW, hh = img->isHalfH;
    // Left, top, right, bottom about the position.
    const Float4 extent = {layer.x, layer.y, (hw + 1) * w + layer.x - 1, (hh + 1) * h + layer.y - 1};
    const Float4 box = extent * scale * Float4{layer.xScale, layer.yScale, layer.xScale, layer.yScale};
    const Float4 dy = __builtin_shufflevector(box, box, 1, 1, 3, 3);
    Float4 px, py;
    if (!turned) {
      const Float4 dx = layer.mirrored ? __builtin_shufflevector(box, box, 2, 0, 2, 0) : __builtin_shufflevector(box, box, 0, 2, 0, 2);
      px = fx + dx;
      py = fy + dy;
    } else {
      // Turned about the position; the mirror flag is not applied to turned layers.
      const Float4 dx = __builtin_shufflevector(box, box, 0, 2, 0, 2);
      px = fx + dx * c - dy * s;
      py = fy + dx * s + dy * c;
    }
    WriteCorners(poly->quad, px + 0.5f, py + 0.5f, color, uv);
    renderer->AddRenderPoly(poly, rendererFlags);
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
