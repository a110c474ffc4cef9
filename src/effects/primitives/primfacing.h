#pragma once
// The squares that always face the camera (the facing quads, motes, drops and glow stacks): the
// update's first step turns layer 0's angle to the camera's yaw and layer 1's to its pitch, and
// the drawing turns each square's corners by those two.
#include <cstdint>

#include "core/math3d.h"

class CEffectPrim;

// Layer 0 angle = 360 - the camera's yaw, layer 1 angle = 450 - its pitch (less 360 from 360).
void TurnLayersToCamera(CEffectPrim& prim);
// The same, then the master's position into the primitive.
void FaceTheCamera(CEffectPrim& prim);

struct FacingCorners {
  CVec3 p[4];
};

// The four corners of a flat square of half diagonal d turned by spin in its plane (at spin, +90,
// +180, +270), each shifted by dx on x, then turned toward the camera by layers 1 and 0's angles.
FacingCorners FacingSquare(const CEffectPrim& prim, float d, int32_t spin, float dx = 0.0f);
// Corners at the four given angles instead of a square's.
FacingCorners FacingCornersAt(const CEffectPrim& prim, const int32_t (&angles)[4], float d, float dx);
// The corner angles of a sprite of the shape: the spin, then corners 1 to 3 turned back from it by
// the shape's row of the sprite shapes (the default row for a shape without one).
void SpriteShapeAngles(int32_t spin, int32_t shape, int32_t (&angles)[4]);
// The corners turned toward the camera by layers 1 and 0's angles.
void TurnToCamera(const CEffectPrim& prim, FacingCorners& corners);

// Whether the current map is the dim field whose facing squares are held at alpha 100.
bool OnDimFacingMap();
