#include "effects/classes/emittereffect.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "platform/log.h"

REGISTER_EFFECT_CLASS(CEmitterEffect);

namespace {

constexpr int32_t kEmitterNoBlend = -1;
constexpr float kEmitterStartDrop = 10.0f;
constexpr int32_t kEmitterFullAlpha = 255;
constexpr int32_t kEmitterFadeTicks = 60;
constexpr int32_t kEmitterDefaultCount = 40;
// No fountain emits more than this many particles a second, nor keeps one longer than a day.
constexpr float kEmitterMaxRate = 100000.0f;
constexpr float kEmitterMaxLife = 86400.0f;

bool IsEmitterAmount(float value, float most) { return std::isfinite(value) && value >= 0.0f && value <= most; }

// Speeds, sizes and distances of a fountain stay within what a map shows; a value past them (or no
// number) reads its default.
constexpr float kEmitterMaxMagnitude = 10000.0f;
bool IsEmitterMagnitude(float value) { return std::isfinite(value) && std::fabs(value) <= kEmitterMaxMagnitude; }

void CheckEmitterVector(CVec3& value, const CVec3& fallback, const char* what) {
  if (IsEmitterMagnitude(value.x) && IsEmitterMagnitude(value.y) && IsEmitterMagnitude(value.z)) return;
  plat::LogWarning("emitter: %s read as its default", what);
  value = fallback;
}

// Both bounds of a pair kept when each is a sound amount, else both read the defaults.
void CheckEmitterPair(float& low, float& high, float most, float lowDefault, float highDefault, const char* what) {
  if (IsEmitterAmount(low, most) && IsEmitterAmount(high, most)) return;
  plat::LogWarning("emitter: %s %g to %g read as %g to %g", what, static_cast<double>(low), static_cast<double>(high),
                   static_cast<double>(lowDefault), static_cast<double>(highDefault));
  low = lowDefault;
  high = highDefault;
}

}  // namespace

size_t CParticleSlotSet::Find(const CParticle* particle) const {
  const auto it = std::lower_bound(m_particles.begin(), m_particles.end(), particle, std::less<const CParticle*>());
  return it != m_particles.end() && *it == particle ? static_cast<size_t>(it - m_particles.begin())
                                                    : m_particles.size();
}

void CParticleSlotSet::Add(CParticle* particle) {
  const auto it = std::lower_bound(m_particles.begin(), m_particles.end(), particle, std::less<const CParticle*>());
  if (it != m_particles.end() && *it == particle) return;
  const auto at = it - m_particles.begin();
  m_particles.insert(it, particle);
  m_inUseFlags.insert(m_inUseFlags.begin() + at, 0);
}

CParticle* CParticleSlotSet::Acquire() {
  if (m_inUse >= m_particles.size()) return nullptr;
  for (size_t i = 0; i < m_particles.size(); ++i) {
    if (m_inUseFlags[i]) continue;
    m_inUseFlags[i] = 1;
    ++m_inUse;
    return m_particles[i];
  }
  return nullptr;
}

void CParticleSlotSet::Release(CParticle* particle) {
  const size_t at = Find(particle);
  if (at == m_particles.size() || !m_inUseFlags[at]) return;
  m_inUseFlags[at] = 0;
  --m_inUse;
}

bool CParticleSlotSet::IsInUse(CParticle* particle) const {
  const size_t at = Find(particle);
  return at != m_particles.size() && m_inUseFlags[at];
}

void CParticleSlotSet::Clear() {
  m_particles.clear();
  m_inUseFlags.clear();
  m_inUse = 0;
}

CEmitterEffect::~CEmitterEffect() { CEmitterEffect::Release(); }

void CEmitterEffect::CheckSettings() {
  const CEmitterEffect defaults;
  CheckEmitterPair(m_rateMin, m_rateMax, kEmitterMaxRate, defaults.m_rateMin, defaults.m_rateMax, "rates");
  CheckEmitterPair(m_lifeMin, m_lifeMax, kEmitterMaxLife, defaults.m_lifeMin, defaults.m_lifeMax, "lives");
  float step = m_timeStep, unused = m_timeStep;
  CheckEmitterPair(step, unused, 1.0f, defaults.m_timeStep, defaults.m_timeStep, "time step");
  m_timeStep = step;
  if (!std::isfinite(m_emissionCarry) || m_emissionCarry < 0.0f) m_emissionCarry = 0.0f;
  CheckEmitterVector(m_speedMin, defaults.m_speedMin, "lowest speed");
  CheckEmitterVector(m_speedMax, defaults.m_speedMax, "highest speed");
  CheckEmitterVector(m_acceleration, defaults.m_acceleration, "acceleration");
  CheckEmitterVector(m_spread, defaults.m_spread, "spread");
  CheckEmitterPair(m_sizeMin, m_sizeMax, kEmitterMaxMagnitude, defaults.m_sizeMin, defaults.m_sizeMax, "sizes");
}

void CEmitterEffect::OnCreate() {
  CheckSettings();
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int32_t i = 0; i < m_particleCount; ++i) {
    CParticle* particle = pools->NewParticle(m_position, CParticle::kEffectRenderFlags);
    if (!particle) continue;
    particle->m_speedScale = m_speedScale;
    InitParticle(*particle);
    m_slots.Add(particle);
    m_particles.push_back(particle);
  }
}

void CEmitterEffect::InitParticle(CParticle& particle) {
  particle.m_position = m_position;
  particle.SetTexture(m_textureName);
  particle.m_life = RandomRange(m_lifeMin, m_lifeMax);
  particle.m_scale = RandomRange(m_sizeMin, m_sizeMax);
  particle.m_velocity = CVec3{RandomRange(m_speedMin.x, m_speedMax.x), RandomRange(m_speedMin.y, m_speedMax.y),
                              RandomRange(m_speedMin.z, m_speedMax.z)};
  const float x = RandomRange(-m_spread.x, m_spread.x);
  const float y = RandomRange(-m_spread.y, m_spread.y) - kEmitterStartDrop;
  particle.m_offset = CVec3{x, y, RandomRange(-m_spread.z, m_spread.z)};
  particle.m_alpha = 0;
  particle.m_age = 0;
  if (m_srcBlendSetting != kEmitterNoBlend) particle.m_srcBlend = m_srcBlendSetting;
  if (m_destBlendSetting != kEmitterNoBlend) particle.m_destBlend = m_destBlendSetting;
}

void CEmitterEffect::Update() {
  if (!m_emitterDistance) {
    const float rate = static_cast<float>(TruncToInt32(RandomRange(m_rateMin, m_rateMax)));
    const float emitted = m_timeStep * rate;
    int32_t count = TruncToInt32(emitted);
    m_emissionCarry += emitted - static_cast<float>(count);
    if (m_emissionCarry > 1.0f) {
      const int32_t whole = TruncToInt32(m_emissionCarry);
      count += whole;
      m_emissionCarry -= static_cast<float>(whole);
    }
    // No more than the fountain holds can start in one tick.
    count = std::min(count, static_cast<int32_t>(m_particles.size()));
    for (int32_t i = 0; i < count; ++i) {
      if (CParticle* particle = m_slots.Acquire()) InitParticle(*particle);
    }
  }
  // Every particle of the tick tilts to the same camera.
  const CMatrix tilt = LatitudeTilt(CurrentParticleCamera().latitude);
  m_tickTilt = &tilt;
  for (CParticle* particle : m_particles) UpdateParticle(*particle);
  m_tickTilt = nullptr;
}

void CEmitterEffect::UpdateParticle(CParticle& particle) {
  particle.m_position = m_position;
  if (m_slots.IsInUse(&particle)) {
    if (particle.m_life == 0.0f || particle.m_life * kTicksPerSecond > static_cast<float>(particle.m_age)) {
      AnimateParticle(particle);
    } else {
      m_slots.Release(&particle);
    }
  }
  ++particle.m_age;
}

void CEmitterEffect::AnimateParticle(CParticle& particle) {
  particle.SetRgb(static_cast<int16_t>(m_red), static_cast<int16_t>(m_green), static_cast<int16_t>(m_blue));
  const float fadeStep = m_timeStep * static_cast<float>(kEmitterFullAlpha);
  if (particle.m_life * kTicksPerSecond - static_cast<float>(particle.m_age) < kEmitterFadeTicks) {
    particle.m_alpha = std::max(0, TruncToInt32(static_cast<float>(particle.m_alpha) - fadeStep));
  } else {
    particle.m_alpha = std::min(kEmitterFullAlpha, TruncToInt32(static_cast<float>(particle.m_alpha) + fadeStep));
  }
  CMatrix scale;
  scale.MakeScale(particle.m_scale, particle.m_scale, 1.0f);
  particle.m_localMatrix.Multiply(scale, m_tickTilt ? *m_tickTilt : LatitudeTilt(CurrentParticleCamera().latitude));
  const float move = particle.m_speedScale * m_timeStep;
  particle.m_offset = particle.m_offset + particle.m_velocity * move;
  particle.m_position = m_position + particle.m_offset;
  particle.m_velocity = particle.m_velocity + m_acceleration * m_timeStep;
}

void CEmitterEffect::Render() {
  ParticleRenderParams params;
  params.useDepth = m_depthTest;
  const ParticleCamera camera = CurrentParticleCamera();
  for (CParticle* particle : m_particles) particle->RenderWith(params, camera);
}

void CEmitterEffect::UpdateCulling() {
  if (IsNearPlayer()) {
    m_culled = false;
    m_emitterDistance = false;
    return;
  }
  m_emitterDistance = true;
  if (m_slots.InUseCount() == 0) m_culled = true;
}

bool CEmitterEffect::IsNearPlayer() const {
  const CVec3 d = m_position - GetPlayerPosition();
  return std::sqrt(Dot(d, d)) < kCullDistance;
}

bool CEmitterEffect::IsAlive() {
  if (m_endFrame > 0 && m_frameCounter > m_endFrame) return false;
  return IsMasterAlive();
}

void CEmitterEffect::ReinitParticles() {
  CheckSettings();
  for (CParticle* particle : m_particles) InitParticle(*particle);
}

void CEmitterEffect::Release() {
  FreePooledParticles(m_particles);
  m_slots.Clear();
}

void CEmitterEffect::SetParticleCount(int32_t count) {
  if (count < 0 || count > kMaxParticleCount) {
    plat::LogWarning("emitter: particle count %d read as %d", count, kEmitterDefaultCount);
    count = kEmitterDefaultCount;
  }
  if (count == m_particleCount) return;
  m_particleCount = count;
  Release();
  OnCreate();
}

void CEmitterEffect::SetSpeedScale(float scale) {
  if (scale == m_speedScale || !IsEmitterMagnitude(scale)) return;
  m_speedScale = scale;
  for (CParticle* particle : m_particles) particle->m_speedScale = scale;
}
