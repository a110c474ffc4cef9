#pragma once
// Drawing one motion of an action/sprite pair as screen quads.
//
// Minimal form: nothing is drawn until sprites and the frame renderer can be drawn.
#include <cstdint>

class CActRes;
class CSprRes;

void DrawActFrame(int x, int y, CActRes* act, CSprRes* spr, int action, int motion, float scale, float angle,
                  uint32_t color, uint32_t rendererFlags);
