#pragma once
// The world's tests: the recording graphics device with its frame renderer over a platform of fakes,
// and map resources read from bytes that the fixture keeps alive.
#include <memory>
#include <vector>

#include "resources/attrres.h"
#include "resources/gndres.h"
#include "support/gfx_fixture.h"
#include "support/map_writers.h"
#include "support/platform_fixture.h"

namespace kestest {

class WorldTest : public PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The draws of the queued frame, as the device received them.
  std::vector<DrawState> Flush();

  std::unique_ptr<RecordingGraphics> graphics;
};

// A ground resource read from the bytes of a ground file.
struct GroundResource {
  explicit GroundResource(const GndFile& file);
  GroundResource(const GroundResource&) = delete;
  GroundResource& operator=(const GroundResource&) = delete;
  Bytes bytes;
  CGndRes res;
  bool ok = false;
};

// A ground of width x height cells of that size: every cube has heights 0 and a tile of its own on
// top (and, when walls is set, on its front and right sides too), each white with texture 0 and
// light map 0; one light map of intensity 128 and colour (32, 32, 32).
GndFile FlatGround(int32_t width, int32_t height, float cellSize, bool walls = false);

// A cell attribute grid of width x height cells, all of the given height and type 0.
std::unique_ptr<C3dAttr> FlatAttr(int32_t width, int32_t height, float height0 = 0.0f);

}  // namespace kestest
