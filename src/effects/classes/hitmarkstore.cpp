#include "effects/classes/hitmarkstore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "3dlib/renderer.h"
#include "actors/actorframe.h"
#include "actors/actortime.h"
#include "effects/classes/hitmarkstep.h"
#include "effects/classes/msgeffect.h"
#include "resources/actres.h"
#include "world/worldstate.h"

CHitMarkStore HitMarks;

namespace {

// The running total's kind: a new one replaces the owner's last.
constexpr int32_t kHitMarkTotalKind = 22;
// The numbers an owner's list has room for at first.
constexpr size_t kOwnerNumbersFirstRoom = 16;
// The step closes the digits' holes once there are more than one for this many digits.
constexpr size_t kMarkHoleShare = 16;

}  // namespace

CHitMarkStore::CHitMarkStore() = default;
CHitMarkStore::~CHitMarkStore() = default;

CMsgEffect& CHitMarkStore::Painter() {
  if (!m_painter) {
    m_painter = std::make_unique<CMsgEffect>();
    if (m_resourcesGiven) {
      m_painter->UseResources(m_givenSpr, m_givenAct);
    } else {
      // A first digit takes the number files as every digit would.
      const CVec3 origin;
      m_painter->HandleMessage(nullptr, CMsgEffect::kMsgBind, 0, 14, 0, 0);
      m_painter->HandleMessage(nullptr, CMsgEffect::kMsgDigit, reinterpret_cast<intptr_t>(&origin), 0, 0, 0);
    }
    m_painter->m_isGroundLit = 0;
  }
  return *m_painter;
}

void CHitMarkStore::UseDigitResources(CSprRes* spr, CActRes* act) {
  m_givenSpr = spr;
  m_givenAct = act;
  m_resourcesGiven = spr || act;
  if (m_painter) m_painter->UseResources(spr, act);
  if (m_painter && !m_resourcesGiven) m_painter.reset();
}

void LoadHitMark(CMsgEffect& p, const HitMark& mark, const HitMarkCourse& course) {
  p.m_isHitMark = true;
  p.m_ended = mark.ended != 0;
  p.m_kind = course.kind;
  p.m_markType = mark.markType;
  p.m_startTime = course.startTime;
  p.m_followedBody = mark.owner;
  p.m_driftX = course.driftX;
  p.m_driftZ = course.driftZ;
  p.m_bounce = course.bounce;
  p.m_anchorX = course.anchorX;
  p.m_anchorZ = course.anchorZ;
  p.m_baseHeight = course.baseHeight;
  p.m_startZoom = course.startZoom;
  p.m_offsetX = mark.offsetX;
  p.m_pos = mark.pos;
  p.m_scale = mark.scale;
  p.m_color = mark.color;
  p.m_baseAction = p.m_curAction = 0;
  p.m_curMotion = mark.glyph;
  p.m_extraPolyFlags = mark.extraPolyFlags;
  p.m_depthBias = mark.depthBias;
  p.m_isVisible = mark.visible;
}

void SaveHitMark(const CMsgEffect& p, HitMark& mark, HitMarkCourse& course) {
  course.kind = p.m_kind;
  mark.ended = p.m_ended ? 1 : 0;
  mark.markType = p.m_markType;
  course.startTime = p.m_startTime;
  course.driftX = p.m_driftX;
  course.driftZ = p.m_driftZ;
  course.bounce = p.m_bounce;
  course.anchorX = p.m_anchorX;
  course.anchorZ = p.m_anchorZ;
  course.baseHeight = p.m_baseHeight;
  course.startZoom = p.m_startZoom;
  mark.offsetX = p.m_offsetX;
  mark.pos = p.m_pos;
  mark.scale = p.m_scale;
  mark.color = p.m_color;
  mark.glyph = p.m_curMotion;
  mark.extraPolyFlags = p.m_extraPolyFlags;
  mark.depthBias = p.m_depthBias;
  mark.visible = p.m_isVisible;
}

bool CHitMarkStore::AddNumber(const CRenderObject& owner, const int32_t* glyphs, int32_t count, uint32_t color,
                              int32_t kind) {
  CMsgEffect& p = Painter();
  if (count <= 0) return true;
  m_spotsHold = false;
  // The first digit is placed as messages 22, 64 and 50 make a digit object; the others of the
  // number are placed alike (one place, kind, colour and time) but for their glyph and offset.
  HitMark mark;
  HitMarkCourse course;
  course.kind = kind;
  mark.color = color;
  LoadHitMark(p, mark, course);
  if (!p.PlaceDigit(owner.m_pos, glyphs[0], 4 * (count - 1))) return false;
  if (kind == kHitMarkTotalKind) p.m_scale = 0.5f;
  SaveHitMark(p, mark, course);
  mark.owner = &owner;
  const uint64_t first = m_nextSerial;
  const auto at = static_cast<uint32_t>(m_marks.size());
  mark.course = static_cast<uint32_t>(m_markCourses.size());
  for (int32_t k = 0; k < count; ++k) {
    // As PlaceDigit takes a glyph: one it has no frame for shows 0.
    const int32_t glyph = glyphs[k];
    mark.glyph = glyph >= 0 && glyph <= CMsgEffect::kGlyphMillions ? glyph : 0;
    mark.offsetX = 4 * (count - 1) - 8 * k;
    mark.follows = k > 0 ? 1 : 0;
    mark.serial = m_nextSerial++;
    m_marks.push_back(mark);
    course.glyphs = static_cast<uint16_t>(course.glyphs | 1u << mark.glyph);
  }
  // A count that does not fit is no count: the walks take such a number digit by digit.
  course.digits = count <= 0xFFFF ? static_cast<uint16_t>(count) : 0;
  if (m_freeNumberSlots.empty()) {
    course.slot = static_cast<uint32_t>(m_numberAt.size());
    m_numberAt.push_back(at);
  } else {
    course.slot = m_freeNumberSlots.back();
    m_freeNumberSlots.pop_back();
    m_numberAt[course.slot] = at;
  }
  m_markCourses.push_back(course);
  // The painter is left as the last digit's placing left it.
  p.m_curMotion = mark.glyph;
  p.m_offsetX = mark.offsetX;
  OwnerMarks& marks = m_owners[&owner];
  const NumberRange number{first, static_cast<uint32_t>(count), m_markCourses.back().slot};
  NoteOwnerNumber(marks, number);
  if (kind == kHitMarkTotalKind) marks.total = number;
  return true;
}

void CHitMarkStore::NoteOwnerNumber(OwnerMarks& marks, NumberRange number) const {
  std::vector<NumberRange>& numbers = marks.numbers;
  // An owner's hits come in runs of numbers: room for a run at once.
  if (numbers.capacity() == 0) numbers.reserve(kOwnerNumbersFirstRoom);
  if (!numbers.empty() && numbers.size() == numbers.capacity()) {
    // Before the list grows: the numbers whose digits are all older than the store's oldest are gone.
    const uint64_t oldest = m_marks.front().serial;
    const auto kept = std::find_if(numbers.begin(), numbers.end(),
                                   [oldest](const NumberRange& r) { return r.first + r.count > oldest; });
    numbers.erase(numbers.begin(), kept);
  }
  numbers.push_back(number);
}

std::vector<HitMark>::iterator CHitMarkStore::MarkFromSerial(uint64_t serial) {
  return std::lower_bound(m_marks.begin(), m_marks.end(), serial,
                          [](const HitMark& mark, uint64_t s) { return mark.serial < s; });
}

std::vector<HitMark>::iterator CHitMarkStore::FirstMarkOf(const NumberRange& range) {
  if (range.slot < m_numberAt.size()) {
    const uint32_t at = m_numberAt[range.slot];
    if (at < m_marks.size() && m_marks[at].serial == range.first) return m_marks.begin() + at;
  }
  return MarkFromSerial(range.first);
}

void CHitMarkStore::EndOwnerTotal(const CRenderObject& owner) {
  const auto found = m_owners.find(&owner);
  if (found == m_owners.end() || found->second.total.count == 0) return;
  const NumberRange range = found->second.total;
  // The entry stays for the owner's next total (its hits come in runs): only its range goes.
  found->second.total.count = 0;
  m_spotsHold = false;
  for (auto it = FirstMarkOf(range); it != m_marks.end() && it->serial < range.first + range.count; ++it) {
    if (it->owner != &owner) continue;
    it->ended = 1;
    it->visible = 0;
    it->owner = nullptr;
  }
}

void CHitMarkStore::ShowOwnerMarks(const CRenderObject& owner, bool shown) {
  m_spotsHold = false;
  for (HitMark& mark : m_marks) {
    if (mark.owner == &owner) mark.visible = shown ? 1 : 0;
  }
  // The owner's signs are its status objects: shown and hidden with them.
  for (HitSign& sign : m_signs) {
    if (sign.owner == &owner) sign.visible = shown ? 1 : 0;
  }
}

void CHitMarkStore::ForgetOwner(const CRenderObject& owner) {
  // Its digits are those of the numbers it made (each owner's made only by AddNumber).
  if (const auto found = m_owners.find(&owner); found != m_owners.end()) {
    // The numbers made before the oldest digit still stored are gone: not looked for.
    const uint64_t oldest = m_firstMark < m_marks.size() ? m_marks[m_firstMark].serial : m_nextSerial;
    for (const NumberRange& number : found->second.numbers) {
      if (number.first + number.count <= oldest) continue;
      for (auto it = FirstMarkOf(number); it != m_marks.end() && it->serial < number.first + number.count; ++it) {
        if (it->owner == &owner) it->owner = nullptr;
      }
    }
    m_owners.erase(found);
  }
  for (HitSign& sign : m_signs) {
    if (sign.owner == &owner) sign.owner = nullptr;
  }
}

namespace {

// What a digit's step changes, taken from its number's first digit as it came out of its step
// (their course is one).
[[gnu::always_inline]] inline void TakeHitMarkStep(HitMark& mark, const HitMark& from) {
  mark.pos = from.pos;
  mark.scale = from.scale;
  mark.color = from.color;
  mark.extraPolyFlags = from.extraPolyFlags;
}

// A further digit of the number whose next serial is given: following and not gone (the two flags
// read as one pair), with that serial.
[[gnu::always_inline]] inline bool IsFurtherHitDigit(const HitMark& mark, uint64_t serial) {
  static_assert(offsetof(HitMark, gone) == offsetof(HitMark, follows) + 1);
  constexpr uint8_t kFollowingNotGone[2] = {1, 0};
  uint16_t flags, expected;
  std::memcpy(&flags, &mark.follows, sizeof flags);
  std::memcpy(&expected, kFollowingNotGone, sizeof expected);
  return flags == expected && mark.serial == serial;
}

}  // namespace

void CHitMarkStore::Step() {
  // Without a logic tick nothing moves and nothing ends.
  if (WorldState.g_logicTickCount <= 0) return;
  const uint32_t now = ActorNow();
  // The signs were scene objects, stepped before the digits.
  if (!m_signs.empty()) StepSigns(now);
  m_spots.count = 0;
  m_spotsHold = true;
  if (m_marks.empty()) return;
  // A spot for each number at most, without a check as each is noted.
  m_spots.Reserve(m_markCourses.size());
  // A digit whose time is over leaves a hole (passed over as if it were not there, by the step and
  // the drawing), and the holes are closed by the step after they grow past a share of the store:
  // the step reads every digit anyway, and the digits after a hole are written where they move.
  if (m_goneMarks * kMarkHoleShare > m_marks.size()) {
    StepMarks<true>(now);
  } else {
    StepMarks<false>(now);
  }
}

void CHitMarkStore::FreshenAll() {
  if (!m_furtherStale) return;
  m_furtherStale = false;
  const size_t count = m_marks.size();
  for (size_t i = m_firstMark; i < count;) {
    const HitMark& lead = m_marks[i++];
    if (lead.gone || lead.follows) continue;
    for (uint64_t serial = lead.serial + 1; i < count && IsFurtherHitDigit(m_marks[i], serial); ++i, ++serial) {
      TakeHitMarkStep(m_marks[i], lead);
    }
  }
}

void CHitMarkStore::FreshenNumber(size_t first, size_t end) {
  const HitMark& lead = m_marks[first];
  for (size_t i = first + 1; i < end; ++i) TakeHitMarkStep(m_marks[i], lead);
}

template <bool kClose>
void CHitMarkStore::StepMarks(uint32_t now) {
  // The terms of the age of the digits of a kind made together (one after another, a hit's number
  // and its running total by turns), worked out once for them: the two kinds met last are kept.
  HitMarkTime first = HitMarkTimeAt(0, m_marks.front().markType, now), second = HitMarkTimeAt(0, -1, now);
  HitMarkTime* last = &first;
  HitMarkTime* before = &second;
  HitMark* const marks = m_marks.data();
  HitMarkCourse* const courses = m_markCourses.data();
  NumberSpots& spots = m_spots;
  size_t spotCount = 0;
  const size_t count = m_marks.size();
  size_t gone = 0;
  // Closing: where the next digit and course that go on are put (those before m_firstMark are all
  // gone).
  size_t kept = 0;
  uint32_t keptCourses = 0;
  for (size_t i = m_firstMark; i < count;) {
    HitMark& mark = marks[i++];
    if (mark.gone) continue;
    HitMarkStepped stepped{};
    if (!mark.ended) {
      HitMarkCourse& course = courses[mark.course];
      if (course.startTime != last->startTime || mark.markType != last->markType) {
        std::swap(last, before);
        if (course.startTime != last->startTime || mark.markType != last->markType) {
          *last = HitMarkTimeAt(course.startTime, mark.markType, now);
        }
      }
      stepped = StepHitMarkBy(mark, course, *last);
    }
    // The further digits of its number come out as it did, in their own glyph and place in the
    // number: the rest of them was made as it was and changes with it (by owner or by number). A
    // further digit whose serial follows is of the same number (made in one call, at one time).
    uint64_t serial = mark.serial + 1;
    size_t further = i;
    if (stepped.going) {
      // Where the number lies once stepped (and moved, when closing). Its further digits take the
      // step when they are read.
      size_t lead = i - 1, leadCourse = mark.course;
      if constexpr (kClose) {
        const uint32_t from = mark.course;
        if (keptCourses != from) courses[keptCourses] = courses[from];
        if (kept != i - 1) marks[kept] = mark;
        lead = kept;
        leadCourse = keptCourses;
        m_numberAt[courses[keptCourses].slot] = static_cast<uint32_t>(kept);
        marks[kept++].course = keptCourses;
        for (; further < count && IsFurtherHitDigit(marks[further], serial); ++further, ++serial, ++kept) {
          if (kept != further) marks[kept] = marks[further];
          marks[kept].course = keptCourses;
        }
        ++keptCourses;
      } else if (const uint16_t digits = courses[mark.course].digits; digits != 0) {
        // A number's digits go on together: its count tells where it ends, its digits unread.
        further = i - 1 + digits;
      } else {
        for (; further < count && IsFurtherHitDigit(marks[further], serial); ++further, ++serial) {
        }
      }
      if (marks[lead].visible) {
        spots.x[spotCount] = stepped.pos.x;
        spots.y[spotCount] = stepped.pos.y;
        spots.z[spotCount] = stepped.pos.z;
        spots.scale[spotCount] = stepped.scale;
        spots.offset[spotCount] = static_cast<float>(marks[lead].offsetX);
        spots.first[spotCount] = static_cast<uint32_t>(lead);
        spots.end[spotCount] = static_cast<uint32_t>(lead + (further - (i - 1)));
        spots.glyphs[spotCount] = courses[leadCourse].glyphs;
        ++spotCount;
      }
      i = further;
      continue;
    }
    for (; further < count && IsFurtherHitDigit(marks[further], serial); ++further, ++serial) {
    }
    // The number goes: its slot is free for a later one.
    if (!mark.follows) m_freeNumberSlots.push_back(courses[mark.course].slot);
    if constexpr (!kClose) {
      for (size_t k = i - 1; k < further; ++k) {
        HitMark& ending = marks[k];
        ending.gone = 1;
        ending.ended = 1;
        ending.visible = 0;
        ending.owner = nullptr;
        ++gone;
      }
    }
    i = further;
  }
  spots.count = spotCount;
  m_furtherStale = true;
  if constexpr (kClose) {
    m_marks.resize(kept);
    m_markCourses.resize(keptCourses);
    m_goneMarks = 0;
    m_firstMark = 0;
  } else {
    // The digits before the first not gone are passed over from the next step on.
    while (m_firstMark < count && marks[m_firstMark].gone) ++m_firstMark;
    m_goneMarks += gone;
  }
}

void CHitMarkStore::MeasureGlyphs(const CMsgEffect& painter, bool direct) {
  MeasureEachGlyph(painter, direct);
  m_anyGlyphBox = GlyphBox{false, false, 1e30f, 1e30f, -1e30f, -1e30f, 0, 0};
  for (const GlyphBox& box : m_glyphBoxes) {
    if (!box.held) continue;
    m_anyGlyphBox.held = true;
    m_anyGlyphBox.left = std::min(m_anyGlyphBox.left, box.left);
    m_anyGlyphBox.top = std::min(m_anyGlyphBox.top, box.top);
    m_anyGlyphBox.right = std::max(m_anyGlyphBox.right, box.right);
    m_anyGlyphBox.bottom = std::max(m_anyGlyphBox.bottom, box.bottom);
  }
}

void CHitMarkStore::MeasureEachGlyph(const CMsgEffect& painter, bool direct) {
  for (GlyphBox& box : m_glyphBoxes) box = GlyphBox{};
  m_glyphLayers.clear();
  const CActRes* act = painter.GetActRes();
  const CSprRes* spr = painter.GetSprRes();
  if (!act || !spr) return;
  const uint8_t generation = act->DrawGeneration(spr, g_spritePlacementEpoch);
  m_glyphGeneration = generation;
  m_glyphActions = act->ActionsSerial();
  for (int32_t glyph = 0; glyph < kGlyphCount; ++glyph) {
    const CActDrawMotion found = act->FindDrawMotion(0, glyph);
    if (!found.records) continue;
    const CActDrawRecord& head = found.records[found.slot];
    const CActFrame& motion = act->GetMotion(0, glyph);
    if (head.layerCount == 0 || head.layerCount != static_cast<uint32_t>(motion.GetLayerCount())) continue;
    GlyphBox box{true, direct, 1e30f, 1e30f, -1e30f, -1e30f, static_cast<uint32_t>(m_glyphLayers.size()), 0};
    for (uint32_t i = 0; i < head.layerCount && box.held; ++i) {
      const CSpriteLayer& layer = motion.GetSprClip(static_cast<int>(i));
      if (layer.m_sprIndex == -1) continue;  // draws nothing
      const CActDrawRecord& record = i == 0 ? head : found.records[head.moreLayers + i - 1];
      // A layer drawn with another sprite or placement than its record's is worked out again by
      // the drawing: its box is not known here.
      if (record.generation != generation) {
        box.held = false;
        break;
      }
      const float x0 = record.extent[0] * record.xScale, x1 = record.extent[2] * record.xScale;
      const float y0 = record.extent[1] * record.yScale, y1 = record.extent[3] * record.yScale;
      box.left = std::min({box.left, x0, x1});
      box.right = std::max({box.right, x0, x1});
      box.top = std::min({box.top, y0, y1});
      box.bottom = std::max({box.bottom, y0, y1});
      // A turned layer is drawn the general way.
      if (layer.m_angle + painter.m_rotation != 0) box.direct = false;
      m_glyphLayers.push_back({&record, layer.GetArgb(), static_cast<int32_t>(i)});
    }
    box.direct = box.direct && box.held;
    if (!box.direct) m_glyphLayers.resize(box.firstLayer);
    box.layerCount = static_cast<uint32_t>(m_glyphLayers.size()) - box.firstLayer;
    m_glyphBoxes[static_cast<size_t>(glyph)] = box;
  }
}

bool CHitMarkStore::RemeasureIfMoved(const CMsgEffect& painter, bool direct) {
  const CActRes* act = painter.GetActRes();
  const CSprRes* spr = painter.GetSprRes();
  if (!act || !spr) return false;
  if (act->DrawGeneration(spr, g_spritePlacementEpoch) == m_glyphGeneration && act->ActionsSerial() == m_glyphActions) {
    return false;
  }
  MeasureGlyphs(painter, direct);
  return true;
}

bool CHitMarkStore::SurelyOffScreen(const HitMark& mark, float x, float y, float rhw, float s, float width,
                                    float height) const {
  if (mark.glyph < 0 || mark.glyph >= kGlyphCount) return false;
  const GlyphBox& box = m_glyphBoxes[static_cast<size_t>(mark.glyph)];
  if (!box.held) return false;
  // Nothing is drawn behind the eye.
  if (!(rhw > 0)) return true;
  return BoxSurelyOffScreen(box, x, y, s * mark.scale, width, height);
}

bool CHitMarkStore::NumberSurelyOffScreen(const HitMark& first, float x, float y, float rhw, float s, float width,
                                          float height) const {
  const GlyphBox& box = m_anyGlyphBox;
  if (!box.held || !GlyphHeld(first.glyph)) return false;
  // Nothing is drawn behind the eye.
  if (!(rhw > 0)) return true;
  const float k = s * first.scale;
  const float span = std::fabs(static_cast<float>(first.offsetX) * k);
  const float left = x - span + box.left * k, right = x + span + box.right * k;
  const float top = y + box.top * k, bottom = y + box.bottom * k;
  // As wide a margin as a digit's own test takes.
  const float margin = 2.0f + 1e-3f * (std::fabs(x) + span + std::fabs(y) + (right - left) + (bottom - top));
  if (std::isnan(left + right + top + bottom)) return false;
  return right + margin < 0 || left - margin > width || bottom + margin < 0 || top - margin > height;
}

bool CHitMarkStore::RenderDigit(size_t index, const CMatrix& view, const DigitDraw& draw, bool direct, bool bodyOnly,
                                float x, float y, float rhw) {
  const HitMark& mark = m_marks[index];
  const float s = draw.spriteScale * rhw;
  // As the digit's own drawing moves it: by its offset in sprite pixels at its size.
  if (mark.offsetX != 0) x += static_cast<float>(mark.offsetX) * s * mark.scale;
  if (SurelyOffScreen(mark, x, y, rhw, s, draw.width, draw.height)) return false;
  if (direct && mark.glyph >= 0 && mark.glyph < kGlyphCount) {
    const GlyphBox& box = m_glyphBoxes[static_cast<size_t>(mark.glyph)];
    if (box.direct && FileDigit(draw, mark, m_glyphLayers.data() + box.firstLayer, box.layerCount, x, y, rhw)) {
      ++m_directDigits;
      return false;
    }
  }
  CMsgEffect& p = Painter();
  LoadHitMark(p, mark, CourseOf(mark));
  if (bodyOnly) {
    p.RenderDigitAt(x, y, rhw);
  } else {
    p.Render(view);
  }
  // Its lookups may have moved the frame's time on: the digits after it stamp their cells again.
  if (++m_rows.stampEpoch == 0) {
    m_rows.stampEpoch = 1;
    std::fill(std::begin(m_rows.glyphStamped), std::end(m_rows.glyphStamped), 0u);
  }
  // That draw may have placed an image, and so changed what the measured records hold: the
  // numbers after it are tested against the glyphs as they are now.
  if (!direct || !RemeasureIfMoved(p, direct)) return false;
  MeasureRows(draw);
  return true;
}

void CHitMarkStore::Render(const CMatrix& view) {
  m_directDigits = 0;
  m_directSigns = 0;
  // What every mark's drawing reads of the frame, read once (a view drawing the world holds it
  // already).
  const ActorFrameScope frame;
  if (!m_signs.empty()) RenderSigns(view);
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (m_marks.empty() || !renderer) return;
  CMsgEffect& p = Painter();
  // A digit has no shadow: the one projection that tests it places its body too. (A painter given
  // a shadow draws each digit the whole way, shadow first.)
  const bool bodyOnly = !p.m_hasShadow;
  // While the painter would draw a digit plainly, the store writes its quads itself.
  const bool direct = bodyOnly && PlainPainter(p);
  // The digits lying wholly off the screen are passed over without a draw (most, in a crowd).
  MeasureGlyphs(p, direct);
  const DigitDraw draw = BeginDigitDraw(p, *renderer);
  MeasureRows(draw);
  // The digits of a number share their place (they were made together and step alike): it is
  // projected once for them, ahead, with the test of the whole number.
  CVec3 projected;
  bool haveProjection = false;
  float px = 0, py = 0, prhw = 0;
  NumberPlace places[kPlaceRun];
  // The digits before the first not gone are holes, not drawn.
  size_t placed = 0, taken = 0, placeFrom = m_firstMark;
  while (true) {
    if (taken == placed) {
      // A run of numbers all off the screen places none, and the placing goes on after them.
      do {
        placed = PlaceNumbers(placeFrom, view, *renderer, draw, places, placeFrom);
      } while (placed == 0 && placeFrom < m_marks.size());
      taken = 0;
      if (placed == 0) break;
    }
    const NumberPlace& place = places[taken++];
    size_t i = place.first;
    if (place.state == kNumberAlone) {
      const HitMark& mark = m_marks[i];
      if (!haveProjection || std::memcmp(&projected, &mark.pos, sizeof projected) != 0) {
        // Read back one by one as written: no wider read of the three (a stall each).
        renderer->ProjectPoint(mark.pos, view, px, py, prhw);
        projected = mark.pos;
        haveProjection = true;
      }
      if (RenderDigit(i, view, draw, direct, bodyOnly, px, py, prhw)) {
        placed = taken = 0;
        placeFrom = i + 1;
      }
      continue;
    }
    // Most numbers of a crowd lie wholly off the screen: passed over at their first digit. (A lone
    // digit after one projects its own place: the same bits as the number's place.)
    if (place.state == kPlaceOff) continue;
    // A whole number filed together reads its first digit's looks alone: its further digits are
    // brought up to date only where one of them is drawn on its own.
    const bool whole = direct && WholeNumberTogether(i, place.end);
    if (!whole && m_furtherStale) FreshenNumber(i, place.end);
    px = place.x;
    py = place.y;
    prhw = place.rhw;
    projected = m_marks[i].pos;
    haveProjection = true;
    const size_t together = whole ? place.end : direct ? NumberTogetherEnd(i, place.end) : i;
    if (together > i) {
      size_t filed = 0;
      if (FileNumber(draw, i, together, place, place.state == kNumberInside, filed)) {
        m_directDigits += filed;
        i = together;
      } else if (whole && m_furtherStale) {
        FreshenNumber(i, place.end);
      }
    }
    // The rest of the number one digit at a time, as its own drawing would take it.
    for (; i < place.end; ++i) {
      if (!m_marks[i].visible) continue;
      if (RenderDigit(i, view, draw, direct, bodyOnly, px, py, prhw)) {
        placed = taken = 0;
        placeFrom = i + 1;
        break;
      }
    }
  }
}

void CHitMarkStore::Clear() {
  ClearSigns();
  m_marks.clear();
  m_markCourses.clear();
  m_numberAt.clear();
  m_freeNumberSlots.clear();
  m_spots.count = 0;
  m_spotsHold = false;
  m_goneMarks = 0;
  m_firstMark = 0;
  m_owners.clear();
  m_painter.reset();
}

std::vector<const HitMark*> CHitMarkStore::MarksOf(const CRenderObject& owner) {
  FreshenAll();
  std::vector<const HitMark*> marks;
  for (const HitMark& mark : m_marks) {
    if (mark.owner == &owner) marks.push_back(&mark);
  }
  return marks;
}
