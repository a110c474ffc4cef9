// The footprints a character leaves while a trail is on: a period of 24 frames (kind 1) or 14
// (kind 2), its start remembered, a print at the middle and at the end where the period began. A
// stand-in of the effect services' own, which will also turn each print toward the way walked.
#include "actors/pc.h"

PcTrailStateData PcTrailState;

namespace {

struct TrailKind {
  int32_t period;
  int32_t middleEffect, endEffect;
};
constexpr TrailKind kTrailKinds[2] = {{24, 326, 327}, {14, 447, 448}};

}  // namespace

void CPc::LeaveTrailMark(int kind) {
  if (PcTrailState.footprints <= 0 || (kind != 1 && kind != 2)) return;
  const TrailKind& trail = kTrailKinds[kind - 1];
  m_trailCount = m_trailCount >= 1 && m_trailCount < trail.period ? m_trailCount + 1 : 1;
  if (m_trailCount == 1) {
    m_trailPos = m_pos;
    return;
  }
  const bool middle = m_trailCount == trail.period / 2;
  if (!middle && m_trailCount != trail.period) return;
  // Standing still leaves no print.
  if (m_trailPos.x == m_pos.x && m_trailPos.z == m_pos.z) return;
  const CVec3 back{m_trailPos.x - m_pos.x, m_trailPos.y - m_pos.y, m_trailPos.z - m_pos.z};
  LaunchEffect(middle ? trail.middleEffect : trail.endEffect, back, 0);
}
