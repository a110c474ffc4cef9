#include "core/actdraw.h"

#include <utility>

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

// The texture of a layer's image and where the image lies in it.
CTexture* LayerTexture(CFrameRenderer& renderer, const CSprRes& spr, const CSpriteLayer& layer, const SprImg& img,
                       SpriteTexCoords& uv) {
  if (layer.m_sprType == kSprRgba) {
    CTexture* t = img.texture.get();
    if (!t) return nullptr;
    const float W = static_cast<float>(t->GetWidth() ? t->GetWidth() : 1);
    const float H = static_cast<float>(t->GetHeight() ? t->GetHeight() : 1);
    uv = SpriteTexCoords{0, 0, static_cast<float>(t->GetUsedWidth()) / W, static_cast<float>(t->GetUsedHeight()) / H};
    return t;
  }
  CTexture* t = renderer.FindSpriteTexture(&img, spr.m_pal, &uv);
  return t ? t : renderer.GetSpriteTexture(&img, spr.m_pal, &uv);
}

}  // namespace

void DrawActFrame(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                  float angle, uint32_t color, uint32_t rendererFlags) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !act || !spr) return;
  const CActFrame& frame = act->GetMotion(action, motion);
  const bool turned = angle != 0.0f;
  const int degrees = static_cast<int>(angle);
  const float c = turned ? GetCosByDegree(degrees) : 1.0f, s = turned ? GetSinByDegree(degrees) : 0.0f;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  for (int i = 0; i < frame.GetLayerCount(); ++i) {
    RenderPolyQuad* poly = renderer->AllocQuad();
    const CSpriteLayer& layer = frame.GetSprClip(i);
    if (layer.m_sprIndex == -1) continue;
    const SprImg* img = spr->GetSprite(layer.m_sprType, layer.m_sprIndex);
    if (!img) continue;
    SpriteTexCoords uv;
    poly->texture = LayerTexture(*renderer, *spr, layer, *img, uv);
    if (!poly->texture) continue;
    const float w = img->width, h = img->height, hw = img->isHalfW, hh = img->isHalfH;
    const float lx = static_cast<float>(layer.m_x), ly = static_cast<float>(layer.m_y);
    const float x0 = lx * scale, x1 = ((hw + 1) * w + lx - 1) * scale;
    const float y0 = ly * scale * layer.m_yScale, y1 = ((hh + 1) * h + ly - 1) * scale * layer.m_yScale;
    float px[4], py[4];
    if (!turned) {
      float left = layer.m_xScale * x0, right = layer.m_xScale * x1;
      if (layer.m_flags) std::swap(left, right);
      const float cx[4] = {left, right, left, right}, cy[4] = {y0, y0, y1, y1};
      for (int k = 0; k < 4; ++k) px[k] = fx + cx[k], py[k] = fy + cy[k];
    } else {
      // Turned about the position; the mirror flag is not applied to turned layers.
      const float dx[4] = {layer.m_xScale * x0, layer.m_xScale * x1, layer.m_xScale * x0, layer.m_xScale * x1};
      const float dy[4] = {y0, y0, y1, y1};
      for (int k = 0; k < 4; ++k) {
        px[k] = fx + dx[k] * c - dy[k] * s;
        py[k] = fy + dx[k] * s + dy[k] * c;
      }
    }
    const float us[4] = {uv.u0, uv.u1, uv.u0, uv.u1}, vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
    for (int k = 0; k < 4; ++k) SetCorner(poly->quad[k], px[k] + 0.5f, py[k] + 0.5f, kSpriteZ, kSpriteRhw, color, us[k], vs[k]);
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
