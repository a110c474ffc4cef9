// A whole number's quads filed at once (hitmarkrows.h): the quads FileDigit files for each of its
// digits, byte for byte and in the same order, with what the digits share worked out once. Each
// term is worked out by the same operations in the same order as FileLayers works it out, so that
// each comes out the same.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "effects/classes/hitmarkquad.h"
#include "effects/classes/hitmarkstore.h"
#include "resources/actdrawindex.h"

namespace {

using spritequad::Float4;
using HitRowInts = int32_t __attribute__((vector_size(16)));

constexpr float kHitRowDepthStep = 9e-6f;
constexpr uint32_t kHitRowOpaqueFlags = kRenderTranslucent | kRenderZWrite;

// What the rows of one number are worked out from.
struct HitRowNumber {
  float s, scale, y, w, zoomDepth, height, depthSlope;
  int32_t depthBias;
  uint32_t color, extraFlags;
};

uint32_t HitRowFlags(uint32_t color, uint32_t extraFlags) {
  return ((color >> 24) < 255 ? kRenderTranslucent : kHitRowOpaqueFlags) | extraFlags;
}

// One row's terms.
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
  terms.flags = HitRowFlags(terms.color, n.extraFlags);
}

// Four rows' terms, each lane worked out by the same operations as WorkOutHitRow works out one
// (the colours and flags apart).
void WorkOutHitRowLanes(const HitMarkRowLanes& rows, const HitRowNumber& n, HitMarkRowTerms* terms) {
  const Float4 s = Float4{} + n.s, scale = Float4{} + n.scale, y = Float4{} + n.y;
  const Float4 xScale = rows.xScale * s * scale;
  const Float4 sy = rows.yScale * s * scale;
  const Float4 top = y + rows.top * sy, bottom = y + rows.bottom * sy;
  const HitRowInts shown = ~((bottom < 0.0f) | (top > n.height)) & 1;
  HitRowInts index;
  std::memcpy(&index, rows.index, sizeof index);
  const Float4 depth = __builtin_convertvector(n.depthBias + 3 + index, Float4) * kHitRowDepthStep + n.zoomDepth;
  const Float4 one = {1.0f, 1.0f, 1.0f, 1.0f};
  const Float4 topRhw = one / (n.w + (y - top) * n.depthSlope) + depth;
  const Float4 bottomRhw = one / (n.w + (y - bottom) * n.depthSlope) + depth;
  const Float4 topZ = 1.0067114f * (1.0f - 10.0f * topRhw), bottomZ = 1.0067114f * (1.0f - 10.0f * bottomRhw);
  const Float4 topY = top + 0.5f, bottomY = bottom + 0.5f;
  // Each row's halves: x (left to the layers), y, z, rhw.
  const Float4 zero{};
  const Float4 topLow = __builtin_shufflevector(zero, topY, 0, 4, 1, 5);       // 0 y0 0 y1
  const Float4 topHigh = __builtin_shufflevector(zero, topY, 2, 6, 3, 7);      // 0 y2 0 y3
  const Float4 topDepth = __builtin_shufflevector(topZ, topRhw, 0, 4, 1, 5);   // z0 r0 z1 r1
  const Float4 topDepth2 = __builtin_shufflevector(topZ, topRhw, 2, 6, 3, 7);  // z2 r2 z3 r3
  const Float4 bottomLow = __builtin_shufflevector(zero, bottomY, 0, 4, 1, 5);
  const Float4 bottomHigh = __builtin_shufflevector(zero, bottomY, 2, 6, 3, 7);
  const Float4 bottomDepth = __builtin_shufflevector(bottomZ, bottomRhw, 0, 4, 1, 5);
  const Float4 bottomDepth2 = __builtin_shufflevector(bottomZ, bottomRhw, 2, 6, 3, 7);
  terms[0].top = __builtin_shufflevector(topLow, topDepth, 0, 1, 4, 5);
  terms[0].bottom = __builtin_shufflevector(bottomLow, bottomDepth, 0, 1, 4, 5);
  terms[1].top = __builtin_shufflevector(topLow, topDepth, 2, 3, 6, 7);
  terms[1].bottom = __builtin_shufflevector(bottomLow, bottomDepth, 2, 3, 6, 7);
  terms[2].top = __builtin_shufflevector(topHigh, topDepth2, 0, 1, 4, 5);
  terms[2].bottom = __builtin_shufflevector(bottomHigh, bottomDepth2, 0, 1, 4, 5);
  terms[3].top = __builtin_shufflevector(topHigh, topDepth2, 2, 3, 6, 7);
  terms[3].bottom = __builtin_shufflevector(bottomHigh, bottomDepth2, 2, 3, 6, 7);
  for (size_t j = 0; j < 4; ++j) {
    terms[j].xScale = xScale[j];
    terms[j].shown = shown[j];
  }
}

// The rows' terms of a number, all of them four at a time.
[[gnu::always_inline]] inline void WorkOutHitRows(const std::vector<HitMarkRowLanes>& lanes,
                                                  const std::vector<HitMarkRow>& rows, bool white,
                                                  const HitRowNumber& n, HitMarkRowTerms* terms) {
  for (size_t r = 0; r < lanes.size(); ++r) WorkOutHitRowLanes(lanes[r], n, terms + 4 * r);
  if (white) {
    // White rows take the number's colour as it stands.
    const uint32_t flags = HitRowFlags(n.color, n.extraFlags);
    for (size_t r = 0; r < rows.size(); ++r) {
      terms[r].color = n.color;
      terms[r].flags = flags;
    }
    return;
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    terms[r].color = spritequad::MultiplyColors(n.color, rows[r].argb);
    terms[r].flags = HitRowFlags(terms[r].color, n.extraFlags);
  }
}

// A layer's quad filed from its row's terms and its own x (corners + 0.5 already).
[[gnu::always_inline]] inline void FileHitRowQuad(CFrameRenderer& renderer, const HitMarkLayerQuad& quad,
                                                  const HitMarkRowTerms& terms, float xl, float xr) {
  hitmarkquad::FileHalves(renderer, quad.texture, terms.top, terms.bottom, xl, xr, terms.color, terms.flags, quad.uvTop,
                          quad.uvBottom);
}

}  // namespace

void CHitMarkStore::MeasureRows(const DigitDraw& draw) {
  static_assert(kGlyphCount == static_cast<int32_t>(kHitMarkRowGlyphs));
  m_rows.quads.clear();
  m_rows.rows.clear();
  m_rows.layerRows.clear();
  std::fill(std::begin(m_rows.glyphNumber), std::end(m_rows.glyphNumber), 0u);
  std::fill(std::begin(m_rows.glyphStamped), std::end(m_rows.glyphStamped), 0u);
  m_rows.number = 0;
  for (const GlyphLayer& layer : m_glyphLayers) {
    const CActDrawRecord& record = *layer.record;
    const HitMarkRow row{record.xScale, record.yScale, record.extent[1], record.extent[3], layer.index, layer.argb};
    auto found = std::find(m_rows.rows.begin(), m_rows.rows.end(), row);
    if (found == m_rows.rows.end()) found = m_rows.rows.insert(found, row);
    m_rows.layerRows.push_back(static_cast<uint32_t>(found - m_rows.rows.begin()));
  }
  const size_t rows = m_rows.rows.size(), padded = (rows + 3) / 4 * 4;
  m_rows.white = std::all_of(m_rows.rows.begin(), m_rows.rows.end(),
                             [](const HitMarkRow& row) { return row.argb == 0xFFFFFFFFu; });
  m_rows.terms.assign(padded, HitMarkRowTerms{});
  m_rows.rowNumber.assign(padded, 0u);
  m_rows.lanes.clear();
  for (size_t first = 0; first < rows; first += 4) {
    HitMarkRowLanes lanes;
    for (size_t j = 0; j < 4; ++j) {
      const HitMarkRow& row = m_rows.rows[std::min(first + j, rows - 1)];
      lanes.xScale[j] = row.xScale;
      lanes.yScale[j] = row.yScale;
      lanes.top[j] = row.top;
      lanes.bottom[j] = row.bottom;
      lanes.index[j] = row.index;
    }
    m_rows.lanes.push_back(lanes);
  }
  m_rows.leastBottom = 1e30f;
  m_rows.greatestTop = -1e30f;
  m_rows.heldGlyphs = m_rows.togetherGlyphs = 0;
  for (int32_t glyph = 0; glyph < kGlyphCount; ++glyph) {
    const auto g = static_cast<size_t>(glyph);
    if (GlyphHeld(glyph)) m_rows.heldGlyphs |= static_cast<uint16_t>(1u << g);
    if (GlyphFiledTogether(glyph)) m_rows.togetherGlyphs |= static_cast<uint16_t>(1u << g);
    m_rows.quadFirst[g] = static_cast<uint32_t>(m_rows.quads.size());
    m_rows.quadCount[g] = 0;
    if (!GlyphFiledTogether(glyph)) continue;
    const GlyphBox& box = m_glyphBoxes[g];
    m_rows.leastBottom = std::min(m_rows.leastBottom, box.bottom);
    m_rows.greatestTop = std::max(m_rows.greatestTop, box.top);
    for (uint32_t k = box.firstLayer; k < box.firstLayer + box.layerCount; ++k) {
      const CActDrawRecord& record = *m_glyphLayers[k].record;
      // A layer without a texture files nothing.
      if (!record.texture) continue;
      HitMarkLayerQuad quad;
      const float u0 = record.uv[0], u1 = draw.colorKeyed ? record.uv[2] - 0.002f : record.uv[2];
      const float v0 = record.uv[1], v1 = record.uv[3];
      quad.uvTop = Float4{u0, v0, u1, v0};
      quad.uvBottom = Float4{u0, v1, u1, v1};
      quad.texture = record.texture;
      quad.terms = &m_rows.terms[m_rows.layerRows[k]];
      quad.mirrored = record.mirrored != 0;
      quad.drawnLeft = quad.mirrored ? record.extent[2] : record.extent[0];
      quad.drawnRight = quad.mirrored ? record.extent[0] : record.extent[2];
      m_rows.quads.push_back(quad);
      ++m_rows.quadCount[g];
    }
  }
}

bool CHitMarkStore::WholeNumberTogether(size_t first, size_t end) const {
  // Its digits are shown with it, and alike but for their glyphs and offsets.
  const HitMark& lead = m_marks[first];
  const HitMarkCourse& course = m_markCourses[lead.course];
  return !lead.follows && course.digits == end - first && (course.glyphs & ~m_rows.togetherGlyphs) == 0;
}

size_t CHitMarkStore::NumberTogetherEnd(size_t first, size_t end) const {
  static_assert(offsetof(HitMark, scale) == offsetof(HitMark, pos) + 12 && offsetof(HitMark, pos) == 0,
                "a mark's place and size are its first 16 bytes");
  static_assert(offsetof(HitMark, extraPolyFlags) == offsetof(HitMark, color) + 4 &&
                    offsetof(HitMark, depthBias) == offsetof(HitMark, color) + 8 &&
                    offsetof(HitMark, markType) == offsetof(HitMark, color) + 12,
                "a mark's colour, flags, depth bias and kind are 16 bytes");
  const HitMark& lead = m_marks[first];
  if (!GlyphFiledTogether(lead.glyph)) return first;
  size_t next = first + 1;
  // The run's digits share the first one's place and size; those filed together share their very
  // bits, and its colour, flags, depth bias and kind.
  for (; next < end; ++next) {
    const HitMark& mark = m_marks[next];
    const auto* bytes = reinterpret_cast<const char*>(&mark);
    const auto* leadBytes = reinterpret_cast<const char*>(&lead);
    constexpr size_t kLooks = offsetof(HitMark, color);
    if (!mark.visible || !(m_rows.togetherGlyphs >> mark.glyph & 1) || std::memcmp(bytes, leadBytes, 16) != 0 ||
        std::memcmp(bytes + kLooks, leadBytes + kLooks, 16) != 0) {
      break;
    }
  }
  return next;
}

bool CHitMarkStore::FileNumber(const DigitDraw& d, size_t first, size_t end, const NumberPlace& place, bool inside,
                               size_t& filed) {
  const HitMark& lead = m_marks[first];
  const float x = place.x, y = place.y, rhw = place.rhw;
  const float s = d.spriteScale * rhw;
  if (!(rhw > 0) || !std::isfinite(s)) return false;
  const HitRowNumber n{s,
                       lead.scale,
                       y,
                       place.w,
                       place.zoomDepth,
                       d.height,
                       d.depthSlope,
                       lead.depthBias,
                       lead.color,
                       static_cast<uint32_t>(lead.extraPolyFlags)};
  if (m_rows.rows.size() <= (end - first) * m_glyphBoxes[static_cast<size_t>(lead.glyph)].layerCount) {
    // Fewer rows than the number has layers, most likely: each worked out, four at a time.
    WorkOutHitRows(m_rows.lanes, m_rows.rows, m_rows.white, n, m_rows.terms.data());
  } else {
    // Each row the number's glyphs draw, worked out once.
    const uint32_t number = ++m_rows.number;
    for (size_t i = first; i < end; ++i) {
      const auto glyph = static_cast<size_t>(m_marks[i].glyph);
      if (m_rows.glyphNumber[glyph] == number) continue;
      m_rows.glyphNumber[glyph] = number;
      const GlyphBox& box = m_glyphBoxes[glyph];
      for (uint32_t k = box.firstLayer; k < box.firstLayer + box.layerCount; ++k) {
        const uint32_t r = m_rows.layerRows[k];
        if (m_rows.rowNumber[r] == number) continue;
        m_rows.rowNumber[r] = number;
        WorkOutHitRow(m_rows.rows[r], n, m_rows.terms[r]);
      }
    }
  }
  filed = inside ? FileNumberDigits<true>(d, first, end, x, y, s) : FileNumberDigits<false>(d, first, end, x, y, s);
  return true;
}

template <bool kInside>
size_t CHitMarkStore::FileNumberDigits(const DigitDraw& d, size_t first, size_t end, float x, float y, float s) {
  // The digits' quads, digit by digit and layer by layer: only the layers' ends are each digit's.
  CFrameRenderer& renderer = *d.renderer;
  const HitMarkLayerQuad* const quads = m_rows.quads.data();
  // The digits share their size (its very bits), and lie ahead of the eye; their glyphs' boxes are
  // held (they are filed together): each digit's test takes its glyph's box alone.
  // Only their glyphs and offsets are each digit's own: the rest is read of the first (the others'
  // may not have taken the last step yet).
  const float scale = m_marks[first].scale;
  const float size = s * scale;
  size_t filed = 0;
  for (size_t i = first; i < end; ++i) {
    const HitMark& mark = m_marks[i];
    const auto glyph = static_cast<size_t>(mark.glyph);
    float at = x;
    if (mark.offsetX != 0) at += static_cast<float>(mark.offsetX) * s * scale;
    if (!kInside && BoxSurelyOffScreen(m_glyphBoxes[glyph], at, y, size, d.width, d.height)) continue;
    ++filed;
    if (m_rows.glyphStamped[glyph] != m_rows.stampEpoch) {
      m_rows.glyphStamped[glyph] = m_rows.stampEpoch;
      const GlyphBox& box = m_glyphBoxes[glyph];
      for (uint32_t k = box.firstLayer; k < box.firstLayer + box.layerCount; ++k) {
        renderer.StampSpriteCell(m_glyphLayers[k].record->lastUse);
      }
    }
    const HitMarkLayerQuad* quad = quads + m_rows.quadFirst[glyph];
    const HitMarkLayerQuad* const quadsEnd = quad + m_rows.quadCount[glyph];
    for (; quad != quadsEnd; ++quad) {
      const HitMarkRowTerms& terms = *quad->terms;
      if (!terms.shown) continue;
      const float xScale = terms.xScale;
      float left, right;
      if (kInside) {
        // Within the screen's width: only its row's height is tested.
        left = at + quad->drawnLeft * xScale;
        right = at + quad->drawnRight * xScale;
      } else {
        left = at + quad->LeftEnd() * xScale;
        right = at + quad->RightEnd() * xScale;
        const float lo = std::min(left, right), hi = std::max(left, right);
        if (hi < 0 || lo > d.width) continue;
        if (quad->mirrored) std::swap(left, right);
      }
      FileHitRowQuad(renderer, *quad, terms, left + 0.5f, right + 0.5f);
    }
  }
  return filed;
}
