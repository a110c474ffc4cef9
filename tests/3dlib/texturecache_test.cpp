#include "3dlib/texturecache.h"

#include <gtest/gtest.h>

#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"

namespace {

class TextureCacheTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    graphics = std::make_unique<kestest::RecordingGraphics>(640, 480, false);
  }
  void TearDown() override {
    cache.Clear();
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    PlatformTest::TearDown();
  }
  void Image(const std::string& name, int w, int h, uint32_t color = 0xFF336699) {
    kestest::WriteDataFile(dir.Path(), "texture\\" + name,
                           kestest::MakeBmp24(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, color)));
  }

  std::unique_ptr<kestest::RecordingGraphics> graphics;
  CTextureCache cache;
};

TEST_F(TextureCacheTest, SameNameGivesTheSameTextureAndCaseMatters) {
  Image("a.bmp", 4, 2);
  CTexture* first = cache.GetTexture("a.bmp", 0, 1);
  ASSERT_NE(first, &DefaultTexture);
  EXPECT_EQ(first->GetUsedWidth(), 4u);
  EXPECT_STREQ(first->GetName(), "a.bmp");
  EXPECT_EQ(first->GetLastUse(), clock.Milliseconds());
  clock.Advance(500);
  EXPECT_EQ(cache.GetTexture("a.bmp", 0, 1), first);
  EXPECT_EQ(first->GetLastUse(), clock.Milliseconds());
  EXPECT_NE(cache.GetTexture("A.bmp", 0, 1), first);  // the file is found either way, but the key differs
  EXPECT_EQ(cache.GetCount(), 2u);
}

TEST_F(TextureCacheTest, MissingImageGivesACachedTransparentPlaceholder) {
  CTexture* missing = cache.GetTexture("none.bmp", 0, 0);
  ASSERT_NE(missing, &DefaultTexture);
  EXPECT_EQ(missing->GetWidth(), 1u);
  EXPECT_EQ(missing->GetHeight(), 1u);
  EXPECT_EQ(missing->GetSurface()->ReadPixel(0, 0, 0), 0u);
  EXPECT_EQ(cache.GetTexture("none.bmp", 0, 0), missing);
  // A video name outside the game mode is a placeholder too.
  EXPECT_EQ(cache.GetTexture("intro.bik", 0, 0)->GetWidth(), 1u);
}

TEST_F(TextureCacheTest, PurgeKeepsRecentAndLockedTextures) {
  for (const char* name : {"old.bmp", "recent.bmp", "locked.bmp"}) Image(name, 2, 2);
  cache.GetTexture("old.bmp", 0, 0);
  cache.GetTexture("locked.bmp", 0, 0)->AddLock();
  clock.Advance(2);
  cache.GetTexture("recent.bmp", 0, 0);
  clock.Advance(14999);  // old: 15,001 ms, recent: 14,999 ms
  cache.PurgeUnused();
  EXPECT_EQ(cache.Find("old.bmp"), nullptr);
  EXPECT_NE(cache.Find("recent.bmp"), nullptr);
  ASSERT_NE(cache.Find("locked.bmp"), nullptr);
  cache.ReleaseTexture(cache.Find("locked.bmp"));
  EXPECT_NE(cache.Find("locked.bmp"), nullptr);
  cache.ReleaseTexture(cache.Find("recent.bmp"));
  EXPECT_EQ(cache.Find("recent.bmp"), nullptr);
  cache.ReleaseTexture(&DefaultTexture);
  cache.Find("locked.bmp")->RemoveLock();
}

TEST_F(TextureCacheTest, TheSourceImageIsFreedOnlyWhenNobodyElseHoldsIt) {
  Image("held.bmp", 2, 2);
  Image("free.bmp", 2, 2);
  CResourceCache* resources = InstanceCResourceCache();
  CRes* held = resources->GetRes("held.bmp");
  ASSERT_NE(held, nullptr);
  held->AddRef();
  const size_t before = resources->GetCachedCount();
  cache.GetTexture("held.bmp", 0, 0);
  cache.GetTexture("free.bmp", 0, 0);
  EXPECT_EQ(resources->GetCachedCount(), before);  // held stays; free was loaded and let go again
  EXPECT_EQ(held->UseCount(), 1);
  held->Release();
}

TEST_F(TextureCacheTest, DetailDivisorShrinksTexturesWithoutTheFullResolutionFlag) {
  Image("big.bmp", 256, 256);
  Image("full.bmp", 256, 256);
  CTexture* big = cache.GetTexture("big.bmp", 0, 0);
  CTexture* full = cache.GetTexture("full.bmp", 0, 1);
  EXPECT_EQ(big->GetWidth(), 256u);
  RenderOptions.TextureDetailDivisor = 2;
  cache.ReloadAll();
  EXPECT_EQ(big->GetWidth(), 128u);
  EXPECT_EQ(big->GetHeight(), 128u);
  EXPECT_EQ(full->GetWidth(), 256u);
  EXPECT_EQ(cache.GetTexture("missing.bmp", 0, 0)->GetWidth(), 1u);  // 1 / 2 texels rounds up to one
  std::unique_ptr<CTexture> made(CreateTextureByDetail(64, 32, std::vector<uint32_t>(64 * 32, 0xFFFFFFFF).data(),
                                                       kTextureA1R5G5B5, 0, 0));
  EXPECT_EQ(made->GetWidth(), 32u);
  EXPECT_EQ(made->GetFullResolution(), 0);
}

}  // namespace
