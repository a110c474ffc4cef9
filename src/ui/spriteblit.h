#pragma once
// One sprite frame copied into a window's surface at its own size: palette frames through the
// palette given, 32-bit frames from their texture. Rows above the surface's top edge are cut off and
// the rest starts at row 0.
#include <cstdint>

class CActFrame;
class CDCBitmap;
class CSprRes;
struct SprImg;

// The number of rows cut off at the top (0 when y is not negative).
int32_t BlitSpriteImage(CDCBitmap* surface, int x, int y, const SprImg& image, int sprType, const uint32_t* palette,
                        bool mirror);

// Every clip of the motion that shows a frame, each at its own size, its place an offset from (x, y).
void BlitMotionClips(CDCBitmap* surface, int x, int y, const CActFrame& motion, const CSprRes& sprite);
