#include "resources/sprres.h"

#include <gtest/gtest.h>

#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "resources/paletteres.h"
#include "resources/resourcetextures.h"
#include "resources/sprrle.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"

namespace {

using kestest::SprFrameDesc;
using kestest::WriteSpr;

using Bytes = std::vector<uint8_t>;

class SprTest : public kestest::PlatformTest {
 protected:
  bool Load(const Bytes& file) {
    kestest::WriteDataFile(dir.Path(), "sprite\\t.spr", file);
    return spr.Load("sprite\\t.spr");
  }
  CSprRes spr;
};

TEST(SpriteRle, EncodesRunsOfAtMost255AndClosesTheLastRun) {
  EXPECT_EQ(EncodeSpriteRle(Bytes(300, 0).data(), 300), (Bytes{0x00, 0xFF, 0x00, 0x2D}));
  const Bytes mixed = {5, 0, 0, 7, 0};
  EXPECT_EQ(EncodeSpriteRle(mixed.data(), mixed.size()), (Bytes{5, 0, 2, 7, 0, 1}));
  // Round trip of a long mixed line.
  Bytes line(1000);
  for (size_t i = 0; i < line.size(); ++i) line[i] = (i / 97) % 3 == 0 ? 0 : static_cast<uint8_t>(i % 251 + 1);
  const Bytes rle = EncodeSpriteRle(line.data(), line.size());
  EXPECT_EQ(DecodeSpriteRle(rle.data(), rle.size(), line.size()), line);
}

TEST(SpriteRle, StoredZeroCountIsOnePixelAndShortDataReadsTransparent) {
  const Bytes stored = {0, 0, 9, 0};  // a run of "0" (one pixel), index 9, a run cut off
  EXPECT_EQ(DecodeSpriteRle(stored.data(), stored.size(), 5), (Bytes{0, 9, 0, 0, 0}));
  CRleReader reader(stored.data(), stored.size());
  reader.Skip(1);
  EXPECT_EQ(reader.Next(), 9);
}

TEST_F(SprTest, Version100HasNoPaletteAndKeepsFramesRunLengthEncoded) {
  ASSERT_TRUE(Load(WriteSpr(0x100, {{3, 2, {0, 0, 4, 0, 0, 0}, {}}}, {}, {})));
  EXPECT_EQ(spr.m_count, 1);
  ASSERT_EQ(spr.GetSpriteCount(kSprPalette), 1);
  EXPECT_EQ(spr.GetSpriteCount(kSprRgba), 0);
  const SprImg* img = spr.GetSprite(kSprPalette, 0);
  EXPECT_EQ(img->width, 3);
  EXPECT_EQ(img->height, 2);
  EXPECT_EQ(img->data, (Bytes{0, 2, 4, 0, 3}));  // ends with the count of its last run
  EXPECT_EQ(spr.m_pal[1], 0u);
  EXPECT_EQ(spr.GetSprite(kSprPalette, 1), nullptr);
  EXPECT_EQ(spr.GetSprite(2, 0), nullptr);
}

TEST_F(SprTest, Version201StoredRunsAreKeptByteForByte) {
  // Not how the encoder would write it: two short runs in a row and a zero count.
  const Bytes stored = {0, 2, 0, 0, 3, 0, 1};
  SprFrameDesc frame{3, 2, {}, stored};
  ASSERT_TRUE(Load(WriteSpr(0x201, {frame}, {}, {{1, 2, 3}})));
  EXPECT_EQ(spr.GetSprite(kSprPalette, 0)->data, stored);
}

TEST_F(SprTest, PaletteIsConvertedWithMagentaTransparent) {
  ASSERT_TRUE(Load(WriteSpr(0x101, {{1, 1, {1}, {}}}, {}, {{0, 0, 0}, {255, 0, 255}, {255, 0, 0}, {8, 16, 24}})));
  EXPECT_EQ(spr.m_pal[1], 0x0421u);
  EXPECT_EQ(spr.m_pal[2], 0xFC00u);
  EXPECT_EQ(spr.m_pal[3], 0x8000u | 1u << 10 | 2u << 5 | 3u);
}

TEST_F(SprTest, HalvingKeepsEveryOtherColumnAndMarksTheFrame) {
  RenderOptions.g_halveSpriteWidth = 1;
  SprFrameDesc frame{101, 2, Bytes(202), {}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 101; ++c) frame.indices[static_cast<size_t>(r * 101 + c)] = static_cast<uint8_t>(c % 200 + 1);
  }
  for (uint16_t version : {0x200, 0x201}) {
    ASSERT_TRUE(Load(WriteSpr(version, {frame}, {}, {}))) << version;
    const SprImg* img = spr.GetSprite(kSprPalette, 0);
    EXPECT_EQ(img->width, 50);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->isHalfW, 1);
    EXPECT_EQ(img->isHalfH, 0);
    const Bytes pixels = DecodeSpriteRle(img->data.data(), img->data.size(), 100);
    EXPECT_EQ(pixels[0], 1);
    EXPECT_EQ(pixels[1], 3);   // column 2
    EXPECT_EQ(pixels[49], 99);  // column 98
    EXPECT_EQ(pixels[50], 1);   // the second row starts again
  }
}

TEST_F(SprTest, RgbaFrameIsStoredBottomRowFirstAndUploaded) {
  Bytes file = WriteSpr(0x200, {}, {{2, 2, {1, 2, 3, 4}}}, {});
  // The first stored pixel (after the header and the 2 x 2 size) as alpha, blue, green, red.
  const size_t first = 2 + 2 + 2 + 2 + 4;
  file[first] = 0x80, file[first + 1] = 0x10, file[first + 2] = 0x20, file[first + 3] = 0x30;
  ASSERT_TRUE(Load(file));
  const SprImg* img = spr.GetSprite(kSprRgba, 0);
  ASSERT_NE(img, nullptr);
  ASSERT_NE(img->texture, nullptr);
  EXPECT_EQ(img->texture->GetFormat(), kTextureA4R4G4B4);
  // The bottom-left pixel 0x80302010 in A4R4G4B4.
  EXPECT_EQ(img->texture->GetSurface()->ReadPixel(0, 0, 1), 0x8321u);
}

// Without the renderer's textures a reader still reads the frame, and only its texture is missing;
// the halving of the display options is the renderer's too, so the frame keeps its size.
TEST_F(SprTest, WithoutTheRendererAnRgbaFrameIsReadWithoutItsTexture) {
  RenderOptions.g_halveSpriteWidth = 1;
  IResourceTextures* renderer = SetResourceTextures(nullptr);
  const bool loaded = Load(WriteSpr(0x200, {}, {{2, 2, {1, 2, 3, 4}}}, {}));
  SetResourceTextures(renderer);
  RenderOptions.g_halveSpriteWidth = 0;
  ASSERT_TRUE(loaded);
  const SprImg* img = spr.GetSprite(kSprRgba, 0);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->texture, nullptr);
  EXPECT_EQ(img->width, 2);
  EXPECT_EQ(img->isHalfW, 0);
}

TEST_F(SprTest, RefusesNewerVersionsBadMagicAndShortFiles) {
  Bytes v202 = WriteSpr(0x201, {}, {}, {});
  v202[2] = 0x02;
  EXPECT_FALSE(Load(v202));
  auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Unsupported Version. Content may be corrupted");

  Bytes magic = WriteSpr(0x101, {}, {}, {});
  magic[0] = 'X';
  EXPECT_FALSE(Load(magic));
  shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Illegal File Format");
  EXPECT_EQ(shown[1].text, "sprite\\t.spr");

  // A frame that claims more pixels than the file holds, and run-length data that could never
  // describe its frame.
  Bytes shortFrame = WriteSpr(0x100, {{40, 40, Bytes(1600, 1), {}}}, {}, {});
  shortFrame.resize(shortFrame.size() - 10);
  EXPECT_FALSE(Load(shortFrame));
  EXPECT_FALSE(Load(WriteSpr(0x201, {{30000, 30000, {}, {1}}}, {}, {})));
  EXPECT_FALSE(spr.Load("sprite\\missing.spr"));
  shown = TakeBoxes();
  EXPECT_EQ(shown.back().text, "Spr :: Cannot find File : sprite\\missing.spr");
}

TEST_F(SprTest, PaletteFileConvertsAndAShortOneIsOpaqueBlack) {
  Bytes pal(1030, 0);
  pal[4] = 255, pal[6] = 255;  // entry 1 magenta
  pal[8] = 255;                // entry 2 red
  kestest::WriteDataFile(dir.Path(), "palette\\a.pal", pal);
  kestest::WriteDataFile(dir.Path(), "palette\\short.pal", Bytes(100, 7));
  CPaletteRes full, shortFile;
  ASSERT_TRUE(full.Load("palette\\a.pal"));
  EXPECT_EQ(full.m_palette[1], 0x0421u);
  EXPECT_EQ(full.m_palette[2], 0xFC00u);
  EXPECT_EQ(full.m_pal[2][0], 255);
  ASSERT_TRUE(shortFile.Load("palette\\short.pal"));
  EXPECT_EQ(shortFile.m_palette[0], 0x8000u);
  EXPECT_EQ(shortFile.m_palette[255], 0x8000u);
  CPaletteRes missing;
  EXPECT_FALSE(missing.Load("palette\\none.pal"));
  EXPECT_EQ(TakeBoxes().back().text, "CPaletteRes :: Cannot find File : palette\\none.pal");
}

}  // namespace
