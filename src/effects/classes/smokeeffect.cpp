#include "effects/classes/smokeeffect.h"

#include <algorithm>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CSmokeEffect);

namespace {

constexpr int32_t kPuffRenderFlags = 1;
constexpr int32_t kPuffFadeAge = 34;
constexpr int32_t kPuffFade = 15;
constexpr float kPuffSpin = 0.75f;
constexpr float kPuffSink = 9.0f;
constexpr const char* kPuffSprite =
    "\xC0\xCC\xC6\xD1\xC6\xAE\\\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.spr";  // "이팩트\굴뚝연기"
constexpr const char* kPuffAction = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.act";

}  // namespace

CSmokeEffect::~CSmokeEffect() { Release(); }

void CSmokeEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int i = 0; i < kPuffCount; ++i) {
    auto* puff = static_cast<CSpriteParticle*>(pools->NewSpriteParticle(m_position, kPuffRenderFlags));
    if (!puff) continue;
    puff->Tag(m_kind, i);
    m_puffs.push_back(puff);
  }
}

void CSmokeEffect::Update() {
  StepAtPlace(m_puffs, [this](CSpriteParticle& puff) { StepPuff(puff); });
}

void CSmokeEffect::StepPuff(CSpriteParticle& puff) {
  float* drift = puff.m_spriteValues;
  if (puff.m_age < kPuffLife) {
    const CMatrix& m = puff.m_secondMatrix;
    const float rise = puff.m_frameDelay;
    drift[0] += rise * m.m20 + m.tx;
    drift[1] += rise * m.m21 + m.ty;
    drift[2] += rise * m.m22 + m.tz;
    puff.m_angle += puff.m_spriteValue;
    if (puff.m_age > kPuffFadeAge) puff.m_alpha = std::max(puff.m_alpha - kPuffFade, 0);
  } else {
    RestartPuff(puff);
  }
  puff.m_localMatrix.MakeTranslation(drift[0], drift[1] - kPuffSink, drift[2]);
}

void CSmokeEffect::RestartPuff(CSpriteParticle& puff) {
  puff.SetSprName(kPuffSprite);
  puff.SetActName(kPuffAction);
  puff.m_scale = 1.5f;
  puff.m_spriteValue = kPuffSpin;
  puff.m_age = 0;
  puff.m_frameDelay = static_cast<float>(3 + Rand() % 3) / 10.0f;
  std::fill(std::begin(puff.m_spriteValues), std::end(puff.m_spriteValues), 0.0f);
  puff.m_renderFlags = kPuffRenderFlags;
  puff.m_alpha = 255;
  puff.m_secondMatrix.MakeXRotation(DegreesToRadians(static_cast<float>(75 + Rand() % 30)));
  puff.m_secondMatrix.RotateY(DegreesToRadians(static_cast<float>(Rand() % 360)));
  m_visibleCount = TruncToInt32(RandomRange(1.0f, static_cast<float>(kPuffCount)));
}

void CSmokeEffect::Render() {
  for (CSpriteParticle* puff : m_puffs) {
    if (puff->m_tags[2] < m_visibleCount) puff->Render();
  }
}

void CSmokeEffect::Release() {
  for (CSpriteParticle* puff : m_puffs) CEffectMemoryMgr::FreeParticle(puff);
  m_puffs.clear();
}
