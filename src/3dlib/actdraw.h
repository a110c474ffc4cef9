#pragma once
// Drawing one motion of an action/sprite pair as screen quads (the cursor and animated icons), and a
// texture into a screen rectangle with an optional rotation. Both only fill pooled polygons.
#include <cstdint>

#include "platform/wintypes.h"

class CActRes;
class CSprRes;
class CTexture;

// One quad per visible layer of the motion at the integer screen position; angle in degrees
// (0: none), colour 0xAARRGGBB.
void DrawActFrame(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                  float angle, uint32_t color, uint32_t rendererFlags);
// The rectangle turned by the angle in whole degrees about its centre; u and v are fractions of
// the texture's used area. Filed with the interface flags 0x201.
void DrawRotatedTexture(const RECT& rect, int angle, float rhw, uint32_t color, CTexture* texture, float uLeft,
                        float vTop, float uRight, float vBottom);
