// An object's shadow: the one layer of the shadow's sprite, laid flat under the object at its
// ground's height and sized by the object's scale and shadow factor. Every actor of a frame draws
// the same layer, so what it comes to is kept as a plan while its record stays as it was found.
#include <cstdint>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "actors/actorframe.h"
#include "actors/renderobject.h"
#include "actors/renderobject_quads.h"
#include "resources/actdrawbinds.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/world.h"

ActorDrawStateData ActorDrawState;

void UseShadowLook(CSprRes* spr, CActRes* act) {
  ActorDrawState.Reset();
  ActorDrawState.shadowGiven = spr || act;
  ActorDrawState.shadowSpr = spr;
  ActorDrawState.shadowAct = act;
}

namespace {

// The shadow's sprite and action: looked up once a frame, unless given.
bool FindShadowLook(CFrameRenderer& renderer, CSprRes*& spr, CActRes*& act) {
  ActorDrawStateData& shadow = ActorDrawState;
  const uint32_t frame = renderer.GetFrameCount();
  // A frame count that went back is another renderer's: its frames are not waited for.
  const bool missWaits =
      shadow.shadowMissed && frame >= shadow.shadowFrame && frame - shadow.shadowFrame < kShadowMissFrames;
  if (!shadow.shadowGiven && (!shadow.shadowLooked || (shadow.shadowFrame != frame && !missWaits))) {
    shadow.shadowLooked = true;
    shadow.shadowFrame = frame;
    // Data without a shadow draws none, without a complaint every frame.
    CResourceCache* cache = InstanceCResourceCache();
    const bool present = cache && cache->IsResExist("shadow.act") && cache->IsResExist("shadow.spr");
    shadow.shadowAct = present ? dynamic_cast<CActRes*>(cache->GetRes("shadow.act")) : nullptr;
    shadow.shadowSpr = present ? dynamic_cast<CSprRes*>(cache->GetRes("shadow.spr")) : nullptr;
    shadow.shadowMissed = !present;
  }
  spr = shadow.shadowSpr;
  act = shadow.shadowAct;
  return spr && act;
}

// What the shadow's one layer comes to, the same for every actor: its record's page cell, texture
// and box by its scales, its colour. Kept from the draw that found the record held: while the look
// is the same pair, its action object's actions are the same and no placement, sprite object or
// drawing generation has come since, the record would be found held again as it stands (see
// actdrawbinds.h), and a draw takes the plan instead of looking again.
struct ShadowLayerPlan {
  const CSprRes* spr = nullptr;
  const CActRes* act = nullptr;
  // The placement epoch, drawing generations and last sprite serial added up when the record was
  // found held with a texture; 0 (below any such sum, the epoch starting at 1) when not.
  uint64_t counts = 0;
  uint64_t actions = 0;  // the action object's actions serial then
  const CActDrawRecord* record = nullptr;
  float extent[4] = {};  // left, top, right, bottom by the layer's scales
  uint32_t color = 0;
  const uint32_t* palette = nullptr;

  // Each of the three only ever counts up: their sum stays the same only while each does.
  static uint64_t CountsNow() { return g_spritePlacementEpoch + ActDrawGenerationCount() + LastSpriteSerial(); }
  bool Holds(const CSprRes* s, const CActRes* a) const {
    return s == spr && a == act && CountsNow() == counts && a->ActionsSerial() == actions;
  }
};
ShadowLayerPlan KeptShadowPlan;  // drawing runs on the main thread only

// The shadow's record looked up (stamped when it holds, else worked out again) and the plan made
// from it; kept for the next draws only when it held. False: nothing to draw.
bool MakeShadowPlan(CFrameRenderer& renderer, CSprRes& spr, CActRes& act) {
  ShadowLayerPlan& plan = KeptShadowPlan;
  plan.counts = 0;
  const CActDrawRecord* found = act.HeldDrawRecord(0, 0, &spr, g_spritePlacementEpoch);
  const bool held = found && found->layerCount > 0;
  if (held) {
    renderer.StampSpriteCell(found->lastUse);
  } else {
    found = FindActLayerRecord(&act, &spr, 0, 0, 0);
  }
  if (!found) return false;
  const float scales[4] = {found->xScale, found->yScale, found->xScale, found->yScale};
  for (int k = 0; k < 4; ++k) plan.extent[k] = found->extent[k] * scales[k];
  plan.record = found;
  plan.color = act.GetMotion(0, 0).GetSprClip(0).GetArgb();
  plan.palette = spr.m_pal;
  plan.spr = &spr;
  plan.act = &act;
  // A record without a texture draws nothing: its plan is not kept.
  plan.counts = held && found->texture ? ShadowLayerPlan::CountsNow() : 0;
  plan.actions = act.ActionsSerial();
  return true;
}

// The kept plan, its record's cell stamped as a lookup stamps it, or a new one; null: nothing to
// draw.
const ShadowLayerPlan* ShadowPlanFor(CFrameRenderer& renderer, CSprRes& spr, CActRes& act) {
  if (KeptShadowPlan.Holds(&spr, &act)) {
    renderer.StampSpriteCell(KeptShadowPlan.record->lastUse);
    return &KeptShadowPlan;
  }
  return MakeShadowPlan(renderer, spr, act) ? &KeptShadowPlan : nullptr;
}

// Where the shadow lies on the screen: the body's own anchor while the object stands on its ground
// (as actors do after every step; without a world the ground is the object's own place), else the
// ground under it projected.
CRenderObject::ScreenAnchor ShadowAnchor(const CRenderObject& object, const ActorFrameValues& frame,
                                         const CMatrix& view, const CRenderObject::ScreenAnchor* body) {
  CVec3 ground = object.m_pos;
  bool onGround = true;
  if (frame.world) {
    frame.world->GetGroundHeight(object.m_pos.x, object.m_pos.z, ground.y, object.m_groundMemo);
    onGround = ground.y == object.m_pos.y;
  }
  if (body && onGround) return *body;
  CRenderObject::ScreenAnchor at;
  frame.renderer->ProjectPoint(ground, view, at.x, at.y, at.rhw);
  return at;
}

// The shadow's quad about its anchor, lifted by the object's height offset, with its edges'
// depths: false when it files nothing (behind the eye or wholly off the screen).
bool PlaceShadow(const CRenderObject& object, const ActorFrameValues& frame, const ShadowLayerPlan& plan, float scale,
                 CRenderObject::ScreenAnchor at, LayerQuad& quad) {
  if (at.rhw <= 0) return false;
  const float s = frame.spriteScale * at.rhw;
  const float size = s * scale * object.m_shadowFactor;
  const float lift = static_cast<float>(object.m_offsetY) * object.m_scale * frame.ratioY;
  const float ay = at.y - lift * (s / 1.34f);
  quad.left = at.x + plan.extent[0] * size;
  quad.top = ay + plan.extent[1] * size;
  quad.right = at.x + plan.extent[2] * size;
  quad.bottom = ay + plan.extent[3] * size;
  if (quad.right < 0 || quad.bottom < 0 || frame.width < quad.left || frame.height < quad.top) return false;
  const float w = 1.0f / at.rhw;
  quad.topRhw = 1.0f / (w - (quad.top - ay) * 0.16f) + 1e-5f;
  quad.bottomRhw = 1.0f / (w - (quad.bottom - ay) * 0.16f) + 1e-5f;
  quad.color = plan.color;
  quad.angle = 0;
  return true;
}

bool CastsShadow(const CRenderObject& object, float scale) {
  return object.m_renderJob != 565 && object.m_hasShadow && object.m_shadowFactor != 0 && scale != 0;
}

}  // namespace

void CRenderObject::RenderShadow(const CMatrix& view, float scale) { RenderShadowAt(view, scale, nullptr); }

void CRenderObject::RenderShadowAt(const CMatrix& view, float scale, const CRenderObject::ScreenAnchor* body) {
  if (!CastsShadow(*this, scale)) return;
  const ActorFrameValues& frame = ActorFrame();
  CSprRes* spr = nullptr;
  CActRes* act = nullptr;
  if (!frame.renderer || !FindShadowLook(*frame.renderer, spr, act)) return;
  const ShadowLayerPlan* plan = ShadowPlanFor(*frame.renderer, *spr, *act);
  if (!plan) return;
  LayerQuad quad;
  if (!PlaceShadow(*this, frame, *plan, scale, ShadowAnchor(*this, frame, view, body), quad)) return;
  DrawUprightLayer(*this, quad, *plan->record, plan->palette, kRenderFlagsLayer);
}
