// The quads of the stored digits, written by the store itself: for each layer of the digit's glyph,
// the quad a plain draw of the painter message effect (CRenderObject's drawing without render
// effects) gives at the same anchor, written straight into the pooled quad. A crowd's fight files
// thousands of them a frame; the painter's general drawing would look up the same glyph's layers
// again for each.
#include <algorithm>
#include <cmath>
#include <utility>

#include "3dlib/renderer.h"
#include "actors/uprightlayerquad.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actdrawindex.h"

bool CHitMarkStore::PlainPainter(const CMsgEffect& p) {
  // The override colour's "none" value.
  constexpr uint32_t kNoOverrideColor = 0xFFFF0000;
  return p.GetActRes() && p.GetSprRes() && p.m_renderFlags == 0 && !p.m_isScreenFixedDepth && p.m_renderJob == 0 &&
         (p.m_bodyPalette == 0 || p.m_paletteName.empty()) && !IsAltRenderMode() && p.HasPlainLayerQuads() &&
         p.m_offsetY == 0 && !(p.m_useOverrideColor && p.m_overrideColor != kNoOverrideColor) && !p.m_isGroundLit;
}

bool CHitMarkStore::FileDigit(const DigitDraw& d, const HitMark& mark, const GlyphLayer* layers, uint32_t count,
                              float x, float y, float rhw) {
  using spritequad::Float4;
  // Each term in the order the painter's drawing works it out, so that each comes out the same.
  const float s = d.spriteScale * rhw;
  if (!(rhw > 0) || !std::isfinite(s)) return false;
  const float zoomDepth = s / 1.34f * 3.6e-5f;
  const float w = 1.0f / rhw;
  const auto extraFlags = static_cast<uint32_t>(mark.extraPolyFlags);
  CFrameRenderer& renderer = *d.renderer;
  for (uint32_t k = 0; k < count; ++k) {
    const GlyphLayer& layer = layers[k];
    const CActDrawRecord& record = *layer.record;
    renderer.StampSpriteCell(record.lastUse);
    const float sx = record.xScale * s * mark.scale, sy = record.yScale * s * mark.scale;
    float left = x + record.extent[0] * sx, right = x + record.extent[2] * sx;
    const float top = y + record.extent[1] * sy, bottom = y + record.extent[3] * sy;
    const float lo = std::min(left, right), hi = std::max(left, right);
    if (hi < 0 || lo > d.width || bottom < 0 || top > d.height) continue;
    // A layer without a texture files nothing.
    if (!record.texture) continue;
    if (record.mirrored) std::swap(left, right);
    const float depth = static_cast<float>(mark.depthBias + 3 + layer.index) * uprightquad::kLayerDepthStep + zoomDepth;
    const Float4 edges = {w + (y - top) * d.depthSlope, w + (y - bottom) * d.depthSlope, 1.0f, 1.0f};
    const Float4 inverse = Float4{1.0f, 1.0f, 1.0f, 1.0f} / edges;
    const float topRhw = inverse[0] + depth, bottomRhw = inverse[1] + depth;
    const uint32_t color = uprightquad::MultiplyColors(mark.color, layer.argb);
    const uint32_t renderFlags = (color >> 24) < 255 ? kRenderTranslucent : uprightquad::kLayerFlags;
    const Float4 edgeZ = uprightquad::EdgeDepths(topRhw, bottomRhw);
    uprightquad::FileUprightLayerQuad(renderer, extraFlags, record.texture, record.uv, d.colorKeyed, left, right, top,
                                      bottom, topRhw, bottomRhw, edgeZ[0], edgeZ[1], color, renderFlags);
  }
  return true;
}
