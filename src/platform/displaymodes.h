#pragma once
// The modes the system's displays offer, for the game settings' resolution list.
#include <vector>

namespace plat {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};

// The modes of a display in the system's order (width, height, bits per pixel). Before the video
// system runs, or when it lists none, the desktop's size at 32 bits stands for them.
std::vector<DisplayMode> GetDisplayModes(int display);

// Whether a renderer's name is one of the software rasterisers (llvmpipe, softpipe, swrast).
bool IsSoftwareRendererName(const char* rendererName);

}  // namespace plat
