// The quads of the stored digits and signs, written by the store itself: for each layer of the
// digit's glyph or the sign's frame, the quad a plain draw of the painter message effect (the
// sprite objects' drawing without render effects, renderobject_draw.cpp) gives at the same anchor,
// written straight into the pooled quad as that drawing writes an upright layer. A crowd's fight
// files thousands of them a frame; the painter's general drawing would look up the same frame's
// layers again for each. The digits' and signs' tests compare the two byte for byte.
#include <algorithm>
#include <cmath>
#include <utility>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/spritequad.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actdrawindex.h"
#include "resources/sprres.h"
#include "world/worldstate.h"

namespace {

constexpr float kHitMarkLayerDepthStep = 9e-6f;
constexpr uint32_t kHitMarkOpaqueFlags = kRenderTranslucent | kRenderZWrite;  // 0x101
constexpr uint32_t kHitMarkSrcBlend = 5, kHitMarkDestBlend = 6;               // source alpha, its inverse
// The palette whose first entry marks the few old sprites that bleed their right column.
constexpr uint32_t kHitMarkColorKeyEntry = 0x0000D77B;
// The override colour's "none" value.
constexpr uint32_t kHitMarkNoOverrideColor = 0xFFFF0000;

// An upright layer's quad filed: corners + 0.5, the edges' rhw and depths, the colour on all four
// (the pooled quad's specular colour stays).
[[gnu::always_inline]] inline void FileHitMarkQuad(CFrameRenderer& renderer, const CActDrawRecord& record,
                                                   bool colorKeyed, float left, float right, float top, float bottom,
                                                   float topRhw, float bottomRhw, uint32_t color, uint32_t flags) {
  const spritequad::Float4 edgeZ = spritequad::UprightEdgeDepths(topRhw, bottomRhw);
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = record.texture;
  spritequad::WriteUprightLayerVertices(poly->quad, record.uv, colorKeyed, left, right, top, bottom, topRhw, bottomRhw,
                                        edgeZ[0], edgeZ[1], color);
  poly->srcBlend = kHitMarkSrcBlend;
  poly->destBlend = kHitMarkDestBlend;
  renderer.AddRenderQuad(poly, flags);
}

}  // namespace

bool CHitMarkStore::PlainLitPainter(const CMsgEffect& p) {
  return p.GetActRes() && p.GetSprRes() && p.m_renderFlags == 0 && !p.m_isScreenFixedDepth && p.m_renderJob == 0 &&
         (p.m_bodyPalette == 0 || p.m_paletteName.empty()) && !IsAltRenderMode() && p.HasPlainLayerQuads() &&
         p.m_offsetY == 0 && !(p.m_useOverrideColor && p.m_overrideColor != kHitMarkNoOverrideColor);
}

bool CHitMarkStore::PlainPainter(const CMsgEffect& p) { return PlainLitPainter(p) && !p.m_isGroundLit; }

CHitMarkStore::DigitDraw CHitMarkStore::BeginDigitDraw(const CMsgEffect& p, CFrameRenderer& renderer) {
  DigitDraw draw;
  draw.renderer = &renderer;
  draw.width = static_cast<float>(renderer.GetWidth());
  draw.height = static_cast<float>(renderer.GetHeight());
  draw.spriteScale = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance;
  draw.depthSlope = p.m_depthByPerspective ? -0.16f : 0.16f;
  const CSprRes* spr = p.GetSprRes();
  draw.colorKeyed = spr && spr->m_pal[0] == kHitMarkColorKeyEntry;
  return draw;
}

bool CHitMarkStore::FileDigit(const DigitDraw& d, const HitMark& mark, const GlyphLayer* layers, uint32_t count,
                              float x, float y, float rhw) {
  return FileLayers(d, {mark.scale, mark.depthBias, mark.color, static_cast<uint32_t>(mark.extraPolyFlags)}, layers,
                    count, x, y, rhw);
}

bool CHitMarkStore::FileLayers(const DigitDraw& d, const LayerMark& mark, const GlyphLayer* layers, uint32_t count,
                               float x, float y, float rhw) {
  using spritequad::Float4;
  // Each term in the order the painter's drawing works it out, so that each comes out the same.
  const float s = d.spriteScale * rhw;
  if (!(rhw > 0) || !std::isfinite(s)) return false;
  const float zoomDepth = s / 1.34f * 3.6e-5f;
  const float w = 1.0f / rhw;
  const uint32_t extraFlags = mark.extraFlags;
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
    const float depth = static_cast<float>(mark.depthBias + 3 + layer.index) * kHitMarkLayerDepthStep + zoomDepth;
    const Float4 edges = {w + (y - top) * d.depthSlope, w + (y - bottom) * d.depthSlope, 1.0f, 1.0f};
    const Float4 inverse = Float4{1.0f, 1.0f, 1.0f, 1.0f} / edges;
    const uint32_t color = spritequad::MultiplyColors(mark.color, layer.argb);
    const uint32_t flags = (color >> 24) < 255 ? kRenderTranslucent : kHitMarkOpaqueFlags;
    FileHitMarkQuad(renderer, record, d.colorKeyed, left, right, top, bottom, inverse[0] + depth, inverse[1] + depth,
                    color, flags | extraFlags);
  }
  return true;
}
