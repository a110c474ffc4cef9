// The points where the modes hand unused resources back.
#include <gtest/gtest.h>

#include "modes/game/gamemode.h"
#include "modes/login/loginmode.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"

namespace {

class ReleasePointsTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The cache the fixture made: one taken before it would be gone by now.
    cache = InstanceCResourceCache();
    for (const char* name : {"texture\\held.bmp", "texture\\old.bmp", "texture\\fresh.bmp"})
      kestest::WriteDataFile(dir.Path(), name, kestest::MakeBmp24(1, 1, {kestest::Rgb(1, 2, 3)}));
  }
  void TearDown() override {
    cache->UnloadAll();
    PlatformTest::TearDown();
  }
  CResourceCache* cache = nullptr;
};

TEST_F(ReleasePointsTest, LeavingTheGameModeFreesWhatExpired) {
  cache->GetRes("held.bmp")->AddRef();
  cache->GetRes("old.bmp");
  clock.Advance(15001);
  cache->GetRes("fresh.bmp");
  CGameMode().Shutdown();
  EXPECT_EQ(cache->GetCachedCount(), 2u);
  EXPECT_EQ(cache->FindCached(cache->GetExtIndex("bmp"), "texture\\old.bmp"), nullptr);
}

TEST_F(ReleasePointsTest, LeavingTheLoginModeFreesEverythingUnheld) {
  CRes* held = cache->GetRes("held.bmp");
  held->AddRef();
  cache->GetRes("fresh.bmp");
  CLoginMode().Shutdown();
  EXPECT_EQ(cache->GetCachedCount(), 1u);
  EXPECT_EQ(cache->GetRes("held.bmp"), held);
}

}  // namespace
