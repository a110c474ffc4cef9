#pragma once
// The guide's portrait for the illustration window, "Illust\maren.bmp" under the interface folder:
// a bust on the colour key, so that only the figure covers the world behind it.
#include <string>

// False when a file cannot be written.
bool WriteIllustArt(const std::string& interface);
