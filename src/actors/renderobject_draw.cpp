// Drawing a sprite object's body: every layer of the current frame as a camera-facing quad about
// the projected anchor, with its depth, colour and the copies its render-effect bits ask for, then
// the pick entry (or, when nothing was drawn, only the screen position).
#include <algorithm>
#include <cmath>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/groundlight.h"
#include "actors/palettetexture.h"
#include "actors/renderobject.h"
#include "actors/renderobject_quads.h"
#include "actors/uprightbillboard.h"
#include "context/actorviewstate.h"
#include "context/appearancequeries.h"
#include "core/shell/framewake.h"
#include "core/syslib/random.h"
#include "data/championmonstermgr.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/ground.h"

namespace {

using spritequad::MultiplyColors;

// The monster job drawn without its layers' copies and a little in front.
constexpr int32_t kFrontDrawnJob = 565;

float Sine(float degrees) { return GetSinByDegree(static_cast<int>(degrees)); }

int SpinAngle(int tick) {
  if (tick > 36) return 0;
  return static_cast<int>(180.0f - GetCosByDegree(5 * tick) * 180.0f) % 360;
}

// The lift of 0x80 at an effect frame, as a share of the layer's height.
float LiftShare(int t) {
  return t <= 18   ? Sine(5.0f * static_cast<float>(t)) * 0.3f
         : t <= 20 ? 0.3f
         : t <= 23 ? static_cast<float>(23 - t) * 0.1f
                   : 0.0f;
}

// The height 0x20 leaves a layer at an effect frame, as a share.
float SquashShare(int t) {
  return t <= 3    ? static_cast<float>(100 - 20 * t) * 0.01f
         : t <= 33 ? 0.4f - static_cast<float>(std::max(0, Rand() % 6)) * 0.01f
                   : 1.0f;
}

// The pick rectangle grown by a filed layer (its left and right either way round).
void GrowBounds(ObjectBounds& bounds, const LayerQuad& quad) {
  bounds.left = std::min({bounds.left, quad.left, quad.right});
  bounds.right = std::max({bounds.right, quad.left, quad.right});
  bounds.top = std::min(bounds.top, quad.top);
  bounds.bottom = std::max(bounds.bottom, quad.bottom);
}

}  // namespace

float ShrinkFactor(int step) {
  if (step > 45) return 0.5f;
  return (GetSinByDegree(90 + 4 * step) + 1.0f) * 0.25f + 0.5f;
}

float GrowthFactor(int step) {
  if (step > 45) return 1.5f;
  return 1.5f - (GetSinByDegree(90 + 4 * step) + 1.0f) * 0.25f;
}

bool CRenderObject::ComputeLayerQuad(const CActDrawRecord& record, const CSpriteLayer& layer, float anchorX,
                                     float anchorY, float rhw, float s, int layerIndex, bool flatDepth,
                                     LayerQuad& out) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return false;
  const float sx = record.xScale * s * m_scale, sy = record.yScale * s * m_scale;
  float left = anchorX + record.extent[0] * sx, right = anchorX + record.extent[2] * sx;
  float top = anchorY + record.extent[1] * sy, bottom = anchorY + record.extent[3] * sy;
  // Wholly off the screen: culled (a side that is no number culls nothing).
  const float lo = std::min(left, right), hi = std::max(left, right);
  const ActorFrameValues& frame = ActorFrame();
  if (hi < 0 || lo > frame.width || bottom < 0 || top > frame.height) return false;
  if (record.mirrored) std::swap(left, right);
  const int t = m_effectTick;
  if (m_renderFlags & kRenderFxLift) {
    const float lift = (bottom - top) * LiftShare(t);
    top -= lift;
    bottom -= lift;
  }
  if (m_renderFlags & kRenderFxSquash) top += (bottom - top) * (1.0f - SquashShare(t));
  out.left = left;
  out.right = right;
  out.top = top;
  out.bottom = bottom;
  if (m_isScreenFixedDepth) {
    out.topRhw = out.bottomRhw = static_cast<float>(layerIndex) * kLayerDepthStep + 0.1f - 20 * kLayerDepthStep +
                                 static_cast<float>(m_depthBias) * kLayerDepthStep;
  } else {
    const float k = static_cast<float>(m_depthBias + 3 + layerIndex) * kLayerDepthStep + m_screenZoom * 3.6e-5f;
    const float c = m_depthByPerspective ? -0.16f : flatDepth ? 0.06f : 0.16f;
    if (rhw != m_anchorRhw) {
      m_anchorRhw = rhw;
      m_anchorDepth = rhw > 0 ? 1.0f / rhw : 0.0f;
    }
    const float w = m_anchorDepth;
    out.topRhw = 1.0f / (w + (anchorY - top) * c) + k;
    out.bottomRhw = 1.0f / (w + (anchorY - bottom) * c) + k;
  }
  if (m_useOverrideColor && m_overrideColor != 0xFFFF0000) {
    out.color = m_overrideColor;
  } else {
    out.color = MultiplyColors(MultiplyColors(m_color, m_groundLight), layer.GetArgb());
  }
  out.angle = layer.m_angle + m_rotation;
  if (m_renderFlags & kRenderFxSpin) out.angle = SpinAngle(t);
  return true;
}

float CRenderObject::GetBobOffset() {
  // The bob steps at every draw: the frames after it move.
  KeepFrameAwake();
  m_bobAngle = static_cast<int16_t>((m_bobAngle + 2) % 360);
  if (m_bobAngle % 30 == 0) {
    const int goal = m_state == kActorStateStand || m_state == kActorStateWalk || (m_renderFlags & kRenderFxRedTint)
                         ? 20
                     : m_state == kActorStateSit ? 100
                                                 : 0;
    if (m_bobAmplitude < goal) ++m_bobAmplitude;
    if (m_bobAmplitude > goal) --m_bobAmplitude;
  }
  const float height = std::trunc(GetSinByDegree(m_bobAngle) * 4.0f + static_cast<float>(m_bobAmplitude));
  return height > 0 ? 400.0f / CameraDistance() * height : 0.0f;
}

void CRenderObject::GetSpinOffset(int kind, float& x, float& y, float& outX, float& outY) const {
  if (!(m_renderFlags & kRenderFxSpin)) return;
  const int c = SpinAngle(m_effectTick);
  const float radius = kind == 1 ? 40.0f : 10.0f;
  x += GetSinByDegree(c) * radius;
  y -= GetCosByDegree(c) * radius - radius;
  if (kind == 1) {
    outX = x;
    outY = y;
  }
}

void CRenderObject::DrawLayer(const CActDrawRecord& record, const LayerQuad& drawn, const uint32_t* palette) {
  uint32_t renderFlags = kRenderFlagsLayer;
  if ((drawn.color >> 24) < 255) renderFlags = kRenderTranslucent;
  if (m_renderFlags & kRenderFxAdditive) renderFlags = kRenderFlagsAdditive;
  DrawLayerCopies(record, drawn, palette, renderFlags);
  LayerQuad quad = drawn;
  if (m_renderFlags & kRenderFxFading) quad.color = 0x96FFFFFF;
  JitterQuad(quad, 21, 10);
  if (m_renderFlags & kRenderFxTurnLayers) {
    int angle = quad.angle + 60;
    if (angle >= 300) angle -= 360;
    quad.angle = angle;
  }
  if (m_renderFlags & kRenderFxGlowRed) quad.color = 0x643737FF;
  DrawUprightLayer(*this, quad, record, palette, renderFlags);
  RenderFlashCopies(record, quad, palette);
}

uint32_t GroundLightAt(const C3dGround15* ground, float x, float z) {
  if (!ground) return 0xFFFFFFFF;
  // The light grid has one colour a half ground cell: an attribute cell.
  int32_t cx = 0, cy = 0, subX = 0, subY = 0;
  if (!ActorHooks.worldToCellWithOffset(x, z, cx, cy, subX, subY)) return 0xFFFFFFFF;
  float r = 1, g = 1, b = 1;
  ground->GetLightGridColour(cx, cy, r, g, b);
  auto byte = [](float light) {
    // A light that is no number is none.
    if (!(light > 0)) return uint32_t{0};
    return static_cast<uint32_t>(std::min(light, 1.0f) * 255.0f + 0.5f);
  };
  return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

void CRenderObject::UpdateGroundLight() {
  // An object not lit, or a frame's map without a light grid, lights nothing: white.
  const C3dGround15* ground = m_isGroundLit ? ActorFrame().litGround : nullptr;
  m_groundLight = GroundLightAt(ground, m_pos.x, m_pos.z);
}

bool CRenderObject::DisguiseLook(CSprRes*& spr, CActRes*& act) const {
  ActorViewState* context = ContextActorView();
  CResourceCache* cache = InstanceCResourceCache();
  if (!context || !cache || context->m_disguiseSwitch != 1) return false;
  // One of three monsters, changing with the day of the month.
  static constexpr int32_t kDisguiseJobs[3] = {1312, 1389, 1272};
  const int32_t job = kDisguiseJobs[plat::GetSystemTime().day % 3];
  const std::string actName = ContextGetMonsterActName(job), sprName = ContextGetMonsterSprName(job);
  if (actName.empty() || sprName.empty()) return false;
  auto* disguiseAct = dynamic_cast<CActRes*>(cache->GetRes(actName.c_str()));
  auto* disguiseSpr = dynamic_cast<CSprRes*>(cache->GetRes(sprName.c_str()));
  if (!disguiseAct || !disguiseSpr) return false;
  act = disguiseAct;
  spr = disguiseSpr;
  return true;
}

const uint32_t* CRenderObject::BodyPalette(const CSprRes& spr) const {
  if (m_bodyPalette == 0 || m_paletteName.empty()) return spr.m_pal;
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(m_paletteName.c_str())) return spr.m_pal;
  const auto* own = dynamic_cast<CPaletteRes*>(cache->GetRes(m_paletteName.c_str()));
  return own ? own->m_palette : spr.m_pal;
}

void CRenderObject::RenderBody(const CMatrix& view, int disguise) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  ScreenAnchor anchor;
  renderer->ProjectPoint(m_pos, view, anchor.x, anchor.y, anchor.rhw);
  RenderBodyAt(anchor, disguise);
}

bool CRenderObject::DrawBodyLayers(CActRes& act, CSprRes& spr, float ax, float ay, float rhw, float s,
                                   ObjectBounds& bounds) {
  const uint32_t* palette = BodyPalette(spr);
  const CActFrame& motion = act.GetMotion(m_curAction, m_curMotion);
  const ActLayerRecords records(&act, &spr, m_curAction, m_curMotion);
  bool any = false;
  for (int i = 0; i < motion.GetLayerCount(); ++i) {
    const CSpriteLayer& layer = motion.GetSprClip(i);
    if (layer.m_sprIndex == -1) continue;
    // Read where it lies: a 32-bit frame's record is scratch of the next lookup, and none comes
    // before this layer is filed.
    const CActDrawRecord* record = records.Layer(i);
    if (!record) continue;
    LayerQuad quad;
    if (!ComputeLayerQuad(*record, layer, ax, ay, rhw, s, i, false, quad)) continue;
    // A body palette of its own: the layer's image in those colours.
    CActDrawRecord recoloured;
    if (palette != spr.m_pal) {
      recoloured = *record;
      if (!UsePaletteTexture(spr, layer, palette, recoloured)) continue;
      record = &recoloured;
    }
    if (m_isPickable) GrowBounds(bounds, quad);
    if (m_renderJob == kFrontDrawnJob) {
      quad.topRhw -= 3e-7f;
      quad.bottomRhw -= 3e-7f;
    }
    DrawLayer(*record, quad, palette);
    any = true;
  }
  return any;
}

void CRenderObject::RenderBodyAt(const ScreenAnchor& anchor, int disguise) {
  const ActorFrameValues& frame = ActorFrame();
  if (!frame.renderer) return;
  CActRes* act = m_actRes;
  CSprRes* spr = m_sprRes;
  if (disguise == 1) DisguiseLook(spr, act);
  UpdateGroundLight();
  float s = frame.spriteScale * anchor.rhw;
  if (m_renderJob != 0) {
    // A champion monster is drawn larger (a factor of 0 or less would hide it: none).
    const CChampionMonsterMgr* champions = InstanceCChampionMonsterMgr();
    if (const float factor = champions ? champions->GetSize(m_renderJob) : 0.0f; factor > 0) s *= factor;
  }
  m_screenZoom = s / 1.34f;
  const float ay = anchor.y - static_cast<float>(m_offsetY) * m_scale * frame.ratioY * m_screenZoom;
  if (m_renderFlags & kRenderFxShrink) s *= ShrinkFactor(m_sizeClass);
  if (m_renderFlags & kRenderFxGrow) s *= GrowthFactor(m_sizeClass2);
  ObjectBounds bounds{1e9f, 1e9f, -1e9f, -1e9f, anchor.rhw};
  const bool drawn = act && spr && anchor.rhw > 0 && DrawBodyLayers(*act, *spr, anchor.x, ay, anchor.rhw, s, bounds);
  if (drawn) {
    AddToPickTree(bounds, anchor.x, ay);
  } else {
    SetOffset2d(anchor.x, ay);
  }
  m_wasRendered = 1;
}

void CRenderObject::ProjectToScreen(const CMatrix& view) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float x = 0, y = 0, rhw = 0;
  renderer->ProjectPoint(m_pos, view, x, y, rhw);
  SetOffset2d(x, y);
}

void CRenderObject::Render(const CMatrix& view) {
  if (!m_isVisible) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  ScreenAnchor anchor;
  renderer->ProjectPoint(m_pos, view, anchor.x, anchor.y, anchor.rhw);
  RenderShadowAt(view, m_scale, &anchor);
  RenderBodyAt(anchor, 0);
}
