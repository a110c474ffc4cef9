#pragma once
// The camera-facing quads: up to four squares, one per layer, centred on points[0..2] (world
// coordinates), coloured by layer 0's colour code (bytes[2]). The bolts and columns of
// facingquads.cpp move layer 0 and let layers 1 to 3 follow as a fading trail; the motes of
// facingmotes.cpp move each layer on its own.
#include <cstdint>

#include "core/math3d.h"

class CEffectPrim;
class CMatrix;
struct PrimLayer;

void RenderFacingQuads(CEffectPrim& prim, const CMatrix& view);

// The centre of a layer's square.
CVec3 FacingCentre(const PrimLayer& layer);
void SetFacingCentre(PrimLayer& layer, const CVec3& centre);
// Moves the centre by `speed` along the heading.
void MoveAlongHeading(PrimLayer& layer, int32_t heading, float speed);
// The heading in whole degrees from the centre toward the point.
int16_t HeadingToward(const PrimLayer& layer, const CVec3& point);
// An angle plus the turn, brought into 0..359.
int16_t TurnedAngle(int32_t angle, int32_t turn);
// One wandering direction of the motes and drops: the current angle walks toward its target (up
// by `up` to at most 359, down by `down` to at least 0), and a new target is drawn once it passed.
void WanderDirection(float& current, float& target, float up, float down);
