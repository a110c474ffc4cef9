// The demo's login pictures as the client shows them: the tiled login background keeps its smooth
// sky in the 16-bit texels that the texture cache makes of it, the pictures over it fill their
// textures and lie where the user drags them, the button bars' pieces fit together, and the second
// race's "new" badge stays clear of the race's name on the creation screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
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

// Pictures of the login background under the interface folder: "T_중력성인.tga" and "T_테입n.tga".
constexpr const char* kSecondMark = "T_\xC1\xDF\xB7\xC2\xBC\xBA\xC0\xCE.tga";
std::string TapePiece(int n) { return "T_\xC5\xD7\xC0\xD4" + std::to_string(n) + ".tga"; }

// The login background stretches each picture's whole texture over its rectangle: a picture whose
// sides are no powers of two would leave the texture's unused part in the rectangle.
TEST_F(DemoLoginArt, LoginBackgroundPicturesFillTheirTextures) {
  const std::vector<std::string> names = {"T_GameGrade.tga", kSecondMark, TapePiece(1), TapePiece(2), TapePiece(3),
                                          TapePiece(4),      "T_R1.tga",  "T_R2.tga",   "T_R3.tga",   "T_R4.tga"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    CTexture* picture = cache.GetTexture((std::string(kUIFolder) + name).c_str(), 0, 1);
    ASSERT_NE(picture, &DefaultTexture);
    EXPECT_EQ(picture->GetUsedWidth(), picture->GetWidth());
    EXPECT_EQ(picture->GetUsedHeight(), picture->GetHeight());
  }
}

// The user drags a mark of the login background by a box of the screen's units (a quarter of its
// width, a third of its height: 256 pixels on the default screen, one texel of the pictures). What
// a mark shows lies inside that box, or the user could not pick it up where it is drawn.
TEST_F(DemoLoginArt, LoginBackgroundMarksLieInsideTheirDragBoxes) {
  constexpr int kUnit = 256;
  struct Piece {
    std::string name;
    int x, y;  // where the piece stands in its mark, in texels
  };
  struct Case {
    const char* mark;
    std::vector<Piece> pieces;
    struct {
      double left, top, right, bottom;
    } box;  // the drag box in units, from where the mark is drawn
  };
  const std::vector<Case> cases = {
      {"title",
       {{"T_R1.tga", 0, 0}, {"T_R2.tga", kUnit, 0}, {"T_R3.tga", 0, kUnit}, {"T_R4.tga", kUnit, kUnit}},
       {0.05, 0.2, 1.75, 1.1}},
      {"ribbon",
       {{TapePiece(1), 0, 0}, {TapePiece(2), kUnit, 0}, {TapePiece(3), 2 * kUnit, 0}, {TapePiece(4), 3 * kUnit, 0}},
       {0.0, 0.2, 4.0, 0.5}},
      {"second mark", {{kSecondMark, 0, 0}}, {0.2, 0.0, 0.8, 0.4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (const Piece& piece : c.pieces) {
      CTexture* picture = cache.GetTexture((std::string(kUIFolder) + piece.name).c_str(), 0, 1);
      ASSERT_NE(picture, &DefaultTexture) << piece.name;
      ASSERT_EQ(picture->GetFormat(), kTextureA4R4G4B4) << piece.name;
      for (uint32_t y = 0; y < picture->GetUsedHeight(); ++y) {
        for (uint32_t x = 0; x < picture->GetUsedWidth(); ++x) {
          if ((picture->GetSurface()->ReadPixel(0, x, y) >> 12) == 0) continue;  // clear
          left = std::min(left, piece.x + static_cast<int>(x));
          right = std::max(right, piece.x + static_cast<int>(x));
          top = std::min(top, piece.y + static_cast<int>(y));
          bottom = std::max(bottom, piece.y + static_cast<int>(y));
        }
      }
    }
    ASSERT_GE(right, 0) << "the mark shows nothing";
    EXPECT_GE(left, c.box.left * kUnit);
    EXPECT_GE(top, c.box.top * kUnit);
    EXPECT_LE(right, c.box.right * kUnit);
    EXPECT_LE(bottom, c.box.bottom * kUnit);
  }
}

// A window's button bar steps its rows by the left piece's height and tiles the middle piece
// between the ends: the three pieces of a style must be equally high, or the bar breaks.
TEST_F(DemoLoginArt, ButtonBarPiecesOfAStyleAreEquallyHigh) {
  for (const std::string style : {"", "2"}) {
    SCOPED_TRACE("style \"" + style + "\"");
    std::vector<int> heights;
    for (const char* piece : {"left", "mid", "right"}) {
      const std::string name = std::string(kUIFolder) + "basic_interface\\btnbar_" + piece + style + ".bmp";
      auto* bitmap = dynamic_cast<CBitmapRes*>(InstanceCResourceCache()->GetRes(name.c_str()));
      ASSERT_NE(bitmap, nullptr) << name;
      heights.push_back(bitmap->GetHeight());
    }
    EXPECT_GT(heights[0], 0);
    EXPECT_EQ(heights[1], heights[0]);
    EXPECT_EQ(heights[2], heights[0]);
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
