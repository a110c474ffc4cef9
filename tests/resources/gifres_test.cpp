#include "resources/gifres.h"

#include <gtest/gtest.h>

#include <random>

#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::Rgb;

const uint32_t kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255), kGifWhite = Rgb(255, 255, 255);
const std::vector<uint32_t> kTable = {kRed, kGreen, kBlue, kGifWhite};

std::vector<uint32_t> Canvas(const CGifRes& gif, size_t frame) {
  const uint32_t* p = gif.GetFrameCanvas(frame);
  return p ? std::vector<uint32_t>(p, p + static_cast<size_t>(gif.GetWidth()) * gif.GetHeight())
           : std::vector<uint32_t>();
}

int Decode(const Bytes& codes, int minCodeSize, std::vector<uint8_t>& out, uint32_t width, uint32_t height) {
  out.assign(size_t{width} * height, 0xEE);
  CLzwTarget target{width, height, width, height, out.data()};
  return CGifRes::DecodeLzw(minCodeSize, codes.data(), codes.size(), target);
}

class GifTest : public kestest::PlatformTest {
 protected:
  bool DecodeGif(const Bytes& file, bool only24x24 = false) {
    return gif.DecodeGif(file.data(), static_cast<uint32_t>(file.size()), only24x24);
  }
  CGifRes gif;
};

TEST_F(GifTest, TheClassicOnePixelGif) {
  // The widely used 43-byte transparent pixel: a two-colour table and the LZW bytes 0x44 0x01.
  const Bytes file = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                      0x21, 0xF9, 4, 1, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
                      0x3B};
  ASSERT_TRUE(DecodeGif(file));
  EXPECT_EQ(gif.GetFrameCount(), 1u);
  EXPECT_EQ(gif.GetFrameDelay(0), 10);  // raised from 0
  // The first frame draws its transparent index with the table colour.
  EXPECT_EQ(gif.GetPixel(0, 0), kGifWhite);
  EXPECT_TRUE(gif.IsAnimated());
  gif.UpdateAnimation();
  EXPECT_FALSE(gif.HasChanged());
}

TEST(GifLzw, RoundTripsThroughTheEncoder) {
  std::mt19937 random(7);
  struct {
    int minCodeSize;
    size_t count;
    int symbols;
  } cases[] = {{2, 1, 4}, {2, 3000, 2}, {4, 777, 16}, {8, 20000, 256}, {8, 20000, 3}, {3, 9000, 1}};
  for (const auto& c : cases) {
    std::vector<uint8_t> indices(c.count);
    for (auto& i : indices) i = static_cast<uint8_t>(random() % c.symbols);
    Bytes codes = kestest::LzwEncode(c.minCodeSize, indices);
    std::vector<uint8_t> out;
    EXPECT_GT(Decode(codes, c.minCodeSize, out, static_cast<uint32_t>(c.count), 1), 0) << c.count;
    EXPECT_EQ(out, indices) << c.minCodeSize << " " << c.count;
  }
}

TEST(GifLzw, MalformedStreams) {
  // Minimum code size 2: clear 4, end 5. clear, 0, 1, 0 take 3 bits each; then the table reaches 8
  // entries and the end code takes 4 bits: 16 bits, two whole bytes.
  const Bytes tidy = kestest::PackCodes({{4, 3}, {0, 3}, {1, 3}, {0, 3}, {5, 4}});
  ASSERT_EQ(tidy.size(), 2u);
  struct {
    const char* what;
    Bytes codes;
    int minCodeSize;
    int expected;
  } cases[] = {
      {"end code at a byte end", tidy, 2, 1},
      {"one byte after the end code", Bytes{tidy[0], tidy[1], 0}, 2, 1},
      {"two bytes after the end code", Bytes{tidy[0], tidy[1], 0, 0}, 2, -1},
      {"first code after a clear is not a root", kestest::PackCodes({{4, 3}, {6, 3}, {5, 3}}), 2, -1},
      {"code above the next free code", kestest::PackCodes({{4, 3}, {0, 3}, {7, 3}, {5, 3}}), 2, -1},
      {"next free code itself (KwKwK)", kestest::PackCodes({{4, 3}, {1, 3}, {6, 3}, {5, 3}}), 2, 2},
      {"nothing but clear codes", kestest::PackCodes({{4, 3}, {4, 3}}), 2, 0},
      {"no data", Bytes{}, 2, 0},
      {"code size 1", kestest::PackCodes({{2, 2}, {0, 2}, {3, 2}}), 1, -1},
      {"code size 12", Bytes{0, 0, 0, 0}, 12, -1},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> out;
    EXPECT_EQ(Decode(c.codes, c.minCodeSize, out, 8, 1), c.expected) << c.what;
  }
  // The KwKwK code wrote "1 1" after the first "1".
  std::vector<uint8_t> out;
  Decode(kestest::PackCodes({{4, 3}, {1, 3}, {6, 3}, {5, 3}}), 2, out, 3, 1);
  EXPECT_EQ(out, (std::vector<uint8_t>{1, 1, 1}));
}

TEST_F(GifTest, TwoFramesWithTransparencyAndTiming) {
  Bytes file = kestest::GifWriter(4, 2, kTable)
                   .Netscape(3)
                   .GraphicControl(3, true, 3)
                   .Image(0, 0, 4, 2, {0, 1, 2, 3, 3, 2, 1, 0}, {}, 2)
                   .Comment("a comment, with 0x2C; and 0x21!")
                   .GraphicControl(25, true, 3)
                   .Image(0, 0, 4, 2, {3, 3, 0, 0, 1, 1, 3, 3}, {}, 2)
                   .Trailer()
                   .bytes();
  ASSERT_TRUE(DecodeGif(file));
  ASSERT_EQ(gif.GetFrameCount(), 2u);
  EXPECT_EQ(gif.GetLoopCount(), 4);
  EXPECT_EQ(gif.GetFrameDelay(0), 10);  // 3 is raised to 10: 100 ms
  EXPECT_EQ(gif.GetFrameDelay(1), 25);
  EXPECT_EQ(Canvas(gif, 0), (std::vector<uint32_t>{kRed, kGreen, kBlue, kGifWhite, kGifWhite, kBlue, kGreen, kRed}));
  // Transparent pixels of the second frame leave the first frame's showing.
  EXPECT_EQ(Canvas(gif, 1), (std::vector<uint32_t>{kRed, kGreen, kRed, kRed, kGreen, kGreen, kGreen, kRed}));

  EXPECT_EQ(gif.GetData(), gif.GetFrameCanvas(0));
  clock.Advance(99);
  gif.UpdateAnimation();
  EXPECT_FALSE(gif.HasChanged());
  clock.Advance(1);
  gif.UpdateAnimation();
  EXPECT_TRUE(gif.HasChanged());
  EXPECT_EQ(gif.GetCurrentFrame(), 1);
  EXPECT_EQ(gif.GetData(), gif.GetFrameCanvas(1));
  clock.Advance(249);
  gif.UpdateAnimation();
  EXPECT_EQ(gif.GetCurrentFrame(), 1);
  clock.Advance(1);
  gif.UpdateAnimation();
  EXPECT_EQ(gif.GetCurrentFrame(), 0);  // loops forever, whatever the loop count says
}

TEST_F(GifTest, LoopCounts) {
  // 0 stays 0; 0x2C00 has a zero low byte followed by the image descriptor's byte value.
  for (auto [loops, stored] : {std::pair{0, 0}, {3, 4}, {0x2C00, 0x2C01}}) {
    ASSERT_TRUE(DecodeGif(
        kestest::GifWriter(2, 1, kTable).Netscape(static_cast<uint16_t>(loops)).Image(0, 0, 2, 1, {0, 1}, {}, 2).Trailer().bytes()));
    EXPECT_EQ(gif.GetLoopCount(), stored);
    EXPECT_EQ(gif.GetFrameCount(), 1u);
  }
}

TEST_F(GifTest, RefusedFiles) {
  auto image = [](kestest::GifWriter w) { return w.Image(0, 0, 2, 1, {0, 1}, {}, 2); };
  Bytes badEnd = kestest::LzwEncode(2, {0, 1});
  badEnd.insert(badEnd.end(), {0, 0, 0});
  struct {
    const char* what;
    Bytes file;
    bool only24x24;
  } cases[] = {
      {"no trailer", image(kestest::GifWriter(2, 1, kTable)).bytes(), false},
      {"its only image fails to decode",
       kestest::GifWriter(2, 1, kTable).RawImage(0, 0, 2, 1, 2, badEnd).Trailer().bytes(), false},
      {"no colour table at all", image(kestest::GifWriter(2, 1)).Trailer().bytes(), false},
      {"no image", kestest::GifWriter(2, 1, kTable).Trailer().bytes(), false},
      {"not 24 x 24 under the emblem rule", image(kestest::GifWriter(32, 32, kTable)).Trailer().bytes(), true},
      {"a table cut short", Bytes{'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x87, 0, 0, 1, 2, 3, 0x3B}, false},
      {"a screen of no pixels", image(kestest::GifWriter(0, 1, kTable)).Trailer().bytes(), false},
      {"a screen beyond the picture size limit", image(kestest::GifWriter(65535, 65535, kTable)).Trailer().bytes(),
       false},
      {"not a GIF", Bytes{'G', 'I', 'X', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}, false},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodeGif(c.file, c.only24x24)) << c.what;
    EXPECT_EQ(gif.GetData(), nullptr) << c.what;
    EXPECT_FALSE(gif.IsAnimated()) << c.what;
  }
  // A bad image among good ones is dropped alone.
  Bytes mixed = image(kestest::GifWriter(2, 1, kTable)).RawImage(0, 0, 2, 1, 2, badEnd).Trailer().bytes();
  ASSERT_TRUE(DecodeGif(mixed));
  EXPECT_EQ(gif.GetFrameCount(), 1u);
}

TEST_F(GifTest, ImagesAreClippedToTheScreenAndTheirSize) {
  // Screen 4 x 4 of background 2 (blue); a 4 x 4 image at (2, 2) shows only its top-left 2 x 2.
  std::vector<uint8_t> indices(16);
  for (int i = 0; i < 16; ++i) indices[i] = static_cast<uint8_t>(i % 2);
  ASSERT_TRUE(DecodeGif(kestest::GifWriter(4, 4, kTable, 2).Image(2, 2, 4, 4, indices, {}, 2).Trailer().bytes()));
  std::vector<uint32_t> expected(16, kBlue);
  expected[2 * 4 + 2] = kRed, expected[2 * 4 + 3] = kGreen, expected[3 * 4 + 2] = kRed, expected[3 * 4 + 3] = kGreen;
  EXPECT_EQ(Canvas(gif, 0), expected);
  // An image wholly off the screen, and a code stream longer than its image: nothing is written
  // beyond either.
  ASSERT_TRUE(DecodeGif(kestest::GifWriter(4, 1, kTable, 3)
                            .Image(9, 9, 2, 2, {0, 0, 0, 0}, {}, 2)
                            .Image(1, 0, 2, 1, {0, 1, 0, 1, 0, 1, 0, 1}, {}, 2)
                            .Trailer()
                            .bytes()));
  ASSERT_EQ(gif.GetFrameCount(), 2u);
  EXPECT_EQ(Canvas(gif, 0), std::vector<uint32_t>(4, kGifWhite));
  EXPECT_EQ(Canvas(gif, 1), (std::vector<uint32_t>{kGifWhite, kRed, kGreen, kGifWhite}));
}

TEST_F(GifTest, LocalTablesAndIndicesBeyondATable) {
  // A two-entry local table: index 3 lies beyond it and reads opaque black.
  ASSERT_TRUE(DecodeGif(
      kestest::GifWriter(3, 1, kTable).Image(0, 0, 3, 1, {0, 1, 3}, {kGifWhite, kBlue}, 2).Trailer().bytes()));
  EXPECT_EQ(Canvas(gif, 0), (std::vector<uint32_t>{kGifWhite, kBlue, Rgb(0, 0, 0)}));
}

TEST_F(GifTest, GifDataIsAGifWhateverTheName) {
  Bytes file = kestest::GifWriter(2, 1, kTable).Image(0, 0, 2, 1, {2, 3}, {}, 2).Trailer().bytes();
  ASSERT_TRUE(gif.DecodeImage("texture\\disguised.bmp", file.data(), static_cast<uint32_t>(file.size()), false));
  EXPECT_EQ(gif.GetPixel(1, 0), kGifWhite);
  Bytes bmp = kestest::MakeBmp24(1, 1, {kGreen});
  ASSERT_TRUE(gif.DecodeImage("still.bmp", bmp.data(), static_cast<uint32_t>(bmp.size()), false));
  EXPECT_EQ(gif.GetPixel(0, 0), kGreen);
  EXPECT_FALSE(gif.IsAnimated());
  EXPECT_FALSE(gif.DecodeImage("still.gif", bmp.data(), static_cast<uint32_t>(bmp.size()), false));
  EXPECT_EQ(TakeBoxes().size(), 1u);  // "Unsupport fileformat!"
}

TEST_F(GifTest, BlankIsOneWhiteFrame) {
  gif.MakeBlank(24, 24);
  EXPECT_EQ(gif.GetFrameCount(), 1u);
  EXPECT_EQ(gif.GetWidth(), 24);
  EXPECT_EQ(Canvas(gif, 0), std::vector<uint32_t>(24 * 24, 0xFFFFFFFFu));
  gif.Reset();
  EXPECT_EQ(gif.GetData(), nullptr);
  EXPECT_EQ(gif.GetFrameCount(), 0u);
}

TEST_F(GifTest, CachedGifsAnimateThroughTheCache) {
  kestest::WriteDataFile(dir.Path(), "texture\\spin.gif",
                         kestest::GifWriter(1, 1, kTable)
                             .GraphicControl(10, false, 0)
                             .Image(0, 0, 1, 1, {0}, {}, 2)
                             .GraphicControl(10, false, 0)
                             .Image(0, 0, 1, 1, {1}, {}, 2)
                             .Trailer()
                             .bytes());
  CResourceCache cache;
  cache.RegisterStandardTypes();
  auto* spin = dynamic_cast<CGifRes*>(cache.GetRes("spin.gif"));
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(cache.GetAnimatedCount(), 1u);
  clock.Advance(100);
  cache.UpdateAnimations();
  EXPECT_EQ(spin->GetPixel(0, 0), kGreen);
}

}  // namespace
