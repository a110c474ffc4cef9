#include "resources/bitmapres.h"

#include <gtest/gtest.h>

#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::Rgb;

std::vector<uint32_t> Pixels(const CBitmapRes& image) {
  const uint32_t* p = image.GetData();
  return p ? std::vector<uint32_t>(p, p + static_cast<size_t>(image.GetWidth()) * image.GetHeight())
           : std::vector<uint32_t>();
}

// Six distinct colours of a 3 x 2 picture, top row first.
const std::vector<uint32_t> kSix = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255),
                                    Rgb(10, 20, 30), Rgb(200, 100, 50), Rgb(1, 2, 3)};

class BitmapTest : public kestest::PlatformTest {
 protected:
  CBitmapRes image;
};

TEST_F(BitmapTest, Bmp24WithRowPaddingDecodesBottomUp) {
  Bytes file = kestest::MakeBmp24(3, 2, kSix);
  ASSERT_EQ(file.size(), 54u + 2 * 12);  // rows of 9 bytes and 3 of padding
  ASSERT_TRUE(image.DecodeBmp(file.data(), static_cast<uint32_t>(file.size()), false));
  EXPECT_EQ(image.GetWidth(), 3);
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(image.IsAlpha(), 0);
  EXPECT_EQ(Pixels(image), kSix);
  // The first stored row is the bottom one.
  EXPECT_EQ(file[54], 30);  // blue of (10, 20, 30)
}

TEST_F(BitmapTest, Bmp8MapsIndicesThroughThePalette) {
  std::vector<uint32_t> palette = {Rgb(9, 8, 7), Rgb(250, 0, 250), Rgb(1, 1, 1)};
  kestest::BmpOptions options;
  options.paletteCount = 3;
  // Index 200 lies beyond the three stored colours: it reads opaque black, not past the palette.
  Bytes file = kestest::MakeBmp8(5, 2, palette, {0, 1, 2, 1, 0, 200, 0, 0, 0, 2}, options);
  ASSERT_TRUE(image.DecodeBmp(file.data(), static_cast<uint32_t>(file.size()), false));
  EXPECT_EQ(Pixels(image), (std::vector<uint32_t>{Rgb(9, 8, 7), Rgb(250, 0, 250), Rgb(1, 1, 1), Rgb(250, 0, 250),
                                                   Rgb(9, 8, 7), Rgb(0, 0, 0), Rgb(9, 8, 7), Rgb(9, 8, 7),
                                                   Rgb(9, 8, 7), Rgb(1, 1, 1)}));
}

TEST_F(BitmapTest, DisguisedBitmapsDecodeAsTheirStandardTwins) {
  std::vector<uint32_t> palette = {Rgb(9, 8, 7), Rgb(250, 0, 250), Rgb(1, 1, 1)};
  std::vector<uint8_t> indices = {0, 1, 2, 1, 0, 2};
  Bytes eight = kestest::MakeDisguisedBmp8(3, 2, palette, indices);
  ASSERT_TRUE(image.DecodeBmp(eight.data(), static_cast<uint32_t>(eight.size()), false));
  EXPECT_EQ(Pixels(image), (std::vector<uint32_t>{palette[0], palette[1], palette[2], palette[1], palette[0],
                                                   palette[2]}));
  Bytes full = kestest::MakeDisguisedBmp24(3, 2, kSix);
  ASSERT_TRUE(image.DecodeBmp(full.data(), static_cast<uint32_t>(full.size()), false));
  EXPECT_EQ(Pixels(image), kSix);
  full[16] = 2;  // an unknown kind
  EXPECT_FALSE(image.DecodeBmp(full.data(), static_cast<uint32_t>(full.size()), false));
  EXPECT_EQ(image.GetData(), nullptr);
}

TEST_F(BitmapTest, RefusedBitmapLayouts) {
  std::vector<uint32_t> grey(24 * 24, Rgb(7, 7, 7));
  auto with = [](auto change) {
    kestest::BmpOptions o;
    change(o);
    return o;
  };
  struct Case {
    const char* what;
    Bytes file;
    bool only24x24;
  } cases[] = {
      {"8 bits, pixels 4 bytes after the palette",
       kestest::MakeBmp8(4, 1, {Rgb(1, 2, 3)}, {0, 0, 0, 0}, with([](auto& o) {
                           o.paletteCount = 2;
                           o.pixelOffset = 54 + 8 + 4;
                         })),
       false},
      {"24 bits, pixels at 58", kestest::MakeBmp24(3, 2, kSix, with([](auto& o) { o.pixelOffset = 58; })), false},
      {"16 bits", kestest::MakeBmp24(3, 2, kSix, with([](auto& o) { o.bits = 16; })), false},
      {"top-down", kestest::MakeBmp24(3, 2, kSix, with([](auto& o) { o.height = -2; })), false},
      {"compressed", kestest::MakeBmp24(3, 2, kSix, with([](auto& o) { o.compression = 1; })), false},
      {"palette of 300 colours",
       kestest::MakeBmp8(4, 1, {}, {0, 0, 0, 0}, with([](auto& o) { o.paletteCount = 300; })), false},
      {"not 24 x 24 under the emblem rule", kestest::MakeBmp24(3, 2, kSix), true},
      {"no signature", Bytes(60, 0), false},
  };
  for (Case& c : cases) {
    EXPECT_FALSE(image.DecodeBmp(c.file.data(), static_cast<uint32_t>(c.file.size()), c.only24x24)) << c.what;
    EXPECT_EQ(image.GetData(), nullptr) << c.what;
  }
  Bytes emblem = kestest::MakeBmp24(24, 24, grey);
  EXPECT_TRUE(image.DecodeBmp(emblem.data(), static_cast<uint32_t>(emblem.size()), true));
  // Every cut of a valid file is refused without reading past its end.
  Bytes file = kestest::MakeBmp24(3, 2, kSix);
  for (size_t n = 0; n < file.size(); ++n) {
    Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(image.DecodeBmp(cut.data(), static_cast<uint32_t>(n), false)) << n;
  }
}

TEST_F(BitmapTest, TgaTrueColourAndRunLength) {
  std::vector<uint32_t> pixels = {kestest::Argb(0x40, 1, 2, 3), kestest::Argb(0x40, 1, 2, 3),
                                  kestest::Argb(0x40, 1, 2, 3), kestest::Argb(0x80, 9, 9, 9),
                                  kestest::Argb(0x80, 9, 9, 9), kestest::Argb(0xFF, 5, 6, 7)};
  for (bool runLength : {false, true}) {
    Bytes file = kestest::MakeTga(3, 2, 32, pixels, runLength);
    ASSERT_TRUE(image.DecodeTga(file.data(), static_cast<uint32_t>(file.size()))) << runLength;
    EXPECT_EQ(Pixels(image), pixels) << runLength;
    EXPECT_EQ(image.IsAlpha(), 1);
  }
  // 24 bits: alpha 0xFF everywhere, and the alpha flag still 1.
  Bytes file = kestest::MakeTga(3, 2, 24, kSix, true);
  ASSERT_TRUE(image.DecodeTga(file.data(), static_cast<uint32_t>(file.size())));
  EXPECT_EQ(Pixels(image), kSix);
  EXPECT_EQ(image.IsAlpha(), 1);
}

TEST_F(BitmapTest, TgaRunsCrossRowsAndStopAtThePictureEnd) {
  // 2 x 2, one run of 6 pixels: the run goes on into the next row and its last two pixels are dropped.
  Bytes file(18, 0);
  file[2] = 10, file[12] = 2, file[14] = 2, file[16] = 24;
  file.insert(file.end(), {0x85, 30, 20, 10});
  ASSERT_TRUE(image.DecodeTga(file.data(), static_cast<uint32_t>(file.size())));
  EXPECT_EQ(Pixels(image), std::vector<uint32_t>(4, Rgb(10, 20, 30)));
  // Packets that end before the picture does: refused.
  Bytes shortRun(file.begin(), file.end());
  shortRun[18] = 0x81;
  EXPECT_FALSE(image.DecodeTga(shortRun.data(), static_cast<uint32_t>(shortRun.size())));
  // A large picture promised by a few bytes is refused before anything is allocated.
  Bytes huge = file;
  huge[12] = huge[13] = huge[14] = huge[15] = 0xFF;
  EXPECT_FALSE(image.DecodeTga(huge.data(), static_cast<uint32_t>(huge.size())));
  // Colour-mapped and other image types.
  for (int type : {1, 3, 9, 11}) {
    Bytes other = file;
    other[2] = static_cast<uint8_t>(type);
    EXPECT_FALSE(image.DecodeTga(other.data(), static_cast<uint32_t>(other.size()))) << type;
  }
  Bytes mapped = file;
  mapped[1] = 1;
  EXPECT_FALSE(image.DecodeTga(mapped.data(), static_cast<uint32_t>(mapped.size())));
}

TEST_F(BitmapTest, PngPaletteWithTransparency) {
  std::vector<uint32_t> palette = {kestest::Argb(0, 255, 0, 255), kestest::Argb(0x80, 10, 20, 30),
                                   kestest::Argb(0xFF, 200, 150, 100)};
  Bytes file = kestest::MakePngPalette(3, 2, palette, {0, 1, 2, 2, 1, 0});
  ASSERT_TRUE(image.DecodePng(file.data(), static_cast<uint32_t>(file.size())));
  EXPECT_EQ(Pixels(image), (std::vector<uint32_t>{palette[0], palette[1], palette[2], palette[2], palette[1],
                                                   palette[0]}));
  EXPECT_EQ(image.IsAlpha(), 1);
  Bytes rgb = kestest::MakePngRgb(3, 2, kSix);
  ASSERT_TRUE(image.DecodePng(rgb.data(), static_cast<uint32_t>(rgb.size())));
  EXPECT_EQ(Pixels(image), kSix);
  Bytes rgba = kestest::MakePngRgba(3, 2, {kestest::Argb(1, 2, 3, 4), 0, 0xFFFFFFFF, 0x80808080, 5, 6});
  ASSERT_TRUE(image.DecodePng(rgba.data(), static_cast<uint32_t>(rgba.size())));
  EXPECT_EQ(Pixels(image), (std::vector<uint32_t>{kestest::Argb(1, 2, 3, 4), 0, 0xFFFFFFFF, 0x80808080, 5, 6}));
  // A bad signature and a cut file.
  Bytes bad = rgb;
  bad[1] = 'Q';
  EXPECT_FALSE(image.DecodePng(bad.data(), static_cast<uint32_t>(bad.size())));
  EXPECT_FALSE(image.DecodePng(rgb.data(), static_cast<uint32_t>(rgb.size() / 2)));
  EXPECT_EQ(image.GetData(), nullptr);
}

// JPEG decoding is bounded: a file of more scans than encoders write, or whose decoder would need
// more memory than a picture of ours can, is refused rather than decoded for a minute or into
// hundreds of megabytes.
TEST_F(BitmapTest, JpegScansAndDecoderMemoryAreLimited) {
  std::vector<uint32_t> pixels(64 * 32);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
  Bytes usual = kestest::MakeProgressiveJpeg(64, 32, pixels, false);
  ASSERT_TRUE(image.DecodeJpeg(usual.data(), static_cast<uint32_t>(usual.size())));
  EXPECT_EQ(image.GetWidth(), 64);
  Bytes many = kestest::MakeProgressiveJpeg(64, 32, pixels, true);
  EXPECT_FALSE(image.DecodeJpeg(many.data(), static_cast<uint32_t>(many.size())));
  EXPECT_EQ(image.GetData(), nullptr);

  // The same small file claiming 8000 x 8000 (within the pixel limit): its coefficients alone would
  // take 366 MiB.
  Bytes huge = usual;
  size_t frame = 0;
  while (frame + 9 < huge.size() && !(huge[frame] == 0xFF && huge[frame + 1] == 0xC2)) ++frame;
  ASSERT_LT(frame + 9, huge.size());
  huge[frame + 5] = 8000 >> 8;  // height, then width, big-endian
  huge[frame + 6] = 8000 & 0xFF;
  huge[frame + 7] = 8000 >> 8;
  huge[frame + 8] = 8000 & 0xFF;
  EXPECT_FALSE(image.DecodeJpeg(huge.data(), static_cast<uint32_t>(huge.size())));
  EXPECT_EQ(image.GetData(), nullptr);
}

TEST_F(BitmapTest, JpegNearMagentaBecomesTransparent) {
  // Two 8 x 8 blocks whose Y, Cb, Cr decode to exactly (255, 2, 254) and (253, 0, 255).
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) pixels.push_back(x < 8 ? Rgb(107, 211, 235) : Rgb(102, 215, 236));
  }
  Bytes file = kestest::MakeJpegYcc(16, 8, pixels);
  ASSERT_TRUE(image.DecodeJpeg(file.data(), static_cast<uint32_t>(file.size())));
  EXPECT_EQ(image.IsAlpha(), 0);
  EXPECT_EQ(image.GetPixel(3, 3), 0x000A0A0Au);
  EXPECT_EQ(image.GetPixel(12, 3), Rgb(253, 0, 255));
  // A colour picture keeps its colours opaque.
  Bytes photo = kestest::MakeJpeg(3, 2, kSix, 100);
  ASSERT_TRUE(image.DecodeJpeg(photo.data(), static_cast<uint32_t>(photo.size())));
  EXPECT_EQ(image.GetPixel(2, 1) >> 24, 0xFFu);
  // Cut or garbage data is refused.
  EXPECT_FALSE(image.DecodeJpeg(file.data(), 100));
  const uint8_t garbage[] = {0xFF, 0xD8, 'g', 'a', 'r', 'b', 'a', 'g', 'e'};
  EXPECT_FALSE(image.DecodeJpeg(garbage, sizeof(garbage)));
  EXPECT_EQ(image.GetData(), nullptr);
}

TEST_F(BitmapTest, DecoderFollowsTheExtension) {
  Bytes png = kestest::MakePngRgb(3, 2, kSix);
  EXPECT_TRUE(image.DecodeImage("texture\\pic.Png", png.data(), static_cast<uint32_t>(png.size()), false));
  EXPECT_FALSE(image.DecodeImage("texture\\pic.bmp", png.data(), static_cast<uint32_t>(png.size()), false));
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_FALSE(image.DecodeImage("anim.gif", png.data(), static_cast<uint32_t>(png.size()), false));
  EXPECT_FALSE(image.DecodeImage("noextension", png.data(), static_cast<uint32_t>(png.size()), false));
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unsupport fileformat!");
  EXPECT_EQ(boxes[0].caption, "Error");
}

TEST_F(BitmapTest, PixelsOutsideThePictureAreRed) {
  Bytes file = kestest::MakeBmp24(3, 2, kSix);
  EXPECT_EQ(image.GetPixel(0, 0), 0xFF0000u);  // nothing decoded yet
  ASSERT_TRUE(image.DecodeBmp(file.data(), static_cast<uint32_t>(file.size()), false));
  EXPECT_EQ(image.GetPixel(2, 1), kSix[5]);
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) EXPECT_EQ(image.GetPixel(x, y), 0xFF0000u);
}

TEST_F(BitmapTest, TintedCopies) {
  const uint32_t black = Rgb(0, 0, 0), magenta = Rgb(255, 0, 255), light = kestest::Argb(0x40, 210, 180, 150);
  Bytes file = kestest::MakeTga(3, 1, 32, {black, magenta, light}, false);
  ASSERT_TRUE(image.DecodeTga(file.data(), static_cast<uint32_t>(file.size())));
  struct {
    int kind;
    uint32_t black, light;
  } cases[] = {{0, Rgb(120, 120, 120), kestest::Argb(0x40, 180, 180, 180)},
               {1, Rgb(200, 100, 100), kestest::Argb(0x40, 200, 180, 180)},
               {2, Rgb(100, 200, 100), kestest::Argb(0x40, 180, 200, 180)},
               {3, Rgb(100, 100, 200), kestest::Argb(0x40, 180, 180, 200)}};
  for (const auto& c : cases) {
    ASSERT_TRUE(image.MakeTintedCopy(c.kind));
    EXPECT_FALSE(image.MakeTintedCopy(c.kind));  // one copy at a time
    const uint32_t* copy = image.GetTintedCopy();
    EXPECT_EQ(copy[0], c.black) << c.kind;
    EXPECT_EQ(copy[1], magenta) << c.kind;
    EXPECT_EQ(copy[2], c.light) << c.kind;
    image.FreeTintedCopy();
  }
  CBitmapRes empty;
  EXPECT_FALSE(empty.MakeTintedCopy(1));
}

TEST_F(BitmapTest, BitmapsLoadThroughTheCache) {
  kestest::WriteDataFile(dir.Path(), "texture\\logo.bmp", kestest::MakeBmp24(3, 2, kSix));
  kestest::WriteDataFile(dir.Path(), "texture\\sky.tga", kestest::MakeTga(3, 2, 24, kSix, false));
  CResourceCache cache;
  cache.RegisterStandardTypes();
  auto* logo = dynamic_cast<CBitmapRes*>(cache.GetRes("Logo.BMP"));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->GetPixel(0, 0), kSix[0]);
  auto* sky = dynamic_cast<CBitmapRes*>(cache.GetRes("texture\\sky.tga"));
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->IsAlpha(), 1);
  EXPECT_EQ(cache.GetRes("absent.jpg"), nullptr);
  EXPECT_TRUE(TakeBoxes().empty());  // a missing bitmap shows no box of its own
}

}  // namespace
