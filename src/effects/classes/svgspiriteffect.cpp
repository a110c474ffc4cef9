#include "effects/classes/svgspiriteffect.h"

#include "effects/classes/companionsprites.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/spriteparticle.h"

REGISTER_EFFECT_CLASS(CSvgSpiritEffect);

namespace {

constexpr int32_t kSpiritRenderFlags = 257;
// "몬스터\svg_spirit"
constexpr const char* kSpiritSprite = "\xB8\xF3\xBD\xBA\xC5\xCD\\svg_spirit.spr";
constexpr const char* kSpiritAction = "\xB8\xF3\xBD\xBA\xC5\xCD\\svg_spirit.act";

}  // namespace

CSvgSpiritEffect::~CSvgSpiritEffect() { CSvgSpiritEffect::Release(); }

void CSvgSpiritEffect::OnCreate() {
  m_duration = kCompanionFlightUpdates;
  m_spirit = TakeCompanionSprite(m_kind, 0, m_position, kSpiritRenderFlags, kSpiritSprite, kSpiritAction);
  if (m_spirit) StartCompanionFlight(*m_spirit, m_position, m_sourcePosition, 0);
}

void CSvgSpiritEffect::Update() {
  if (!m_spirit) return;
  if (m_spirit->m_age >= 0) {
    SetSource(m_sourceId);
    StepCompanionFlight(*m_spirit, m_position, m_sourcePosition, m_sourceId != 0, m_frameCounter);
  }
  ++m_spirit->m_age;
}

void CSvgSpiritEffect::Render() {
  if (m_spirit && m_spirit->m_age > 0 && m_spirit->m_age < kCompanionFlightUpdates) m_spirit->Render();
}

void CSvgSpiritEffect::Release() {
  CEffectMemoryMgr::FreeParticle(m_spirit);
  m_spirit = nullptr;
}

bool CSvgSpiritEffect::IsAlive() { return m_spirit && m_spirit->m_age < m_duration; }
