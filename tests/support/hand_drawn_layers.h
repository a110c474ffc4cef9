#pragma once
// A sprite object whose body a test draws by hand, layer by layer, as the drawing is meant to go:
// each layer with an image looked up, its quad from ComputeLayerQuad about the projected anchor,
// filed by RenderSpriteBillboard with the layers' flags (translucent below full alpha), the pick
// rectangle spanning the filed quads. What RenderBody files for an object without render effects,
// height offset or palette of its own is expected to be exactly this.
#include <algorithm>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "actors/actorframe.h"
#include "actors/renderobject.h"
#include "core/math3d.h"
#include "resources/actres.h"
#include "resources/sprres.h"

namespace kestest {

template <class Object>
class HandDrawnLayers : public Object {
 public:
  // Files the layers of the current frame; the pick rectangle goes to AddToPickTree when any was
  // filed.
  void DrawByHand(const CMatrix& view) {
    CFrameRenderer* renderer = InstanceCFrameRenderer();
    CActRes* act = this->m_actRes;
    CSprRes* spr = this->m_sprRes;
    if (!renderer || !act || !spr) return;
    float x = 0, y = 0, rhw = 0;
    renderer->ProjectPoint(this->m_pos, view, x, y, rhw);
    const float s = ActorFrame().spriteScale * rhw;
    this->m_screenZoom = s / 1.34f;
    this->UpdateGroundLight();
    ObjectBounds bounds{1e9f, 1e9f, -1e9f, -1e9f, rhw};
    bool any = false;
    const CActFrame& motion = act->GetMotion(this->m_curAction, this->m_curMotion);
    for (int i = 0; i < motion.GetLayerCount(); ++i) {
      const CSpriteLayer& layer = motion.GetSprClip(i);
      if (layer.m_sprIndex == -1) continue;
      const CActDrawRecord* record = FindActLayerRecord(act, spr, this->m_curAction, this->m_curMotion, i);
      LayerQuad quad;
      if (!record || !this->ComputeLayerQuad(*record, layer, x, y, rhw, s, i, false, quad)) continue;
      bounds.left = std::min({bounds.left, quad.left, quad.right});
      bounds.right = std::max({bounds.right, quad.left, quad.right});
      bounds.top = std::min(bounds.top, quad.top);
      bounds.bottom = std::max(bounds.bottom, quad.bottom);
      const uint32_t flags = (quad.color >> 24) < 255 ? kRenderTranslucent : kRenderTranslucent | kRenderZWrite;
      RenderSpriteBillboard(*this, quad, *record, spr->m_pal, flags, 0, 0);
      any = true;
    }
    if (any) this->AddToPickTree(bounds, x, y);
  }
};

}  // namespace kestest
