// The quads of the stored digits, written by the store itself (the signs' file theirs by the same
// terms, hitsignfiling.h): for each layer of the digit's glyph, the quad a plain draw of the
// painter message effect (the sprite objects' drawing without render effects,
// renderobject_draw.cpp) gives at the same anchor, written straight into the pooled quad as that
// drawing writes an upright layer. A crowd's fight files thousands of them a frame; the painter's
// general drawing would look up the same frame's layers again for each. The digits' and signs'
// tests compare the two byte for byte.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/spritequad.h"
#include "effects/classes/hitmarkquad.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actdrawindex.h"
#include "resources/sprres.h"
#include "world/worldstate.h"

namespace {

constexpr float kHitMarkLayerDepthStep = 9e-6f;
constexpr uint32_t kHitMarkOpaqueFlags = kRenderTranslucent | kRenderZWrite;  // 0x101
// The palette whose first entry marks the few old sprites that bleed their right column.
constexpr uint32_t kHitMarkColorKeyEntry = 0x0000D77B;
// The override colour's "none" value.
constexpr uint32_t kHitMarkNoOverrideColor = 0xFFFF0000;

}  // namespace

bool CHitMarkStore::PlainLitPainter(const CMsgEffect& p) {
  return p.GetActRes() && p.GetSprRes() && p.m_renderFlags == 0 && !p.m_isScreenFixedDepth && p.m_renderJob == 0 &&
         (p.m_bodyPalette == 0 || p.m_paletteName.empty()) && !IsAltRenderMode() && p.m_offsetY == 0 &&
         !(p.m_useOverrideColor && p.m_overrideColor != kHitMarkNoOverrideColor);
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
  // Each term in the order the painter's drawing works it out, so that each comes out the same
  // (lane by lane where worked out four at a time).
  const float s = d.spriteScale * rhw;
  if (!(rhw > 0) || !std::isfinite(s)) return false;
  const float zoomDepth = s / 1.34f * 3.6e-5f;
  const float w = 1.0f / rhw;
  const uint32_t extraFlags = mark.extraFlags;
  const Float4 at = {x, y, x, y};
  const Float4 one = {1.0f, 1.0f, 1.0f, 1.0f};
  CFrameRenderer& renderer = *d.renderer;
  for (uint32_t k = 0; k < count; ++k) {
    const GlyphLayer& layer = layers[k];
    const CActDrawRecord& record = *layer.record;
    renderer.StampSpriteCell(record.lastUse);
    // Left, top, right, bottom: x + extent * (scale * s * size) in each lane.
    const Float4 scales = Float4{record.xScale, record.yScale, record.xScale, record.yScale} * s * mark.scale;
    Float4 extent;
    std::memcpy(&extent, record.extent, sizeof extent);
    const Float4 box = at + extent * scales;
    float left = box[0], right = box[2];
    const float top = box[1], bottom = box[3];
    const float lo = std::min(left, right), hi = std::max(left, right);
    if (hi < 0 || lo > d.width || bottom < 0 || top > d.height) continue;
    // A layer without a texture files nothing.
    if (!record.texture) continue;
    if (record.mirrored) std::swap(left, right);
    const float depth = static_cast<float>(mark.depthBias + 3 + layer.index) * kHitMarkLayerDepthStep + zoomDepth;
    const Float4 edges = {w + (y - top) * d.depthSlope, w + (y - bottom) * d.depthSlope, 1.0f, 1.0f};
    const Float4 edgeRhw = one / edges + depth;  // the top's and the bottom's
    const Float4 edgeZ = 1.0067114f * (1.0f - 10.0f * edgeRhw);
    const Float4 edgeY = box + 0.5f;  // the top's in lane 1, the bottom's in lane 3
    const Float4 zRhw = __builtin_shufflevector(edgeZ, edgeRhw, 0, 4, 1, 5);  // top z, rhw, bottom z, rhw
    const Float4 topHalf = __builtin_shufflevector(edgeY, zRhw, 0, 1, 4, 5);
    const Float4 bottomHalf = __builtin_shufflevector(edgeY, zRhw, 2, 3, 6, 7);
    const uint32_t color = spritequad::MultiplyColors(mark.color, layer.argb);
    const uint32_t flags = (color >> 24) < 255 ? kRenderTranslucent : kHitMarkOpaqueFlags;
    Float4 uv;
    std::memcpy(&uv, record.uv, sizeof uv);
    // The pulled-in edge by a subtraction in every lane: less zero leaves the others as they are.
    uv -= Float4{0.0f, 0.0f, d.colorKeyed ? 0.002f : 0.0f, 0.0f};
    const Float4 uvTop = __builtin_shufflevector(uv, uv, 0, 1, 2, 1);
    const Float4 uvBottom = __builtin_shufflevector(uv, uv, 0, 3, 2, 3);
    hitmarkquad::FileHalves(renderer, record.texture, topHalf, bottomHalf, left + 0.5f, right + 0.5f, color,
                            flags | extraFlags, uvTop, uvBottom);
  }
  return true;
}
