// The player character's drawing paths: the trails, the black outline a player who sees hidden
// characters gets, the cheap exits for invisible and hidden characters, the shadow, the operator
// accounts' single body layer, the single-sprite body and the layered drawing.
#include <algorithm>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/actorstates.h"
#include "actors/palettetexture.h"
#include "actors/pc.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/optionbits.h"
#include "data/msgstringtable.h"
#include "resources/actres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/worldstate.h"

namespace {

constexpr int kOptionTrail = 14;
constexpr uint32_t kRenderFxTrail = 0x8000;
constexpr int32_t kSeeHiddenStatusIcon = 184;
constexpr uint32_t kBodyOnlyFlags = 0x101;

// The sprite jobs that float: they cast a shadow even while seated.
bool IsFloatingSpriteJob(int32_t job) { return job == 4048 || job == 4238 || job == 4243 || job == 4244; }

const uint32_t* BodyOnlyPalette(const CPc& pc, const CSprRes& spr) {
  if (pc.m_bodyPalette == 0 || pc.m_paletteName.empty()) return spr.m_pal;
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(pc.m_paletteName)) return spr.m_pal;
  const auto* own = dynamic_cast<const CPaletteRes*>(cache->GetRes(pc.m_paletteName.c_str()));
  return own ? own->m_palette : spr.m_pal;
}

}  // namespace

void CPc::Render(const CMatrix& view) {
  if (IsStateBitSet(m_option, kOptionTrail)) LeaveTrailMark(1);
  if (m_renderFlags & kRenderFxTrail) LeaveTrailMark(2);
  const bool context = HasClientContext();
  const bool seen = m_isVisible && m_isShown;
  if (context && IdRules::HasStatusIcon(kSeeHiddenStatusIcon) && !seen && !IsOptionBit6(m_option)) {
    SetArgb(-1, 0, 0, 0);
    RenderLayered(view, 0, 0);
    return;
  }
  if (!m_isVisible) {
    ProjectToScreen(view);
    return;
  }
  const bool sitting = m_state == kActorStateSit;
  if (m_state != kActorStateDead && (!sitting || IsFloatingSpriteJob(GetSpriteJob()))) RenderShadow(view, m_scale);
  if (!m_isShown) {
    ProjectToScreen(view);
  } else if (IsSecondOperatorAccount(m_gid)) {
    DrawBodyOnly(view, 0);
  } else if (m_useSingleSprite) {
    RenderBody(view, 0);
  } else {
    RenderLayered(view, 0, 0);
  }
}

// The copies draw the operator's body as the character does: drawKind only says who asks.
void CPc::DrawBodyOnly(const CMatrix& view, int /*drawKind*/) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float sx = 0, sy = 0, rhw = 0;
  renderer->ProjectPoint(m_pos, view, sx, sy, rhw);
  const float s = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance * rhw;
  m_screenZoom = s / 1.34f;
  sy -= m_screenZoom * (renderer->GetScreenRatioY() * static_cast<float>(m_offsetY) * m_scale);
  ObjectBounds bounds{static_cast<float>(renderer->GetWidth()), static_cast<float>(renderer->GetHeight()), 0, 0, rhw};
  const CActRes* act = GetLayerAct(kPcLayerBody);
  const CSprRes* spr = GetLayerSpr(kPcLayerBody);
  bool drawn = false;
  if (rhw > 0 && act && spr && m_curAction >= 0 && m_curAction < act->GetActionCount() && m_curMotion >= 0 &&
      m_curMotion < act->GetMotionCount(m_curAction)) {
    const uint32_t* palette = BodyOnlyPalette(*this, *spr);
    const CActFrame& frame = act->GetMotion(m_curAction, m_curMotion);
    int count = 0;
    for (int c = 0; c < frame.GetLayerCount(); ++c) {
      const CSpriteLayer& clip = frame.GetSprClip(c);
      const CActDrawRecord* found = FindActLayerRecord(act, spr, m_curAction, m_curMotion, c);
      if (clip.m_sprIndex == -1 || !found) continue;
      CActDrawRecord record = *found;
      LayerQuad quad;
      if (!ComputeLayerQuad(record, clip, sx, sy, rhw, s, count, false, quad)) continue;
      if (palette != spr->m_pal && !UsePaletteTexture(*spr, clip, palette, record)) continue;
      ++count;
      drawn = true;
      QueryOwnEffect(kEffectCharacterOnly);
      if (m_isPickable) {
        bounds.left = std::min({bounds.left, quad.left, quad.right});
        bounds.right = std::max({bounds.right, quad.left, quad.right});
        bounds.top = std::min(bounds.top, quad.top);
        bounds.bottom = std::max(bounds.bottom, quad.bottom);
      }
      RenderSpriteBillboard(*this, quad, record, palette, kBodyOnlyFlags, 0, 0);
    }
  }
  if (drawn) {
    AddToPickTree(bounds, sx, sy);
  } else {
    SetOffset2d(sx, sy);
  }
  m_wasRendered = 1;
}
