#pragma once
// What the skill families share about how and where a skill shows: the simplified-effects option,
// a float handed to an effect as its bits, the world position of a cell on the ground and the
// quarter a caster faces on screen.
#include <cstdint>

#include "core/math3d.h"

class CGameMode;

namespace skillplaces {

// The simplified-effects option is on (false without a client context).
bool IsSimplified();
// A float as an effect's message takes it: its bits in a message value.
intptr_t FloatBits(float value);

// The world position of a cell: its middle on the ground's height (0 without a grid).
CVec3 CellPosition(CGameMode& mode, int32_t x, int32_t y);

// The caster's facing plus the view's turn, by quarter: 0 < a < 90 gives 1, 90 <= a < 180 gives
// 0, 180 <= a < 270 gives 3, anything else 2.
int32_t FacingQuarter(float angle);

}  // namespace skillplaces
