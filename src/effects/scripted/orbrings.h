#pragma once
// The rings of orbiting orbs the frame scripts launch on an effect's first tick: as many beads
// (138) or beam orbs (145) as the effect's offset x says, at most five, spread round the caster;
// and the spawner (151) that circles over a target actor launching effects on it.
#include <cstdint>

class CEffectPrim;
class CKesEffect;

inline constexpr int32_t kMostOrbitingOrbs = 5;

// The orbs of the ring: the offset's x truncated, at most five; none below one (or of no number).
int32_t OrbitingOrbCount(float offsetX);
// Launches the ring of beads of the style (10: a second, halo texture) and answers how many.
int32_t LaunchBeadRing(CKesEffect& effect, uint8_t style);
// Launches the ring of beam orbs, evenly spread, and answers how many.
int32_t LaunchBeamOrbRing(CKesEffect& effect);
// Launches the spawner of the kind over the effect's target: the whole id where the effect has one
// (the float copy in the offset's y cannot tell ids above 2^24 apart), else that copy.
CEffectPrim* LaunchSpawner(CKesEffect& effect, uint8_t kind);
