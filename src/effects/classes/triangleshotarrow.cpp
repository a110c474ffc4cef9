#include "effects/classes/triangleshotarrow.h"

#include <cmath>

#include "actors/effectsceneview.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"
#include "world/view.h"

REGISTER_EFFECT_CLASS(CTriangleShotArrow);

namespace {

constexpr int32_t kArrowRenderFlags = 5;
constexpr int32_t kArrowOrbitToolId = 18;
constexpr float kArrowLift = 10.0f;
constexpr float kArrowLead = 4.0f;
constexpr float kArrowTurn = 360.0f;
constexpr const char* kArrowStr = "new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str";
constexpr const char* kArrowMinimalStr =
    "mineffect\\new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str";

float ArrowCameraHeading() {
  const CView* view = SceneCamera();
  return view ? view->m_targetLongitude : 0.0f;
}

}  // namespace

CTriangleShotArrow::CTriangleShotArrow() : CEffect(-1) { SetToolFloat(kArrowOrbitToolId, 0.0f); }

CTriangleShotArrow::~CTriangleShotArrow() { CTriangleShotArrow::Release(); }

float CTriangleShotArrow::ArrowTurn(float screenDegrees) {
  float a = screenDegrees;
  if (a < 0) a += kArrowTurn;
  if (a >= kArrowTurn) a -= kArrowTurn;
  return kArrowTurn - a;
}

void CTriangleShotArrow::OnCreate() {
  CVec3 s = m_position;
  m_currentPosition = s;
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  m_arrow = pools ? static_cast<CEZ2STRParticle*>(pools->NewStrParticle(s, kArrowRenderFlags)) : nullptr;
  if (m_arrow) {
    const InterfaceState* options = ContextInterface();
    m_arrow->LoadStr(options && options->m_isMinEffect == 1 ? kArrowMinimalStr : kArrowStr);
    m_arrow->m_loop = true;
  }
  m_speedFactor = 1.0f;
  m_startDelay = 0;
  s.y -= kArrowLift;
  m_stepCounter = 0;
  CVec3 t = m_sourcePosition;
  t.y -= kArrowLift;
  const CVec3 v = t - s;
  const float d = std::sqrt(Dot(v, v));
  // No source (it never resolved: the shot would aim at the world's origin) or no way to go.
  if (m_sourceId == 0 || !(d > 0.0f) || !std::isfinite(d)) {
    m_noFlight = true;
    return;
  }
  m_stepVector = v * (1.0f / kSteps);
  if (d < kShortShot) {
    m_speedFactor = kShortShot / d;
    m_stepVector = m_stepVector * m_speedFactor;
  }
  s = s + v * (kArrowLead / d);
  m_basePosition = s;
  m_position = s;
  const double angle = std::atan2(static_cast<double>(t.z - s.z), static_cast<double>(t.x - s.x));
  const float degrees = RadiansToDegrees(static_cast<float>(angle)) + ArrowCameraHeading();
  if (m_arrow) m_arrow->m_extraRotation = ArrowTurn(degrees);
}

void CTriangleShotArrow::Update() {
  if (m_startDelay > 0) {
    m_startDelay -= kDelayStep;
    return;
  }
  if (m_arrow && !m_noFlight) {
    const CVec3 p = m_basePosition + m_stepVector * static_cast<float>(m_stepCounter);
    m_currentPosition = p;
    m_position = p;
    m_arrow->m_position = p;
    m_arrow->Update(0.0f, 0.0f, 0.0f);
  }
  ++m_stepCounter;
}

bool CTriangleShotArrow::IsAlive() {
  if (m_noFlight) return false;
  return static_cast<float>(m_stepCounter) <= kSteps / m_speedFactor;
}

void CTriangleShotArrow::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (!m_arrow || m_noFlight || !camera.view) return;
  const CMatrix view = *camera.view;
  m_arrow->RenderLayers(view);
}

void CTriangleShotArrow::Release() {
  if (!m_arrow) return;
  m_arrow->ReleaseAnimation();
  CEffectMemoryMgr::FreeParticle(m_arrow);
  m_arrow = nullptr;
}
