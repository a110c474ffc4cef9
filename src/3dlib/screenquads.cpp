#include "3dlib/screenquads.h"

void DrawFilledRect(int, int, int, int, uint32_t) {}
