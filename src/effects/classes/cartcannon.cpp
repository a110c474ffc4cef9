#include "effects/classes/cartcannon.h"

#include <cmath>

#include "actors/effectsceneview.h"
#include "context/interfacestate.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"
#include "world/view.h"

REGISTER_EFFECT_CLASS(CCartCannon);

namespace {

constexpr const char* kCartCannonStr = "new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str";
constexpr const char* kCartCannonMinimalStr = "mineffect\\new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str";
constexpr int32_t kCartCannonRenderFlags = 5;
constexpr float kCartCannonTurn = 360.0f;
constexpr float kCartCannonFacing = 270.0f;

float CameraTargetHeading() {
  const CView* view = SceneCamera();
  return view ? view->m_targetLongitude : 0.0f;
}

}  // namespace

CCartCannon::~CCartCannon() { CCartCannon::Release(); }

float CCartCannon::BallTurn(float flightDegrees, float cameraHeading) {
  float h = flightDegrees + cameraHeading;
  if (h < 0) h += kCartCannonTurn;
  float g = kCartCannonFacing - h;
  if (g < 0) g += kCartCannonTurn;
  return g;
}

void CCartCannon::OnCreate() {
  m_currentPoint = m_position;
  if (CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr()) {
    m_ball = static_cast<CEZ2STRParticle*>(pools->NewStrParticle(m_currentPoint, kCartCannonRenderFlags));
  }
  if (m_ball) {
    const InterfaceState* options = ContextInterface();
    m_ball->LoadStr(options && options->m_isMinEffect == 1 ? kCartCannonMinimalStr : kCartCannonStr);
    m_ball->m_loop = true;
  }
  m_currentPoint.y -= kLift;
  m_speedFactor = 1.0f;
  m_startDelay = 0;
  m_stepCounter = 0;
  CVec3 target = m_sourcePosition;
  target.y -= kLift;
  const CVec3 d = target - m_currentPoint;
  const float length = std::sqrt(Dot(d, d));
  // No way to go (the source stands on the start): nothing to fly, the effect ends at once.
  if (!(length > 0.0f) || !std::isfinite(length)) {
    m_noFlight = true;
    return;
  }
  m_stepVector = d * (1.0f / kSteps);
  if (length < kShortFlight) {
    m_speedFactor = kShortFlight / length;
    m_stepVector = m_stepVector * m_speedFactor;
  }
  m_currentPoint = m_currentPoint + d * (kLead / length);
  m_startPoint = m_currentPoint;
  m_position = m_currentPoint;
  const float flight = RadiansToDegrees(std::atan2(target.z - m_currentPoint.z, target.x - m_currentPoint.x));
  if (m_ball) m_ball->m_extraRotation = BallTurn(flight, CameraTargetHeading());
}

void CCartCannon::Update() {
  if (m_startDelay > 0) {
    m_startDelay -= kDelayStep;
    return;
  }
  if (m_ball && !m_noFlight) {
    m_currentPoint = m_startPoint + m_stepVector * static_cast<float>(m_stepCounter);
    m_position = m_currentPoint;
    m_ball->m_position = m_currentPoint;
    m_ball->Update(0.0f, 0.0f, 0.0f);
  }
  ++m_stepCounter;
}

bool CCartCannon::IsAlive() {
  if (m_noFlight) return false;
  return static_cast<float>(m_stepCounter) <= kSteps / m_speedFactor;
}

void CCartCannon::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (m_ball && !m_noFlight && camera.view) m_ball->RenderLayers(*camera.view);
}

void CCartCannon::Release() {
  if (!m_ball) return;
  m_ball->ReleaseAnimation();
  CEffectMemoryMgr::FreeParticle(m_ball);
  m_ball = nullptr;
}
