#pragma once
// The orb family's shared step: the flickering motes of the sparks (35), which the fireflies reuse.

#include <cstdint>

#include "effects/primitives/primfacing.h"

class CEffectPrim;
struct PrimLayer;

// Per layer four motes that flash up and fade, each restarting in a new direction, height and
// texture; the lift of the attached actor's shadow scale in values[20].
bool UpdateFlickerMotes(CEffectPrim& prim);
// The motes' places on their circle of radius 4 round the primitive by their angles (y stays).
void PlaceFlickerMotes(PrimLayer& layer);
// Mote i's texture index, held to the five pictures.
int32_t FlickerMoteTexture(const PrimLayer& layer, int32_t i);
// The square's corners at mote i, lifted by values[20]: plain, or mirrored (P1 P0 P3 P2) by its
// picture and the side of the camera it is on, so that every picture faces the same way.
FacingCorners FlickerMoteCorners(const CEffectPrim& prim, const PrimLayer& layer, int32_t i,
                                 const FacingCorners& square);
