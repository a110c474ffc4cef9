// A whole number's quads filed at once (hitmarkrows.h): the quads FileDigit files for each of its
// digits, byte for byte and in the same order, with what the digits share worked out once. Each
// term is worked out by the same operations in the same order as FileLayers works it out, so that
// each comes out the same.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "effects/classes/hitmarkstore.h"

namespace {

using spritequad::Float4;

constexpr float kHitRowDepthStep = 9e-6f;
constexpr uint32_t kHitRowOpaqueFlags = kRenderTranslucent | kRenderZWrite;
constexpr uint32_t kHitRowSrcBlend = 5, kHitRowDestBlend = 6;

// What the rows of one number are worked out from.
struct HitRowNumber {
  float s, scale, y, w, zoomDepth, height, depthSlope;
  int32_t depthBias;
  uint32_t color, extraFlags;
};

void WorkOutHitRow(const HitMarkRow& row, const HitRowNumber& n, HitMarkRowTerms& terms) {
  terms.xScale = row.xScale * n.s * n.scale;
  const float sy = row.yScale * n.s * n.scale;
  const float top = n.y + row.top * sy, bottom = n.y + row.bottom * sy;
  terms.shown = !(bottom < 0 || top > n.height);
  const float depth = static_cast<float>(n.depthBias + 3 + row.index) * kHitRowDepthStep + n.zoomDepth;
  const Float4 edges = {n.w + (n.y - top) * n.depthSlope, n.w + (n.y - bottom) * n.depthSlope, 1.0f, 1.0f};
  const Float4 inverse = Float4{1.0f, 1.0f, 1.0f, 1.0f} / edges;
  const float topRhw = inverse[0] + depth, bottomRhw = inverse[1] + depth;
  const Float4 edgeZ = spritequad::UprightEdgeDepths(topRhw, bottomRhw);
  terms.top = Float4{0.0f, top + 0.5f, edgeZ[0], topRhw};
  terms.bottom = Float4{0.0f, bottom + 0.5f, edgeZ[1], bottomRhw};
  terms.color = spritequad::MultiplyColors(n.color, row.argb);
  terms.flags = ((terms.color >> 24) < 255 ? kRenderTranslucent : kHitRowOpaqueFlags) | n.extraFlags;
}

// A layer's quad filed: its row's halves of the vertices with the layer's own x (corners + 0.5
// already), its colour and texture corners; the pooled quad's specular colour stays.
[[gnu::always_inline]] inline void FileHitRowQuad(CFrameRenderer& renderer, CTexture* texture,
                                                  const HitMarkRowTerms& terms, float xl, float xr, Float4 uvTop,
                                                  Float4 uvBottom) {
  // Read before the writes, which might be taken to change them.
  const Float4 top = terms.top, bottom = terms.bottom;
  const uint32_t color = terms.color, flags = terms.flags;
  RenderPolyQuad* poly = renderer.AllocQuad();
  poly->texture = texture;
  poly->srcBlend = kHitRowSrcBlend;
  poly->destBlend = kHitRowDestBlend;
  ScreenVertex* v = poly->quad;
  std::memcpy(&v[0].x, &top, sizeof top);
  std::memcpy(&v[1].x, &top, sizeof top);
  std::memcpy(&v[2].x, &bottom, sizeof bottom);
  std::memcpy(&v[3].x, &bottom, sizeof bottom);
  v[0].x = xl;
  v[1].x = xr;
  v[2].x = xl;
  v[3].x = xr;
  v[0].diffuse = v[1].diffuse = v[2].diffuse = v[3].diffuse = color;
  const auto* uvTopBytes = reinterpret_cast<const char*>(&uvTop);
  const auto* uvBottomBytes = reinterpret_cast<const char*>(&uvBottom);
  std::memcpy(&v[0].u, uvTopBytes, 8);
  std::memcpy(&v[1].u, uvTopBytes + 8, 8);
  std::memcpy(&v[2].u, uvBottomBytes, 8);
  std::memcpy(&v[3].u, uvBottomBytes + 8, 8);
  renderer.AddRenderQuad(poly, flags);
}

}  // namespace

void CHitMarkStore::MeasureRows(const DigitDraw& draw) {
  m_rows.layers.clear();
  m_rows.rows.clear();
  std::fill(std::begin(m_rows.glyphNumber), std::end(m_rows.glyphNumber), 0u);
  std::fill(std::begin(m_rows.glyphStamped), std::end(m_rows.glyphStamped), 0u);
  m_rows.number = 0;
  std::vector<uint32_t> layerRows;
  for (const GlyphLayer& layer : m_glyphLayers) {
    const CActDrawRecord& record = *layer.record;
    const HitMarkRow row{record.xScale, record.yScale, record.extent[1], record.extent[3], layer.index, layer.argb};
    auto found = std::find(m_rows.rows.begin(), m_rows.rows.end(), row);
    if (found == m_rows.rows.end()) found = m_rows.rows.insert(found, row);
    layerRows.push_back(static_cast<uint32_t>(found - m_rows.rows.begin()));
    HitMarkLayerQuad quad;
    const float u0 = record.uv[0], u1 = draw.colorKeyed ? record.uv[2] - 0.002f : record.uv[2];
    const float v0 = record.uv[1], v1 = record.uv[3];
    quad.uvTop = Float4{u0, v0, u1, v0};
    quad.uvBottom = Float4{u0, v1, u1, v1};
    quad.texture = record.texture;
    quad.lastUse = record.lastUse;
    quad.leftEnd = record.extent[0];
    quad.rightEnd = record.extent[2];
    quad.mirrored = record.mirrored != 0;
    quad.drawnLeft = quad.mirrored ? quad.rightEnd : quad.leftEnd;
    quad.drawnRight = quad.mirrored ? quad.leftEnd : quad.rightEnd;
    m_rows.layers.push_back(quad);
  }
  m_rows.terms.assign(m_rows.rows.size(), HitMarkRowTerms{});
  m_rows.leastBottom = 1e30f;
  m_rows.greatestTop = -1e30f;
  for (int32_t glyph = 0; glyph < kGlyphCount; ++glyph) {
    if (!GlyphFiledTogether(glyph)) continue;
    const GlyphBox& box = m_glyphBoxes[static_cast<size_t>(glyph)];
    m_rows.leastBottom = std::min(m_rows.leastBottom, box.bottom);
    m_rows.greatestTop = std::max(m_rows.greatestTop, box.top);
  }
  for (size_t k = 0; k < m_rows.layers.size(); ++k) m_rows.layers[k].terms = &m_rows.terms[layerRows[k]];
}

bool CHitMarkStore::FileNumber(const DigitDraw& d, size_t first, size_t end, float x, float y, float rhw, bool inside,
                               size_t& filed) {
  const HitMark& lead = m_marks[first];
  const float s = d.spriteScale * rhw;
  if (!(rhw > 0) || !std::isfinite(s)) return false;
  const HitRowNumber n{s,
                       lead.scale,
                       y,
                       1.0f / rhw,
                       s / 1.34f * 3.6e-5f,
                       d.height,
                       d.depthSlope,
                       lead.depthBias,
                       lead.color,
                       static_cast<uint32_t>(lead.extraPolyFlags)};
  const GlyphBox& leadBox = m_glyphBoxes[static_cast<size_t>(lead.glyph)];
  if (m_rows.rows.size() <= (end - first) * leadBox.layerCount) {
    // Fewer rows than the number has layers, most likely: each worked out.
    for (size_t r = 0; r < m_rows.rows.size(); ++r) WorkOutHitRow(m_rows.rows[r], n, m_rows.terms[r]);
  } else {
    // Each row the number's glyphs draw, worked out once.
    const uint32_t number = ++m_rows.number;
    for (size_t i = first; i < end; ++i) {
      const auto glyph = static_cast<size_t>(m_marks[i].glyph);
      if (m_rows.glyphNumber[glyph] == number) continue;
      m_rows.glyphNumber[glyph] = number;
      const GlyphBox& box = m_glyphBoxes[glyph];
      for (uint32_t k = box.firstLayer; k < box.firstLayer + box.layerCount; ++k) {
        HitMarkRowTerms& terms = *m_rows.layers[k].terms;
        if (terms.number == number) continue;
        terms.number = number;
        WorkOutHitRow(m_rows.rows[static_cast<size_t>(&terms - m_rows.terms.data())], n, terms);
      }
    }
  }
  filed = inside ? FileNumberDigits<true>(d, first, end, x, y, rhw, s)
                 : FileNumberDigits<false>(d, first, end, x, y, rhw, s);
  return true;
}

template <bool kInside>
size_t CHitMarkStore::FileNumberDigits(const DigitDraw& d, size_t first, size_t end, float x, float y, float rhw,
                                       float s) {
  // The digits' quads, digit by digit and layer by layer: only the layers' ends are each digit's.
  CFrameRenderer& renderer = *d.renderer;
  size_t filed = 0;
  for (size_t i = first; i < end; ++i) {
    const HitMark& mark = m_marks[i];
    float at = x;
    if (mark.offsetX != 0) at += static_cast<float>(mark.offsetX) * s * mark.scale;
    if (!kInside && SurelyOffScreen(mark, at, y, rhw, s, d.width, d.height)) continue;
    ++filed;
    const auto glyph = static_cast<size_t>(mark.glyph);
    const GlyphBox& box = m_glyphBoxes[glyph];
    const HitMarkLayerQuad* quad = m_rows.layers.data() + box.firstLayer;
    const HitMarkLayerQuad* const quadsEnd = quad + box.layerCount;
    if (m_rows.glyphStamped[glyph] != m_rows.stampEpoch) {
      m_rows.glyphStamped[glyph] = m_rows.stampEpoch;
      for (const HitMarkLayerQuad* stamped = quad; stamped != quadsEnd; ++stamped) {
        renderer.StampSpriteCell(stamped->lastUse);
      }
    }
    for (; quad != quadsEnd; ++quad) {
      // A layer without a texture files nothing.
      CTexture* const texture = quad->texture;
      if (!texture) continue;
      const HitMarkRowTerms& terms = *quad->terms;
      float left, right;
      if (kInside) {
        // Within the screen's width: only its row's height is tested.
        if (!terms.shown) continue;
        left = at + quad->drawnLeft * terms.xScale;
        right = at + quad->drawnRight * terms.xScale;
      } else {
        left = at + quad->leftEnd * terms.xScale;
        right = at + quad->rightEnd * terms.xScale;
        const float lo = std::min(left, right), hi = std::max(left, right);
        if (!terms.shown || hi < 0 || lo > d.width) continue;
        if (quad->mirrored) std::swap(left, right);
      }
      FileHitRowQuad(renderer, texture, terms, left + 0.5f, right + 0.5f, quad->uvTop, quad->uvBottom);
    }
  }
  return filed;
}
