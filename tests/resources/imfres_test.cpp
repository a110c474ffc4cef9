#include "resources/imfres.h"

#include <gtest/gtest.h>

#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::ImfLayers;

bool Parse(CImfRes& imf, const Bytes& file) { return imf.Parse(file.data(), static_cast<uint32_t>(file.size())); }

// Layer 0 and layer 3 both have priority 2 at (action 1, motion 0); layer 1 holds a single action.
ImfLayers SampleLayers() {
  ImfLayers layers(4);
  layers[0] = {{{0, 1, 2}}, {{2, 10, 20}, {1, 11, 21}}};
  layers[1] = {{{1, 5, 6}}};
  layers[2] = {{{3, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}};
  layers[3] = {{{15, 0, 0}}, {{2, -7, 8}, {0, 0, 0}}};
  return layers;
}

TEST(ImfRes, DrawPriorityIsTheFirstLayerAtThatSlot) {
  CImfRes imf;
  ASSERT_TRUE(Parse(imf, kestest::MakeImf(1.01f, SampleLayers())));
  EXPECT_EQ(imf.GetLayerCount(), 4);
  EXPECT_EQ(imf.GetDrawPriority(2, 1, 0), 0);
  EXPECT_EQ(imf.GetDrawPriority(0, 1, 0), 2);
  EXPECT_EQ(imf.GetDrawPriority(2, 1, 1), 2);  // layer 1 has no action 1 and is passed over
  EXPECT_EQ(imf.GetDrawPriority(1, 0, 0), 1);
  EXPECT_EQ(imf.GetDrawPriority(15, 0, 0), -1);  // slot 15 is beyond the table, even where stored
  EXPECT_EQ(imf.GetDrawPriority(1, 1, 0), -1);   // layer 1 (the slot) has no action 1
  EXPECT_EQ(imf.GetDrawPriority(0, 0, 1), -1);
  EXPECT_EQ(imf.GetDrawPriority(-1, 0, 0), -1);
  POINT point = imf.GetPoint(3, 1, 0);
  EXPECT_EQ(point.x, -7);
  EXPECT_EQ(point.y, 8);
  point = imf.GetPoint(1, 1, 0);  // not in the file
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 0);
}

TEST(ImfRes, EmptyTableAnswersMinusOne) {
  CImfRes imf;
  ASSERT_TRUE(Parse(imf, kestest::MakeImf(1.5f, {}, -1)));
  EXPECT_EQ(imf.GetLayerCount(), 0);
  for (int slot = 0; slot < 15; ++slot) EXPECT_EQ(imf.GetDrawPriority(slot, 0, 0), -1);
}

TEST(ImfRes, RefusedFiles) {
  ImfLayers tooManyActions(1);
  tooManyActions[0].resize(105);
  ImfLayers hugeMotionCount(1);
  hugeMotionCount[0] = {{{1, 2, 3}}};
  Bytes motions = kestest::MakeImf(1.01f, hugeMotionCount);
  motions[16] = 0xFF, motions[17] = 0xFF, motions[18] = 0xFF, motions[19] = 0x0F;  // 268 million motions
  Bytes negative = kestest::MakeImf(1.01f, hugeMotionCount);
  negative[12] = 0xFF, negative[13] = 0xFF, negative[14] = 0xFF, negative[15] = 0xFF;  // -1 actions
  struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"version 1.0", kestest::MakeImf(1.0f, SampleLayers())},
      {"sixteen layers", kestest::MakeImf(1.01f, ImfLayers(16))},
      {"105 actions", kestest::MakeImf(1.01f, tooManyActions)},
      {"more motions than the file holds", motions},
      {"a negative action count", negative},
      {"too short for its header", Bytes{0, 0, 0x81}},
  };
  for (const auto& c : cases) {
    CImfRes imf;
    EXPECT_FALSE(Parse(imf, c.file)) << c.what;
    EXPECT_EQ(imf.GetLayerCount(), 0) << c.what;
  }
  // Every cut of a valid file is refused.
  Bytes file = kestest::MakeImf(1.01f, SampleLayers());
  for (size_t n = 0; n < file.size(); ++n) {
    CImfRes imf;
    EXPECT_FALSE(imf.Parse(file.data(), static_cast<uint32_t>(n))) << n;
  }
  CImfRes fifteen;
  EXPECT_TRUE(Parse(fifteen, kestest::MakeImf(1.01f, ImfLayers(15))));
}

class ImfCacheTest : public kestest::PlatformTest {};

TEST_F(ImfCacheTest, LoadsThroughTheCacheFromItsFolder) {
  kestest::WriteDataFile(dir.Path(), "imf\\knight_0.imf", kestest::MakeImf(1.01f, SampleLayers()));
  CResourceCache cache;
  cache.RegisterStandardTypes();
  auto* imf = dynamic_cast<CImfRes*>(cache.GetRes("Knight_0.imf"));
  ASSERT_NE(imf, nullptr);
  EXPECT_EQ(imf->GetDrawPriority(2, 1, 0), 0);
  EXPECT_EQ(cache.GetRes("missing_0.imf"), nullptr);
}

}  // namespace
