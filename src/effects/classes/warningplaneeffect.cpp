#include "effects/classes/warningplaneeffect.h"

#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "platform/clock.h"

REGISTER_EFFECT_CLASS(CWarningPlaneEffect);

namespace {

constexpr int32_t kWarningRenderFlags = 5;
constexpr const char* kWarningTexture = "warning_plane.tga";
constexpr float kWarningScale = 2.5f;
constexpr float kWarningFlat = 90.0f;
constexpr int32_t kWarningPulse = 2;

}  // namespace

CWarningPlaneEffect::~CWarningPlaneEffect() { CWarningPlaneEffect::Release(); }

void CWarningPlaneEffect::AddPlane(float x, float y, float z) {
  if (m_planes.size() >= kMostPlanes) return;
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  CParticle* plane = pools ? pools->NewParticle(m_position, kWarningRenderFlags) : nullptr;
  if (!plane) return;
  plane->SetTexture(kWarningTexture);
  plane->Tag(m_kind, 0);
  plane->m_scale = kWarningScale;
  plane->m_alpha = kStartAlpha;
  plane->SetRgb(255, 0, 0);
  plane->m_position = CVec3{x, y, z};
  CParticle::GetUnitQuad(plane->m_corners);
  m_planes.push_back(plane);
}

bool CWarningPlaneEffect::IsAlive() {
  // A signed difference: an end set just past the clock's wrap is still ahead, not long gone.
  if (m_endTime != 0 && static_cast<int32_t>(plat::Clock().Milliseconds() - m_endTime) > 0) return false;
  return IsMasterAlive();
}

void CWarningPlaneEffect::Update() {
  const float heading = CurrentParticleCamera().heading;
  for (CParticle* plane : m_planes) {
    if (m_endTime != 0) {
      CMatrix turn, scale;
      turn.MakeXRotation(DegreesToRadians(kWarningFlat));
      turn.RotateY(DegreesToRadians(-heading));
      scale.MakeScale(plane->m_scale, plane->m_scale, 1.0f);
      plane->m_localMatrix.Multiply(scale, turn);
      if (m_rising) {
        plane->m_alpha += kWarningPulse;
        if (plane->m_alpha >= kHighAlpha) m_rising = false;
      } else {
        plane->m_alpha -= kWarningPulse;
        if (plane->m_alpha <= kLowAlpha) m_rising = true;
      }
    }
    ++plane->m_age;
  }
}

void CWarningPlaneEffect::Render() {
  if (m_endTime == 0) return;
  for (CParticle* plane : m_planes) plane->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CWarningPlaneEffect::Release() {
  for (CParticle* plane : m_planes) CEffectMemoryMgr::FreeParticle(plane);
  m_planes.clear();
}
