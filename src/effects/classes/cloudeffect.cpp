#include "effects/classes/cloudeffect.h"

#include <algorithm>
#include <cstdio>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/pooledparticles.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CCloud);

namespace {

constexpr int32_t kCloudLastDegree = 359;
constexpr int32_t kCloudFullTurn = 360;
constexpr int kCloudPictures = 4;
constexpr float kCloudDrift = 0.05f;

int32_t CloudRandBelow(int32_t n) { return n > 0 ? Rand() % n : 0; }

}  // namespace

CCloud::~CCloud() { CCloud::Release(); }

void CCloud::OnCreate() {
  m_cloud = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
  if (!m_cloud) return;
  m_cloud->m_tags[0] = m_kind;
  m_cloud->m_tags[1] = 1;
  m_cloud->m_srcBlend = CParticle::kDefaultSrcBlend;
  m_cloud->m_destBlend = CParticle::kInverseSrcAlpha;
  CParticle::GetUnitQuad(m_cloud->m_corners);
  Respawn();
}

void CCloud::Respawn() {
  m_cloud->m_age = 0;
  m_cloud->m_alpha = 0;
  m_driftA = Rand() % kCloudFullTurn;
  m_driftTargetA = Rand() % kCloudFullTurn;
  m_driftB = Rand() % kCloudFullTurn;
  m_alpha = 0.0f;
  m_driftTargetB = Rand() % kCloudFullTurn;
  m_pulsePhase = Rand() % kCloudFullTurn;
  char name[32];
  std::snprintf(name, sizeof(name), "effect\\cloud%d.tga", Rand() % kCloudPictures + 1);
  m_cloud->SetTexture(name);
  m_cloud->SetRgb(m_colour[0], m_colour[1], m_colour[2]);
  const int32_t zr = CloudRandBelow(m_offsetRangeX);
  const int32_t yr = CloudRandBelow(m_offsetRangeY);
  const int32_t xr = CloudRandBelow(m_offsetRangeX);
  float ox = static_cast<float>(xr) + m_baseOffsetX;
  const float oy = static_cast<float>(yr) + m_baseOffsetY;
  float oz = static_cast<float>(zr) + m_baseOffsetX;
  if (Rand() % 2 == 0) ox = -ox;
  if (Rand() % 2 == 0) oz = -oz;
  m_cloud->m_offset = {ox, oy, oz};
}

void CCloud::Drift(int32_t& angle, int32_t& target) {
  if (target > angle) {
    angle = std::min(angle + 1, kCloudLastDegree);
    if (target < angle) target = CloudRandBelow(angle);
  } else {
    angle = std::max(angle - 1, 0);
    if (target >= angle) target = kCloudLastDegree - CloudRandBelow(angle);
  }
}

void CCloud::Update() {
  if (!m_cloud) return;
  m_cloud->m_position = m_position;
  const int32_t g = m_cloud->m_age;
  if (g < m_fadeInEnd) m_alpha += m_fadeInStep;
  if (g > m_fadeOutStart) m_alpha -= m_fadeOutStep;
  if (m_alpha < 0.0f) Respawn();
  m_cloud->m_alpha = TruncToInt32(m_alpha);
  Drift(m_driftA, m_driftTargetA);
  Drift(m_driftB, m_driftTargetB);
  CVec3& offset = m_cloud->m_offset;
  offset.x += EffectSin(m_driftA) * kCloudDrift;
  offset.z += EffectSin(m_driftB) * kCloudDrift;
  // The height is the offset's alone, not relative to the spot.
  m_cloud->m_position = {m_position.x + offset.x, offset.y, m_position.z + offset.z};
  if (++m_pulsePhase >= kCloudFullTurn) m_pulsePhase -= kCloudFullTurn;
  if (m_pulsePhase < 0) m_pulsePhase = 0;
  m_cloud->m_scale = m_baseScale + EffectSin(m_pulsePhase) * m_baseScale * m_pulseAmount;
  CMatrix scale, pitch;
  scale.MakeScale(m_cloud->m_scale, m_cloud->m_scale, 1.0f);
  pitch.MakeXRotation(DegreesToRadians(CurrentParticleCamera().latitude));
  m_cloud->m_localMatrix.Multiply(scale, pitch);
  ++m_cloud->m_age;
}

void CCloud::Render() {
  if (m_cloud) m_cloud->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CCloud::Release() {
  if (m_cloud) CEffectMemoryMgr::FreeParticle(m_cloud);
  m_cloud = nullptr;
}
