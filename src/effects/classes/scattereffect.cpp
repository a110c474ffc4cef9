#include "effects/classes/scattereffect.h"

#include <algorithm>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CScatterEffect);

namespace {

constexpr int32_t kPetalRenderFlags = 1;
constexpr int kPetalDirection = 0;  // the value that keeps a petal's bearing
constexpr int32_t kPetalFade = 3;
constexpr float kPetalDrift = 0.2f;
constexpr float kPetalStartHeight = 40.0f;
constexpr const char* kPetalSprite = "\xC0\xCC\xC6\xD1\xC6\xAE\\sakura01.spr";  // "이팩트\sakura01"
constexpr const char* kPetalAction = "\xC0\xCC\xC6\xD1\xC6\xAE\\sakura01.act";

}  // namespace

CScatterEffect::~CScatterEffect() { Release(); }

void CScatterEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int i = 0; i < kPetalCount; ++i) {
    auto* petal = static_cast<CSpriteParticle*>(pools->NewSpriteParticle(m_position, kPetalRenderFlags));
    if (!petal) continue;
    petal->Tag(m_kind, i);
    if (m_kind == kPetals) {
      m_duration = kDuration;
      petal->SetSprName(kPetalSprite);
      petal->SetActName(kPetalAction);
      petal->m_scale = static_cast<float>(22 + Rand() % 6) / 70.0f;
      petal->m_frameDelay = static_cast<float>(2 + Rand() % 3) * 0.15f;
      petal->m_angle = static_cast<float>(Rand() % 360);
      petal->m_values[kPetalDirection].i = Rand() % 360;
      std::fill(std::begin(petal->m_spriteValues), std::end(petal->m_spriteValues), 0.0f);
      petal->m_alpha = kStartAlpha;
    }
    m_petals.push_back(petal);
  }
}

void CScatterEffect::Update() {
  for (CSpriteParticle* petal : m_petals) {
    petal->m_position = m_position;
    petal->m_alpha = std::max(petal->m_alpha - kPetalFade, 0);
    float* drift = petal->m_spriteValues;
    const int32_t direction = petal->m_values[kPetalDirection].i;
    drift[1] += petal->m_frameDelay;
    drift[0] += EffectCos(direction) * kPetalDrift;
    drift[2] += EffectSin(direction) * kPetalDrift;
    petal->m_localMatrix.MakeTranslation(drift[0], drift[1] - kPetalStartHeight, drift[2]);
    ++petal->m_age;
  }
}

void CScatterEffect::Render() {
  for (CSpriteParticle* petal : m_petals) petal->Render();
}

void CScatterEffect::Release() {
  for (CSpriteParticle* petal : m_petals) CEffectMemoryMgr::FreeParticle(petal);
  m_petals.clear();
}
