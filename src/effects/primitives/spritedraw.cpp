// The drawing of the sprite primitives: per segment record the sprite's clips as billboards, each
// sized by the screen scale at its depth and the segment's scale, in the segment's colour.
#include <algorithm>
#include <cmath>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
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

float SpriteRhwAt(float rowOffset, float depth) {
  return 1.0f / (rowOffset * kSpriteDepthFactor + depth) + kSpriteRhwLift;
}

void DrawSpriteSegment(CEffectPrim& prim, const PrimSegment& segment, const CActRes& act, const CSprRes& spr,
                       const CActFrame& frame, const CMatrix& view, const CFrameRenderer& renderer) {
  const float depth = SpriteDepthOf(segment.pos, view);
  float sx = 0, sy = 0, rhw = 0;
  renderer.ProjectPoint(segment.pos, view, sx, sy, rhw);
  const float g = renderer.ScaleByScreen(rhw);
  const float k = segment.scale;
  // A segment of no number (a script's NaN or overflow) has no place on the screen.
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(g * k) || !std::isfinite(depth)) return;
  const float screenW = static_cast<float>(renderer.GetWidth()), screenH = static_cast<float>(renderer.GetHeight());
  const ActLayerRecords records(&act, &spr, prim.m_curAction, prim.m_curMotion);
  for (int i = 0; i < frame.GetLayerCount(); ++i) {
    const CSpriteLayer& clip = frame.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = spr.GetSprite(clip.m_sprType, clip.m_sprIndex);
    const CActDrawRecord* record = records.Layer(i);
    if (!image || !record) continue;
    const float width = static_cast<float>(image->width) * static_cast<float>(image->isHalfW + 1);
    const float height = static_cast<float>(image->height) * static_cast<float>(image->isHalfH + 1);
    const float x = static_cast<float>(clip.m_x), y = static_cast<float>(clip.m_y);
    LayerQuad quad;
    quad.top = y * k * clip.m_yScale * g + sy;
    quad.bottom = (y + height) * k * clip.m_yScale * g + sy;
    quad.left = x * k * clip.m_xScale * g + sx;
    quad.right = (x + width) * k * clip.m_xScale * g + sx;
    if (quad.top >= screenH || quad.bottom <= 0 || quad.left >= screenW || quad.right <= 0) continue;
    if (clip.m_flags & kSpriteClipMirrored) std::swap(quad.left, quad.right);
    quad.topRhw = SpriteRhwAt(quad.top - sy, depth);
    quad.bottomRhw = SpriteRhwAt(quad.bottom - sy, depth);
    quad.color = (prim.m_flags & kSpriteOwnColours) ? clip.GetArgb() : segment.argb;
    quad.angle = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{clip.m_angle} + ClampToInt32(prim.m_angle3), INT32_MIN, INT32_MAX));
    RenderSpriteBillboard(prim, quad, *record, spr.m_pal, static_cast<uint32_t>(prim.m_renderFlags), 0, 0);
  }
}

}  // namespace

void DrawPrimSprites(CEffectPrim& prim, const CMatrix& view) {
  const CActRes* act = prim.GetActRes();
  const CSprRes* spr = prim.GetSprRes();
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!act || !spr || !renderer) return;
  // A frame the action does not hold draws nothing (not its first frame in its place).
  const std::vector<CActFrame>& motions = act->GetAction(prim.m_curAction);
  if (prim.m_curMotion < 0 || static_cast<size_t>(prim.m_curMotion) >= motions.size()) return;
  const CActFrame& frame = motions[static_cast<size_t>(prim.m_curMotion)];
  const int32_t segments = std::clamp(prim.m_segCount, 1, kPrimSegmentCount);
  for (int32_t s = 0; s < segments; ++s)
    DrawSpriteSegment(prim, prim.m_segments[s], *act, *spr, frame, view, *renderer);
}

void FaceCamera(CEffectPrim& prim) {
  const CView* view = ActorHooks.view();
  prim.m_angle3 = prim.m_direction - (view ? view->m_longitude : 0.0f);
}

bool FinishSpriteStep(CEffectPrim& prim) {
  prim.UpdateAlpha();
  prim.ShiftSegments();
  return prim.AdvanceActFrame();
}
