#include "effects/primitives/effectprim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "3dlib/mathtables.h"
#include "core/shell/errorbox.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keptrooms.h"
#include "effects/scripted/keseffect.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "world/scenemessages.h"
#include "world/worldstate.h"

PrimFaultStateData PrimFaultState;

namespace {

// Type 0 skips the tick gate while its marker lies in this range, type 16 at its own.
constexpr uint8_t kOverlayUngatedFirst = 98;
constexpr uint8_t kOverlayUngatedLast = 127;
constexpr uint8_t kFacingQuadUngated = 99;
constexpr int32_t kUngatedOverlayType = 0;
constexpr int32_t kUngatedQuadType = 16;
constexpr uint32_t kClearedSpecular = 0xFF000000u;

// A quotient whose divisor may come out 0 from what a script wrote: 0 then.
float SafeQuotient(float a, double b) { return b == 0.0 ? 0.0f : static_cast<float>(a / b); }

// A made block's records as a launch leaves them: trail records and layers zero, triangle vertices
// zero but for the cleared specular.
void ClearRecords(PrimSegment*, int32_t) {}
void ClearRecords(PrimLayer*, int32_t) {}
void ClearRecords(PrimTriangle* block, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    for (PrimVertex& v : block[i].vertices) v = PrimVertex{0, 0, 0, 0, 0, kClearedSpecular, 0, 0};
  }
}

}  // namespace

void* CEffectPrim::operator new(size_t size) { return KeptRooms<CEffectPrim>::Take(size); }
void CEffectPrim::operator delete(void* room, size_t size) { KeptRooms<CEffectPrim>::Give(room, size); }

template <typename Record, int32_t Count, int32_t First>
Record* PrimBlock<Record, Count, First>::Make(size_t block) const {
  const size_t size = std::min(Start(block + 1), static_cast<size_t>(Count)) - Start(block);
  m_blocks[block] = std::make_unique<Record[]>(size);
  ClearRecords(m_blocks[block].get(), static_cast<int32_t>(size));
  return m_blocks[block].get();
}

// Only the maker is instantiated here: a whole-class instantiation would also make the array
// reads of blocks in several pieces, which their constraints leave out.
template PrimTriangle* PrimBlock<PrimTriangle, kPrimTriangleCount, kPrimFirstTriangles>::Make(size_t) const;
template PrimSegment* PrimBlock<PrimSegment, kPrimSegmentCount - 1, kPrimFirstOlderSegments>::Make(size_t) const;
template PrimLayer* PrimBlock<PrimLayer, kPrimLayerCount, kPrimLayerCount>::Make(size_t) const;

CEffectPrim::CEffectPrim() = default;

CEffectPrim::~CEffectPrim() {
  // The effect drops the primitive from its list; one that is gone first told it with 24.
  if (CKesEffect* master = m_master) {
    m_master = nullptr;
    master->HandleMessage(this, kEffectMsgPrimEnded, 0, 0, 0, 0);
  }
}

void CEffectPrim::Init(CKesEffect* master, int32_t type, float dx, float dy, float dz) {
  m_master = master;
  m_offset = m_offset + CVec3{dx, dy, dz};
  m_type = type;
  if (master) {
    m_origin = master->m_pos;
    m_pos = master->m_pos;
  }
  m_launchParam = 0;
}

int32_t CEffectPrim::SegmentsInUse() const { return std::clamp(m_segCount, 1, kPrimSegmentCount); }

void CEffectPrim::TakeCurrentState(PrimSegment& segment) const {
  segment.pos = m_pos;
  std::copy(std::begin(m_points), std::end(m_points), segment.points);
  segment.radius = m_radius;
  segment.scale = m_scale;
  segment.angle = m_angle;
  segment.matrix = m_matrix;
  segment.alpha = m_alpha;
  segment.argb = PackPrimArgb(ClampToInt32(m_alpha), m_red, m_green, m_blue);
}

void CEffectPrim::InitSegments() {
  for (int32_t i = 0, n = SegmentsInUse(); i < n; ++i) {
    PrimSegment& s = m_segments[i];
    TakeCurrentState(s);
    s.red = m_red;
    s.green = m_green;
    s.blue = m_blue;
  }
}

void CEffectPrim::ShiftSegments() {
  const int32_t n = SegmentsInUse();
  const float count = static_cast<float>(n);
  for (int32_t i = n - 1; i >= 1; --i) {
    PrimSegment& s = m_segments[i];
    const PrimSegment& newer = m_segments[i - 1];
    s.pos = newer.pos;
    std::copy(std::begin(newer.points), std::end(newer.points), s.points);
    s.radius = newer.radius;
    s.angle = newer.angle;
    s.matrix = newer.matrix;
    // Its own colour channels stay; the alpha and scale fall toward the trail's end.
    const float k = static_cast<float>(i);
    s.alpha = m_alpha - m_alpha / count * k;
    s.argb = PackPrimArgb(ClampToInt32(s.alpha), m_red, m_green, m_blue);
    s.scale = m_scale - m_scale / count * k * 0.5f;
  }
  TakeCurrentState(m_segments[0]);
}

void CEffectPrim::UpdateAlpha() {
  // Keyframes: the alpha keys first; the speed keys only without them.
  if (m_useAlphaKeys || m_useAlphaSpeedKeys) {
    if (m_keyIndex < 0 || static_cast<size_t>(m_keyIndex) >= m_keyFrames.size()) m_keyIndex = 0;
    const size_t k = static_cast<size_t>(m_keyIndex);
    if (k < m_keyFrames.size() && static_cast<float>(m_frame) == m_keyFrames[k]) {
      if (m_useAlphaKeys) {
        if (k < m_keyValues.size()) m_alpha = m_keyValues[k];
        if (k < m_keyMaxAlpha.size()) m_maxAlpha = m_keyMaxAlpha[k];
        ++m_keyIndex;
      } else {
        if (k < m_keyValues.size()) m_alphaSpeed = m_keyValues[k];
        ++m_keyIndex;
      }
    }
  }
  if (m_flags & kPrimFlagPulse) {
    if ((m_alphaSpeed < 0.0f && m_alpha <= m_minAlpha) || (m_alphaSpeed >= 0.0f && m_alpha >= m_maxAlpha)) {
      m_alphaSpeed = -m_alphaSpeed;
    }
  }
  // Fading with the master, once the master ends before the primitive would.
  if (!m_fadingWithMaster && m_master) {
    const double left = static_cast<double>(m_duration) - m_frame;
    const double masterLeft = static_cast<double>(m_master->GetDuration()) - m_master->m_frame;
    if (left > masterLeft + 1.0) {
      m_flags &= ~kPrimFlagPulse;
      m_fadingWithMaster = 1;
      m_alphaSpeed = -SafeQuotient(m_alpha, masterLeft);
    }
  }
  if (m_frame == m_fadeOutFrame) {
    m_flags &= ~kPrimFlagPulse;
    m_alphaSpeed = -SafeQuotient(m_alpha, static_cast<double>(m_duration) - m_frame) * m_fadeOutFactor;
  }
  m_alpha = std::min(m_maxAlpha, std::max(m_minAlpha, m_alpha + m_alphaSpeed));
  m_argb = PackPrimArgb(ClampToInt32(m_alpha), m_red, m_green, m_blue);
}

bool CEffectPrim::AdvanceActFrame() {
  const int32_t delay = m_frameDelay > 0 ? m_frameDelay : 1;
  if (m_frame % delay != 0) return true;
  const CActRes* act = GetActRes();
  const int32_t n = act ? act->GetMotionCount(m_curAction) : 1;
  if (m_curMotion < INT32_MAX) ++m_curMotion;
  if (m_loop) {
    m_curMotion = m_curMotion >= 0 ? m_curMotion % n : 0;
    return true;
  }
  if (m_curMotion == n) {
    if (!(m_flags & kPrimFlagHoldLast)) return false;
    m_curMotion = n - 1;
  }
  return true;
}

bool CEffectPrim::AdvanceTexFrame() {
  const int32_t delay = m_frameDelay > 0 ? m_frameDelay : 1;
  if (m_frame % delay != 0) return true;
  const int32_t n = m_texCount > 0 ? m_texCount : 1;
  if (m_curMotion < INT32_MAX) ++m_curMotion;
  if (m_loop) {
    m_curMotion = m_curMotion >= 0 ? m_curMotion % n : 0;
    return true;
  }
  return m_curMotion != n;
}

void CEffectPrim::GetAngleIndex(float dx, float dz, int16_t& out) {
  const float length = std::sqrt(dx * dx + dz * dz);
  const float cx = dx / length, cz = dz / length;
  // A zero vector (or one of no number) matches no degree. The table's cosines carry the rounding
  // of their floats (cos 90 is a hair above 0): a unit vector on a whole degree takes that degree.
  constexpr int32_t kHalfTurn = 180;
  constexpr float kCosineRounding = 1e-6f;
  for (int32_t i = 0; i <= kHalfTurn; ++i) {
    if (cx >= GetCosByDegree(i) - kCosineRounding) {
      out = static_cast<int16_t>(cz < 0.0f ? 360 - i : i);
      return;
    }
  }
  out = kHalfTurn;
}

void CEffectPrim::ReportIllegalType() {
  if (m_reportedIllegal) return;
  m_reportedIllegal = true;
  char text[64];
  std::snprintf(text, sizeof(text), "Illegal Effect PrimitiveId %d", m_type);
  // A box on every tick would hold the game: a line per primitive, and one box a process.
  plat::LogWarning("%s", text);
  if (!PrimFaultState.illegalBoxShown) {
    PrimFaultState.illegalBoxShown = true;
    ShowErrorBox(text);
  }
}

bool CEffectPrim::Update() {
  if (!m_master) return false;
  bool ungated = false;
  if (const PrimTypeInfo* info = FindPrimTypeInfo(m_type)) {
    const PrimLayer* first = m_layers.Peek(0);
    const uint8_t marker = first ? first->active : 0;
    if (m_type == kUngatedOverlayType) {
      ungated = marker >= kOverlayUngatedFirst && marker <= kOverlayUngatedLast;
    } else if (m_type == kUngatedQuadType) {
      ungated = marker == kFacingQuadUngated;
    } else if (info->flags & kPrimFollowsMaster) {
      m_pos = m_master->m_pos;
    }
  }
  if (WorldState.g_logicTickCount <= 0 && !ungated) return true;
  if (IsIllegalPrimType(m_type)) {
    ReportIllegalType();
  } else if (const PrimTypeEntry* entry = ActivePrimTypes().Find(m_type); entry && entry->step) {
    if (!entry->step(*this) && (entry->flags & kPrimMayEndEarly)) return false;
  }
  // Runs frames 0 .. duration, then ends in the tick in which the frame passes it.
  if (m_frame >= m_duration) return false;
  ++m_frame;
  return true;
}

intptr_t CEffectPrim::HandleMessage(CGameObject*, int message, intptr_t, intptr_t, intptr_t, intptr_t) {
  if (message == kEffectMsgMasterGone) m_master = nullptr;
  return 0;
}
