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
#include "resources/actres.h"
#include "resources/sprres.h"
#include "world/view.h"

namespace {

constexpr uint32_t kSpriteOwnColours = 0x200;
constexpr uint32_t kSpriteClipMirrored = 0x1;
// The renderer's depth of a sprite's rows.
constexpr float kSpriteDepthFactor = 0.16f;
constexpr float kSpriteRhwLift = 0.0001f;

float SpriteDepthOf(const CVec3& p, const CMatrix& view) {
  return p.x * view.m02 + p.y * view.m12 + p.z * view.m22 + view.tz;
}

// What every segment of one drawing shares: the resources, the frame, the renderer, the screen and
// the motion's layer records, found once for all the segments.
struct SpriteFrameDraw {
  SpriteFrameDraw(const CEffectPrim& prim, const PrimSpriteFrame& found)
      : spr(*found.spr),
        frame(*found.frame),
        renderer(*found.renderer),
        records(found.act, found.spr, prim.m_curAction, prim.m_curMotion),
        screenW(static_cast<float>(renderer.GetWidth())),
        screenH(static_cast<float>(renderer.GetHeight())) {}
  const CSprRes& spr;
  const CActFrame& frame;
  const CFrameRenderer& renderer;
  const ActLayerRecords records;
  const float screenW, screenH;
};

template <class Visit>
void VisitSegmentClips(CEffectPrim& prim, const SpriteFrameDraw& draw, const CVec3& pos, float k, const CMatrix& view,
                       Visit&& visit) {
  const CFrameRenderer& renderer = draw.renderer;
  const CSprRes& spr = draw.spr;
  const CActFrame& frame = draw.frame;
  const float depth = SpriteDepthOf(pos, view);
  float sx = 0, sy = 0, rhw = 0;
  renderer.ProjectPoint(pos, view, sx, sy, rhw);
  const float g = renderer.ScaleByScreen(rhw);
  // A segment of no number (a script's NaN or overflow) has no place on the screen.
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(g * k) || !std::isfinite(depth)) return;
  for (int i = 0; i < frame.GetLayerCount(); ++i) {
    const CSpriteLayer& clip = frame.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = spr.GetSprite(clip.m_sprType, clip.m_sprIndex);
    const CActDrawRecord* record = draw.records.Layer(i);
    if (!image || !record) continue;
    const float width = static_cast<float>(image->width) * static_cast<float>(image->isHalfW + 1);
    const float height = static_cast<float>(image->height) * static_cast<float>(image->isHalfH + 1);
    const float x = static_cast<float>(clip.m_x), y = static_cast<float>(clip.m_y);
    SpriteClipPlace place{{}, &clip, record, spr.m_pal, sy, depth};
    LayerQuad& quad = place.quad;
    quad.top = y * k * clip.m_yScale * g + sy;
    quad.bottom = (y + height) * k * clip.m_yScale * g + sy;
    quad.left = x * k * clip.m_xScale * g + sx;
    quad.right = (x + width) * k * clip.m_xScale * g + sx;
    if (quad.top >= draw.screenH || quad.bottom <= 0 || quad.left >= draw.screenW || quad.right <= 0) continue;
    if (clip.m_flags & kSpriteClipMirrored) std::swap(quad.left, quad.right);
    SetSpriteClipRhw(place, kSpriteRhwLift);
    quad.color = clip.GetArgb();
    quad.angle = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{clip.m_angle} + ClampToInt32(prim.m_angle3), INT32_MIN, INT32_MAX));
    visit(place);
  }
}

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
  const SpriteFrameDraw draw(prim, found);
  const bool ownColours = (prim.m_flags & kSpriteOwnColours) != 0;
  const uint32_t flags = static_cast<uint32_t>(prim.m_renderFlags);
  const int32_t segments = std::clamp(prim.m_segCount, 1, kPrimSegmentCount);
  for (int32_t s = 0; s < segments; ++s) {
    const PrimSegment& segment = prim.m_segments[s];
    VisitSegmentClips(prim, draw, segment.pos, segment.scale, view, [&](SpriteClipPlace& place) {
      if (!ownColours) place.quad.color = segment.argb;
      RenderSpriteBillboard(prim, place.quad, *place.record, place.palette, flags, 0, 0);
    });
  }
}

void ForEachSpriteClip(CEffectPrim& prim, const CVec3& pos, float scale, const CMatrix& view,
                       const SpriteClipVisit& visit) {
  PrimSpriteFrame found;
  if (!FindPrimSpriteFrame(prim, found)) return;
  const SpriteFrameDraw draw(prim, found);
  VisitSegmentClips(prim, draw, pos, scale, view, visit);
}

void SetSpriteClipRhw(SpriteClipPlace& place, float lift) {
  place.quad.topRhw = 1.0f / ((place.quad.top - place.screenY) * kSpriteDepthFactor + place.depth) + lift;
  place.quad.bottomRhw = 1.0f / ((place.quad.bottom - place.screenY) * kSpriteDepthFactor + place.depth) + lift;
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
