// The player seen through what stands in front of it: the ray from the camera through a point a
// little above the player's feet crosses the scene tree's blocks, and the models there that may be
// seen through and that the ray meets short of the player are drawn see-through this frame.
#include <cstdint>

#include "3dlib/renderer.h"
#include "actors/player.h"
#include "core/math3d.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/screenservices.h"
#include "world/keptrayquery.h"
#include "world/modelinstance.h"
#include "world/scenequadnode.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// How far above the player's screen anchor the ray passes, in the renderer's vertical units.
constexpr float kSeeThroughRise = 23.0f;
// The ray ends this much short of the camera's distance beyond the player's height.
constexpr float kSeeThroughShortfall = 16.0f;

// The ray of the last frame and the leaves it met: a still camera over a still player asks again.
CKeptSceneRayQuery g_seeThroughRay;

}  // namespace

void FadeModelsBeforePlayer(CGameMode& mode) {
  CWorld* world = GameModeWorld(mode);
  const CView* view = GameModeView(mode);
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!world || !world->m_player || !view || !renderer) return;
  const CPlayer& player = *world->m_player;
  const int x = player.m_screenX;
  const auto y = static_cast<int>(static_cast<float>(player.m_screenY) - kSeeThroughRise * renderer->GetScreenRatioY());
  CRay ray;
  renderer->UnprojectScreenPoint(x, y, view->m_eye, view->m_inverseView, ray);
  ray.length = player.m_pos.y + view->m_distance - kSeeThroughShortfall;
  for (const CSceneQuadNode* leaf : g_seeThroughRay.Collect(ray, &world->m_root)) {
    for (C3dModelInstance* model : leaf->m_models) {
      if (model) model->MarkSeeThroughIfHit(ray);
    }
  }
}
