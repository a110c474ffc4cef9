#pragma once
// A picture laid over an n x n block of ground cells, turned about the block's middle: the texture
// corners of each cell, as the ground's cell quads take them.
#include <cstdint>

// Cell (col, row)'s corners in the order top-left, top-right, bottom-left, bottom-right, for a
// turn of that sine and cosine; mirrored flips the picture left for right.
void TurnedCellCorners(int32_t n, float sine, float cosine, int32_t col, int32_t row, bool mirrored, float (&uv)[4][2]);
