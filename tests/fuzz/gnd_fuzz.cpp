// Ground files: counts, strides and light-map block indices must fit the input; every table is read
// in place from it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_quiet.h"
#include "resources/gndres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  // A copy of exactly the input, so that reading past it is seen.
  std::vector<uint8_t> bytes(data, data + size);
  CGndRes gnd;
  if (!gnd.Parse(bytes.data(), bytes.size())) return 0;
  volatile size_t sum = 0;
  for (int i = -1; i <= gnd.GetTextureCount() && i < 256; ++i) sum = sum + gnd.GetTextureName(i).size();
  uint8_t map[CGndRes::kLightmapSize];
  for (int i = -1; i <= gnd.GetLightmapCount() && i < 256; ++i) {
    gnd.GetLightmap(i, map);
    sum = sum + map[255];
  }
  for (int i = -1; i <= gnd.GetSurfaceCount() && i < 256; ++i) sum = sum + gnd.GetSurface(i).lightmap;
  for (int y = -1; y <= gnd.GetHeight() && y < 64; ++y) {
    for (int x = -1; x <= gnd.GetWidth() && x < 64; ++x) sum = sum + static_cast<size_t>(gnd.GetCube(x, y).top);
  }
  return 0;
}
