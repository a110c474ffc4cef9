#include "support/world_fixture.h"

#include "resources/resourcecache.h"

namespace kestest {

void WorldTest::SetUp() {
  PlatformTest::SetUp();
  graphics = std::make_unique<RecordingGraphics>(800, 600);
}

void WorldTest::TearDown() {
  graphics.reset();
  if (CResourceCache* cache = InstanceCResourceCache()) cache->UnloadAll();
  PlatformTest::TearDown();
}

std::vector<DrawState> WorldTest::Flush() {
  graphics->device.ClearTrace();
  graphics->renderer->DrawScene();
  return ReplayDraws(graphics->device);
}

GroundResource::GroundResource(const GndFile& file) : bytes(MakeGnd(file)) {
  ok = res.Parse(bytes.data(), bytes.size());
}

GndFile FlatGround(int32_t width, int32_t height, float cellSize, bool walls) {
  GndFile gnd;
  gnd.width = width;
  gnd.height = height;
  gnd.cellSize = cellSize;
  gnd.textures = {"ground.bmp"};
  Lightmap map{};
  for (int t = 0; t < 64; ++t) {
    map[static_cast<size_t>(t)] = 128;
    for (int c = 0; c < 3; ++c) map[static_cast<size_t>(64 + 3 * t + c)] = 32;
  }
  gnd.lightmaps = {map};
  // A surface record belongs to its tile: every side of every cube names a tile of its own.
  const GndSurface tile{{0, 1, 0, 1}, {0, 0, 1, 1}, 0, 0, 0xFFFFFFFFu};
  for (int32_t i = 0; i < width * height; ++i) {
    const int32_t top = static_cast<int32_t>(gnd.surfaces.size());
    gnd.surfaces.insert(gnd.surfaces.end(), walls ? 3 : 1, tile);
    gnd.cubes.push_back({{0, 0, 0, 0}, top, walls ? top + 1 : -1, walls ? top + 2 : -1});
  }
  return gnd;
}

std::unique_ptr<C3dAttr> FlatAttr(int32_t width, int32_t height, float height0) {
  GatFile gat;
  gat.width = width;
  gat.height = height;
  gat.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {{height0, height0, height0, height0}, 0});
  const Bytes bytes = MakeGat(gat);
  auto attr = std::make_unique<C3dAttr>();
  attr->Parse(bytes.data(), bytes.size());
  return attr;
}

}  // namespace kestest
