#pragma once
// The orb family's shared step: the flickering motes of the sparks (35), which the fireflies reuse.

class CEffectPrim;

// Per layer four motes that flash up and fade, each restarting in a new direction, height and
// texture; the lift of the attached actor's shadow scale in values[20].
bool UpdateFlickerMotes(CEffectPrim& prim);
