#include "effects/classes/stemspeareffect.h"

#include <algorithm>

#include "effects/classes/companionsprites.h"
#include "effects/classes/effectkinds.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CStemSpearEffect);

namespace {

constexpr int32_t kSpearRenderFlags = 257;
// "이팩트\sv_stemspear\sv_stemspear"
constexpr const char* kSpearSprite = "\xC0\xCC\xC6\xD1\xC6\xAE\\sv_stemspear\\sv_stemspear.spr";
constexpr const char* kSpearAction = "\xC0\xCC\xC6\xD1\xC6\xAE\\sv_stemspear\\sv_stemspear.act";

}  // namespace

void CStemSpearEffect::OnCreate() {
  m_duration = kCompanionFlightUpdates;
  for (int k = 0; k < kSpearCount; ++k) {
    CSpriteParticle* spear = TakeCompanionSprite(m_kind, k, m_position, kSpearRenderFlags, kSpearSprite, kSpearAction);
    if (!spear) continue;
    StartCompanionFlight(*spear, m_position, m_sourcePosition, k);
    m_sprites.push_back(spear);
  }
}

void CStemSpearEffect::Update() {
  for (CSpriteParticle* spear : m_sprites) {
    if (spear->m_age >= 0) {
      SetSource(m_sourceId);
      StepCompanionFlight(*spear, m_position, m_sourcePosition, m_sourceId != 0, m_frameCounter);
    }
    ++spear->m_age;
  }
}

void CStemSpearEffect::Render() {
  for (CSpriteParticle* spear : m_sprites) {
    if (spear->m_age > 0 && spear->m_age < kCompanionFlightUpdates) spear->Render();
  }
}

bool CStemSpearEffect::IsAlive() {
  return std::any_of(m_sprites.begin(), m_sprites.end(),
                     [this](const CSpriteParticle* spear) { return spear->m_age < m_duration; });
}
