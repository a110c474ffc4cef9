#pragma once
// Screen rectangles and lines. Minimal form: nothing is drawn.
#include <cstdint>

void DrawFilledRect(int x, int y, int width, int height, uint32_t color);
