#pragma once
// One sprite layer's quad on the screen, as the drawn objects and the effects' sprite primitives
// work it out before they file it: corners, the depths of its top and bottom edges, colour, angle.
#include <cstdint>

struct LayerQuad {
  float left = 0, top = 0, right = 0, bottom = 0;
  float topRhw = 0, bottomRhw = 0;
  uint32_t color = 0xFFFFFFFF;
  int32_t angle = 0;
};
