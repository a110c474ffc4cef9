#include "effects/classes/powderingeffect.h"

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CPowderingEffect);

namespace {

constexpr int32_t kSmokeRenderFlags = 5;
constexpr int32_t kSparkleRenderFlags = 1;
constexpr int32_t kPowderCellWidth = 5;
constexpr float kSmokeDrop = 10.0f;
constexpr int32_t kSparkleTopAlpha = 254;
constexpr const char* kSmokeTexture = "smoke2.bmp";
// "이팩트\particle2"
constexpr const char* kSparkleSprite = "\xC0\xCC\xC6\xD1\xC6\xAE\\particle2.spr";
constexpr const char* kSparkleAction = "\xC0\xCC\xC6\xD1\xC6\xAE\\particle2.act";
constexpr const char* kPowderWave = "effect\\su_cn_powdering.wav";

}  // namespace

CPowderingEffect::~CPowderingEffect() { CPowderingEffect::Release(); }

int32_t CPowderingEffect::FieldSide(int32_t parameter) {
  switch (parameter) {
    case 1:
    case 2: return 3;
    case 3:
    case 4: return 5;
    case 5: return 7;
    default: return 0;
  }
}

int32_t CPowderingEffect::SmokeStep(const CParticle& puff) {
  const int32_t length = puff.m_values[kFadeValue].i;
  return length > 0 ? puff.m_values[kTopAlphaValue].i / length : 0;
}

float CPowderingEffect::FieldOffset() const {
  const int32_t w = kPowderCellWidth * m_side;
  return static_cast<float>(Rand() % w - w / 2 + 1);
}

void CPowderingEffect::OnCreate() {
  m_side = FieldSide(m_parameter);
  if (m_side == 0) return;
  BuildSmoke();
  BuildSparkles();
}

void CPowderingEffect::OnStart() {
  if (m_kind == kKind) AddCue(kCueWave, kPowderWave, 0, 0.0f);
}

void CPowderingEffect::BuildSmoke() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int32_t i = 0; i < m_side * m_side; ++i) {
    CParticle* puff = pools->NewParticle(m_position, kSmokeRenderFlags);
    if (!puff) continue;
    puff->Tag(m_kind, i);
    puff->SetTexture(kSmokeTexture);
    const float x = FieldOffset();
    puff->m_offset = CVec3{x, 0.0f, FieldOffset()};
    InitSmoke(*puff);
    CParticle::GetUnitQuad(puff->m_corners);
    m_smoke.push_back(puff);
  }
}

void CPowderingEffect::BuildSparkles() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int32_t i = 0; i < m_side * m_side; ++i) {
    auto* sparkle = static_cast<CSpriteParticle*>(pools->NewSpriteParticle(m_position, kSparkleRenderFlags));
    if (!sparkle) continue;
    sparkle->Tag(m_kind, i);
    sparkle->SetSprName(kSparkleSprite);
    sparkle->SetActName(kSparkleAction);
    sparkle->m_actionIndex = 0;
    sparkle->m_playMode = CSpriteParticle::kLoop;
    sparkle->m_frameDelay = 0.0f;
    InitSparkle(*sparkle);
    CParticle::GetUnitQuad(sparkle->m_corners);
    m_sparkles.push_back(sparkle);
  }
}

void CPowderingEffect::InitSmoke(CParticle& puff) {
  const int32_t a = Rand() % 50;
  puff.m_scale = 0.0f;
  const int32_t b = Rand() % 21;
  puff.m_alpha = 0;
  const int32_t length = b + 30;
  puff.m_values[kFadeValue].i = length;
  puff.m_speedScale = (static_cast<float>(a + 1) * 0.1f + 6.0f) / static_cast<float>(2 * length);
  puff.m_values[kTopAlphaValue].i = Rand() % 100 + 50;
  const int32_t d = Rand() % 100;
  const int32_t e = Rand() % 50;
  puff.SetRgb(static_cast<int16_t>(115 - e), 255, static_cast<int16_t>(150 - d));
  puff.m_values[kStateValue].i = kFadingIn;
}

void CPowderingEffect::InitSparkle(CSpriteParticle& sparkle) {
  sparkle.m_spriteValues[0] = FieldOffset();
  sparkle.m_spriteValues[1] = -static_cast<float>(Rand() % 7 + 7);
  sparkle.m_spriteValues[2] = FieldOffset();
  sparkle.m_scale = 0.5f - static_cast<float>(Rand() % 3 + 1) * 0.1f;
  sparkle.m_alpha = 0;
  sparkle.m_values[kStateValue].i = kFadingIn;
}

void CPowderingEffect::Update() {
  for (CParticle* puff : m_smoke) UpdateSmoke(*puff);
  for (CSpriteParticle* sparkle : m_sparkles) UpdateSparkle(*sparkle);
}

void CPowderingEffect::UpdateSmoke(CParticle& puff) {
  int32_t& state = puff.m_values[kStateValue].i;
  if (state == kFinished) return;
  const int32_t step = SmokeStep(puff);
  const float scale = puff.m_scale + puff.m_speedScale;
  if (state == kFadingIn) {
    puff.m_alpha += step;
    if (puff.m_alpha >= puff.m_values[kTopAlphaValue].i) {
      puff.m_alpha = puff.m_values[kTopAlphaValue].i;
      state = kFadingOut;
    }
  } else {
    puff.m_alpha -= step;
    if (puff.m_alpha < 0) {
      if (IsMasterAlive()) {
        InitSmoke(puff);
        return;
      }
      state = kFinished;
      puff.m_alpha = 0;
    }
  }
  puff.m_scale = scale;
  CMatrix grow, tilt;
  grow.MakeScale(scale, scale, 1.0f);
  tilt.MakeXRotation(DegreesToRadians(CurrentParticleCamera().latitude));
  puff.m_localMatrix.Multiply(grow, tilt);
  puff.m_position = m_position + CVec3{puff.m_offset.x, puff.m_offset.y - kSmokeDrop, puff.m_offset.z};
  ++puff.m_age;
}

void CPowderingEffect::UpdateSparkle(CSpriteParticle& sparkle) {
  int32_t& state = sparkle.m_values[kStateValue].i;
  if (state == kFinished) return;
  if (state == kFadingIn) {
    sparkle.m_alpha += Rand() % 30;
    if (sparkle.m_alpha >= kSparkleTopAlpha + 1) {
      sparkle.m_alpha = kSparkleTopAlpha;
      state = kFadingOut;
    }
  } else {
    sparkle.m_alpha -= Rand() % 30;
    if (sparkle.m_alpha < 0) {
      if (IsMasterAlive()) {
        InitSparkle(sparkle);
        return;
      }
      state = kFinished;
      sparkle.m_alpha = 0;
    }
  }
  sparkle.m_spriteValues[1] += static_cast<float>(Rand() % 10) * 0.01f;
  sparkle.m_position =
      m_position + CVec3{sparkle.m_spriteValues[0], sparkle.m_spriteValues[1], sparkle.m_spriteValues[2]};
  ++sparkle.m_age;
}

void CPowderingEffect::Render() {
  for (CParticle* puff : m_smoke) {
    if (puff->m_values[kStateValue].i != kFinished) puff->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
  for (CSpriteParticle* sparkle : m_sparkles) {
    if (sparkle->m_values[kStateValue].i != kFinished) sparkle->Render();
  }
}

void CPowderingEffect::Release() {
  for (CParticle* puff : m_smoke) CEffectMemoryMgr::FreeParticle(puff);
  m_smoke.clear();
  for (CSpriteParticle* sparkle : m_sparkles) CEffectMemoryMgr::FreeParticle(sparkle);
  m_sparkles.clear();
}

bool CPowderingEffect::IsAlive() {
  for (const CParticle* puff : m_smoke) {
    if (puff->m_values[kStateValue].i != kFinished) return true;
  }
  for (const CSpriteParticle* sparkle : m_sparkles) {
    if (sparkle->m_values[kStateValue].i != kFinished) return true;
  }
  return false;
}
