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

// Four floats worked on together: a quad's corners, a box's left, top, right, bottom, or a
// texture rectangle's u0, v0, u1, v1.
using Float4 = float __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));
using Int4 = int32_t __attribute__((vector_size(16)));
using Short8 = int16_t __attribute__((vector_size(16)));
using Long2 = int64_t __attribute__((vector_size(16)));

constexpr Float4 kSpriteDepth = {kSpriteZ, kSpriteRhw, kSpriteZ, kSpriteRhw};

// A frame's width, height, isHalfW and isHalfH as floats.
Float4 FrameSides(const SprImg& img) {
  static_assert(offsetof(SprImg, isHalfH) == offsetof(SprImg, width) + 3 * sizeof(int16_t));
  int64_t bits;
  std::memcpy(&bits, &img.width, sizeof bits);
  const Short8 sides = __builtin_bit_cast(Short8, Long2{bits, 0});
  // Each side into both halves of a 32-bit lane, then shifted down with its sign.
  const Short8 twice = __builtin_shufflevector(sides, sides, 0, 0, 1, 1, 2, 2, 3, 3);
  return __builtin_convertvector(__builtin_bit_cast(Int4, twice) >> 16, Float4);
}

// One vertex of a sprite quad: x, y, z, rhw, then the colour and u, v; the specular colour stays.
void PutVertex(ScreenVertex& v, Float4 head, uint32_t color, Float2 tex) {
  static_assert(offsetof(ScreenVertex, rhw) == offsetof(ScreenVertex, x) + 12 &&
                offsetof(ScreenVertex, v) == offsetof(ScreenVertex, u) + 4);
  std::memcpy(&v.x, &head, sizeof head);
  v.diffuse = color;
  std::memcpy(&v.u, &tex, sizeof tex);
}

// The corners top-left, top-right, bottom-left, bottom-right of an upright quad from its box (left,
// top, right, bottom) and the image's texture rectangle, which pair up the same way.
void WriteBox(ScreenVertex* quad, Float4 box, uint32_t color, Float4 uv) {
  PutVertex(quad[0], __builtin_shufflevector(box, kSpriteDepth, 0, 1, 4, 5), color, __builtin_shufflevector(uv, uv, 0, 1));
  PutVertex(quad[1], __builtin_shufflevector(box, kSpriteDepth, 2, 1, 4, 5), color, __builtin_shufflevector(uv, uv, 2, 1));
  PutVertex(quad[2], __builtin_shufflevector(box, kSpriteDepth, 0, 3, 4, 5), color, __builtin_shufflevector(uv, uv, 0, 3));
  PutVertex(quad[3], __builtin_shufflevector(box, kSpriteDepth, 2, 3, 4, 5), color, __builtin_shufflevector(uv, uv, 2, 3));
}

// The same corners from their positions, for a turned quad.
void WriteCorners(ScreenVertex* quad, Float4 x, Float4 y, uint32_t color, Float4 uv) {
  const Float4 xy01 = __builtin_shufflevector(x, y, 0, 4, 1, 5), xy23 = __builtin_shufflevector(x, y, 2, 6, 3, 7);
  PutVertex(quad[0], __builtin_shufflevector(xy01, kSpriteDepth, 0, 1, 4, 5), color, __builtin_shufflevector(uv, uv, 0, 1));
  PutVertex(quad[1], __builtin_shufflevector(xy01, kSpriteDepth, 2, 3, 4, 5), color, __builtin_shufflevector(uv, uv, 2, 1));
  PutVertex(quad[2], __builtin_shufflevector(xy23, kSpriteDepth, 0, 1, 4, 5), color, __builtin_shufflevector(uv, uv, 0, 3));
  PutVertex(quad[3], __builtin_shufflevector(xy23, kSpriteDepth, 2, 3, 4, 5), color, __builtin_shufflevector(uv, uv, 2, 3));
}

// The texture of a layer's image and where the image lies in it, other than through the image's
// remembered page cell.
[[gnu::noinline]] CTexture* LayerTextureSlow(CFrameRenderer& renderer, const CSprRes& spr, uint32_t sprType,
                                             const SprImg& img, SpriteTexCoords& uv) {
  if (sprType == kSprRgba) {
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

// Reads the motion's layers from the action's drawing index and each image's remembered page cell
// from its frame record: a drawn layer touches few cache lines, and no map or virtual call.
void DrawActFrame(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                  float angle, uint32_t color, uint32_t rendererFlags) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || !act || !spr) return;
  // The palette frames are looked up before the action's index rather than after each layer, so
  // that this line of the sprite object comes in while the index does.
  const std::vector<SprImg>& paletteFrames = spr->m_sprites[kSprPalette];
  const SprImg* const frames = paletteFrames.data();
  const size_t frameCount = paletteFrames.size();
  const CActDrawLayers layers = act->GetDrawLayers(action, motion);
  const bool turned = angle != 0.0f;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const Float4 position = {fx, fy, fx, fy}, scales = {scale, scale, scale, scale};
  constexpr Float4 kHalf = {0.5f, 0.5f, 0.5f, 0.5f}, kLastPixel = {0, 0, 1, 1};
  for (uint32_t i = 0; i < layers.count; ++i) {
    RenderPolyQuad* poly = renderer->AllocQuad();
    const CActDrawLayer& layer = layers[i];
    if (layer.sprIndex == -1) continue;
    const uint32_t type = layer.sprType, index = static_cast<uint32_t>(layer.sprIndex);
    const SprImg* img = type == kSprPalette ? (index < frameCount ? &frames[index] : nullptr) : spr->GetSprite(type, index);
    if (!img) continue;
    Float4 uv;
    const SpritePageHint* hint = type == kSprPalette ? renderer->FindSpriteHint(img, spr->m_pal) : nullptr;
    if (hint) {
      static_assert(offsetof(SpritePageHint, v1) == offsetof(SpritePageHint, u0) + 12);
      poly->texture = hint->texture;
      std::memcpy(&uv, &hint->u0, sizeof uv);
    } else {
      SpriteTexCoords c;
      poly->texture = LayerTextureSlow(*renderer, *spr, type, *img, c);
      if (!poly->texture) continue;
      uv = Float4{c.u0, c.v0, c.u1, c.v1};
    }
    // Left, top, right, bottom about the position; the frame's size counts a halved side twice.
    const Float4 sides = FrameSides(*img);  // width, height, isHalfW, isHalfH
    const Float4 size = (__builtin_shufflevector(sides, sides, 2, 3, 2, 3) + 1) * sides;
    Float4 place;  // x, y, xScale, yScale
    std::memcpy(&place, &layer.x, sizeof place);
    const Float4 extent = (__builtin_shufflevector(place, place, 0, 1, 0, 1) + __builtin_shufflevector(Float4{}, size, 0, 1, 4, 5)) - kLastPixel;
    const Float4 box = extent * scales * __builtin_shufflevector(place, place, 2, 3, 2, 3);
    if (!turned) {
      const Float4 drawn = layer.mirrored ? __builtin_shufflevector(box, box, 2, 1, 0, 3) : box;
      WriteBox(poly->quad, drawn + position + kHalf, color, uv);
    } else {
      // Turned about the position; the mirror flag is not applied to turned layers.
      const int degrees = static_cast<int>(angle);
      const float c = GetCosByDegree(degrees), s = GetSinByDegree(degrees);
      const Float4 dx = __builtin_shufflevector(box, box, 0, 2, 0, 2), dy = __builtin_shufflevector(box, box, 1, 1, 3, 3);
      WriteCorners(poly->quad, fx + dx * c - dy * s + kHalf, fy + dx * s + dy * c + kHalf, color, uv);
    }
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
