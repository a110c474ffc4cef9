#include "effects/classes/sunstanceeffect.h"

#include <cmath>

#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CSunStanceEffect);

namespace {

constexpr int32_t kStanceRenderFlags = 5;
constexpr float kStanceScale = 3.0f;
constexpr float kStanceThird = 2.0943947f;
constexpr float kStancePhaseStep = 0.02f;
constexpr float kStanceRadius = 8.0f;
constexpr float kStanceDrop = 10.0f;
constexpr const char* kStanceSun = "effect\\sun_stance\\sun_stance.tga";
constexpr const char* kStanceMoon = "effect\\sun_stance\\lunar_stance.tga";
constexpr const char* kStanceStar = "effect\\sun_stance\\star_stance.tga";

}  // namespace

CSunStanceEffect::~CSunStanceEffect() { CSunStanceEffect::Release(); }

const char* CSunStanceEffect::TextureFor(int32_t kind, int quad) {
  switch (kind) {
    case kMoonKind: return kStanceMoon;
    case kStarKind: return kStanceStar;
    case kAllKind: {
      constexpr const char* kEach[kQuads] = {kStanceSun, kStanceMoon, kStanceStar};
      return kEach[quad % kQuads];
    }
    default: return kStanceSun;
  }
}

void CSunStanceEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int i = 0; i < kQuads; ++i) {
    CParticle* quad = pools->NewParticle(m_position, kStanceRenderFlags);
    if (!quad) continue;
    quad->SetTexture(TextureFor(m_kind, i));
    quad->Tag(m_kind, 1);
    quad->m_alpha = 255;
    quad->m_scale = kStanceScale;
    quad->m_values[kPhaseValue].f = static_cast<float>(i) * kStanceThird;
    CParticle::GetUnitQuad(quad->m_corners);
    m_quads.push_back(quad);
  }
}

void CSunStanceEffect::Update() {
  const float latitude = CurrentParticleCamera().latitude;
  for (CParticle* quad : m_quads) {
    CMatrix grow, face;
    grow.MakeScale(quad->m_scale, quad->m_scale, 1.0f);
    face.MakeXRotation(DegreesToRadians(latitude));
    quad->m_localMatrix.Multiply(grow, face);
    float& phase = quad->m_values[kPhaseValue].f;
    phase += kStancePhaseStep;
    quad->m_position = CVec3{m_position.x + std::sin(phase) * kStanceRadius, m_position.y - kStanceDrop,
                             m_position.z + std::cos(phase) * kStanceRadius};
  }
}

void CSunStanceEffect::Render() {
  for (CParticle* quad : m_quads) quad->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CSunStanceEffect::Release() {
  for (CParticle* quad : m_quads) CEffectMemoryMgr::FreeParticle(quad);
  m_quads.clear();
}
