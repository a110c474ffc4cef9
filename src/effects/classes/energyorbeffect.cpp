#include "effects/classes/energyorbeffect.h"

#include <algorithm>
#include <cmath>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CEnergyOrbEffect);

namespace {

// Where an orb particle keeps its own values.
enum OrbValue { kOrbPhase = 0, kOrbRadius = 1, kOrbBobSpeed = 2, kOrbHeight = 3 };

constexpr int32_t kOrbTagInner = 2;  // the tag of the particle's index within its orb
constexpr int32_t kOrbTagOrb = 3;
constexpr int32_t kOrbFadeInTicks = 200;
constexpr float kOrbTurnStep = 5.0f;
constexpr float kOrbPulse = 0.1f;
constexpr float kOrbSwing = 0.6f;

struct OrbKindStyle {
  int32_t kind;
  const char* texture;  // null: the shared texture stays
  float scale;          // 0: the shared size stays
};

constexpr OrbKindStyle kOrbKindStyles[] = {
    {CEnergyOrbEffect::kFireOrbs, "effect\\FireOrb.bmp", 2.3f},
    {CEnergyOrbEffect::kLightningOrbs, "effect\\LightningOrb.bmp", 2.3f},
    {CEnergyOrbEffect::kWaterOrbs, "effect\\WaterOrb.bmp", 1.3f},
    {CEnergyOrbEffect::kStoneOrbs, "effect\\StoneOrb.bmp", 2.3f},
    {CEnergyOrbEffect::kFogOrbs, "effect\\fog1.tga", 6.0f},
};

}  // namespace

CEnergyOrbEffect::~CEnergyOrbEffect() { Release(); }

void CEnergyOrbEffect::SetOrbCount(int32_t count) {
  count = std::clamp(count, 0, kMaxOrbCount);
  if (count == m_orbCount) return;
  m_orbCount = count;
  Release();
  OnCreate();
}

void CEnergyOrbEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools || m_orbCount <= 0) return;
  const int32_t spacing = 360 / m_orbCount;
  for (int32_t orb = 0; orb < m_orbCount; ++orb) {
    const int32_t phase = Rand() % 360;
    const float bobSpeed = static_cast<float>(Rand() % 3);
    for (int32_t j = 0; j < m_particlesPerOrb; ++j) {
      CParticle* particle = pools->NewParticle(m_position, CParticle::kEffectRenderFlags);
      if (!particle) continue;
      particle->Tag(m_kind, j);
      particle->m_tags[kOrbTagOrb] = orb;
      particle->m_angle = static_cast<float>(orb * spacing);
      particle->SetTexture("effect\\thunder_center.bmp");
      particle->m_alpha = 0;
      particle->m_scale = 0.8f;
      particle->m_speedScale = 0.15f;
      particle->m_values[kOrbRadius].f = 8.0f;
      particle->m_values[kOrbPhase].i = phase;
      particle->m_values[kOrbBobSpeed].f = bobSpeed;
      particle->m_values[kOrbHeight].f = -12.0f;
      if (j == 0) particle->m_destBlend = CParticle::kInverseSrcAlpha;
      ApplyKindStyle(*particle);
      m_particles.push_back(particle);
    }
  }
}

void CEnergyOrbEffect::ApplyKindStyle(CParticle& particle) {
  if (m_kind == kSpiritSpheres) {
    if (particle.m_tags[kOrbTagInner] > 0) {
      particle.SetRgb(255, 255, 0);
    } else {
      particle.SetRgb(0, 0, 255);
    }
    return;
  }
  const auto* style = std::find_if(std::begin(kOrbKindStyles), std::end(kOrbKindStyles),
                                   [this](const OrbKindStyle& row) { return row.kind == m_kind; });
  if (style == std::end(kOrbKindStyles)) return;
  particle.SetTexture(style->texture);
  particle.m_scale = style->scale;
  if (m_kind == kFogOrbs) {
    particle.m_speedScale = 0.05f;
    particle.m_values[kOrbRadius].f = 4.0f;
    particle.m_values[kOrbBobSpeed].f = 0.0f;
    particle.m_values[kOrbHeight].f = -8.0f;
    particle.m_destBlend = CParticle::kInverseSrcAlpha;
  }
}

void CEnergyOrbEffect::Update() {
  for (CParticle* particle : m_particles) {
    particle->m_position = m_position;
    if (particle->m_age <= kOrbFadeInTicks) ++particle->m_alpha;
    particle->m_angle += particle->m_speedScale * kOrbTurnStep;
    if (particle->m_angle > 360.0f) particle->m_angle -= 360.0f;
    if (particle->m_alpha > 0) PlaceOrbParticle(*particle);
    ++particle->m_age;
  }
}

void CEnergyOrbEffect::PlaceOrbParticle(CParticle& particle) const {
  const float d = particle.m_scale;
  CMatrix turn;
  turn.MakeXRotation(DegreesToRadians(CurrentParticleCamera().latitude));
  turn.RotateX(kEffectHalfTurn);
  int32_t& phase = particle.m_values[kOrbPhase].i;
  const float bobSpeed = particle.m_values[kOrbBobSpeed].f;
  phase = TruncToInt32(static_cast<float>(phase) + bobSpeed) % 360;
  float g = d * kOrbPulse * EffectSin(phase);
  if (m_particlesPerOrb > 1 && particle.m_tags[kOrbTagInner] == 0) g += d * kOrbPulse;
  CMatrix scale;
  scale.MakeScale(d + g, d + g, d + g);
  const float swing = kOrbSwing * EffectSin(phase);
  const float radius = particle.m_values[kOrbRadius].f + swing;
  const int32_t angle = TruncToInt32(particle.m_angle);
  CMatrix place;
  place.MakeTranslation(EffectCos(angle) * radius, bobSpeed * swing + particle.m_values[kOrbHeight].f,
                        EffectSin(angle) * radius);
  CMatrix scaled;
  scaled.Multiply(scale, turn);
  particle.m_localMatrix.Multiply(scaled, place);
}

void CEnergyOrbEffect::Render() {
  for (CParticle* particle : m_particles) particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CEnergyOrbEffect::Release() {
  for (CParticle* particle : m_particles) CEffectMemoryMgr::FreeParticle(particle);
  m_particles.clear();
}
