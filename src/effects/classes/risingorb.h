#pragma once
// The rising orb that the petals and the level-99 orbs share: it waits unseen below its start height,
// climbs at its own rise while it drifts sideways along the sines of two wandering angles, shines
// fully for 20 units, fades over the next 10 and starts again at a new random depth. A particle keeps
// its four angles (current x, current z, target x, target z) in four effect values from `firstValue`.
#include "core/math3d.h"

class CParticle;

void RestartRisingOrb(CParticle& particle, CVec3& offset, int firstValue);
// One step; the rise is the particle's speed scale.
void StepRisingOrb(CParticle& particle, CVec3& offset, int firstValue);
