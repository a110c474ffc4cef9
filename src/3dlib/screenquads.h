#pragma once
// Screen rectangles and lines, queued as pre-transformed quads with the frame renderer.
//
// Minimal form: the filled rectangle only; textured rectangles and lines come with the drawing
// contexts.
#include <cstdint>

// Queues nothing when the colour's alpha byte is 0.
void DrawFilledRect(int x, int y, int width, int height, uint32_t color);
