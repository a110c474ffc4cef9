// The places of the stored numbers and signs on the screen, worked out a run at a time ahead of
// their drawing, four at a time: each place's projection and test stand alone, so that the four
// lanes of one register do the same work as four calls of the one-by-one projection and tests, in
// the same operations and order (and so to the same bits).
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include <xmmintrin.h>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "actors/actorframe.h"
#include "actors/groundlight.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/hitsignfiling.h"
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

// The lanes set in a mask, as the bits of their places.
[[gnu::always_inline]] inline unsigned HitPlaceBits(HitPlaceMask m) {
  // A lane of a mask is all bits set or none: its sign bit tells.
  return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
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

// The same projection with its terms in lanes once (for a loop that writes memory between its
// projections, which the terms read from the matrix would be read again after).
struct HitPlaceLaneProjection {
  HitPlaceLaneProjection(const CFrameRenderer& renderer, const CMatrix& m)
      : m00(Float4{} + m.m00),
        m01(Float4{} + m.m01),
        m02(Float4{} + m.m02),
        m10(Float4{} + m.m10),
        m11(Float4{} + m.m11),
        m12(Float4{} + m.m12),
        m20(Float4{} + m.m20),
        m21(Float4{} + m.m21),
        m22(Float4{} + m.m22),
        tx(Float4{} + m.tx),
        ty(Float4{} + m.ty),
        tz(Float4{} + m.tz),
        xScale(Float4{} + renderer.GetXScale()),
        yScale(Float4{} + renderer.GetYScale()),
        centerX(Float4{} + static_cast<float>(renderer.GetProjCenterX())),
        centerY(Float4{} + static_cast<float>(renderer.GetProjCenterY())) {}
  [[gnu::always_inline]] void Project(Float4 px, Float4 py, Float4 pz, Float4& x, Float4& y, Float4& rhw) const {
    const Float4 vx = px * m00 + py * m10 + pz * m20 + tx;
    const Float4 vy = px * m01 + py * m11 + pz * m21 + ty;
    const Float4 vz = px * m02 + py * m12 + pz * m22 + tz;
    rhw = Float4{1.0f, 1.0f, 1.0f, 1.0f} / vz;
    x = vx * rhw * xScale + centerX;
    y = vy * rhw * yScale + centerY;
  }
  Float4 m00, m01, m02, m10, m11, m12, m20, m21, m22, tx, ty, tz;
  Float4 xScale, yScale, centerX, centerY;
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
// step together). The glyphs whose boxes are held are held's bits.
[[gnu::always_inline]] inline size_t HitNumberRunEnd(const HitMark* marks, size_t size, uint16_t held, size_t first) {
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
        glyph >= 16 || !(held >> glyph & 1u)) {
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

// The box about every held glyph's box at unit size, and the least bottom and greatest top of
// those filed together.
struct HitPlaceBox {
  float left, top, right, bottom;
  float leastBottom, greatestTop;
};

// Four numbers' places, and of each whether it is passed over (of those whose glyphs are held:
// wholly off the screen or behind the eye) and whether it lies inside (kNumberInside).
struct HitPlaceLanes {
  Float4 x, y, rhw;
  Float4 w, zoomDepth;  // as FileNumber works them out of rhw
  HitPlaceMask passed, inside;
};

[[gnu::always_inline]] inline HitPlaceLanes HitPlaceNumbers(const HitPlaceProjection& projection, Float4 px, Float4 py,
                                                            Float4 pz, Float4 scale, Float4 offset, HitPlaceMask held,
                                                            const HitPlaceBox& box, float spriteScale, Float4 width,
                                                            Float4 height) {
  HitPlaceLanes out;
  projection.Project(px, py, pz, out.x, out.y, out.rhw);
  const Float4 x = out.x, y = out.y;
  // As NumberSurelyOffScreen: its digits lie within its first one's offset either side.
  const Float4 k = spriteScale * out.rhw * scale;
  const Float4 span = HitPlaceAbs(offset * k);
  const Float4 left = x - span + box.left * k, right = x + span + box.right * k;
  const Float4 top = y + box.top * k, bottom = y + box.bottom * k;
  const HitPlaceMask off = HitPlaceBoxOff(x, y, left, right, top, bottom, span, width, height);
  const HitPlaceMask ahead = out.rhw > 0.0f;
  // Nothing is drawn behind the eye.
  out.passed = held & (off | ~ahead);
  // Within the screen's width by as wide a margin, every layer of every digit passes the
  // drawing's test sideways, and none of the digits' own tests passes it over sideways. Each
  // glyph's box filed together reaches within a pixel of the screen's height (as its own test
  // works it out): no test passes a digit over for its height, whatever margin it takes.
  const Float4 lowest = y + box.leastBottom * k, highest = y + box.greatestTop * k;
  const HitPlaceMask reached = (k > 0.0f) & (lowest >= -1.0f) & (highest <= height + 1.0f);
  out.inside = held & ahead & reached & HitPlaceBoxWithinWidth(x, y, left, right, top, bottom, span, width);
  out.w = Float4{1.0f, 1.0f, 1.0f, 1.0f} / out.rhw;
  out.zoomDepth = spriteScale * out.rhw / 1.34f * 3.6e-5f;
  return out;
}

// A number's place from its lane of the four worked out together.
template <class Place>
[[gnu::always_inline]] inline void TakePlaceLane(Place& place, const HitPlaceLanes& at, size_t j) {
  place.x = at.x[j];
  place.y = at.y[j];
  place.rhw = at.rhw[j];
  place.w = at.w[j];
  place.zoomDepth = at.zoomDepth[j];
}

}  // namespace

size_t CHitMarkStore::GatherNumbers(size_t from, NumberPlace* out, NumberLead* leads, uint32_t* heads, size_t& numbers,
                                    size_t& next) const {
  size_t count = 0, i = from;
  const size_t size = m_marks.size();
  const HitMarkCourse* const courses = m_markCourses.data();
  const auto notHeld = static_cast<uint16_t>(~m_rows.heldGlyphs);
  while (i < size && count < kPlaceRun) {
    const HitMark& mark = m_marks[i];
    // A number's digits are shown, hidden and gone together, and share their place and size: a
    // number is taken at once by its count, its digits unread.
    const uint16_t digits = mark.follows ? 0 : courses[mark.course].digits;
    if (!mark.visible) {
      i += digits != 0 ? digits : 1;
      continue;
    }
    NumberPlace& place = out[count];
    place.first = static_cast<uint32_t>(i);
    if (mark.follows) {
      place.state = kNumberAlone;
      place.end = place.first + 1;
      ++i;
    } else {
      // A size that is not a number is the same as no other, and a glyph not held stands alone:
      // those numbers' runs are found digit by digit.
      if (digits != 0 && (courses[mark.course].glyphs & notHeld) == 0 && mark.scale == mark.scale) {
        i += digits;
      } else {
        i = HitNumberRunEnd(m_marks.data(), size, m_rows.heldGlyphs, i);
      }
      place.end = static_cast<uint32_t>(i);
      leads[numbers] = NumberLead{mark.pos, mark.scale, mark.offsetX, GlyphHeld(mark.glyph) ? 1 : 0};
      heads[numbers++] = static_cast<uint32_t>(count);
    }
    ++count;
  }
  next = i;
  return count;
}

void CHitMarkStore::NumberSpots::Reserve(size_t n) {
  const size_t room = n + 3;
  if (x.size() >= room) return;
  for (std::vector<float>* values : {&x, &y, &z, &scale, &offset}) values->resize(room);
  first.resize(room);
  end.resize(room);
  glyphs.resize(room);
}

bool CHitMarkStore::SpotFrom(size_t from, size_t& spot) const {
  if (!m_spotsHold) return false;
  const uint32_t* const firsts = m_spots.first.data();
  spot = static_cast<size_t>(std::lower_bound(firsts, firsts + m_spots.count, from) - firsts);
  // From a further digit on (after a digit drawn by the painter), its number's digits stand alone.
  return spot == 0 || m_spots.end[spot - 1] <= from;
}

size_t CHitMarkStore::PlaceSpots(size_t spot, const CMatrix& view, const CFrameRenderer& renderer,
                                 const DigitDraw& draw, NumberPlace* out, size_t& next) const {
  const NumberSpots& spots = m_spots;
  const HitPlaceProjection projection(renderer, view);
  const HitPlaceBox box{m_anyGlyphBox.left,   m_anyGlyphBox.top,  m_anyGlyphBox.right,
                        m_anyGlyphBox.bottom, m_rows.leastBottom, m_rows.greatestTop};
  const Float4 width = Float4{} + draw.width, height = Float4{} + draw.height;
  // Every glyph of the numbers placed here is held, and so the box about them.
  const HitPlaceMask held = HitPlaceMask{} - 1;
  const auto notHeld = static_cast<uint16_t>(~m_rows.heldGlyphs);
  const auto lanes = [](const std::vector<float>& values, size_t at) {
    Float4 v;
    std::memcpy(&v, values.data() + at, sizeof v);
    return v;
  };
  size_t placed = 0, s = spot;
  while (s < spots.count && placed + 4 <= kPlaceRun) {
    // The lanes of the numbers there are, up to one with a glyph not held or a size that is not a
    // number (placed from its digits).
    const Float4 scale = lanes(spots.scale, s);
    unsigned used = (1u << std::min<size_t>(spots.count - s, 4)) - 1;
    const unsigned apart = HitPlaceBits(scale != scale) | static_cast<unsigned>((spots.glyphs[s] & notHeld) != 0) |
                           static_cast<unsigned>((spots.glyphs[s + 1] & notHeld) != 0) << 1 |
                           static_cast<unsigned>((spots.glyphs[s + 2] & notHeld) != 0) << 2 |
                           static_cast<unsigned>((spots.glyphs[s + 3] & notHeld) != 0) << 3;
    if ((apart & used) != 0) used &= (1u << __builtin_ctz(apart & used)) - 1;
    if (used == 0) break;
    const HitPlaceLanes at = HitPlaceNumbers(projection, lanes(spots.x, s), lanes(spots.y, s), lanes(spots.z, s), scale,
                                             lanes(spots.offset, s), held, box, draw.spriteScale, width, height);
    // The numbers passed over are left out.
    for (unsigned shown = used & ~HitPlaceBits(at.passed); shown != 0; shown &= shown - 1) {
      const auto j = static_cast<size_t>(__builtin_ctz(shown));
      NumberPlace& place = out[placed++];
      TakePlaceLane(place, at, j);
      place.first = spots.first[s + j];
      place.end = spots.end[s + j];
      place.state = at.inside[j] ? kNumberInside : kPlaceDrawn;
    }
    // The lanes used are the first ones: their count is where the first unused one lies.
    s += static_cast<size_t>(__builtin_ctz(~used));
    if (used != 0xFu && s < spots.count) break;
  }
  // The digits between the numbers noted are hidden or gone.
  next = s < spots.count ? spots.first[s] : m_marks.size();
  return placed;
}

size_t CHitMarkStore::PlaceNumbers(size_t from, const CMatrix& view, const CFrameRenderer& renderer,
                                   const DigitDraw& draw, NumberPlace* out, size_t& next) {
  size_t spot = 0;
  if (SpotFrom(from, spot)) {
    // None placed from the spot where the placing goes on: its number is placed from its digits.
    const size_t placed = PlaceSpots(spot, view, renderer, draw, out, next);
    if (placed != 0 || spot >= m_spots.count || next != m_spots.first[spot]) return placed;
  }
  // The run's numbers with the digits they cover, and its lone digits; the numbers' places in
  // out at the indices in heads.
  uint32_t heads[kPlaceRun];
  NumberLead leads[kPlaceRun];
  size_t numbers = 0;
  // The numbers' runs are found by their digits' places: the further digits as the step left them.
  FreshenAll();
  const size_t count = GatherNumbers(from, out, leads, heads, numbers, next);
  const HitPlaceProjection projection(renderer, view);
  const GlyphBox& box = m_anyGlyphBox;
  const HitPlaceBox placeBox{box.left, box.top, box.right, box.bottom, m_rows.leastBottom, m_rows.greatestTop};
  const Float4 width = Float4{} + draw.width, height = Float4{} + draw.height;
  for (size_t g = 0; g < numbers; g += 4) {
    // Four lanes made whole from their values (a lane written alone would stall the read of all).
    const size_t last = numbers - 1;
    const NumberLead& a = leads[g];
    const NumberLead& b = leads[std::min(g + 1, last)];
    const NumberLead& c = leads[std::min(g + 2, last)];
    const NumberLead& d = leads[std::min(g + 3, last)];
    const Float4 px{a.pos.x, b.pos.x, c.pos.x, d.pos.x};
    const Float4 py{a.pos.y, b.pos.y, c.pos.y, d.pos.y};
    const Float4 pz{a.pos.z, b.pos.z, c.pos.z, d.pos.z};
    const Float4 scale{a.scale, b.scale, c.scale, d.scale};
    const Float4 offset{static_cast<float>(a.offsetX), static_cast<float>(b.offsetX), static_cast<float>(c.offsetX),
                        static_cast<float>(d.offsetX)};
    const HitPlaceMask glyphsHeld{a.held, b.held, c.held, d.held};
    const HitPlaceMask held = box.held ? glyphsHeld != 0 : HitPlaceMask{};
    const HitPlaceLanes at =
        HitPlaceNumbers(projection, px, py, pz, scale, offset, held, placeBox, draw.spriteScale, width, height);
    for (size_t j = 0; j < 4 && g + j < numbers; ++j) {
      NumberPlace& place = out[heads[g + j]];
      TakePlaceLane(place, at, j);
      place.state = at.passed[j] ? kPlaceOff : at.inside[j] ? kNumberInside : kPlaceDrawn;
    }
  }
  return count;
}

size_t CHitMarkStore::FileSignRun(size_t from, const CMatrix& view, CFrameRenderer& renderer, size_t& next) {
  // A sign's place and size, and a frame's box, are each read as one row of four.
  static_assert(offsetof(HitSign, pos) == 0 && offsetof(HitSign, scale) == sizeof(float) * 3);
  static_assert(offsetof(SignFrame, bottom) == offsetof(SignFrame, left) + sizeof(float) * 3);
  const size_t end = m_signs.size();
  size_t i = from;
  if (i >= end) {
    next = i;
    return end;
  }
  // Every look's drawing takes the same screen and sprite scale (the renderer's and the options').
  const DigitDraw& screen = m_signLookDraws[m_signs[i].look].draw;
  const Float4 spriteScale = Float4{} + screen.spriteScale;
  const Float4 width = Float4{} + screen.width, height = Float4{} + screen.height;
  const HitPlaceLaneProjection projection(renderer, view);
  // Four records at a time, in lanes (those past the end and those not shown left out), up to one
  // drawn through its painter.
  size_t passed = 0;
  uint32_t stampedKey = std::numeric_limits<uint32_t>::max();
  for (; i < end; i += 4) {
    // The lanes past the end repeat the last record, left out.
    const HitSign* const base = &m_signs[i];
    const size_t span = std::min<size_t>(end - i, 4);
    const HitSign* const lane[4] = {base, base + std::min<size_t>(1, span - 1), base + std::min<size_t>(2, span - 1),
                                    base + std::min<size_t>(3, span - 1)};
    const SignFrame* const frames = m_signFrames.data();
    const uint32_t epoch = m_signFrameEpoch;
    // The frames' keys read once (the stamps below write memory they would be read again after).
    const uint32_t keys[4] = {lane[0]->frame, lane[1]->frame, lane[2]->frame, lane[3]->frame};
    unsigned used =
        (static_cast<unsigned>(lane[0]->visible != 0) | static_cast<unsigned>(lane[1]->visible != 0) << 1 |
         static_cast<unsigned>(lane[2]->visible != 0) << 2 | static_cast<unsigned>(lane[3]->visible != 0) << 3) &
        ((1u << span) - 1);
    // Signs made together show the same frame: four of one frame (most often) read it once.
    const bool oneFrame = ((keys[0] ^ keys[1]) | (keys[1] ^ keys[2]) | (keys[2] ^ keys[3])) == 0;
    // Measured in this epoch as frames the store files itself.
    const unsigned direct = oneFrame ? (frames[keys[0]].directEpoch == epoch ? 0xFu : 0u)
                                     : static_cast<unsigned>(frames[keys[0]].directEpoch == epoch) |
                                           static_cast<unsigned>(frames[keys[1]].directEpoch == epoch) << 1 |
                                           static_cast<unsigned>(frames[keys[2]].directEpoch == epoch) << 2 |
                                           static_cast<unsigned>(frames[keys[3]].directEpoch == epoch) << 3;
    const bool measured = (used & ~direct) == 0;
    // A sign drawn through its painter (its look's or its frame's way) ends the run: the one after
    // it is filed once it is drawn.
    size_t general = 4;
    if (!measured) {
      for (size_t j = 0; j < 4; ++j) {
        if ((used >> j & 1) && !MeasuredSignFrame(keys[j]).direct && general == 4) general = j;
      }
    }
    const auto row = [&lane](size_t j) {
      Float4 v;
      std::memcpy(&v, &lane[j]->pos, sizeof v);
      return v;
    };
    const auto box = [this, &keys](size_t j) {
      Float4 v;
      std::memcpy(&v, &m_signFrames[keys[j]].left, sizeof v);
      return v;
    };
    Float4 px, py, pz, scale, boxLeft, boxTop, boxRight, boxBottom;
    HitPlaceColumns(row(0), row(1), row(2), row(3), px, py, pz, scale);
    if (oneFrame) {
      const Float4 b = box(0);
      boxLeft = __builtin_shufflevector(b, b, 0, 0, 0, 0);
      boxTop = __builtin_shufflevector(b, b, 1, 1, 1, 1);
      boxRight = __builtin_shufflevector(b, b, 2, 2, 2, 2);
      boxBottom = __builtin_shufflevector(b, b, 3, 3, 3, 3);
    } else {
      HitPlaceColumns(box(0), box(1), box(2), box(3), boxLeft, boxTop, boxRight, boxBottom);
    }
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
    // The lanes shown, in order, up to the first drawn through its painter (by its frame or at no
    // finite size), which ends the run.
    const unsigned generalLanes = (HitPlaceBits(ahead & ~finite) & used) | (general < 4 ? 1u << general : 0u);
    if (generalLanes != 0) used &= (1u << __builtin_ctz(generalLanes)) - 1;
    const unsigned behindLanes = HitPlaceBits(~ahead) & used;
    const unsigned offLanes = HitPlaceBits(off) & used & ~behindLanes;
    const unsigned filedLanes = used & ~(behindLanes | offLanes);
    // The count of the four lanes' bits, from a table of the sixteen counts.
    passed += (0x4332322132212110ull >> (4 * used)) & 0xF;
    // Signs made together show the same frame: its records are used once (most often by a sign
    // before these).
    const unsigned stamped = oneFrame ? (keys[0] == stampedKey ? 0xFu : 0u)
                                      : static_cast<unsigned>(keys[0] == stampedKey) |
                                            static_cast<unsigned>(keys[1] == stampedKey) << 1 |
                                            static_cast<unsigned>(keys[2] == stampedKey) << 2 |
                                            static_cast<unsigned>(keys[3] == stampedKey) << 3;
    if ((offLanes & ~stamped) != 0) {
      for (unsigned lanes = offLanes; lanes != 0; lanes &= lanes - 1) {
        const uint32_t key = keys[__builtin_ctz(lanes)];
        if (key == stampedKey) continue;
        UseSignFrame(key, renderer);
        stampedKey = key;
      }
    }
    if (filedLanes != 0) {
      // What the filing works out of the rhw, in lanes here (as FileLayers works it out).
      const Float4 w = Float4{1.0f, 1.0f, 1.0f, 1.0f} / rhw;
      const Float4 zoomDepth = s / 1.34f * 3.6e-5f;
      for (unsigned lanes = filedLanes; lanes != 0; lanes &= lanes - 1) {
        const auto j = static_cast<size_t>(__builtin_ctz(lanes));
        const HitSign& sign = *lane[j];
        // Placed where its layers are filed (ahead of the eye, at a finite size): every layer's
        // record is used as the drawing's lookups use it, each filed from the frame's templates.
        UseSignFrame(keys[j], renderer);
        const SignFrame& frame = m_signFrames[keys[j]];
        const SignLookDraw& look = m_signLookDraws[sign.look];
        HitSignAt at{x[j],         y[j],     s[j],       w[j],
                     zoomDepth[j], scale[j], sign.color, static_cast<uint32_t>(sign.extraPolyFlags)};
        if (look.lit) [[unlikely]] {
          at.color =
              spritequad::MultiplyColors(at.color, GroundLightAt(ActorFrame().litGround, sign.pos.x, sign.pos.z));
        }
        hitsignfiling::FileHitSignGroups(look.screen, at, m_signGroups.data() + frame.firstGroup, frame.groupCount);
      }
    }
    if (generalLanes != 0) {
      // Drawn through its painter: the signs after it are filed once it is drawn.
      const auto j = static_cast<size_t>(__builtin_ctz(generalLanes));
      m_directSigns += passed;
      next = i + j + 1;
      return i + j;
    }
  }
  m_directSigns += passed;
  next = end;
  return end;
}
