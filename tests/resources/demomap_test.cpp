// The demo map that the demo data carries, read back through the cache as the world will read it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "resources/attrres.h"
#include "resources/gndres.h"
#include "resources/modelres.h"
#include "resources/resourcecache.h"
#include "resources/worldres.h"
#include "support/mapset_writers.h"
#include "support/platform_fixture.h"

namespace {

class DemoMapTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    kestest::PlatformTest::TearDown();
  }
};

TEST_F(DemoMapTest, EveryFileOfTheMapLoadsAndAgrees) {
  kestest::WriteDataFiles(dir.Path(), kestest::MakeDemoMap());
  CResourceCache* cache = InstanceCResourceCache();
  auto* world = static_cast<C3dWorldRes*>(cache->GetRes(kestest::kDemoMapName));
  ASSERT_NE(world, nullptr);
  auto* ground = static_cast<CGndRes*>(cache->GetResByString(world->GetGroundFileName()));
  auto* attr = static_cast<C3dAttr*>(cache->GetResByString(world->GetAttrFileName()));
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(attr, nullptr);
  // The three crates and the pond's fountain.
  ASSERT_EQ(world->GetModels().size(), 4u);
  for (const RswModel& placed : world->GetModels()) {
    auto* model = static_cast<C3dModelRes*>(cache->GetResByString(placed.modelName));
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->FindNode(placed.nodeName), nullptr);
  }
  EXPECT_TRUE(TakeBoxes().empty());

  // Attribute cells are a quarter of a ground cube and share its corner heights.
  ASSERT_EQ(attr->GetGridWidth(), ground->GetWidth() * 2);
  for (int y = 0; y < ground->GetHeight(); ++y) {
    for (int x = 0; x < ground->GetWidth(); ++x) {
      const GndCube cube = ground->GetCube(x, y);
      EXPECT_FLOAT_EQ(attr->GetCell(2 * x, 2 * y)->h[0], cube.h[0]);
      EXPECT_FLOAT_EQ(attr->GetCell(2 * x + 1, 2 * y + 1)->h[3], cube.h[3]);
      EXPECT_GE(cube.top, 0);
      EXPECT_LT(cube.top, ground->GetSurfaceCount());
      EXPECT_LT(ground->GetSurface(cube.top).texture, ground->GetTextureCount());
    }
  }
  // The crates stand on the ground, on cells that cannot be walked; two lie near the start cell and
  // one farther than 200 units, for the map loader's thread.
  const float startX = (kestest::kDemoStartCellX - attr->GetGridWidth() / 2) * 5.0f + 2.5f;
  const float startZ = (kestest::kDemoStartCellY - attr->GetGridHeight() / 2) * 5.0f + 2.5f;
  int far = 0, fountains = 0;
  for (const RswModel& placed : world->GetModels()) {
    EXPECT_FLOAT_EQ(placed.position.y, attr->GetHeight(placed.position.x, placed.position.z));
    if (placed.modelName == "demo\\fountain.rsm") {
      // In the pond, under the water's level, showing the demo's video.
      ++fountains;
      EXPECT_GT(placed.position.y, world->GetWater().level);
      auto* model = static_cast<C3dModelRes*>(cache->GetResByString(placed.modelName));
      EXPECT_EQ(model->GetVideoTextureNames(), std::vector<std::string>{"fountain.bik"});
      continue;
    }
    EXPECT_EQ(attr->GetCellTypeAt(placed.position.x, placed.position.z), 1);
    const float dx = placed.position.x - startX, dz = placed.position.z - startZ, y = placed.position.y;
    far += std::sqrt(dx * dx + dz * dz + y * y) > 200.0f;
  }
  EXPECT_EQ(far, 1);
  EXPECT_EQ(fountains, 1);
  EXPECT_EQ(attr->GetCellTypeAt(startX, startZ), 0);
  // A pond: ground below the water level (a greater y is lower).
  int underWater = 0;
  for (int y = 0; y < ground->GetHeight(); ++y) {
    for (int x = 0; x < ground->GetWidth(); ++x) underWater += ground->GetCube(x, y).h[0] > world->GetWater().level;
  }
  EXPECT_GT(underWater, 10);
  EXPECT_GE(ground->GetWidth(), 64);
  // Its textures and the ground's are files of the demo data.
  for (int t = 0; t < ground->GetTextureCount(); ++t) EXPECT_TRUE(cache->IsResExist(ground->GetTextureName(t)));
  EXPECT_TRUE(cache->IsResExist("demo\\crate.bmp"));
}

}  // namespace
