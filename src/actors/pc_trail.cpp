// The marks a walking character leaves while a trail is on: every h due ticks (12 for kind 1, 7 for
// kind 2) a mark where the character stands, turned along the way walked since the last one. The
// two marks of a period alternate; kind 2 leaves them only while the motion counter is past its
// first frames. The marks are launchers of the game mode, which outlive the character.
#include <cmath>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "actors/playermodelink.h"
#include "world/worldstate.h"

PcTrailStateData PcTrailState;

namespace {

struct TrailKind {
  int32_t half;  // h: a mark at h and 2h
  int32_t firstMark, secondMark;
  uint8_t leastMotion;  // the motion counter must be above this
};
constexpr TrailKind kTrailKinds[2] = {{12, 326, 327, 0}, {7, 447, 448, 7}};
constexpr int32_t kMarkLifetime = 333;  // the lifetime that hands the mark its angle
constexpr int32_t kMarkTurn = 135;
constexpr int32_t kHalfTurn = 180, kFullTurn = 360;

bool Finite(const CVec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The step's direction in whole degrees by the degree table: the first degree from 0 whose cosine
// is at or below the step's, mirrored for a step toward negative z.
int32_t StepDegrees(float dx, float dz) {
  const float cosine = dx / std::hypot(dx, dz);  // no overflow for far steps
  for (int32_t i = 0; i <= kHalfTurn; ++i) {
    if (GetCosByDegree(i) <= cosine) return dz >= 0.0f ? i : kFullTurn - i;
  }
  return kHalfTurn;
}

}  // namespace

void CPc::LeaveTrailMark(int kind) {
  if (PcTrailState.footprints <= 0 || (kind != 1 && kind != 2)) return;
  if (WorldState.g_logicTickCount <= 0) return;
  const TrailKind& trail = kTrailKinds[kind - 1];
  ++m_trailCount;
  if (m_trailCount > 2 * trail.half) m_trailCount = 1;
  if (m_trailCount < 0) m_trailCount = 0;
  if (m_trailCount == 0) m_trailPos = m_pos;
  if (m_trailCount != trail.half && m_trailCount != 2 * trail.half) return;
  // A position of no number is no step; it is not kept as the next step's start either.
  if (!Finite(m_pos)) return;
  const float dx = m_pos.x - m_trailPos.x, dz = m_pos.z - m_trailPos.z;
  m_trailPos = m_pos;
  if (!std::isfinite(dx) || !std::isfinite(dz) || (dx == 0.0f && dz == 0.0f)) return;
  int32_t angle = StepDegrees(dx, dz) + kMarkTurn;
  if (angle >= kFullTurn) angle -= kFullTurn;
  if (m_motionCounter <= trail.leastMotion && kind == 2) return;
  IPlayerModeLink* mode = ActorHooks.playerMode();
  if (!mode) return;
  const int32_t effectId = m_trailCount == trail.half ? trail.firstMark : trail.secondMark;
  mode->CreateEffectLauncher(m_trailPos, effectId, kMarkLifetime, angle);
}
