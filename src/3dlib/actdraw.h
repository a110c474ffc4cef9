#pragma once
// Drawing one motion of an action/sprite pair as screen quads (the cursor and animated icons), and a
// texture into a screen rectangle with an optional rotation. Both only fill pooled polygons.
#include <cstdint>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "platform/wintypes.h"
#include "resources/actres.h"

class CSprRes;
class CTexture;

// Every draw DrawActFrame does not do inline: a turned draw, several layers, a layer whose record
// is to be worked out (again), a layer without a frame, a pool or list that has to grow, other
// flags.
void DrawActFrameGeneral(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                         float angle, uint32_t color, uint32_t rendererFlags);

// One quad per visible layer of the motion at the integer screen position; angle in degrees
// (0: none), colour 0xAARRGGBB.
//
// Each layer reads its record; only a layer whose record no longer holds goes to the sprite's
// frames and the sprite pages. Most draws so touch two cache lines of the action object besides
// the polygon, make no map lookup or virtual call, and read nothing of the sprite object. Most
// draws are of an upright screen-quad motion of one layer whose record holds, with a polygon and a
// list place spare: that draw is a straight run of checks and stores, inline where it is drawn,
// and every other draw goes the general way.
inline void DrawActFrame(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                         float angle, uint32_t color, uint32_t rendererFlags) {
  using namespace spritequad;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const CActDrawRecord* head = nullptr;
  if (renderer && act && spr && angle == 0.0f) [[likely]] {
    head = act->HeldDrawRecord(action, motion, spr, g_spritePlacementEpoch);
  }
  RenderPolyQuad* poly = nullptr;
  if (head && head->layerCount == 1 && head->texture) [[likely]] {
    poly = renderer->FileScreenQuadIfSpare(rendererFlags);
  }
  if (!poly) [[unlikely]] {
    DrawActFrameGeneral(x, y, act, spr, action, motion, scale, angle, color, rendererFlags);
    return;
  }
  renderer->StampSpriteCell(head->lastUse);
  poly->texture = head->texture;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  PutUprightLayer(poly, *head, Float4{fx, fy, fx, fy}, Float4{scale, scale, scale, scale}, color);
}

// The rectangle turned by the angle in whole degrees about its centre; u and v are fractions of
// the texture's used area. Filed with the interface flags 0x201.
void DrawRotatedTexture(const RECT& rect, int angle, float rhw, uint32_t color, CTexture* texture, float uLeft,
                        float vTop, float uRight, float vBottom);

// The record of a found motion's layer at the index: its own while it holds, else worked out now
// from the sprite's frames and pages (null: nothing to draw). The second half is out of line.
const CActDrawRecord* ResolveActLayerRecord(CFrameRenderer& renderer, const CSprRes& spr, const CActDrawMotion& found,
                                            uint32_t index, uint8_t generation);
inline const CActDrawRecord* ActLayerRecordAt(CFrameRenderer& renderer, const CSprRes& spr, const CActDrawMotion& found,
                                              uint32_t index, uint8_t generation) {
  CActDrawRecord* record = &found.records[index];
  if (record->generation != generation) [[unlikely]] {
    return ResolveActLayerRecord(renderer, spr, found, index, generation);
  }
  renderer.StampSpriteCell(record->lastUse);
  return record;
}

// The layers of one motion found once, for drawers that read several of them in turn: each
// layer's record as FindActLayerRecord gives it, without searching the motion again. Inline: the
// layered drawers ask it for every clip of every character.
class ActLayerRecords {
 public:
  ActLayerRecords(const CActRes* act, const CSprRes* spr, int action, int motion)
      : m_renderer(InstanceCFrameRenderer()), m_act(act), m_spr(spr) {
    if (!m_renderer || !act || !spr) return;
    m_found = act->FindDrawMotion(action, motion);
    if (!m_found.records) return;
    const CActDrawRecord& head = m_found.records[m_found.slot];
    m_count = head.layerCount;
    m_more = head.moreLayers;
  }
  // Null when the layer has no frame or the motion has no such layer.
  const CActDrawRecord* Layer(int layer) const {
    if (!m_found.records || layer < 0 || static_cast<uint32_t>(layer) >= m_count) return nullptr;
    // Asked per layer: working out one layer may place a sprite and so start a new generation.
    const uint8_t generation = m_act->DrawGeneration(m_spr, g_spritePlacementEpoch);
    const uint32_t index = layer == 0 ? m_found.slot : m_more + static_cast<uint32_t>(layer) - 1;
    return ActLayerRecordAt(*m_renderer, *m_spr, m_found, index, generation);
  }

 private:
  CFrameRenderer* m_renderer = nullptr;
  const CActRes* m_act = nullptr;
  const CSprRes* m_spr = nullptr;
  CActDrawMotion m_found{};
  uint32_t m_count = 0;
  uint32_t m_more = 0;
};

// The record of one layer (counted from 0) of a motion as drawing works it out with the sprite's
// own palette, for drawers that place layers themselves (the map's sprite objects). Null when the
// layer has no frame or the motion has no such layer.
inline const CActDrawRecord* FindActLayerRecord(const CActRes* act, const CSprRes* spr, int action, int motion,
                                                int layer) {
  return ActLayerRecords(act, spr, action, motion).Layer(layer);
}
