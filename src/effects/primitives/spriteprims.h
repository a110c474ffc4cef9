#pragma once
// What the sprite primitives share (spriteprims.cpp): the drawing of the .act/.spr sprite once per
// segment record, so that a primitive with a trail leaves fading copies behind it; facing the
// camera; and the common end of their update.
#include <cstdint>

class CEffectPrim;
class CMatrix;

inline constexpr uint32_t kSpriteFacesCamera = 0x20;

// Draws the sprite of every segment in use with the view. A clip without an image, an action
// without motions or a frame past them, and a clip wholly off the screen draw nothing.
void DrawPrimSprites(CEffectPrim& prim, const CMatrix& view);
// m_angle3 = the facing less the camera's yaw.
void FaceCamera(CEffectPrim& prim);
// UpdateAlpha, ShiftSegments and the animation step: its result.
bool FinishSpriteStep(CEffectPrim& prim);
