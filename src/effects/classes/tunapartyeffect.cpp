#include "effects/classes/tunapartyeffect.h"

#include <cmath>

#include "effects/classes/companionsprites.h"
#include "effects/classes/effectkinds.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CTunaPartyEffect);

namespace {

constexpr int32_t kTunaRenderFlags = 257;
constexpr int32_t kTunaIndex = 1;
constexpr float kTunaOrbitStep = 0.05f;
constexpr float kTunaRadius = 10.0f;
constexpr float kTunaDrop = 10.0f;
constexpr double kTunaFacing = 157.5;
constexpr double kTunaSector = 45.0;
constexpr int32_t kTunaDirections = 8;
// "이팩트\su_tunaparty\su_tunaparty"
constexpr const char* kTunaSprite = "\xC0\xCC\xC6\xD1\xC6\xAE\\su_tunaparty\\su_tunaparty.spr";
constexpr const char* kTunaAction = "\xC0\xCC\xC6\xD1\xC6\xAE\\su_tunaparty\\su_tunaparty.act";

}  // namespace

int32_t CTunaPartyEffect::MotionFor(float orbitRadians, float cameraHeading) {
  float degrees = RadiansToDegrees(orbitRadians);
  if (degrees > 360.0f) degrees -= std::trunc(degrees / 360.0f) * 360.0f;
  float r = degrees - cameraHeading;
  if (r < 0) r += 360.0f;
  auto f = static_cast<int32_t>((static_cast<double>(r) - kTunaFacing) / kTunaSector);
  if (f < 0) f += kTunaDirections;
  return f;
}

void CTunaPartyEffect::OnCreate() {
  CSpriteParticle* tuna =
      TakeCompanionSprite(m_kind, kTunaIndex, m_position, kTunaRenderFlags, kTunaSprite, kTunaAction);
  if (!tuna) return;
  tuna->m_values[kOrbitValue].f = 0.0f;
  tuna->m_playMode = CSpriteParticle::kFrozen;
  m_sprites.push_back(tuna);
}

void CTunaPartyEffect::Update() {
  const float heading = CompanionCameraHeading();
  for (CSpriteParticle* tuna : m_sprites) {
    float& a = tuna->m_values[kOrbitValue].f;
    a += kTunaOrbitStep;
    tuna->m_position = CVec3{m_position.x + std::sin(a) * kTunaRadius, m_position.y - kTunaDrop,
                             m_position.z + std::cos(a) * kTunaRadius};
    tuna->m_motionIndex = MotionFor(a, heading);
    ++tuna->m_age;
  }
}
