#pragma once
// Screen rectangles and lines, queued as pre-transformed quads with the frame renderer (render flags
// 0x201, vertices top-left, top-right, bottom-left, bottom-right). The window system draws its
// panels, chat backgrounds and textured buttons with them, the modes their fades and boxes.
#include <cstdint>

class CTexture;

struct ScreenPoint {
  float x = 0, y = 0;
};

// The rectangles queue nothing when the colour's alpha byte is 0.
void DrawFilledRect(int x, int y, int width, int height, uint32_t color);
// The whole texture (u, v from 0 to 1) over the rectangle; DefaultTexture when texture is null.
void DrawTextureRect(int x, int y, int width, int height, uint32_t color, CTexture* texture);
// The texture's used area over the rectangle, with the device's texel offset.
void DrawTexturedRect(float x, float y, float width, float height, uint32_t color, CTexture* texture);
// A quad from four corners (first, second, third, fourth), blended one plus inverse source colour.
void DrawQuadCorners(const ScreenPoint corners[4], CTexture* texture, uint32_t color);
// A line of the given half width as a quad; nothing for a line of length 0.
void DrawThickLine(float x0, float y0, float x1, float y1, float halfWidth, CTexture* texture, uint32_t color);
