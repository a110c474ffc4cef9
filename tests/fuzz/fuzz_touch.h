#pragma once
// Reads every pixel of a decoded picture, so that the sanitizer sees a picture smaller than its size.
#include <cstdint>

#include "resources/bitmapres.h"

inline void TouchPicture(const CBitmapRes& image) {
  if (image.GetWidth() <= 0 || image.GetHeight() <= 0 || !image.GetData()) __builtin_trap();
  volatile uint32_t sum = 0;
  const uint32_t* p = image.GetData();
  for (int64_t i = 0, n = int64_t{image.GetWidth()} * image.GetHeight(); i < n; ++i) sum = sum + p[i];
  (void)image.GetPixel(image.GetWidth() - 1, image.GetHeight() - 1);
}
