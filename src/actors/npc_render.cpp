// Drawing by family: portals and click areas are pick rectangles (the portal with its shadow),
// effect spots and hidden NPCs draw nothing, mercenaries their parts (npc_mercenary.cpp), everyone
// else the body.
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/npc.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "world/worldstate.h"

namespace {

constexpr float kPortalHalfSize = 50.0f;
constexpr float kPortalShadowScale = 3.0f;
constexpr int32_t kStatusSeeHidden = 184;
constexpr uint8_t kObjectTypeSilhouette = 5;

bool IsDrawnAsMonster(int32_t job) { return (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999); }

}  // namespace

void CNpc::RenderPickArea(const CMatrix& view, float halfWidth, float halfHeight, bool withShadow) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float x = 0, y = 0, rhw = 0;
  renderer->ProjectPoint(m_pos, view, x, y, rhw);
  m_screenZoom = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance * rhw / 1.34f;
  const float w = halfWidth * renderer->GetScreenRatio() * m_screenZoom;
  const float h = halfHeight * renderer->GetScreenRatioY() * m_screenZoom;
  AddToPickTree(ObjectBounds{x - w, y - h, x + w, y + h, rhw}, x, y);
  if (withShadow) RenderShadow(view, m_scale * kPortalShadowScale);
}

void CNpc::Render(const CMatrix& view) {
  const int32_t job = GetSpriteJob();
  switch (job) {
    case kJobWarpPortal:
      if (!m_isShown) {
        CGameObject::Render(view);
        return;
      }
      RenderPickArea(view, kPortalHalfSize, kPortalHalfSize, true);
      return;
    case kJobEffectSpot:
    case kJobHidden: return;
    case kJobClickArea:
      RenderPickArea(view, static_cast<float>(m_areaWidth / 2), static_cast<float>(m_areaHeight / 2), false);
      return;
    default: break;
  }
  RenderBodyFamily(view);
}

void CNpc::RenderBodyFamily(const CMatrix& view) {
  const int32_t job = GetSpriteJob();
  const bool context = HasClientContext();
  const bool hidden = !m_isVisible || !m_isShown;
  if (!IsMercenarySpriteJob(job) && hidden && m_objectType == kObjectTypeSilhouette && context &&
      IdRules::HasStatusIcon(kStatusSeeHidden)) {
    // Seen through the hiding: a black silhouette of the body, without shadow.
    m_color &= 0xFF000000u;
    RenderBody(view, IsDrawnAsMonster(job) ? 1 : 0);
    return;
  }
  if (!m_isVisible) return;
  if ((m_color >> 24) == 0xFF) RenderShadow(view, m_scale);
  if (!m_isShown) {
    // Not drawn this frame: only its place on the screen, for what hangs over it.
    if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
      float x = 0, y = 0, rhw = 0;
      renderer->ProjectPoint(m_pos, view, x, y, rhw);
      SetOffset2d(x, y);
    }
    return;
  }
  if (IsMercenarySpriteJob(job)) {
    RenderMercenary(view, job);
  } else {
    RenderBody(view, IsMonsterJob(job) ? 1 : 0);
  }
}
