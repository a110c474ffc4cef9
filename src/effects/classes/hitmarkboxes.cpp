// The boxes of the digits' glyphs and the signs' frames (hitmarkbox.h).
#include <algorithm>
#include <cmath>

#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "effects/classes/hitmarkbox.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"

bool HitBoxesFit(const CRenderObject& p) {
  return ObjectActRes(p) && ObjectSprRes(p) && DrawsBareFrame(p) && !IsAltRenderMode();
}

HitFrameBox MeasureHitFrame(const CRenderObject& painter, int32_t action, int32_t motion,
                            std::vector<const CActDrawRecord*>& records) {
  HitFrameBox box;
  box.firstRecord = static_cast<uint32_t>(records.size());
  const CActRes* act = ObjectActRes(painter);
  const CSprRes* spr = ObjectSprRes(painter);
  if (!act || !spr) return box;
  box.generation = act->DrawGeneration(spr, g_spritePlacementEpoch);
  box.actions = act->ActionsSerial();
  const CActDrawMotion found = act->FindDrawMotion(action, motion);
  if (!found.records) return box;
  const CActDrawRecord& head = found.records[found.slot];
  const CActFrame& frame = act->GetMotion(action, motion);
  if (head.layerCount == 0 || head.layerCount != static_cast<uint32_t>(frame.GetLayerCount())) return box;
  const int32_t turn = ObjectLayerTurn(painter);
  box.held = true;
  box.left = box.top = 1e30f;
  box.right = box.bottom = -1e30f;
  for (uint32_t i = 0; i < head.layerCount && box.held; ++i) {
    const CSpriteLayer& layer = frame.GetSprClip(static_cast<int>(i));
    if (layer.m_sprIndex == -1) continue;  // draws nothing
    const CActDrawRecord& record = i == 0 ? head : found.records[head.moreLayers + i - 1];
    box.held = record.generation == box.generation && layer.m_angle + turn == 0;
    records.push_back(&record);
    const float x0 = record.extent[0] * record.xScale, x1 = record.extent[2] * record.xScale;
    const float y0 = record.extent[1] * record.yScale, y1 = record.extent[3] * record.yScale;
    box.left = std::min({box.left, x0, x1});
    box.right = std::max({box.right, x0, x1});
    box.top = std::min({box.top, y0, y1});
    box.bottom = std::max({box.bottom, y0, y1});
  }
  if (!box.held) records.resize(box.firstRecord);
  box.recordCount = static_cast<uint32_t>(records.size()) - box.firstRecord;
  return box;
}

bool HitFrameHolds(const CRenderObject& painter, const HitFrameBox& box) {
  const CActRes* act = ObjectActRes(painter);
  const CSprRes* spr = ObjectSprRes(painter);
  return act && spr && act->DrawGeneration(spr, g_spritePlacementEpoch) == box.generation &&
         act->ActionsSerial() == box.actions;
}

bool HitBoxSurelyOff(const HitFrameBox& box, float x, float y, float k, float width, float height) {
  if (!box.held) return false;
  const float left = x + box.left * k, right = x + box.right * k;
  const float top = y + box.top * k, bottom = y + box.bottom * k;
  if (std::isnan(left + right + top + bottom)) return false;
  const float margin = 2.0f + 1e-3f * (std::fabs(x) + std::fabs(y) + (right - left) + (bottom - top));
  return right + margin < 0 || left - margin > width || bottom + margin < 0 || top - margin > height;
}

void UseHitFrame(const HitFrameBox& box, const std::vector<const CActDrawRecord*>& records,
                 const CFrameRenderer& renderer) {
  for (uint32_t k = box.firstRecord; k < box.firstRecord + box.recordCount; ++k) {
    renderer.StampSpriteCell(records[k]->lastUse);
  }
}
