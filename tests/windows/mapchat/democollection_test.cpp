// The demo data carries the collection slot machine's sprite and actions: an idle action and a spin
// of at least eight motions, so that both stops (3 and 7) show a picture of their own.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/file/filesystem.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/gfx_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "windows/mapchat/collectionwnd.h"

namespace {

class DemoCollectionMachine : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
    graphics = std::make_unique<kestest::RecordingGraphics>(800, 600);
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    PlatformTest::TearDown();
  }
  kestest::ScopedFileSystem files;
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

TEST_F(DemoCollectionMachine, SpinHasBothStopsAsPicturesOfTheirOwn) {
  CResourceCache* cache = InstanceCResourceCache();
  const auto* act = dynamic_cast<const CActRes*>(cache->GetRes(CUICollectionSystemWnd::kActName));
  const auto* sprite = dynamic_cast<const CSprRes*>(cache->GetRes(CUICollectionSystemWnd::kSprName));
  ASSERT_NE(act, nullptr);
  ASSERT_NE(sprite, nullptr);
  EXPECT_GE(act->GetMotionCount(0), 1);
  ASSERT_GE(act->GetMotionCount(1), 8);
  constexpr int kLossStop = 3, kWinStop = 7;
  const CSpriteLayer& loss = act->GetMotion(1, kLossStop).GetSprClip(0);
  const CSpriteLayer& win = act->GetMotion(1, kWinStop).GetSprClip(0);
  EXPECT_NE(loss.m_sprIndex, win.m_sprIndex);
  for (const CSpriteLayer* clip : {&loss, &win}) {
    const SprImg* image = sprite->GetSprite(clip->m_sprType, clip->m_sprIndex);
    ASSERT_NE(image, nullptr);
    // Centred on the window's middle, inside the 196 x 256 window.
    EXPECT_EQ(clip->m_x, -image->width / 2);
    EXPECT_EQ(clip->m_y, -image->height / 2);
    EXPECT_LE(image->width, 196);
    EXPECT_LE(image->height, 256);
  }
}

}  // namespace
