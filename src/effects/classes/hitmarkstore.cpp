#include "effects/classes/hitmarkstore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/effectsceneview.h"
#include "effects/classes/hitmarkstep.h"
#include "effects/classes/msgeffect.h"
#include "resources/actres.h"
#include "world/steptime.h"
#include "world/worldstate.h"

CHitMarkStore HitMarks;

namespace {

// The numbers an owner's list has room for at first.
constexpr size_t kOwnerNumbersFirstRoom = 16;
// The step closes the digits' holes once there are more than one for this many digits.
constexpr size_t kMarkHoleShare = 16;

// What a further digit of a number takes of its first one's step.
void TakeHitMarkStep(HitMark& mark, const HitMark& from) {
  mark.pos = from.pos;
  mark.scale = from.scale;
  mark.color = from.color;
  mark.extraPolyFlags = from.extraPolyFlags;
}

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
  mark.course = static_cast<uint32_t>(m_markCourses.size());
  const uint64_t first = m_nextSerial;
  for (int32_t k = 0; k < count; ++k) {
    // As PlaceDigit takes a glyph: one it has no frame for shows 0.
    const int32_t glyph = glyphs[k];
    mark.glyph = glyph >= 0 && glyph <= CMsgEffect::kGlyphMillions ? glyph : 0;
    mark.offsetX = 4 * (count - 1) - 8 * k;
    mark.follows = k > 0 ? 1 : 0;
    mark.serial = m_nextSerial++;
    m_marks.push_back(mark);
  }
  m_markCourses.push_back(course);
  // The painter is left as the last digit's placing left it.
  p.m_curMotion = mark.glyph;
  p.m_offsetX = mark.offsetX;
  OwnerMarks& marks = m_owners[&owner];
  const NumberRange number{first, static_cast<uint32_t>(count)};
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

void CHitMarkStore::EndOwnerTotal(const CRenderObject& owner) {
  const auto found = m_owners.find(&owner);
  if (found == m_owners.end() || found->second.total.count == 0) return;
  const NumberRange range = found->second.total;
  // The entry stays for the owner's next total (its hits come in runs): only its range goes.
  found->second.total.count = 0;
  for (auto it = MarkFromSerial(range.first); it != m_marks.end() && it->serial < range.first + range.count; ++it) {
    if (it->owner != &owner) continue;
    it->ended = 1;
    it->visible = 0;
    it->owner = nullptr;
  }
}

void CHitMarkStore::ShowOwnerMarks(const CRenderObject& owner, bool shown) {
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
    for (const NumberRange& number : found->second.numbers) {
      const uint64_t end = number.first + number.count;
      for (auto it = MarkFromSerial(number.first); it != m_marks.end() && it->serial < end; ++it) {
        if (it->owner == &owner) it->owner = nullptr;
      }
    }
    m_owners.erase(found);
  }
  for (HitSign& sign : m_signs) {
    if (sign.owner == &owner) sign.owner = nullptr;
  }
}

size_t CHitMarkStore::NumberEnd(size_t first) const {
  size_t end = first + 1;
  uint64_t serial = m_marks[first].serial + 1;
  while (end < m_marks.size() && m_marks[end].follows && !m_marks[end].gone && m_marks[end].serial == serial) {
    ++end;
    ++serial;
  }
  return end;
}

void CHitMarkStore::Step() {
  // Without a logic tick nothing moves and nothing ends.
  if (WorldState.g_logicTickCount <= 0) return;
  const uint32_t now = ActorNow();
  // The signs were scene objects, stepped before the digits.
  if (!m_signs.empty()) StepSigns(now);
  if (!m_marks.empty()) StepMarks(now);
}

void CHitMarkStore::StepMarks(uint32_t now) {
  // A number whose time is over leaves holes (passed over by the step and the drawing), closed by
  // the step once they grow past a share of the store: the step reads every digit anyway, and
  // moves those after a hole where they belong.
  const bool closing = m_goneMarks * kMarkHoleShare > m_marks.size();
  size_t kept = 0;
  uint32_t keptCourses = 0;
  for (size_t i = m_firstMark; i < m_marks.size();) {
    if (m_marks[i].gone) {
      ++i;
      continue;
    }
    // A number's digits step together: its first one steps, the others take its place, size,
    // colour and list.
    const size_t end = NumberEnd(i);
    HitMark& lead = m_marks[i];
    const uint32_t courseIndex = lead.course;
    const bool going = !lead.ended && StepHitMarkAt(lead, m_markCourses[courseIndex], now);
    if (!going) {
      for (size_t k = i; k < end; ++k) {
        HitMark& mark = m_marks[k];
        mark.gone = 1;
        mark.ended = 1;
        mark.visible = 0;
        mark.owner = nullptr;
      }
      m_goneMarks += end - i;
      i = end;
      continue;
    }
    for (size_t k = i + 1; k < end; ++k) TakeHitMarkStep(m_marks[k], lead);
    if (closing) {
      m_markCourses[keptCourses] = m_markCourses[courseIndex];
      for (size_t k = i; k < end; ++k, ++kept) {
        m_marks[kept] = m_marks[k];
        m_marks[kept].course = keptCourses;
      }
      ++keptCourses;
    }
    i = end;
  }
  if (closing) {
    m_marks.resize(kept);
    m_markCourses.resize(keptCourses);
    m_goneMarks = 0;
    m_firstMark = 0;
    return;
  }
  // The digits before the first not gone are passed over from the next step on.
  while (m_firstMark < m_marks.size() && m_marks[m_firstMark].gone) ++m_firstMark;
}

void CHitMarkStore::MeasureGlyphs(const CMsgEffect& painter) {
  m_glyphRecords.clear();
  for (int32_t glyph = 0; glyph < kGlyphCount; ++glyph) {
    m_glyphBoxes[glyph] = MeasureHitFrame(painter, 0, glyph, m_glyphRecords);
  }
}

void CHitMarkStore::RenderDigit(const HitMark& mark, const CMatrix& view, const CFrameRenderer& renderer, float x,
                                float y, float rhw) {
  CMsgEffect& p = Painter();
  // As the digit's own drawing moves it: by its offset in sprite pixels at its size.
  const float s = m_spriteScale * rhw;
  if (mark.offsetX != 0) x += static_cast<float>(mark.offsetX) * s * mark.scale;
  if (m_cullDigits && mark.glyph >= 0 && mark.glyph < kGlyphCount && m_glyphBoxes[mark.glyph].held) {
    const HitFrameBox& box = m_glyphBoxes[mark.glyph];
    // Nothing is drawn behind the eye; off the screen its drawing still looks its glyph's records
    // up.
    if (!(rhw > 0)) return;
    if (HitBoxSurelyOff(box, x, y, s * mark.scale, m_screenWidth, m_screenHeight)) {
      UseHitFrame(box, m_glyphRecords, renderer);
      return;
    }
  }
  LoadHitMark(p, mark, CourseOf(mark));
  ++m_drawnDigits;
  if (!m_cullDigits) {
    // A painter of a shadow, or of a look the boxes do not fit, draws each digit the whole way.
    p.Render(view);
    return;
  }
  p.RenderDigitAt(x, y, rhw);
  // That draw may have placed an image, and so changed what the boxes were read from: the digits
  // after it are tested against the glyphs as they are now (all measured at once, at the first's
  // generation).
  if (!HitFrameHolds(p, m_glyphBoxes[0])) MeasureGlyphs(p);
}

void CHitMarkStore::RenderMarks(const CMatrix& view, CFrameRenderer& renderer) {
  CMsgEffect& p = Painter();
  m_cullDigits = HitBoxesFit(p);
  if (m_cullDigits) MeasureGlyphs(p);
  for (size_t i = m_firstMark; i < m_marks.size();) {
    if (m_marks[i].gone) {
      ++i;
      continue;
    }
    // The digits of a number share their place (they were made together and step alike): it is
    // projected once for them.
    const size_t end = NumberEnd(i);
    float x = 0, y = 0, rhw = 0;
    bool projected = false;
    for (; i < end; ++i) {
      const HitMark& mark = m_marks[i];
      if (!mark.visible) continue;
      if (!projected) renderer.ProjectPoint(mark.pos, view, x, y, rhw);
      projected = true;
      RenderDigit(mark, view, renderer, x, y, rhw);
    }
  }
}

void CHitMarkStore::Render(const CMatrix& view) {
  m_drawnDigits = 0;
  m_drawnSigns = 0;
  // What every mark's drawing reads of the frame, read once (a view drawing the world holds it
  // already).
  const SceneFrameScope frame;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  m_screenWidth = SceneScreenWidth();
  m_screenHeight = SceneScreenHeight();
  m_spriteScale = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance;
  if (!m_signs.empty()) RenderSigns(view, *renderer);
  if (!m_marks.empty()) RenderMarks(view, *renderer);
}

void CHitMarkStore::Clear() {
  ClearSigns();
  m_marks.clear();
  m_markCourses.clear();
  m_goneMarks = 0;
  m_firstMark = 0;
  m_owners.clear();
  m_painter.reset();
}

std::vector<const HitMark*> CHitMarkStore::MarksOf(const CRenderObject& owner) const {
  std::vector<const HitMark*> marks;
  for (const HitMark& mark : m_marks) {
    if (mark.owner == &owner) marks.push_back(&mark);
  }
  return marks;
}
