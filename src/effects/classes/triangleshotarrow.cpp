#include "effects/classes/triangleshotarrow.h"

#include <cmath>

#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"
#include "world/view.h"

REGISTER_EFFECT_CLASS(CTriangleShotArrow);

namespace {

constexpr int32_t kArrowOrbitToolId = 18;
constexpr float kArrowTurn = 360.0f;
constexpr const char* kArrowStr = "new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str";
constexpr const char* kArrowMinimalStr =
    "mineffect\\new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str";

float ArrowCameraHeading() {
  const CView* view = SceneCamera();
  return view ? view->m_targetLongitude : 0.0f;
}

}  // namespace

CTriangleShotArrow::CTriangleShotArrow() : CStrFlight(kSteps) { SetToolFloat(kArrowOrbitToolId, 0.0f); }

float CTriangleShotArrow::ArrowTurn(float screenDegrees) {
  float a = screenDegrees;
  if (a < 0) a += kArrowTurn;
  if (a >= kArrowTurn) a -= kArrowTurn;
  return kArrowTurn - a;
}

void CTriangleShotArrow::OnCreate() {
  CVec3 t;
  // A source that never resolved would aim the shot at the world's origin.
  if (!Launch(kArrowStr, kArrowMinimalStr, m_sourceId != 0, t)) return;
  const CVec3& s = CurrentPoint();
  const double angle = std::atan2(static_cast<double>(t.z - s.z), static_cast<double>(t.x - s.x));
  const float degrees = RadiansToDegrees(static_cast<float>(angle)) + ArrowCameraHeading();
  if (CEZ2STRParticle* arrow = Flyer()) arrow->m_extraRotation = ArrowTurn(degrees);
}
