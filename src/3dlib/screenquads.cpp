#include "3dlib/screenquads.h"

#include "3dlib/renderer.h"
#include "3dlib/texture.h"

namespace {
// z and rhw of the window system's filled and textured rectangles.
constexpr float kRectZ = 0.000001f;
constexpr float kRectRhw = 0.999999f;
}  // namespace

void DrawFilledRect(int x, int y, int width, int height, uint32_t color) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || (color >> 24) == 0) return;
  renderer->AddScreenQuad(&DefaultTexture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                          static_cast<float>(y + height), 0, 0, 0, 0, color, kRectZ, kRectRhw, kRenderScreenQuad);
}
