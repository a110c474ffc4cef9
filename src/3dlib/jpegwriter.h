#pragma once
// JPEG files of screenshots: rows of blue, green, red bytes, top row first, no padding.
#include <cstdint>
#include <string>

// Writes the image at the library's default quality; false when the file cannot be written.
bool WriteJpegBgr(const std::string& diskPath, const uint8_t* bgr, int width, int height);
