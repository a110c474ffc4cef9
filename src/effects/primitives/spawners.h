#pragma once
// The orbs, droplets and effect spawners (138, 145, 150, 151): what their launching scripts share.
#include <cstdint>

struct PrimLayer;

// The droplets' colour code (a launch value: red, green and blue codes 0..99 as the decimal digits
// RRGGBB of the code's whole part, mod 1000000) into bytes 10 to 12; a code of no number, below 0
// or past the range counts as its value mod 1000000 of the whole part, 0 for none.
void SetDropletColourCode(PrimLayer& layer, float code);
