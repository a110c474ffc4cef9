#include "3dlib/screenquads.h"

#include <cmath>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "core/math3d.h"

namespace {
// z and rhw of the window system's filled and textured rectangles.
constexpr float kRectZ = 0.000001f;
constexpr float kRectRhw = 0.999999f;
// z and rhw of the corner quads.
constexpr float kCornerZ = 0.8f;
constexpr float kCornerRhw = 1.0f;

void QueueRect(CTexture* texture, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
               uint32_t color) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer || (color >> 24) == 0) return;
  renderer->AddScreenQuad(texture ? texture : &DefaultTexture, x, y, x + w, y + h, u0, v0, u1, v1, color, kRectZ,
                          kRectRhw, kRenderScreenQuad);
}

}  // namespace

void DrawFilledRect(int x, int y, int width, int height, uint32_t color) {
  QueueRect(&DefaultTexture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height), 0, 0, 0, 0, color);
}

void DrawTextureRect(int x, int y, int width, int height, uint32_t color, CTexture* texture) {
  QueueRect(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height), 0, 0, 1, 1, color);
}

void DrawTexturedRect(float x, float y, float width, float height, uint32_t color, CTexture* texture) {
  const CTexture* t = texture ? texture : &DefaultTexture;
  const float W = static_cast<float>(t->GetWidth() ? t->GetWidth() : 1);
  const float H = static_cast<float>(t->GetHeight() ? t->GetHeight() : 1);
  const float u0 = GraphicsDeviceState.TexelOffsetU / W, v0 = GraphicsDeviceState.TexelOffsetV / H;
  const float u1 = (static_cast<float>(t->GetUsedWidth()) + GraphicsDeviceState.TexelOffsetU) / W;
  const float v1 = (static_cast<float>(t->GetUsedHeight()) + GraphicsDeviceState.TexelOffsetV) / H;
  QueueRect(texture, x, y, width, height, u0, v0, u1, v1, color);
}

void DrawQuadCorners(const ScreenPoint corners[4], CTexture* texture, uint32_t color) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = texture;
  poly->srcBlend = gfx::BLEND_ONE;
  poly->destBlend = gfx::BLEND_INVSRCCOLOR;
  static const float kU[4] = {0, 1, 0, 1}, kV[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    ScreenVertex& v = poly->vertices[i];
    v.x = corners[i].x;
    v.y = corners[i].y;
    v.z = kCornerZ;
    v.rhw = kCornerRhw;
    v.diffuse = color;
    v.u = kU[i];
    v.v = kV[i];
  }
  renderer->AddRenderPoly(poly, kRenderScreenQuad);
}

void DrawThickLine(float x0, float y0, float x1, float y1, float halfWidth, CTexture* texture, uint32_t color) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return;
  float angle = std::acos(dx / length);
  if (dy / length < 0) angle = 6.283184f - angle;
  const float normal = angle + 1.570796f;
  const float ox = halfWidth * Cos(normal), oy = halfWidth * Sin(normal);
  const ScreenPoint corners[4] = {{x0 - ox, y0 - oy}, {x0 + ox, y0 + oy}, {x1 - ox, y1 - oy}, {x1 + ox, y1 + oy}};
  DrawQuadCorners(corners, texture, color);
}
