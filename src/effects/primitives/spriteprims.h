#pragma once
// What the sprite primitives share (spriteprims.cpp): the drawing of the .act/.spr sprite once per
// segment record, so that a primitive with a trail leaves fading copies behind it; facing the
// camera; and the common end of their update.
#include <cstdint>
#include <functional>

#include "3dlib/layerquad.h"
#include "core/math3d.h"

class CActFrame;
class CActRes;
class CEffectPrim;
class CFrameRenderer;
class CMatrix;
class CSprRes;
struct CSpriteLayer;
struct CActDrawRecord;

inline constexpr uint32_t kSpriteFacesCamera = 0x20;

// What a sprite primitive draws from: its act and sprite, the frame renderer and the frame of its
// current action and motion.
struct PrimSpriteFrame {
  const CActRes* act = nullptr;
  const CSprRes* spr = nullptr;
  const CFrameRenderer* renderer = nullptr;
  const CActFrame* frame = nullptr;
};
// The above, or false when one of them is missing or the action does not hold the motion (such a
// primitive draws nothing, not the action's first frame in its place).
bool FindPrimSpriteFrame(const CEffectPrim& prim, PrimSpriteFrame& found);
// Draws the sprite of every segment in use with the view. A clip without an image, an action
// without motions or a frame past them, and a clip wholly off the screen draw nothing.
void DrawPrimSprites(CEffectPrim& prim, const CMatrix& view);
// One clip of the sprite placed on the screen: its rectangle (rhw lifted by 0.0001, the clip's own
// colour, its angle plus m_angle3), the clip, its draw record and palette, and what its depths
// were worked from (the screen y of the place and its depth under the view).
struct SpriteClipPlace {
  LayerQuad quad;
  const CSpriteLayer* clip = nullptr;
  const CActDrawRecord* record = nullptr;
  const uint32_t* palette = nullptr;
  float screenY = 0, depth = 0;
};
using SpriteClipVisit = std::function<void(SpriteClipPlace&)>;
// Each clip of the current frame with an image and on the screen, placed at the world point at the
// scale, as the sprite drawing places a segment's.
void ForEachSpriteClip(CEffectPrim& prim, const CVec3& pos, float scale, const CMatrix& view,
                       const SpriteClipVisit& visit);
// The renderer's depth of a sprite's rows.
inline constexpr float kSpriteRowDepthFactor = 0.16f;
// The rectangle's depths again with another lift (0: none). Inline: every sprite record of the
// stores asks it for each clip.
inline void SetSpriteClipRhw(SpriteClipPlace& place, float lift) {
  place.quad.topRhw = 1.0f / ((place.quad.top - place.screenY) * kSpriteRowDepthFactor + place.depth) + lift;
  place.quad.bottomRhw = 1.0f / ((place.quad.bottom - place.screenY) * kSpriteRowDepthFactor + place.depth) + lift;
}
// The rectangle grown by `by` pixels on every side.
void GrowSpriteQuad(LayerQuad& quad, float by);
// m_angle3 = the facing less the camera's yaw.
void FaceCamera(CEffectPrim& prim);
// UpdateAlpha, ShiftSegments and the animation step: its result.
bool FinishSpriteStep(CEffectPrim& prim);
// The ground decal's (168) screen scale: shrunk by its caster's size class under the one effect
// whose decal follows it (1240), else as given.
float GroundDecalScale(const CEffectPrim& prim, float g);
