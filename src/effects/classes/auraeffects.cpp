#include "effects/classes/auraeffects.h"

#include <algorithm>
#include <cstdio>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/pooledparticles.h"
#include "effects/classes/risingorb.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CLevel150Effect);
REGISTER_EFFECT_CLASS(CLevel150SubEffect);
REGISTER_EFFECT_CLASS(CCherryBlossomEffect);

namespace {

// Translucent, blended per polygon, drawn after the plain translucent ones.
constexpr int32_t kAuraRenderFlags = 13;
constexpr int32_t kAuraYellowKinds[] = {1022, 1023};
constexpr int32_t kAuraRedKinds[] = {1226, 1227};

// Bands.
constexpr int32_t kBandAlphaBases[] = {45, 25};
constexpr int32_t kBandRise = 80;
constexpr int32_t kBandLowestRise = 10;
constexpr int32_t kBandRestartRise = 74;
constexpr float kBandRadius = 3.5f;
constexpr float kBandDrop = 5.0f;
constexpr float kBandGrowth = 0.07f;
constexpr float kBandRestartScale = 2.87f;
constexpr int32_t kBandFade = 3;
constexpr int32_t kBandBrighten = 10;
constexpr int kBandRiseValue = 1;
constexpr const char* kBubbleName = "effect\\W_bubble%02d.tga";

// Rings under the actor.
constexpr int32_t kRingStyles[] = {2, 3};
constexpr int32_t kRingWideStyle = 3;
constexpr int kRingPhaseValue = 1;
constexpr int kRingBaseValue = 4;
constexpr int32_t kRingPhaseStep = 3;
constexpr const char* kShockTexture = "effect\\emp shock.tga";
constexpr const char* kWideRingTexture = "effect\\cir0002.tga";

// Sub rings.
constexpr int32_t kSubShades[CLevel150SubEffect::kLayers] = {105, 5, 55, 155};
constexpr int32_t kSubLayerDelay = 20;
constexpr float kSubStartSize = 10.0f;
constexpr float kSubLargestSize = 20.0f;
constexpr float kSubHeight = 10.0f;
constexpr double kSubGrowth = 1.02;
constexpr int kSubSizeValue = 3;
constexpr int kSubHeightValue = 4;

// Petals.
constexpr float kPetalSpeed = 0.15f;
constexpr float kPetalScale = 0.55f;
constexpr int kPetalFirstAngle = 3;
constexpr const char* kPetalTexture = "effect\\cherry_circle.bmp";

bool IsAuraKindOf(int32_t kind, const int32_t (&kinds)[2]) { return kind == kinds[0] || kind == kinds[1]; }

// The colour of a blue aura (blue full, the others h), or its yellow or red pair.
void SetAuraColour(CParticle& particle, int32_t kind, int32_t h) {
  const auto shade = static_cast<int16_t>(h);
  if (IsAuraKindOf(kind, kAuraYellowKinds)) particle.SetRgb(255, 255, shade);
  else if (IsAuraKindOf(kind, kAuraRedKinds)) particle.SetRgb(255, shade, shade);
  else particle.SetRgb(shade, shade, 255);
}

}  // namespace

void TintAuraParticles(std::vector<CParticle*>& particles, int red, int green, int blue) {
  for (CParticle* particle : particles) {
    particle->SetRgb(static_cast<int16_t>(red), static_cast<int16_t>(green), static_cast<int16_t>(blue));
  }
}

void BlendAuraParticles(std::vector<CParticle*>& particles, int destBlend) {
  if (destBlend == -1) return;
  for (CParticle* particle : particles) particle->m_destBlend = destBlend;
}

CLevel150Effect::~CLevel150Effect() { CLevel150Effect::Release(); }

void CLevel150Effect::OnCreate() {
  for (int32_t alphaBase : kBandAlphaBases) BuildBands(alphaBase);
  for (int32_t style : kRingStyles) BuildRings(style);
}

void CLevel150Effect::BuildBands(int32_t alphaBase) {
  for (int arm = 0; arm < kArms; ++arm) {
    const int32_t start = (180 + 90 * arm) % 360;
    const float length = static_cast<float>(30 - arm);
    for (int column = 0; column < kBandColumns; ++column) {
      CParticle* particle = NewPooledParticle(m_position, kAuraRenderFlags);
      if (!particle) continue;
      particle->m_tags[kRingStripColumnTag] = column;
      particle->m_tags[kRingStripRingTag] = arm;
      particle->m_alpha = alphaBase + 135 - 45 * arm;
      SetAuraColour(*particle, m_kind, IsAuraKindOf(m_kind, kAuraRedKinds) ? 155 : 100);
      particle->m_speedScale = length;
      particle->m_scale = kBandRadius;
      particle->m_values[kBandRiseValue].i = kBandRise;
      const float reach = length + 0.15f * length * EffectSin(9 * column);
      const int32_t u = EffectDegree(18 * column + start);
      const CVec3 bottom{kBandRadius * EffectCos(u), kBandDrop, kBandRadius * EffectSin(u)};
      const float out = reach * EffectCos(kBandRise) + kBandRadius;
      const CVec3 top{EffectCos(u) * out, kBandDrop - reach * EffectSin(kBandRise), EffectSin(u) * out};
      PlaceRingStripPoints(m_cursor, *particle, bottom, top);
      m_bands.push_back(particle);
    }
  }
}

void CLevel150Effect::BuildRings(int32_t style) {
  const bool wide = style == kRingWideStyle;
  const bool red = IsAuraKindOf(m_kind, kAuraRedKinds);
  const int32_t shade = red ? (wide ? 55 : 155) : (wide ? 35 : 105);
  CTexture* texture = EffectTexture(wide ? kWideRingTexture : kShockTexture);
  for (int ring = 0; ring < 2; ++ring) {
    CParticle* particle = NewPooledParticle(m_position, kAuraRenderFlags);
    if (!particle) continue;
    particle->m_tags[kRingStripColumnTag] = ring;
    particle->m_values[kRingPhaseValue].i = ring * 180;
    particle->m_values[kRingBaseValue].f = wide ? 18.0f : 11.0f;
    particle->m_alpha = 200;
    particle->m_texture = texture;
    SetAuraColour(*particle, m_kind, shade);
    m_rings.push_back(particle);
  }
}

void CLevel150Effect::Update() {
  for (CParticle* band : m_bands) {
    band->m_position = m_position;
    int32_t& rise = band->m_values[kBandRiseValue].i;
    const int32_t lowered = rise - 1;
    const int32_t alpha = lowered >= kBandLowestRise ? band->m_alpha : 0;
    rise = std::max(lowered, kBandLowestRise);
    band->m_scale += kBandGrowth;
    if (band->m_scale >= kBandRadius) {
      if (alpha > kBandFade) {
        band->m_alpha = alpha - kBandFade;
      } else {
        band->m_alpha = 0;
        band->m_scale = kBandRestartScale;
        rise = kBandRestartRise;
      }
    } else {
      band->m_alpha = alpha + kBandBrighten;
    }
    const float length = band->m_speedScale;
    const float reach = length + 0.15f * length * EffectSin(9 * band->m_tags[kRingStripColumnTag]);
    band->m_localMatrix.MakeScale(band->m_scale / 2, EffectSin(rise) * length / reach, band->m_scale / 2);
    ++band->m_age;
  }
  const auto heading = static_cast<int64_t>(TruncToInt32(CurrentParticleCamera().heading));
  for (CParticle* ring : m_rings) {
    ring->m_position = m_position;
    int32_t& phase = ring->m_values[kRingPhaseValue].i;
    phase = EffectDegree(int64_t{phase} + kRingPhaseStep);
    const float base = ring->m_values[kRingBaseValue].f;
    const float size = 0.8f * base + 1.0f + 0.1f * base * EffectSin(phase);
    CMatrix scale, turn;
    scale.MakeScale(size, size, 1.0f);
    turn.MakeXRotation(kEffectQuarterTurn);
    turn.RotateY(DegreesToRadians(static_cast<float>(23 * ring->m_tags[kRingStripColumnTag] - 160 - heading)));
    ring->m_localMatrix.Multiply(scale, turn);
    ++ring->m_age;
  }
}

CTexture* CLevel150Effect::BubbleTexture(int32_t age) {
  const int frame = static_cast<int>(EffectDegree(age) % kBubbleFrames);
  if (!m_bubbles[frame]) {
    char name[40];
    std::snprintf(name, sizeof name, kBubbleName, frame + 1);
    m_bubbles[frame] = EffectTexture(name);
  }
  return m_bubbles[frame];
}

void CLevel150Effect::Render() {
  for (CParticle* band : m_bands) {
    const int32_t column = band->m_tags[kRingStripColumnTag];
    if (column < 1) continue;
    band->m_texture = BubbleTexture(band->m_age);
    ParticleRenderParams params;
    params.uA = static_cast<float>(column) / 21.0f;
    params.uB = static_cast<float>(column + 1) / 21.0f;
    params.useDepth = true;
    band->RenderWith(params);
  }
  for (CParticle* ring : m_rings) ring->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLevel150Effect::Release() {
  FreePooledParticles(m_bands);
  FreePooledParticles(m_rings);
}

void CLevel150Effect::SetTint(int red, int green, int blue) {
  TintAuraParticles(m_bands, red, green, blue);
  TintAuraParticles(m_rings, red, green, blue);
}

void CLevel150Effect::SetDestBlend(int destBlend) {
  BlendAuraParticles(m_bands, destBlend);
  BlendAuraParticles(m_rings, destBlend);
}

CLevel150SubEffect::~CLevel150SubEffect() { CLevel150SubEffect::Release(); }

void CLevel150SubEffect::OnCreate() {
  CTexture* texture = EffectTexture(kShockTexture);
  for (int layer = 0; layer < kLayers; ++layer) {
    for (int i = 0; i < 2; ++i) {
      CParticle* particle = NewPooledParticle(m_position, kAuraRenderFlags);
      if (!particle) continue;
      particle->m_texture = texture;
      particle->m_angle = static_cast<float>(Rand() % 360);
      particle->m_alpha = 200;
      particle->m_values[kSubSizeValue].f = kSubStartSize;
      particle->m_values[kSubHeightValue].f = kSubHeight;
      particle->m_age = -kSubLayerDelay * layer;
      SetAuraColour(*particle, m_kind, kSubShades[layer]);
      m_rings.push_back(particle);
    }
  }
}

void CLevel150SubEffect::Update() {
  const auto heading = static_cast<int64_t>(TruncToInt32(CurrentParticleCamera().heading));
  for (CParticle* ring : m_rings) {
    ring->m_position = m_position;
    if (ring->m_age > 0) {
      float size = static_cast<float>(static_cast<double>(ring->m_values[kSubSizeValue].f) * kSubGrowth);
      if (size > kSubLargestSize) {
        if (ring->m_alpha > kBandFade) {
          ring->m_alpha -= kBandFade;
        } else {
          ring->m_angle = static_cast<float>(Rand() % 360);
          ring->m_alpha = 200;
          size = kSubStartSize;
        }
      }
      ring->m_values[kSubSizeValue].f = size;
      CMatrix scale, turn, lift, turned;
      scale.MakeScale(size / 2, size / 2, 1.0f);
      turn.MakeYRotation(DegreesToRadians(static_cast<float>(TruncToInt32(ring->m_angle) - heading)));
      lift.MakeTranslation(0.0f, -ring->m_values[kSubHeightValue].f, 0.0f);
      turned.Multiply(scale, turn);
      ring->m_localMatrix.Multiply(turned, lift);
    }
    ++ring->m_age;
  }
}

void CLevel150SubEffect::Render() {
  for (CParticle* ring : m_rings) ring->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLevel150SubEffect::Release() { FreePooledParticles(m_rings); }

void CLevel150SubEffect::SetTint(int red, int green, int blue) { TintAuraParticles(m_rings, red, green, blue); }

void CLevel150SubEffect::SetDestBlend(int destBlend) { BlendAuraParticles(m_rings, destBlend); }

CCherryBlossomEffect::~CCherryBlossomEffect() { CCherryBlossomEffect::Release(); }

void CCherryBlossomEffect::OnCreate() {
  CTexture* texture = EffectTexture(kPetalTexture);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      CParticle* particle = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
      if (!particle) continue;
      particle->m_tags[kRingStripColumnTag] = column;
      particle->m_tags[kRingStripRingTag] = row;
      particle->m_texture = texture;
      particle->m_speedScale = kPetalSpeed;
      particle->m_scale = kPetalScale;
      RestartPetal(*particle);
      m_petals.push_back(particle);
    }
  }
}

CVec3& CCherryBlossomEffect::OffsetOf(const CParticle& petal) {
  return m_offsets[petal.m_tags[kRingStripColumnTag] + 4 * petal.m_tags[kRingStripRingTag]];
}

void CCherryBlossomEffect::RestartPetal(CParticle& petal) {
  RestartRisingOrb(petal, OffsetOf(petal), kPetalFirstAngle);
}

void CCherryBlossomEffect::StepPetal(CParticle& petal) {
  CVec3& o = OffsetOf(petal);
  StepRisingOrb(petal, o, kPetalFirstAngle);
  CMatrix scale, turn, place, turned;
  scale.MakeScale(kPetalScale, kPetalScale, 1.0f);
  turn.MakeXRotation(kEffectHalfTurn);
  turn.RotateX(DegreesToRadians(CurrentParticleCamera().latitude));
  place.MakeTranslation(o.x, o.y, o.z);
  turned.Multiply(scale, turn);
  petal.m_localMatrix.Multiply(turned, place);
}

void CCherryBlossomEffect::Update() {
  StepAtPlace(m_petals, [this](CParticle& petal) { StepPetal(petal); });
}

void CCherryBlossomEffect::Render() {
  for (CParticle* petal : m_petals) {
    petal->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    petal->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

void CCherryBlossomEffect::Release() { FreePooledParticles(m_petals); }
