#include "effects/classes/risingorb.h"

#include <algorithm>
#include <cstdlib>

#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/particle.h"

namespace {

constexpr float kOrbRestartHeight = -30.0f;
constexpr float kOrbFadeHeight = -20.0f;
constexpr int32_t kOrbFade = 4;
constexpr int32_t kOrbStartDepths = 100;
constexpr int32_t kOrbAngleStepUp = 3;
constexpr int32_t kOrbAngleStepDown = 2;

// A random whole degree below the bound, or at or above 359 minus it. A bound of 0 or less holds no
// degree below it and reads 0 (or 359): a remainder by a negative bound would be negative.
int32_t RisingOrbTarget(int32_t bound, bool below) {
  if (bound <= 0) return below ? 0 : 359;
  return below ? Rand() % bound : 359 - Rand() % bound;
}

}  // namespace

void RestartRisingOrb(CParticle& particle, CVec3& offset, int firstValue) {
  offset = CVec3{0.0f, static_cast<float>(Rand() % kOrbStartDepths), 0.0f};
  for (int k = 0; k < 4; ++k) particle.m_values[firstValue + k].f = static_cast<float>(Rand() % 360);
  particle.m_alpha = 0;
}

void StepRisingOrb(CParticle& particle, CVec3& offset, int firstValue) {
  const float rise = particle.m_speedScale;
  if (offset.y < kOrbRestartHeight) {
    RestartRisingOrb(particle, offset, firstValue);
  } else if (offset.y < 0.0f) {
    for (int pair = 0; pair < 2; ++pair) {
      float& current = particle.m_values[firstValue + pair].f;
      float& target = particle.m_values[firstValue + 2 + pair].f;
      const int32_t c = TruncToInt32(current);
      const int64_t d = int64_t{TruncToInt32(target)} - c;
      current = static_cast<float>(d > 0 ? int64_t{c} + kOrbAngleStepUp : int64_t{c} - kOrbAngleStepDown);
      if (std::llabs(d) < 3) target = static_cast<float>(RisingOrbTarget(c, d > 0));
    }
    offset.x += EffectSin(TruncToInt32(particle.m_values[firstValue].f)) * rise;
    offset.z += EffectSin(TruncToInt32(particle.m_values[firstValue + 1].f)) * rise;
    particle.m_alpha = offset.y < kOrbFadeHeight ? std::max(0, particle.m_alpha - kOrbFade) : 255;
  } else {
    particle.m_alpha = 0;
  }
  offset.y -= rise;
}
