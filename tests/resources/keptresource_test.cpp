// A resource kept from frame to frame is the cache's own, stamps its use as a per-frame look-up
// would (at least once a second), and is never used after the cache freed it.
#include "resources/keptresource.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"

namespace {

class KeptResourceTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    cache = InstanceCResourceCache();
    kestest::WriteDataFile(dir.Path(), "texture\\kept.bmp", kestest::MakeBmp24(1, 1, {kestest::Rgb(1, 2, 3)}));
  }
  void TearDown() override {
    cache->UnloadAll();
    PlatformTest::TearDown();
  }
  CResourceCache* cache = nullptr;
};

TEST_F(KeptResourceTest, StampsItsUseOnceASecondLikeALookUpEveryFrame) {
  KeptResource kept("kept.bmp");
  CRes* first = kept.Get(timeGetTime());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, cache->GetRes("kept.bmp"));
  const uint32_t stamped = first->LastUseTime();
  // Frames within the second: the handle, and no look-up.
  for (int frame = 0; frame < 60; ++frame) {
    clock.Advance(16);
    EXPECT_EQ(kept.Get(timeGetTime()), first);
  }
  EXPECT_EQ(first->LastUseTime(), stamped);
  // A second on, the look-up stamps the use again: the cache keeps it while it is drawn.
  clock.Advance(100);
  EXPECT_EQ(kept.Get(timeGetTime()), first);
  EXPECT_EQ(first->LastUseTime(), timeGetTime());
}

TEST_F(KeptResourceTest, LooksUpAgainOnceTheCacheFreedOrAddedAnything) {
  KeptResource kept("kept.bmp");
  CRes* first = kept.Get(timeGetTime());
  ASSERT_NE(first, nullptr);
  cache->UnloadRes(first);
  clock.Advance(16);
  CRes* again = kept.Get(timeGetTime());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, cache->FindCached(cache->GetExtIndex("bmp"), "texture\\kept.bmp"));
  // Another resource loaded: the kept one is looked up again, and is the same.
  kestest::WriteDataFile(dir.Path(), "texture\\other.bmp", kestest::MakeBmp24(1, 1, {kestest::Rgb(4, 5, 6)}));
  ASSERT_NE(cache->GetRes("other.bmp"), nullptr);
  clock.Advance(16);
  EXPECT_EQ(kept.Get(timeGetTime()), again);
  EXPECT_EQ(again->LastUseTime(), timeGetTime());
}

TEST_F(KeptResourceTest, AMissingFileIsNullEveryFrame) {
  KeptResource kept("absent.bmp");
  for (int frame = 0; frame < 3; ++frame) {
    clock.Advance(16);
    EXPECT_EQ(kept.Get(timeGetTime()), nullptr);
  }
}

}  // namespace
