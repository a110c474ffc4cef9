#include "core/actdraw.h"

void DrawActFrame(int, int, CActRes*, CSprRes*, int, int, float, float, uint32_t, uint32_t) {}
