#pragma once
// Bands of quads built column by column around an effect: each column gives a bottom and a top
// point; a column's right edge is its own pair, its left edge the pair of the column before, so
// column 0 only seeds the band and is never drawn. The cursor carries the last pair on.
#include <vector>

#include "core/math3d.h"

class CParticle;

struct BandCursor {
  CVec3 bottom{};
  CVec3 top{};
};

// The column's corners from its two points; the cursor then holds them.
void PlaceBandColumn(CParticle& particle, BandCursor& cursor, int column, const CVec3& bottom, const CVec3& top);
// Every column above 0 with the u slice of its place, (column - 1) / 21 to column / 21.
void DrawBandColumns(const std::vector<CParticle*>& columns, int columnTag);
