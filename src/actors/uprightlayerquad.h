#pragma once
// An upright sprite layer's quad (no angle) written straight into a pooled quad of the frame
// renderer and filed: every upright quad of the sprite objects' drawing is written here, in place
// where it is drawn (the objects' layers and shadows, and the hits' digits drawn by their store),
// so that each of them files the very vertices the others would.
#include <cstdint>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"

namespace uprightquad {

constexpr uint32_t kLayerFlags = kRenderTranslucent | kRenderZWrite;           // 0x101
constexpr uint32_t kAdditiveFlags = kRenderTranslucent | kRenderPerPolyBlend;  // 5
constexpr uint32_t kSrcAlphaBlend = 5, kOneBlend = 2, kInvSrcAlphaBlend = 6;
// The palette whose first entry marks the few old sprites that bleed their right column.
constexpr uint32_t kColorKeyEntry = 0x0000D77B;
// How much nearer each further layer of a frame is drawn, in rhw.
constexpr float kLayerDepthStep = 9e-6f;

// Each byte of the two colours multiplied, over 255. White is the common case on either side, and
// leaves the other colour as it is.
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

inline uint32_t UprightDestBlend(uint32_t renderFlags) {
  return renderFlags == kAdditiveFlags ? kOneBlend : kInvSrcAlphaBlend;
}

// The depths of an upright quad's top and bottom edges from their rhw, in one division.
[[gnu::always_inline]] inline spritequad::Float4 EdgeDepths(float topRhw, float bottomRhw) {
  using spritequad::Float4;
  const Float4 edgeRhw = {topRhw, bottomRhw, 1.0f, 1.0f};
  return (Float4{1.0f, 1.0f, 1.0f, 1.0f} / edgeRhw - 10.0f) * 1.0067114f * edgeRhw;
}

// An upright layer's four vertices: corners + 0.5, the edges' depths as given.
[[gnu::always_inline]] inline void WriteUprightLayerVertices(ScreenVertex* out, const float* uv, bool colorKeyed,
                                                             float left, float right, float top, float bottom,
                                                             float topRhw, float bottomRhw, float topZ, float bottomZ,
                                                             uint32_t color) {
  using spritequad::Float2;
  using spritequad::Float4;
  const float u0 = uv[0], u1 = colorKeyed ? uv[2] - 0.002f : uv[2];
  const float v0 = uv[1], v1 = uv[3];
  const float xl = left + 0.5f, xr = right + 0.5f, yt = top + 0.5f, yb = bottom + 0.5f;
  spritequad::PutVertex(out[0], Float4{xl, yt, topZ, topRhw}, color, Float2{u0, v0});
  spritequad::PutVertex(out[1], Float4{xr, yt, topZ, topRhw}, color, Float2{u1, v0});
  spritequad::PutVertex(out[2], Float4{xl, yb, bottomZ, bottomRhw}, color, Float2{u0, v1});
  spritequad::PutVertex(out[3], Float4{xr, yb, bottomZ, bottomRhw}, color, Float2{u1, v1});
}

// The quad written into a pooled quad and filed with the drawer's extra renderer flags.
[[gnu::always_inline]] inline void FileUprightLayerQuad(CFrameRenderer& renderer, uint32_t extraFlags,
                                                        CTexture* texture, const float* uv, bool colorKeyed, float left,
                                                        float right, float top, float bottom, float topRhw,
                                                        float bottomRhw, float topZ, float bottomZ, uint32_t color,
                                                        uint32_t renderFlags) {
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = texture;
  WriteUprightLayerVertices(poly->quad, uv, colorKeyed, left, right, top, bottom, topRhw, bottomRhw, topZ, bottomZ,
                            color);
  poly->srcBlend = kSrcAlphaBlend;
  poly->destBlend = UprightDestBlend(renderFlags);
  renderer.AddRenderQuad(poly, renderFlags | extraFlags);
}

}  // namespace uprightquad
