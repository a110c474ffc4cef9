// The places of the stored numbers and signs on the screen, worked out a run at a time ahead of
// their drawing, four at a time: each place's projection and test stand alone, so that the four
// lanes of one register do the same work as four calls of the one-by-one projection and tests, in
// the same operations and order (and so to the same bits).
#include <algorithm>
#include <cstddef>
#include <cstring>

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

// The lanes whose box lies within a screen of that width by the same margin, neither of its sides
// not a number.
[[gnu::always_inline]] inline HitPlaceMask HitPlaceBoxWithinWidth(Float4 x, Float4 y, Float4 left, Float4 right,
                                                                  Float4 top, Float4 bottom, Float4 span,
                                                                  Float4 width) {
  const Float4 margin = 2.0f + 1e-3f * (HitPlaceAbs(x) + span + HitPlaceAbs(y) + (right - left) + (bottom - top));
  return (left - margin >= 0.0f) & (right + margin <= width);
}

// 16 bytes at each the same, bit for bit.
[[gnu::always_inline]] inline bool HitPlaceSameBytes(const void* a, const void* b) {
  uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a, 8);
  std::memcpy(&a1, static_cast<const char*>(a) + 8, 8);
  std::memcpy(&b0, b, 8);
  std::memcpy(&b1, static_cast<const char*>(b) + 8, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

static_assert(offsetof(HitMark, scale) == offsetof(HitMark, pos) + 12 && offsetof(HitMark, pos) == 0,
              "a mark's place and size are its first 16 bytes");

// Where the number whose first digit is at first ends: the end of the digits passed over with it
// when it lies wholly off the screen (those that share its place and size, within its reach: they
// step together). Of each glyph, held tells whether its box is held (bit 0).
[[gnu::always_inline]] inline size_t HitNumberRunEnd(const HitMark* marks, size_t size, const uint8_t* held,
                                                     uint32_t glyphs, size_t first) {
  const HitMark& lead = marks[first];
  // A size that is not a number is the same as no other: no digit shares it.
  if (!(lead.scale == lead.scale)) return first + 1;
  const auto reach = static_cast<uint32_t>(lead.offsetX < 0 ? -lead.offsetX : lead.offsetX);
  uint64_t serial = lead.serial;
  size_t next = first + 1;
  for (; next < size; ++next) {
    const HitMark& mark = marks[next];
    const auto glyph = static_cast<uint32_t>(mark.glyph);
    // Within its reach (-reach <= offset <= reach), a glyph held.
    if (!mark.follows || mark.serial != ++serial || static_cast<uint32_t>(mark.offsetX) + reach > 2 * reach ||
        glyph >= glyphs || !(held[glyph] & 1)) {
      break;
    }
    // Its place and size as the first digit's: most often the same bits.
    if (!HitPlaceSameBytes(&mark, &lead) &&
        (std::memcmp(&mark.pos, &lead.pos, sizeof lead.pos) != 0 || mark.scale != lead.scale)) {
      break;
    }
  }
  return next;
}

}  // namespace

size_t CHitMarkStore::PlaceNumbers(size_t from, const CMatrix& view, const CFrameRenderer& renderer,
                                   const DigitDraw& draw, NumberPlace* out, size_t& next) const {
  // The run's numbers with the digits they cover, and its lone digits; the numbers' places in
  // out at the indices in heads.
  uint32_t heads[kPlaceRun];
  size_t count = 0, numbers = 0, i = from;
  const size_t size = m_marks.size();
  while (i < size && count < kPlaceRun) {
    const HitMark& mark = m_marks[i];
    if (!mark.visible) {
      ++i;
      continue;
    }
    NumberPlace& place = out[count];
    place.first = static_cast<uint32_t>(i);
    if (mark.follows) {
      place.state = kNumberAlone;
      place.end = place.first + 1;
      ++i;
    } else {
      i = HitNumberRunEnd(m_marks.data(), size, m_rows.glyphUse, kGlyphCount, i);
      place.end = static_cast<uint32_t>(i);
      heads[numbers++] = static_cast<uint32_t>(count);
    }
    ++count;
  }
  next = i;
  const HitPlaceProjection projection(renderer, view);
  const GlyphBox& box = m_anyGlyphBox;
  const Float4 width = Float4{} + draw.width, height = Float4{} + draw.height;
  for (size_t g = 0; g < numbers; g += 4) {
    // Four lanes made whole from their values (a lane written alone would stall the read of all).
    const size_t last = numbers - 1;
    const HitMark& a = m_marks[out[heads[g]].first];
    const HitMark& b = m_marks[out[heads[std::min(g + 1, last)]].first];
    const HitMark& c = m_marks[out[heads[std::min(g + 2, last)]].first];
    const HitMark& d = m_marks[out[heads[std::min(g + 3, last)]].first];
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
    const HitPlaceMask off = HitPlaceBoxOff(x, y, left, right, top, bottom, span, width, height);
    const HitPlaceMask ahead = rhw > 0.0f;
    // Nothing is drawn behind the eye.
    const HitPlaceMask passed = held & (off | ~ahead);
    // Within the screen's width by as wide a margin, every layer of every digit passes the
    // drawing's test sideways, and none of the digits' own tests passes it over sideways. Each
    // glyph's box filed together reaches within a pixel of the screen's height (as its own test
    // works it out): no test passes a digit over for its height, whatever margin it takes.
    const Float4 lowest = y + m_rows.leastBottom * k, highest = y + m_rows.greatestTop * k;
    const HitPlaceMask reached = (k > 0.0f) & (lowest >= -1.0f) & (highest <= height + 1.0f);
    const HitPlaceMask inside =
        held & ahead & reached & HitPlaceBoxWithinWidth(x, y, left, right, top, bottom, span, width);
    for (size_t j = 0; j < 4 && g + j < numbers; ++j) {
      NumberPlace& place = out[heads[g + j]];
      place.x = x[j];
      place.y = y[j];
      place.rhw = rhw[j];
      place.state = passed[j] ? kPlaceOff : inside[j] ? kNumberInside : kPlaceDrawn;
    }
  }
  return count;
}

size_t CHitMarkStore::PlaceSigns(size_t from, const CMatrix& view, const CFrameRenderer& renderer, MarkPlace* out,
                                 size_t& next) {
  // The run's signs and their frames, up to one drawn through its painter.
  uint32_t signs[kPlaceRun];
  size_t count = 0, i = from;
  bool general = false;
  size_t lastFrame = m_signFrames.size();
  for (; i < m_signs.size() && count < kPlaceRun; ++i) {
    const HitSign& sign = m_signs[i];
    if (!sign.visible) continue;
    MarkPlace& place = out[count];
    signs[count++] = static_cast<uint32_t>(i);
    place.state = kPlaceGeneral;
    // A sign drawn through its painter ends the run: the one after it is placed once it is drawn.
    general = !m_signLookDraws[sign.look].plain;
    if (general) break;
    // Signs made together show the same frame, one after another: the last one found is asked first.
    if (lastFrame >= m_signFrames.size() || m_signFrames[lastFrame].motion != sign.motion ||
        m_signFrames[lastFrame].action != sign.action || m_signFrames[lastFrame].look != sign.look) {
      lastFrame = static_cast<size_t>(&SignFrameOf(sign) - m_signFrames.data());
    }
    general = !m_signFrames[lastFrame].direct;
    if (general) break;
    place.frame = static_cast<uint32_t>(lastFrame);
    place.state = kPlaceDrawn;
  }
  next = general ? i + 1 : i;
  const size_t placed = general ? count - 1 : count;
  const HitPlaceProjection projection(renderer, view);
  for (size_t g = 0; g < placed; g += 4) {
    // Four lanes made whole from their values (a lane written alone would stall the read of all).
    const size_t last = placed - 1;
    const size_t at[4] = {g, std::min(g + 1, last), std::min(g + 2, last), std::min(g + 3, last)};
    const HitSign& a = m_signs[signs[at[0]]];
    const HitSign& b = m_signs[signs[at[1]]];
    const HitSign& c = m_signs[signs[at[2]]];
    const HitSign& d = m_signs[signs[at[3]]];
    const SignFrame& fa = m_signFrames[out[at[0]].frame];
    const SignFrame& fb = m_signFrames[out[at[1]].frame];
    const SignFrame& fc = m_signFrames[out[at[2]].frame];
    const SignFrame& fd = m_signFrames[out[at[3]].frame];
    const DigitDraw& da = m_signLookDraws[a.look].draw;
    const DigitDraw& db = m_signLookDraws[b.look].draw;
    const DigitDraw& dc = m_signLookDraws[c.look].draw;
    const DigitDraw& dd = m_signLookDraws[d.look].draw;
    const Float4 px{a.pos.x, b.pos.x, c.pos.x, d.pos.x};
    const Float4 py{a.pos.y, b.pos.y, c.pos.y, d.pos.y};
    const Float4 pz{a.pos.z, b.pos.z, c.pos.z, d.pos.z};
    const Float4 scale{a.scale, b.scale, c.scale, d.scale};
    const Float4 spriteScale{da.spriteScale, db.spriteScale, dc.spriteScale, dd.spriteScale};
    const Float4 width{da.width, db.width, dc.width, dd.width};
    const Float4 height{da.height, db.height, dc.height, dd.height};
    const Float4 boxLeft{fa.left, fb.left, fc.left, fd.left};
    const Float4 boxTop{fa.top, fb.top, fc.top, fd.top};
    const Float4 boxRight{fa.right, fb.right, fc.right, fd.right};
    const Float4 boxBottom{fa.bottom, fb.bottom, fc.bottom, fd.bottom};
    Float4 x, y, rhw;
    projection.Project(px, py, pz, x, y, rhw);
    // As SignSurelyOffScreen.
    const Float4 k = spriteScale * rhw * scale;
    const Float4 left = x + boxLeft * k, right = x + boxRight * k;
    const Float4 top = y + boxTop * k, bottom = y + boxBottom * k;
    const HitPlaceMask off = HitPlaceBoxOff(x, y, left, right, top, bottom, Float4{}, width, height);
    const HitPlaceMask ahead = rhw > 0.0f;
    for (size_t j = 0; j < 4 && g + j < placed; ++j) {
      MarkPlace& place = out[g + j];
      place.x = x[j];
      place.y = y[j];
      place.rhw = rhw[j];
      place.state = !ahead[j] ? kPlaceBehind : off[j] ? kPlaceOff : kPlaceDrawn;
    }
  }
  return count;
}
