// Ground files: counts, strides and light-map block indices must fit the input; every table is read
// in place from it. The ground mesh is then built from what was read and drawn in one recorded frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "resources/gndres.h"
#include "world/ground.h"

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
  CFrameRenderer* renderer = FuzzFrameRenderer();
  C3dGround15 ground;
  const float diffuse[3] = {1, 0.9f, 0.8f}, ambient[3] = {0.3f, 0.3f, 0.3f};
  ground.Build(gnd, {0.3f, 0.8f, 0.5f}, diffuse, ambient);
  ground.BuildLightGrid();
  ground.SetWater(-1.0f, gnd.GetWidth() % 13, gnd.GetHeight() % 4 - 1, 50, -7, 1.0f);
  ground.UpdateWater();
  const CMatrix view = FuzzCameraView();
  ground.RenderRectWithWater(view, {-1, -1, gnd.GetWidth(), gnd.GetHeight()}, true);
  ground.RenderRect(view, {0, 0, gnd.GetWidth() - 1, gnd.GetHeight() - 1}, false);
  float low, high;
  ground.GetRectHeightRange({0, 0, gnd.GetWidth() - 1, gnd.GetHeight() - 1}, low, high);
  CRay ray{{0, -100, 0}, {0.1f, 1, 0.05f}, 0};
  ground.MarkSurfacesHitByRay(ray, gnd.GetWidth() / 2, gnd.GetHeight() / 2, 1000);
  FuzzDrawFrame(renderer);
  return 0;
}
