#include "resources/gndres.h"

#include <gtest/gtest.h>

#include "core/lebytes.h"
#include "resources/resourcecache.h"
#include "support/map_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::GndFile;
using kestest::Lightmap;

Lightmap Pattern(int seed) {
  Lightmap map;
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i * 7 + seed * 31);
  return map;
}

GndFile Ground(uint8_t minor) {
  GndFile file;
  file.minor = minor;
  file.width = 3;
  file.height = 2;
  file.cellSize = 12.5f;
  file.nameLength = 16;
  file.textures = {"grass.bmp", "rock\\cliff.bmp", "exactly16chars.b"};
  file.lightmaps = {Pattern(0), Pattern(1), Pattern(2)};
  file.surfaces = {{{0, 1, 0, 1}, {0, 0, 1, 1}, 1, 2, 0xFF808080u}, {{0.5f, 1, 0.5f, 1}, {0, 0, 1, 1}, -1, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    file.cubes.push_back({{float(i), float(i) + 1, float(i) + 2, float(i) + 3}, i % 2, -1, i == 5 ? 7 : 1});
  }
  return file;
}

class GndTest : public kestest::PlatformTest {
 protected:
  bool Parse(const Bytes& bytes) { return gnd.Parse(bytes.data(), bytes.size()); }
  CGndRes gnd;
};

TEST_F(GndTest, TablesAreReadInPlace) {
  Bytes bytes = kestest::MakeGnd(Ground(8));
  ASSERT_TRUE(Parse(bytes));
  EXPECT_TRUE(gnd.IsLoaded());
  EXPECT_EQ(gnd.GetWidth(), 3);
  EXPECT_EQ(gnd.GetHeight(), 2);
  EXPECT_EQ(gnd.GetCellSize(), 12.5f);
  ASSERT_EQ(gnd.GetTextureCount(), 3);
  EXPECT_EQ(gnd.GetTextureName(0), "grass.bmp");
  EXPECT_EQ(gnd.GetTextureName(1), "rock\\cliff.bmp");
  EXPECT_EQ(gnd.GetTextureName(2), "exactly16chars.b");  // a full entry without its NUL ends at the stride
  EXPECT_EQ(gnd.GetTextureName(3), "");
  ASSERT_EQ(gnd.GetSurfaceCount(), 2);
  GndSurface s = gnd.GetSurface(0);
  EXPECT_EQ(s.u[1], 1.0f);
  EXPECT_EQ(s.v[2], 1.0f);
  EXPECT_EQ(s.texture, 1);
  EXPECT_EQ(s.lightmap, 2);
  EXPECT_EQ(s.color, 0xFF808080u);
  EXPECT_EQ(gnd.GetSurface(1).texture, -1);
  GndCube c = gnd.GetCube(2, 1);  // record 5
  EXPECT_EQ(c.h[0], 5.0f);
  EXPECT_EQ(c.h[3], 8.0f);
  EXPECT_EQ(c.top, 1);
  EXPECT_EQ(c.front, -1);
  EXPECT_EQ(c.right, 7);
  EXPECT_EQ(gnd.GetCube(3, 0).top, 0);  // outside: zeros
}

TEST_F(GndTest, PackedLightmapsDecodeToThePlainOnesWithoutTheirLowBits) {
  CGndRes plain;
  Bytes plainBytes = kestest::MakeGnd(Ground(7)), packedBytes = kestest::MakeGnd(Ground(8));
  ASSERT_TRUE(plain.Parse(plainBytes.data(), plainBytes.size()));
  ASSERT_TRUE(Parse(packedBytes));
  ASSERT_EQ(gnd.GetLightmapCount(), 3);
  for (int i = 0; i < 3; ++i) {
    uint8_t a[256], b[256];
    ASSERT_TRUE(plain.GetLightmap(i, a));
    ASSERT_TRUE(gnd.GetLightmap(i, b));
    const Lightmap expected = Pattern(i);
    for (int t = 0; t < 256; ++t) {
      EXPECT_EQ(a[t], expected[t]);
      EXPECT_EQ(b[t], expected[t] & 0xF8) << "light map " << i << " byte " << t;
    }
  }
  uint8_t out[256];
  EXPECT_FALSE(gnd.GetLightmap(3, out));
  EXPECT_EQ(out[0], 0);
}

TEST_F(GndTest, LoadsThroughTheCache) {
  kestest::WriteDataFile(dir.Path(), "field.gnd", kestest::MakeGnd(Ground(9)));
  auto* res = static_cast<CGndRes*>(InstanceCResourceCache()->GetRes("FIELD.GND"));
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->GetTextureName(0), "grass.bmp");
  EXPECT_EQ(res->GetCube(0, 0).h[1], 1.0f);
  InstanceCResourceCache()->UnloadRes(res);
}

TEST_F(GndTest, RefusedFiles) {
  const Bytes good = kestest::MakeGnd(Ground(8));
  auto changed = [&](auto change) {
    GndFile f = Ground(8);
    change(f);
    return kestest::MakeGnd(f);
  };
  // Field offsets of Ground(8): width 6, texture count 18, light map count 26 + 48 = 74, block indices 90.
  auto patched = [&](size_t offset, int32_t value) {
    Bytes b = good;
    StoreLE32(b.data() + offset, static_cast<uint32_t>(value));
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    bool loadedFlag;
  } cases[] = {
      {"magic", Bytes{'H', 'V', 'G', 'X', 1, 8}, false},
      {"version 1.6", changed([](GndFile& f) { f.minor = 6; }), true},
      {"major 2", [&] { Bytes b = good; b[4] = 2; return b; }(), true},
      {"cube table short by a byte", Bytes(good.begin(), good.end() - 1), true},
      {"more cubes than bytes", patched(6, 4), true},
      {"negative width", patched(6, -3), true},
      {"texture count past the end", patched(18, 0x10000000), true},
      {"negative texture count", patched(18, -1), true},
      {"light map count past the end", patched(74, 1000000), true},
      {"a light map names a missing block", [&] { Bytes b = good; b[90] = 12; return b; }(), true},
  };
  for (const Case& c : cases) {
    CGndRes res;
    EXPECT_FALSE(res.Parse(c.bytes.data(), c.bytes.size())) << c.what;
    EXPECT_EQ(res.IsLoaded(), c.loadedFlag) << c.what;
  }
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(InstanceCResourceCache()->GetRes("none.gnd"), nullptr);
}

}  // namespace
