#include "effects/classes/cartcannon.h"

#include <cmath>

#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"
#include "world/view.h"

REGISTER_EFFECT_CLASS(CCartCannon);

namespace {

constexpr const char* kCartCannonStr = "new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str";
constexpr const char* kCartCannonMinimalStr = "mineffect\\new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str";
constexpr float kCartCannonTurn = 360.0f;
constexpr float kCartCannonFacing = 270.0f;

float CameraTargetHeading() {
  const CView* view = SceneCamera();
  return view ? view->m_targetLongitude : 0.0f;
}

}  // namespace

float CCartCannon::BallTurn(float flightDegrees, float cameraHeading) {
  float h = flightDegrees + cameraHeading;
  if (h < 0) h += kCartCannonTurn;
  float g = kCartCannonFacing - h;
  if (g < 0) g += kCartCannonTurn;
  return g;
}

void CCartCannon::OnCreate() {
  CVec3 target;
  // No way to go (the source stands on the start): nothing to fly, the effect ends at once.
  if (!Launch(kCartCannonStr, kCartCannonMinimalStr, true, target)) return;
  const CVec3& from = CurrentPoint();
  const float flight = RadiansToDegrees(std::atan2(target.z - from.z, target.x - from.x));
  if (CEZ2STRParticle* ball = Flyer()) ball->m_extraRotation = BallTurn(flight, CameraTargetHeading());
}
