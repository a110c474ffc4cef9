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

// A channel of a 16-bit texel (`bits` bits at `shift`) as the display widens it.
double Channel(uint32_t texel, int shift, int bits) {
  const uint32_t top = (1u << bits) - 1;
  return static_cast<double>((texel >> shift) & top) * 255.0 / top;
}

// Skies of the login screens, as the texture cache keeps them in 16-bit texels: taken four rows at
// a time (the dither's height), each channel's mean moves on by far less than one level (8.2 for
// five bits, 17 for four) from group to group, where a plain gradient would stand still for
// several groups and then jump a whole level.
TEST_F(DemoLoginArt, SkiesHaveNoBandsInSixteenBitTexels) {
  struct Case {
    std::string name;  // under the interface folder
    int format;
    int skyRows;  // rows of sky from the top, across the whole width
  };
  std::vector<Case> cases;
  for (const char* set : {"T_", "T2_"}) {
    for (int column = 1; column <= 4; ++column) {
      // "T_배경1-n.bmp": the top row of tiles is sky from edge to edge.
      cases.push_back(
          {std::string(set) + "\xB9\xE8\xB0\xE6" + "1-" + std::to_string(column) + ".bmp", kTextureA1R5G5B5, 256});
    }
  }
  cases.push_back({"select_character_ver3\\bg_back1.tga", kTextureA4R4G4B4, 540});
  cases.push_back({"make_character_ver2\\bg_back2.tga", kTextureA4R4G4B4, 508});
  constexpr int kGroup = 4;
  constexpr double kMostChange = 3.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTexture* picture = cache.GetTexture((std::string(kUIFolder) + c.name).c_str(), 0, 1);
    ASSERT_NE(picture, &DefaultTexture);
    ASSERT_EQ(picture->GetFormat(), c.format);
    const int bits = c.format == kTextureA4R4G4B4 ? 4 : 5;
    const int w = static_cast<int>(picture->GetUsedWidth());
    ASSERT_GE(static_cast<int>(picture->GetUsedHeight()), c.skyRows);
    std::vector<double> before;
    for (int top = 0; top + kGroup <= c.skyRows; top += kGroup) {
      std::vector<double> mean(3, 0.0);
      for (int y = top; y < top + kGroup; ++y) {
        for (int x = 0; x < w; ++x) {
          const uint32_t texel =
              picture->GetSurface()->ReadPixel(0, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
          for (int k = 0; k < 3; ++k) mean[static_cast<size_t>(k)] += Channel(texel, k * bits, bits) / (kGroup * w);
        }
      }
      for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_LE(std::abs(mean[k] - before[k]), kMostChange) << "rows from " << top << ", channel " << k;
      }
      before = mean;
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
