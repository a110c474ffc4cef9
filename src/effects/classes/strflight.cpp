#include "effects/classes/strflight.h"

#include <cmath>

#include "context/interfacestate.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"

namespace {

constexpr int32_t kFlyerRenderFlags = 5;

}  // namespace

CStrFlight::~CStrFlight() { CStrFlight::Release(); }

bool CStrFlight::Launch(const char* str, const char* minimalStr, bool hasSource, CVec3& target) {
  m_currentPoint = m_position;
  if (CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr()) {
    m_flyer = static_cast<CEZ2STRParticle*>(pools->NewStrParticle(m_currentPoint, kFlyerRenderFlags));
  }
  if (m_flyer) {
    const InterfaceState* options = ContextInterface();
    m_flyer->LoadStr(options && options->m_isMinEffect == 1 ? minimalStr : str);
    m_flyer->m_loop = true;
  }
  m_currentPoint.y -= kLift;
  m_speedFactor = 1.0f;
  m_startDelay = 0;
  m_stepCounter = 0;
  target = m_sourcePosition;
  target.y -= kLift;
  const CVec3 d = target - m_currentPoint;
  const float length = std::sqrt(Dot(d, d));
  if (!hasSource || !(length > 0.0f) || !std::isfinite(length)) {
    m_noFlight = true;
    return false;
  }
  m_stepVector = d * (1.0f / m_steps);
  if (length < kShortFlight) {
    m_speedFactor = kShortFlight / length;
    m_stepVector = m_stepVector * m_speedFactor;
  }
  m_currentPoint = m_currentPoint + d * (kLead / length);
  m_startPoint = m_currentPoint;
  m_position = m_currentPoint;
  return true;
}

void CStrFlight::Update() {
  if (m_startDelay > 0) {
    m_startDelay -= kDelayStep;
    return;
  }
  if (m_flyer && !m_noFlight) {
    m_currentPoint = m_startPoint + m_stepVector * static_cast<float>(m_stepCounter);
    m_position = m_currentPoint;
    m_flyer->m_position = m_currentPoint;
    m_flyer->Update(0.0f, 0.0f, 0.0f);
  }
  ++m_stepCounter;
}

bool CStrFlight::IsAlive() {
  if (m_noFlight) return false;
  return static_cast<float>(m_stepCounter) <= m_steps / m_speedFactor;
}

void CStrFlight::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (m_flyer && !m_noFlight && camera.view) m_flyer->RenderLayers(*camera.view);
}

void CStrFlight::Release() {
  if (!m_flyer) return;
  m_flyer->ReleaseAnimation();
  CEffectMemoryMgr::FreeParticle(m_flyer);
  m_flyer = nullptr;
}
