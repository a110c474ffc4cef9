#include "effects/classes/ringstrip.h"

#include <algorithm>

#include "effects/classes/effect.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

namespace {

constexpr float kRingStripSlices = 21.0f;
constexpr int kStripTopLeft = 0;
constexpr int kStripTopRight = 1;
constexpr int kStripBottomLeft = 2;
constexpr int kStripBottomRight = 3;
constexpr int32_t kStripPitchTurnBase = 450;
constexpr int32_t kStripFullTurn = 360;

}  // namespace

void SetRingStripColumn(CParticle& particle, const RingStripColumn& column) {
  particle.m_tags[kRingStripColumnTag] = column.column;
  particle.m_tags[kRingStripRingTag] = column.ring;
  particle.m_scale = column.radius;
  particle.m_speedScale = column.height;
  particle.m_angle = column.startAngle;
  particle.m_values[kRingStripTiltValue].i = column.tilt;
  particle.m_values[kRingStripArcValue].i = column.arc;
}

void PlaceRingStripColumn(RingStripCursor& cursor, CParticle& particle, float height, bool clamp) {
  const int32_t column = particle.m_tags[kRingStripColumnTag];
  const float step =
      static_cast<float>(TruncToInt32(static_cast<float>(particle.m_values[kRingStripArcValue].i) / 20.0f));
  const int32_t theta = EffectDegree(TruncToInt32(step * static_cast<float>(column) + particle.m_angle));
  const int32_t tilt = particle.m_values[kRingStripTiltValue].i;
  const float length = clamp ? std::max(0.0f, height) : height;
  const float radius = particle.m_scale;
  const CVec3 bottom{radius * EffectCos(theta), 0.0f, radius * EffectSin(theta)};
  const float reach = length * EffectCos(tilt);
  const CVec3 top{bottom.x + reach * EffectCos(theta), -length * EffectSin(tilt), bottom.z + reach * EffectSin(theta)};
  PlaceRingStripPoints(cursor, particle, bottom, top);
}

void PlaceRingStripPoints(RingStripCursor& cursor, CParticle& particle, const CVec3& bottom, const CVec3& top) {
  CParticle::SetCornerPoint(particle.m_corners[kStripTopRight], top);
  CParticle::SetCornerPoint(particle.m_corners[kStripBottomRight], bottom);
  if (particle.m_tags[kRingStripColumnTag] > 0) {
    CParticle::SetCornerPoint(particle.m_corners[kStripTopLeft], cursor.top);
    CParticle::SetCornerPoint(particle.m_corners[kStripBottomLeft], cursor.bottom);
  }
  cursor = {bottom, top};
}

void DrawRingStrip(std::span<CParticle* const> particles, uint8_t polygonFlag) {
  for (CParticle* particle : particles) {
    const int32_t column = particle->m_tags[kRingStripColumnTag];
    if (column < 1) continue;
    ParticleRenderParams params;
    params.uA = static_cast<float>(column - 1) / kRingStripSlices;
    params.uB = static_cast<float>(column) / kRingStripSlices;
    params.polygonFlag = polygonFlag;
    params.useDepth = true;
    particle->RenderWith(params);
  }
}

void TurnQuadToCamera(CVec3 (&points)[4], float pitch, float yaw) {
  const int32_t a = EffectDegree(kStripPitchTurnBase - TruncToInt32(pitch));
  const int32_t b = EffectDegree(kStripFullTurn - TruncToInt32(yaw));
  const float cosA = EffectCos(a), sinA = EffectSin(a);
  const float cosB = EffectCos(b), sinB = EffectSin(b);
  for (CVec3& p : points) {
    const float y = cosA * p.y + sinA * p.z;
    const float z = cosA * p.z - sinA * p.y;
    const float x = cosB * p.x - sinB * z;
    p = CVec3{x, y, cosB * z + sinB * p.x};
  }
}

void TurnQuadToCamera(CVec3 (&points)[4]) {
  const ParticleCamera camera = CurrentParticleCamera();
  TurnQuadToCamera(points, camera.latitude, camera.heading);
}
