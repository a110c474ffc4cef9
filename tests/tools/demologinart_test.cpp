// The demo's login pictures as the client shows them: the tiled login background keeps its smooth
// sky in the 16-bit texels that the texture cache makes of it, and the second race's "new" badge
// stays clear of the race's name on the creation screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/file/filesystem.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "support/gfx_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/uipath.h"

namespace {

class DemoLoginArt : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
    graphics = std::make_unique<kestest::RecordingGraphics>(640, 480, false);
  }
  void TearDown() override {
    cache.Clear();
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    PlatformTest::TearDown();
  }
  kestest::ScopedFileSystem files;
  std::unique_ptr<kestest::RecordingGraphics> graphics;
  CTextureCache cache;
};

// A five-bit channel of an A1R5G5B5 texel as the display widens it.
double Channel(uint32_t texel, int shift) { return static_cast<double>((texel >> shift) & 31) * 255.0 / 31.0; }

// The top row of tiles is sky from edge to edge: taken four rows at a time (the dither's height),
// each channel's mean moves on by far less than one five-bit step (8.2) from group to group, where
// a plain gradient would stand still for several groups and then jump a whole step.
TEST_F(DemoLoginArt, TiledSkyHasNoBandsInSixteenBitTexels) {
  constexpr int kGroup = 4;
  constexpr double kMostChange = 3.0;
  for (const char* set : {"T_", "T2_"}) {
    for (int column = 1; column <= 4; ++column) {
      char name[64];
      std::snprintf(name, sizeof name,
                    "%s\xB9\xE8\xB0\xE6"
                    "1-%d.bmp",
                    set, column);
      SCOPED_TRACE(std::string(set) + std::to_string(column));
      CTexture* tile = cache.GetTexture((std::string(kUIFolder) + name).c_str(), 0, 1);
      ASSERT_NE(tile, &DefaultTexture);
      ASSERT_EQ(tile->GetFormat(), kTextureA1R5G5B5);
      const int w = static_cast<int>(tile->GetUsedWidth()), h = static_cast<int>(tile->GetUsedHeight());
      ASSERT_EQ(w, 256);
      ASSERT_EQ(h, 256);
      std::vector<double> before;
      for (int top = 0; top + kGroup <= h; top += kGroup) {
        std::vector<double> mean(3, 0.0);
        for (int y = top; y < top + kGroup; ++y) {
          for (int x = 0; x < w; ++x) {
            const uint32_t texel = tile->GetSurface()->ReadPixel(0, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            for (int c = 0; c < 3; ++c) mean[static_cast<size_t>(c)] += Channel(texel, c * 5) / (kGroup * w);
          }
        }
        for (size_t c = 0; c < before.size(); ++c) {
          EXPECT_LE(std::abs(mean[c] - before[c]), kMostChange) << "rows from " << top << ", channel " << c;
        }
        before = mean;
      }
    }
  }
}

TEST_F(DemoLoginArt, NewBadgeStandsLeftOfTheSecondRaceName) {
  const std::string name = std::string(kUIFolder) + "make_character\\badge_new.bmp";
  auto* badge = dynamic_cast<CBitmapRes*>(InstanceCResourceCache()->GetRes(name.c_str()));
  ASSERT_NE(badge, nullptr);
  EXPECT_GT(badge->GetWidth(), 0);
  // The badge ends before the name begins.
  EXPECT_LT(UIDescriptRace::kBadgeX + badge->GetWidth(), UIDescriptRace::kNameX);
}

}  // namespace
