// The places of the stored numbers and signs on the screen, worked out a run at a time ahead of
// their drawing, four at a time: each place's projection and test stand alone, so that the four
// lanes of one register do the same work as four calls of the one-by-one projection and tests, in
// the same operations and order (and so to the same bits).
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"

namespace {

using spritequad::Float4;
using HitPlaceMask = int32_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Float4 HitPlaceAbs(Float4 v) {
  HitPlaceMask bits;
  std::memcpy(&bits, &v, sizeof v);
  bits &= 0x7FFFFFFF;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Four rows of four values (each record's) as four columns (each value's).
[[gnu::always_inline]] inline void HitPlaceColumns(Float4 row0, Float4 row1, Float4 row2, Float4 row3, Float4& a,
                                                   Float4& b, Float4& c, Float4& d) {
  const Float4 low01 = __builtin_shufflevector(row0, row1, 0, 4, 1, 5);
  const Float4 low23 = __builtin_shufflevector(row2, row3, 0, 4, 1, 5);
  const Float4 high01 = __builtin_shufflevector(row0, row1, 2, 6, 3, 7);
  const Float4 high23 = __builtin_shufflevector(row2, row3, 2, 6, 3, 7);
  a = __builtin_shufflevector(low01, low23, 0, 1, 4, 5);
  b = __builtin_shufflevector(low01, low23, 2, 3, 6, 7);
  c = __builtin_shufflevector(high01, high23, 0, 1, 4, 5);
  d = __builtin_shufflevector(high01, high23, 2, 3, 6, 7);
}

// Four points projected as CFrameRenderer::ProjectPoint projects one.
struct HitPlaceProjection {
  HitPlaceProjection(const CFrameRenderer& renderer, const CMatrix& view)
      : m(view),
        xScale(renderer.GetXScale()),
        yScale(renderer.GetYScale()),
        centerX(static_cast<float>(renderer.GetProjCenterX())),
        centerY(static_cast<float>(renderer.GetProjCenterY())) {}
  void Project(Float4 px, Float4 py, Float4 pz, Float4& x, Float4& y, Float4& rhw) const {
    const Float4 vx = px * m.m00 + py * m.m10 + pz * m.m20 + m.tx;
    const Float4 vy = px * m.m01 + py * m.m11 + pz * m.m21 + m.ty;
    const Float4 vz = px * m.m02 + py * m.m12 + pz * m.m22 + m.tz;
    rhw = Float4{1.0f, 1.0f, 1.0f, 1.0f} / vz;
    x = vx * rhw * xScale + centerX;
    y = vy * rhw * yScale + centerY;
  }
  const CMatrix& m;
  float xScale, yScale, centerX, centerY;
};

// The lanes whose box (about x, y, at the sizes given) surely lies off a screen of that size, as
// the one-by-one tests take it: a margin far wider than any layer's rounding, and no lane whose
// box is not a number.
[[gnu::always_inline]] inline HitPlaceMask HitPlaceBoxOff(Float4 x, Float4 y, Float4 left, Float4 right, Float4 top,
                                                          Float4 bottom, Float4 span, Float4 width, Float4 height) {
  const Float4 margin = 2.0f + 1e-3f * (HitPlaceAbs(x) + span + HitPlaceAbs(y) + (right - left) + (bottom - top));
  const Float4 sum = left + right + top + bottom;
  const HitPlaceMask off =
      (right + margin < 0.0f) | (left - margin > width) | (bottom + margin < 0.0f) | (top - margin > height);
  return off & (sum == sum);
}

}  // namespace

size_t CHitMarkStore::PlaceNumbers(size_t from, const CMatrix& view, const CFrameRenderer& renderer,
                                   const DigitDraw& draw, MarkPlace* out, size_t& next) const {
  // The run's first digits, found without a branch on each.
  uint32_t heads[kPlaceRun];
  size_t count = 0, i = from;
  for (; i < m_marks.size() && count < kPlaceRun; ++i) {
    const HitMark& mark = m_marks[i];
    heads[count] = static_cast<uint32_t>(i);
    count += static_cast<size_t>((mark.visible != 0) & (mark.follows == 0));
  }
  next = i;
  const HitPlaceProjection projection(renderer, view);
  const GlyphBox& box = m_anyGlyphBox;
  for (size_t g = 0; g < count; g += 4) {
    // Four lanes made whole from their values (a lane written alone would stall the read of all).
    const size_t last = count - 1;
    const HitMark& a = m_marks[heads[g]];
    const HitMark& b = m_marks[heads[std::min(g + 1, last)]];
    const HitMark& c = m_marks[heads[std::min(g + 2, last)]];
    const HitMark& d = m_marks[heads[std::min(g + 3, last)]];
    const Float4 px{a.pos.x, b.pos.x, c.pos.x, d.pos.x};
    const Float4 py{a.pos.y, b.pos.y, c.pos.y, d.pos.y};
    const Float4 pz{a.pos.z, b.pos.z, c.pos.z, d.pos.z};
    const Float4 scale{a.scale, b.scale, c.scale, d.scale};
    const Float4 offset{static_cast<float>(a.offsetX), static_cast<float>(b.offsetX), static_cast<float>(c.offsetX),
                        static_cast<float>(d.offsetX)};
    const HitPlaceMask glyphsHeld{GlyphHeld(a.glyph), GlyphHeld(b.glyph), GlyphHeld(c.glyph), GlyphHeld(d.glyph)};
    const HitPlaceMask held = box.held ? glyphsHeld != 0 : HitPlaceMask{};
    Float4 x, y, rhw;
    projection.Project(px, py, pz, x, y, rhw);
    // As NumberSurelyOffScreen: its digits lie within its first one's offset either side.
    const Float4 k = draw.spriteScale * rhw * scale;
    const Float4 span = HitPlaceAbs(offset * k);
    const Float4 left = x - span + box.left * k, right = x + span + box.right * k;
    const Float4 top = y + box.top * k, bottom = y + box.bottom * k;
    const HitPlaceMask off =
        HitPlaceBoxOff(x, y, left, right, top, bottom, span, Float4{} + draw.width, Float4{} + draw.height);
    // Nothing is drawn behind the eye.
    const HitPlaceMask passed = held & (off | ~(rhw > 0.0f));
    for (size_t j = 0; j < 4 && g + j < count; ++j) {
      MarkPlace& place = out[g + j];
      place.x = x[j];
      place.y = y[j];
      place.rhw = rhw[j];
      place.state = passed[j] ? kPlaceOff : kPlaceDrawn;
    }
  }
  return count;
}

size_t CHitMarkStore::PlaceSigns(size_t from, const CMatrix& view, const CFrameRenderer& renderer, MarkPlace* out,
                                 uint32_t* placedSigns, size_t& next) {
  // A sign's place and size, and a frame's box, are each read as one row of four.
  static_assert(offsetof(HitSign, pos) == 0 && offsetof(HitSign, scale) == sizeof(float) * 3);
  static_assert(offsetof(SignFrame, bottom) == offsetof(SignFrame, left) + sizeof(float) * 3);
  // The run's signs and their frames, up to one drawn through its painter.
  uint32_t signs[kPlaceRun], frames[kPlaceRun];
  size_t count = 0, i = from;
  bool general = false;
  const size_t end = m_signs.size();
  for (; i < end && count < kPlaceRun; ++i) {
    const HitSign& sign = m_signs[i];
    if (!sign.visible) continue;
    // A sign drawn through its painter (its look's or its frame's way) ends the run: the one after
    // it is placed once it is drawn.
    general = !MeasuredSignFrame(sign.frame).direct;
    if (general) break;
    signs[count] = static_cast<uint32_t>(i);
    frames[count++] = sign.frame;
  }
  next = general ? i + 1 : i;
  size_t drawn = 0;
  if (count > 0) {
    // Every look's drawing takes the same screen and sprite scale (the renderer's and the options').
    const DigitDraw& screen = m_signLookDraws[m_signs[signs[0]].look].draw;
    const Float4 spriteScale = Float4{} + screen.spriteScale;
    const Float4 width = Float4{} + screen.width, height = Float4{} + screen.height;
    const HitPlaceProjection projection(renderer, view);
    alignas(16) float xs[kPlaceRun], ys[kPlaceRun], rhws[kPlaceRun];
    alignas(16) int32_t states[kPlaceRun];
    for (size_t g = 0; g < count; g += 4) {
      // Four lanes made whole from their records' rows, turned into columns.
      const size_t last = count - 1;
      const size_t at[4] = {g, std::min(g + 1, last), std::min(g + 2, last), std::min(g + 3, last)};
      const auto row = [this, &signs](size_t j) {
        Float4 v;
        std::memcpy(&v, &m_signs[signs[j]].pos, sizeof v);
        return v;
      };
      const auto box = [this, &frames](size_t j) {
        Float4 v;
        std::memcpy(&v, &m_signFrames[frames[j]].left, sizeof v);
        return v;
      };
      Float4 px, py, pz, scale, boxLeft, boxTop, boxRight, boxBottom;
      HitPlaceColumns(row(at[0]), row(at[1]), row(at[2]), row(at[3]), px, py, pz, scale);
      HitPlaceColumns(box(at[0]), box(at[1]), box(at[2]), box(at[3]), boxLeft, boxTop, boxRight, boxBottom);
      Float4 x, y, rhw;
      projection.Project(px, py, pz, x, y, rhw);
      // As SignSurelyOffScreen.
      const Float4 s = spriteScale * rhw;
      const Float4 k = s * scale;
      const Float4 left = x + boxLeft * k, right = x + boxRight * k;
      const Float4 top = y + boxTop * k, bottom = y + boxBottom * k;
      const HitPlaceMask off = HitPlaceBoxOff(x, y, left, right, top, bottom, Float4{}, width, height);
      // Nothing is drawn behind the eye; nor filed by the store at no finite size (drawn through the
      // painter, which works it out).
      const HitPlaceMask ahead = rhw > 0.0f;
      const HitPlaceMask finite = HitPlaceAbs(s) <= std::numeric_limits<float>::max();
      const HitPlaceMask state =
          (ahead & finite & off & kPlaceOff) | (~ahead & kPlaceBehind) | (ahead & ~finite & kPlaceGeneral);
      std::memcpy(&xs[g], &x, sizeof x);
      std::memcpy(&ys[g], &y, sizeof y);
      std::memcpy(&rhws[g], &rhw, sizeof rhw);
      std::memcpy(&states[g], &state, sizeof state);
    }
    for (size_t j = 0; j < count; ++j) {
      const int32_t state = states[j];
      if (state == kPlaceDrawn || state == kPlaceGeneral) {
        MarkPlace& place = out[drawn];
        place.x = xs[j];
        place.y = ys[j];
        place.rhw = rhws[j];
        place.frame = frames[j];
        place.state = static_cast<uint8_t>(state);
        placedSigns[drawn++] = signs[j];
        if (state == kPlaceDrawn) continue;
        // Drawn through its painter: the signs after it are placed once it is drawn.
        next = signs[j] + 1;
        return drawn;
      }
      // Passed over: drawn as nothing by the store itself.
      ++m_directSigns;
      if (state == kPlaceOff) UseSignFrame(frames[j], renderer);
    }
  }
  if (general) {
    out[drawn].state = kPlaceGeneral;
    placedSigns[drawn++] = static_cast<uint32_t>(i);
  }
  return drawn;
}
