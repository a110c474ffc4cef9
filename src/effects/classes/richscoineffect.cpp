#include "effects/classes/richscoineffect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/saturating.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CRichsCoinEffect);

namespace {

constexpr int32_t kCoinRenderFlags = 5;
constexpr float kCoinStartTurn = 10.0f;
constexpr float kCoinOrbitStep = 0.015f;
constexpr float kCoinRadius = 7.0f;
constexpr float kCoinDrop = 10.0f;
constexpr float kCoinSector = 36.0f;
constexpr int32_t kGlowStep = 72;
constexpr float kGlowScale = 1.5f;
constexpr int32_t kGlowAlpha = 70;
constexpr const char* kCoinFaceFormat = "effect\\rl_richs_coin_b\\rcoin%d.bmp";
constexpr const char* kCoinGlowTexture = "effect\\rl_richs_coin_b\\light.bmp";

float CoinOrbitStart(int32_t degrees) { return DegreesToRadians(static_cast<float>(degrees)) - kCoinStartTurn; }

void OrbitCoin(CParticle& coin, const CVec3& at) {
  float& angle = coin.m_values[CRichsCoinEffect::kOrbitValue].f;
  angle += kCoinOrbitStep;
  coin.m_position = CVec3{at.x + std::sin(angle) * kCoinRadius, at.y - kCoinDrop, at.z + std::cos(angle) * kCoinRadius};
}

}  // namespace

CRichsCoinEffect::~CRichsCoinEffect() { CRichsCoinEffect::Release(); }

void CRichsCoinEffect::SetCount(int32_t count) { m_count = std::clamp(count, 0, kMostCount); }

int32_t CRichsCoinEffect::PictureFor(float orbitRadians, float cameraHeading) {
  const float deg = FoldDegrees(RadiansToDegrees(orbitRadians) - cameraHeading);
  return static_cast<int32_t>(deg / kCoinSector) % kPictures + 1;
}

void CRichsCoinEffect::OnCreate() {
  Release();
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools || m_count < 1) return;
  for (int p = 0; p < kPictures; ++p) {
    char name[64];
    std::snprintf(name, sizeof name, kCoinFaceFormat, p + 1);
    m_faces[static_cast<size_t>(p)] = EffectTexture(name);
  }
  const int32_t n = std::min(m_count, kMostCoins);
  for (int32_t k = 0; k < n; ++k) {
    CParticle* coin = pools->NewParticle(m_position, kCoinRenderFlags);
    if (!coin) continue;
    coin->m_texture = m_faces[0];
    coin->m_values[kOrbitValue].f = CoinOrbitStart(360 / n * k);
    CParticle::GetUnitQuad(coin->m_corners);
    m_coins.push_back(coin);
  }
  for (int32_t k = 0; k + kMostCoins < m_count; ++k) {
    CParticle* glow = pools->NewParticle(m_position, kCoinRenderFlags);
    if (!glow) continue;
    glow->SetTexture(kCoinGlowTexture);
    glow->m_values[kOrbitValue].f = CoinOrbitStart(kGlowStep * k);
    glow->m_scale = kGlowScale;
    glow->m_localMatrix.MakeScale(kGlowScale, kGlowScale, 1.0f);
    glow->m_alpha = kGlowAlpha;
    CParticle::GetUnitQuad(glow->m_corners);
    m_glows.push_back(glow);
  }
}

void CRichsCoinEffect::Update() {
  const float heading = CurrentParticleCamera().heading;
  for (CParticle* coin : m_coins) {
    OrbitCoin(*coin, m_position);
    const int32_t picture = PictureFor(coin->m_values[kOrbitValue].f, heading);
    coin->m_texture = m_faces[static_cast<size_t>(picture - 1)];
    ++coin->m_age;
  }
  for (CParticle* glow : m_glows) {
    OrbitCoin(*glow, m_position);
    ++glow->m_age;
  }
}

void CRichsCoinEffect::Render() {
  for (CParticle* coin : m_coins) coin->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  for (CParticle* glow : m_glows) glow->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CRichsCoinEffect::Release() {
  for (CParticle* coin : m_coins) CEffectMemoryMgr::FreeParticle(coin);
  m_coins.clear();
  for (CParticle* glow : m_glows) CEffectMemoryMgr::FreeParticle(glow);
  m_glows.clear();
}
