#include "effects/classes/fallenangeleffect.h"

#include <cmath>

#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"

REGISTER_EFFECT_CLASS(CFallenAngelEffect);

namespace {

constexpr int32_t kFallenAngelRenderFlags = 5;
constexpr const char* kFallenAngelStr = "RL_fallen_angel\\Penne.str";
constexpr float kFallenAngelLayerLift = -80.0f;
constexpr float kFallenAngelLifeTicks = 60.0f;
// Standing on the anchor gives no direction to drift in (and a division by nothing).
constexpr float kFallenAngelLeastDistance = 0.001f;

}  // namespace

CFallenAngelEffect::~CFallenAngelEffect() { CFallenAngelEffect::Release(); }

void CFallenAngelEffect::OnCreate() {
  if (!m_animation) {
    CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
    m_animation =
        pools ? static_cast<CEZ2STRParticle*>(pools->NewStrParticle(m_position, kFallenAngelRenderFlags)) : nullptr;
    if (m_animation) m_animation->LoadStr(kFallenAngelStr);
  } else {
    m_animation->Restart();
  }
  if (m_animation) CParticle::GetUnitQuad(m_animation->m_corners);
  m_anchor = m_position;
}

void CFallenAngelEffect::SetPosition(float x, float y, float z) {
  const CVec3 at{x, y + kLift + SceneCameraZoomOut() * kZoomFactor, z};
  CEffect::SetPosition(at);
  if (m_animation) m_animation->m_position = at;
}

void CFallenAngelEffect::Update() {
  if (!m_animation) return;
  const float dx = m_anchor.x - m_position.x;
  const float dz = m_anchor.z - m_position.z;
  const float n = std::sqrt(dx * dx + dz * dz);
  if (n >= kFallenAngelLeastDistance) {
    m_animation->m_position.x += dx / n * kDriftPerUpdate;
    m_animation->m_position.z += dz / n * kDriftPerUpdate;
  }
  m_animation->Update(0.0f, kFallenAngelLayerLift, 0.0f);
  ++m_animation->m_age;
}

bool CFallenAngelEffect::IsAlive() {
  // Without its animation there is nothing to wait for.
  if (!m_animation) return false;
  const float life = m_animation->m_life;
  if (life == 0.0f) return true;
  return life * kFallenAngelLifeTicks > static_cast<float>(m_animation->m_age);
}

void CFallenAngelEffect::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (m_animation && camera.view) m_animation->RenderLayers(*camera.view);
}

void CFallenAngelEffect::Release() {
  if (!m_animation) return;
  m_animation->ReleaseAnimation();
  CEffectMemoryMgr::FreeParticle(m_animation);
  m_animation = nullptr;
}
