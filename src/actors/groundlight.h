#pragma once
// The light of the ground's light grid at a world place: the colour a ground-lit sprite object
// standing there is multiplied by (white without a lit ground, or off the map).
#include <cstdint>

class C3dGround15;

uint32_t GroundLightAt(const C3dGround15* ground, float x, float z);
