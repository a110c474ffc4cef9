// The drawing of the sprite primitives: per segment record the sprite's clips as billboards, each
// sized by the screen scale at its depth and the segment's scale, in the segment's colour.
#include <algorithm>
#include <cmath>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/spriteprims.h"
#include "effects/primitives/spritesegments.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "world/view.h"

namespace {

constexpr uint32_t kSpriteOwnColours = 0x200;

}  // namespace

bool FindPrimSpriteFrame(const CEffectPrim& prim, PrimSpriteFrame& found) {
  found = {prim.GetActRes(), prim.GetSprRes(), InstanceCFrameRenderer(), nullptr};
  if (!found.act || !found.spr || !found.renderer) return false;
  const std::vector<CActFrame>& motions = found.act->GetAction(prim.m_curAction);
  if (prim.m_curMotion < 0 || static_cast<size_t>(prim.m_curMotion) >= motions.size()) return false;
  found.frame = &motions[static_cast<size_t>(prim.m_curMotion)];
  return true;
}

void DrawPrimSprites(CEffectPrim& prim, const CMatrix& view) {
  PrimSpriteFrame found;
  if (!FindPrimSpriteFrame(prim, found)) return;
  const SpriteFrameDraw draw(found, prim.m_curAction, prim.m_curMotion);
  const bool ownColours = (prim.m_flags & kSpriteOwnColours) != 0;
  const uint32_t flags = static_cast<uint32_t>(prim.m_renderFlags);
  const int32_t segments = std::clamp(prim.m_segCount, 1, kPrimSegmentCount);
  for (int32_t s = 0; s < segments; ++s) {
    const PrimSegment& segment = prim.m_segments[s];
    VisitSegmentClips(draw, prim.m_angle3, segment.pos, segment.scale, view, [&](SpriteClipPlace& place) {
      if (!ownColours) place.quad.color = segment.argb;
      RenderSpriteBillboard(prim, place.quad, *place.record, place.palette, flags, 0, 0);
    });
  }
}

void ForEachSpriteClip(CEffectPrim& prim, const CVec3& pos, float scale, const CMatrix& view,
                       const SpriteClipVisit& visit) {
  PrimSpriteFrame found;
  if (!FindPrimSpriteFrame(prim, found)) return;
  const SpriteFrameDraw draw(found, prim.m_curAction, prim.m_curMotion);
  VisitSegmentClips(draw, prim.m_angle3, pos, scale, view, visit);
}

void GrowSpriteQuad(LayerQuad& quad, float by) {
  quad.top -= by;
  quad.left -= by;
  quad.bottom += by;
  quad.right += by;
}

void FaceCamera(CEffectPrim& prim) {
  const CView* view = SceneCamera();
  prim.m_angle3 = prim.m_direction - (view ? view->m_longitude : 0.0f);
}

bool FinishSpriteStep(CEffectPrim& prim) {
  prim.UpdateAlpha();
  prim.ShiftSegments();
  return prim.AdvanceActFrame();
}
