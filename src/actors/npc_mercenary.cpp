// A mercenary is drawn like a small player character from separate files: its own body, a head
// chosen by the job, a weapon and its light by rank, a headgear and, for the highest ranks,
// accessories. The head hangs on the body's attach point and the headgear on the head's.
#include <algorithm>
#include <cmath>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "actors/mercenaryparts.h"
#include "actors/npc.h"
#include "actors/palettetexture.h"
#include "actors/renderobject_quads.h"
#include "resources/actanchor.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "world/view.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kMercenaryFlagsLayer = 0x101;
constexpr uint32_t kMercenaryFlagsOverlay = 1;
constexpr float kMercenaryAccessoryLift = 1e-4f;
constexpr float kMercenaryAccessoryStep = 4e-5f;
constexpr int kMercenaryStandingActions = 8;
constexpr uint32_t kMercenaryFlagsAdditive = 5;

// Body, head and headgear show their first frame while the mercenary stands; the weapon moves on.
bool MercenaryHoldsFirstFrame(int part) { return part != kMercenaryWeapon && part != kMercenaryWeaponLight; }

}  // namespace

// What one draw carries from part to part.
struct CNpc::MercenaryDraw {
  float x = 0, y = 0, rhw = 0, s = 0;
  ObjectBounds bounds;
  bool drawn = false;
  int layer = 0;
  int64_t headX = 0, headY = 0;  // the head's move onto the body, carried by the later parts
  const CActFrame* bodyFrame = nullptr;
  const CActFrame* headFrame = nullptr;
};

void CNpc::RenderMercenary(const CMatrix& view, int32_t job) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  if (!m_mercenaryLook || m_mercenaryLook->Job() != job) m_mercenaryLook = std::make_unique<CMercenaryLook>(job);
  UpdateGroundLight();
  MercenaryDraw draw;
  renderer->ProjectPoint(m_pos, view, draw.x, draw.y, draw.rhw);
  draw.s = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance * draw.rhw;
  m_screenZoom = draw.s / 1.34f;
  draw.y -= static_cast<float>(m_offsetY) * m_scale * renderer->GetScreenRatioY() * m_screenZoom;
  if (m_renderFlags & kRenderFxShrink) draw.s *= ShrinkFactor(m_sizeClass);
  if (m_renderFlags & kRenderFxGrow) draw.s *= GrowthFactor(m_sizeClass2);
  draw.bounds = ObjectBounds{1e9f, 1e9f, -1e9f, -1e9f, draw.rhw};
  const int parts = MercenaryHasAccessories(job) ? kMercenaryPartCount : kMercenaryFirstAccessory;
  for (int part = 0; part < parts; ++part) {
    const CActRes* act = part == kMercenaryBody ? m_actRes : m_mercenaryLook->Act(part);
    const CSprRes* spr = part == kMercenaryBody ? m_sprRes : m_mercenaryLook->Spr(part);
    if (act && spr && draw.rhw > 0) DrawMercenaryPart(part, act, spr, draw);
    if (draw.drawn) {
      AddToPickTree(draw.bounds, draw.x, draw.y);
    } else {
      SetOffset2d(draw.x, draw.y);
    }
  }
  m_wasRendered = 1;
}

void CNpc::DrawMercenaryPart(int part, const CActRes* act, const CSprRes* spr, MercenaryDraw& draw) {
  const int action = m_curAction;
  const int motion =
      MercenaryHoldsFirstFrame(part) && m_curAction >= 0 && m_curAction < kMercenaryStandingActions ? 0 : m_curMotion;
  const CActFrame& frame = act->GetMotion(action, motion);
  // Wide: a file's attach points are any 32-bit numbers, and the headgear's adds to the head's.
  int64_t offsetX = draw.headX, offsetY = draw.headY;
  if (part == kMercenaryBody) {
    draw.bodyFrame = &frame;
  } else if (part == kMercenaryHead) {
    draw.headFrame = &frame;
    int32_t dx = 0, dy = 0;
    if (draw.bodyFrame && AnchorOffset(*draw.bodyFrame, frame, dx, dy)) {
      draw.headX = offsetX = dx;
      draw.headY = offsetY = dy;
    }
  } else if (part >= kMercenaryHeadgear) {
    int32_t dx = 0, dy = 0;
    if (draw.headFrame && AnchorOffset(*draw.headFrame, frame, dx, dy)) {
      offsetX += dx;
      offsetY += dy;
    }
  }
  const bool accessory = part >= kMercenaryHeadgear;
  const uint32_t* palette = BodyPalette(*spr);
  const ActLayerRecords records(act, spr, action, motion);
  CActDrawRecord recoloured;
  for (int i = 0; i < frame.GetLayerCount(); ++i) {
    const CSpriteLayer& clip = frame.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    // A clip past the sprite's images has no record: it is skipped.
    const CActDrawRecord* record = records.Layer(i);
    if (!record) continue;
    const float unit = draw.s * m_scale;
    const float ax = draw.x + static_cast<float>(offsetX) * std::fabs(clip.m_xScale) * unit;
    const float ay = draw.y + static_cast<float>(offsetY) * std::fabs(clip.m_yScale) * unit;
    LayerQuad quad;
    if (!ComputeLayerQuad(*record, clip, ax, ay, draw.rhw, draw.s, draw.layer, false, quad)) continue;
    if (palette != spr->m_pal) {
      recoloured = *record;
      if (!UsePaletteTexture(*spr, clip, palette, recoloured)) continue;
      record = &recoloured;
    }
    ++draw.layer;
    uint32_t flags = (quad.color >> 24) < 255 ? kMercenaryFlagsOverlay : kMercenaryFlagsLayer;
    if (accessory) {
      flags = kMercenaryFlagsOverlay;
      const float lift =
          static_cast<float>(part - kMercenaryHeadgear) * kMercenaryAccessoryStep + kMercenaryAccessoryLift;
      quad.topRhw += lift;
      quad.bottomRhw += lift;
    }
    if (m_isPickable) {
      draw.bounds.left = std::min({draw.bounds.left, quad.left, quad.right});
      draw.bounds.right = std::max({draw.bounds.right, quad.left, quad.right});
      draw.bounds.top = std::min(draw.bounds.top, quad.top);
      draw.bounds.bottom = std::max(draw.bounds.bottom, quad.bottom);
    }
    if (part <= kMercenaryHead && (m_renderFlags & kRenderFxWave)) DrawMercenaryWave(*record, quad, palette);
    RenderSpriteBillboard(*this, quad, *record, palette, flags, 0, 0);
    draw.drawn = true;
  }
}

void CNpc::DrawMercenaryWave(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette) {
  // The wave of render flag 0x8 as the other actors draw it: a widened additive copy just in front.
  const CView* camera = ActorHooks.view();
  const float unit = 400.0f / (camera && camera->m_distance > 0 ? camera->m_distance : 300.0f);
  m_waveCounter = m_waveCounter >= 180 ? 0 : m_waveCounter + 1;
  LayerQuad copy = WidenedQuad(quad, (GetSinByDegree(m_waveCounter) * 1.5f + 5.0f) * unit);
  copy.topRhw -= 5e-5f;
  copy.bottomRhw -= 5e-5f;
  RenderSpriteBillboard(*this, copy, record, palette, kMercenaryFlagsAdditive, 0, 0);
}
