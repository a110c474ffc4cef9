#pragma once
// Text straight on the frame being drawn, and the size of a text in a font.
#include <cstdint>

#include "platform/wintypes.h"

// Draws the text (font kind 0, 12 pixels) onto the render target at (x, y); returns 0.
int DrawTextOnScreen(int x, int y, const char* text, COLORREF color);
// The size of the text in that font; length 0 means up to the terminating zero. (0, 0) for a null
// or empty text.
SIZE MeasureText(const char* text, int length, int fontKind, int height, int style);
