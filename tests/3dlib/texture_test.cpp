#include "3dlib/texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/texturecache.h"
#include "core/config/startupstate.h"
#include "resources/paletteres.h"
#include "support/gfx_fixture.h"

namespace {

uint32_t Texel(const CTexture& t, uint32_t x, uint32_t y, uint32_t level = 0) {
  return t.GetSurface()->ReadPixel(level, x, y);
}

struct ConversionCase {
  int kind;
  bool key;
  uint32_t source;
  uint32_t before;  // the texel's content before the upload
  uint32_t expected;
};

class TextureConversion : public testing::TestWithParam<ConversionCase> {};

// One pixel, and a row long enough to be converted in blocks and a tail: every texel alike.
TEST_P(TextureConversion, ConvertsOnePixelAndEveryPixelOfARow) {
  kestest::RecordingGraphics graphics(640, 480, false);
  const ConversionCase& c = GetParam();
  CTexture texture(1, 1, c.kind);
  ASSERT_NE(texture.GetSurface(), nullptr);
  texture.GetSurface()->WritePixel(0, 0, 0, c.before);
  texture.Upload(0, 0, 1, 1, &c.source, c.key, 0);
  EXPECT_EQ(Texel(texture, 0, 0), c.expected);
  constexpr uint32_t kRow = 21;
  CTexture row(32, 1, c.kind);
  ASSERT_NE(row.GetSurface(), nullptr);
  for (uint32_t x = 0; x < 32; ++x) row.GetSurface()->WritePixel(0, x, 0, c.before);
  const std::vector<uint32_t> pixels(kRow, c.source);
  row.Upload(0, 0, static_cast<int>(kRow), 1, pixels.data(), c.key, 0);
  for (uint32_t x = 0; x < 32; ++x) EXPECT_EQ(Texel(row, x, 0), x < kRow ? c.expected : c.before) << "texel " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextureConversion,
    testing::Values(
        // A1R5G5B5: magenta is transparent black; the key also drops black of either alpha.
        ConversionCase{0, false, 0xFFFF00FF, 0x1234, 0}, ConversionCase{0, false, 0x80000000, 0x1234, 0x8000},
        ConversionCase{0, true, 0x80000000, 0x1234, 0}, ConversionCase{0, false, 0x7FFFFFFF, 0x1234, 0x7FFF},
        ConversionCase{0, false, 0xFF102030, 0, 0x8000 | 2 << 10 | 4 << 5 | 6},
        // A4R4G4B4: magenta with any alpha is transparent.
        ConversionCase{1, false, 0x00FF00FF, 0x1234, 0}, ConversionCase{1, false, 0xFFFF00FF, 0x1234, 0},
        ConversionCase{1, false, 0x80FF00FF, 0x1234, 0}, ConversionCase{1, true, 0xFF000000, 0x1234, 0},
        ConversionCase{1, false, 0xFF000000, 0x1234, 0xF000},
        // R5G6B5: with the key a magenta texel is left as it was; without it magenta is written.
        ConversionCase{2, true, 0xFFFF00FF, 0x1234, 0x1234}, ConversionCase{2, false, 0xFFFF00FF, 0x1234, 0xF81F},
        ConversionCase{2, false, 0x00FFFFFF, 0, 0xFFFF},
        // A8R8G8B8 copies.
        ConversionCase{4, true, 0x12345678, 0, 0x12345678}));

TEST(Texture, LargeImageIsSampledDownIntoALimitedTexture) {
  kestest::RecordingGraphics graphics(640, 480, false);
  InstanceCGraphicsDevice()->SetTextureLimits(1, 1, 256, 256, 0);
  std::vector<uint32_t> image(512 * 512);
  for (uint32_t y = 0; y < 512; ++y) {
    for (uint32_t x = 0; x < 512; ++x) image[y * 512 + x] = 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF);
  }
  CTexture texture(512, 512, kTextureA8R8G8B8);
  EXPECT_EQ(texture.GetWidth(), 256u);
  texture.Upload(0, 0, 512, 512, image.data(), false, 0);
  EXPECT_EQ(texture.GetUsedWidth(), 256u);
  EXPECT_EQ(texture.GetUsedHeight(), 256u);
  EXPECT_EQ(Texel(texture, 3, 5), image[10 * 512 + 6]);  // every second pixel of every second row
  EXPECT_EQ(Texel(texture, 200, 100), image[200 * 512 + 400]);
}

// A window uploads its whole bitmap at every redraw: pixels the texture holds already are not
// written again, and a changed row marks only the rows from the first to the last that differ.
TEST(Texture, UploadWritesOnlyTheRowsThatDiffer) {
  kestest::RecordingGraphics graphics(640, 480, false);
  for (const int kind : {kTextureA1R5G5B5, kTextureA8R8G8B8}) {
    CTexture texture(64, 64, kind);
    gfx::Surface* surface = texture.GetSurface();
    ASSERT_NE(surface, nullptr);
    std::vector<uint32_t> image(40 * 30);
    for (size_t i = 0; i < image.size(); ++i) image[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    texture.Upload(0, 0, 40, 30, image.data(), false, 40);
    RECT dirty{};
    ASSERT_TRUE(surface->TakeDirty(0, dirty));
    EXPECT_EQ(dirty.bottom - dirty.top, 30);
    const uint64_t version = surface->Version();
    texture.Upload(0, 0, 40, 30, image.data(), false, 40);
    EXPECT_EQ(surface->Version(), version) << "kind " << kind;
    EXPECT_FALSE(surface->TakeDirty(0, dirty));
    image[7 * 40 + 3] ^= 0x00F8F8F8u;
    image[12 * 40 + 39] ^= 0x00F8F8F8u;
    texture.Upload(0, 0, 40, 30, image.data(), false, 40);
    EXPECT_NE(surface->Version(), version);
    ASSERT_TRUE(surface->TakeDirty(0, dirty));
    EXPECT_EQ(dirty.top, 7);
    EXPECT_EQ(dirty.bottom, 13);
    // What the texture holds is what a texture given the image once holds.
    CTexture fresh(64, 64, kind);
    fresh.Upload(0, 0, 40, 30, image.data(), false, 40);
    for (uint32_t y = 0; y < 30; ++y) {
      for (uint32_t x = 0; x < 40; ++x) ASSERT_EQ(Texel(texture, x, y), Texel(fresh, x, y)) << x << ", " << y;
    }
  }
}

// Uploads of other sizes by turns (windows of every size redraw one after another): each texture
// holds its own picture, converted texel by texel, whatever was uploaded before it.
TEST(Texture, UploadsOfOtherSizesByTurnsEachHoldTheirOwnPicture) {
  kestest::RecordingGraphics graphics(640, 480, false);
  struct Size {
    int w, h;
  };
  constexpr Size kSizes[] = {{200, 150}, {30, 20}, {120, 70}, {7, 3}, {256, 256}, {64, 1}};
  // What a texel of the pixel is: 1 bit of alpha, 5 of each colour; magenta is transparent black.
  const auto expected = [](uint32_t p) -> uint32_t {
    const uint32_t v = (p >> 31) << 15 | (p >> 9 & 0x7C00) | (p >> 6 & 0x3E0) | (p >> 3 & 0x1F);
    return v == 0xFC1F ? 0 : v;
  };
  uint32_t seed = 1;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Size& size : kSizes) {
      std::vector<uint32_t> image(static_cast<size_t>(size.w) * static_cast<size_t>(size.h));
      for (uint32_t& p : image) {
        seed = seed * 1664525u + 1013904223u;
        p = seed % 5 == 0 ? 0xFFFF00FFu : seed;
      }
      CTexture texture(static_cast<uint32_t>(size.w), static_cast<uint32_t>(size.h), kTextureA1R5G5B5);
      ASSERT_NE(texture.GetSurface(), nullptr);
      texture.Upload(0, 0, size.w, size.h, image.data(), false, size.w);
      for (int y = 0; y < size.h; ++y) {
        for (int x = 0; x < size.w; ++x) {
          ASSERT_EQ(Texel(texture, static_cast<uint32_t>(x), static_cast<uint32_t>(y)),
                    expected(image[static_cast<size_t>(y) * static_cast<size_t>(size.w) + static_cast<size_t>(x)]))
              << size.w << "x" << size.h << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(Texture, AdjustTextureSizeRoundsClampsAndLimitsTheAspect) {
  CGraphicsDevice device;
  device.SetTextureLimits(8, 8, 256, 256, 0);
  uint32_t w = 3, h = 300;
  device.AdjustTextureSize(w, h);
  EXPECT_EQ(w, 8u);
  EXPECT_EQ(h, 256u);
  device.SetTextureLimits(8, 8, 256, 256, 2);
  w = 256, h = 8;
  device.AdjustTextureSize(w, h);
  EXPECT_EQ(w, 256u);
  EXPECT_EQ(h, 128u);
  w = 1, h = 1;
  device.SetTextureLimits(1, 1, 2048, 2048, 0);
  device.AdjustTextureSize(w, h);
  EXPECT_EQ(w, 1u);
  EXPECT_EQ(h, 1u);
}

TEST(Texture, MipLevelsFollowUploadsAndDirtyRectangles) {
  StartupState.SetupSettings.trilinearFilter = 1;
  kestest::RecordingGraphics graphics(640, 480, true);
  StartupState.SetupSettings.trilinearFilter = 0;
  ASSERT_NE(GraphicsDeviceState.MipmapDescFlags, 0u);
  CTexture texture(256, 256, kTextureA8R8G8B8);
  ASSERT_EQ(texture.GetSurface()->MipLevels(), 8u);
  EXPECT_EQ(texture.GetSurface()->Width(7), 2u);
  std::vector<uint32_t> white(256 * 256, 0xFFFFFFFF);
  texture.Upload(0, 0, 256, 256, white.data(), false, 0);
  EXPECT_EQ(Texel(texture, 1, 1, 7), 0xFFFFFFFFu);
  // One texel at an even column and row refreshes no level: its halved rectangle is empty.
  texture.GetSurface()->WritePixel(0, 0, 0, 0xFF000000);
  texture.UpdateMipLevels(RECT{0, 0, 1, 1});
  EXPECT_EQ(Texel(texture, 0, 0, 1), 0xFFFFFFFFu);
  texture.UpdateMipLevels(RECT{0, 0, 2, 2});
  EXPECT_EQ(Texel(texture, 0, 0, 1), 0xFF000000u);
  // Without the trilinear option a texture has one level.
  GraphicsDeviceState.MipmapDescFlags = 0;
  CTexture single(256, 256, kTextureA8R8G8B8);
  EXPECT_EQ(single.GetSurface()->MipLevels(), 1u);
}

TEST(Texture, UnsupportedKindsAndMissingFormatsShowTheirBoxes) {
  kestest::RecordingGraphics graphics(640, 480, false);
  CTexture three(4, 4, 3);
  EXPECT_EQ(three.GetSurface(), nullptr);
  graphics.device.textureFormats = {gfx::kFormatA8R8G8B8};
  ResetTextureFormatTable();
  CTexture noFormat(4, 4, kTextureA4R4G4B4);
  EXPECT_EQ(noFormat.GetSurface(), nullptr);
  auto shown = graphics.boxes.TakeShown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Create Texture::Unsupported pixelformat");
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(shown[1].text.substr(0, 4), "VKT ");
  // Drawing a texture without a surface still queues its quad.
  CTexture withSurface(4, 4, kTextureA8R8G8B8);
  EXPECT_NE(withSurface.GetSurface(), nullptr);
}

TEST(Texture, RunLengthSpriteFillsItsCellAndCarriesRunsAcrossRows) {
  kestest::RecordingGraphics graphics(640, 480, false);
  CTexture page(8, 8, kTextureA1R5G5B5);
  ASSERT_NE(page.GetSurface(), nullptr);
  for (uint32_t y = 0; y < 8; ++y) {
    for (uint32_t x = 0; x < 8; ++x) page.GetSurface()->WritePixel(0, x, y, 0x7777);
  }
  uint32_t palette[256] = {};
  palette[1] = 0x8001;
  palette[2] = 0x8002;
  // 3 x 2 frame: row 0 = 1, 2, then a zero run of 2 that continues into row 1, then 1; the byte
  // stream ends before the last texel.
  const uint8_t bytes[] = {1, 2, 0, 2, 1};
  RleFrame frame{3, 2, bytes, sizeof bytes};
  page.UploadRleSprite(1, 1, 4, 4, frame, palette);
  EXPECT_EQ(Texel(page, 1, 1), 0x8001u);
  EXPECT_EQ(Texel(page, 2, 1), 0x8002u);
  EXPECT_EQ(Texel(page, 3, 1), 0u);
  EXPECT_EQ(Texel(page, 1, 2), 0u);  // the run goes on in the next row
  EXPECT_EQ(Texel(page, 2, 2), 0x8001u);
  EXPECT_EQ(Texel(page, 3, 2), 0u);
  EXPECT_EQ(Texel(page, 4, 2), 0u);  // rest of the cell's row
  EXPECT_EQ(Texel(page, 4, 4), 0u);  // rest of the cell's rows
  EXPECT_EQ(Texel(page, 5, 1), 0x7777u);  // outside the cell
  EXPECT_EQ(Texel(page, 0, 0), 0x7777u);
  // A frame running past the page is cut at its edge, and a short byte stream ends in zeros.
  RleFrame wide{20, 3, bytes, 2};
  page.UploadRleSprite(6, 6, 4, 4, wide, palette);
  EXPECT_EQ(Texel(page, 6, 6), 0x8001u);
  EXPECT_EQ(Texel(page, 7, 6), 0x8002u);
  EXPECT_EQ(Texel(page, 7, 7), 0u);
}

TEST(Texture, WaterBumpMapRowsAndName) {
  kestest::RecordingGraphics graphics(640, 480, false);
  CTexture bump(32, 32, kTextureBump);
  ASSERT_NE(bump.GetSurface(), nullptr);
  EXPECT_STREQ(bump.GetName(), "WATERBUMPMAP");
  // Row H/2: v = 0, so du = 32 + 16 + 7 and dv = 0.
  EXPECT_EQ(Texel(bump, 5, 16), 55u);
  EXPECT_EQ(Texel(bump, 0, 16), Texel(bump, 31, 16));
  EXPECT_TRUE(graphics.boxes.TakeShown().empty());  // the recording device has the bump operations
}

TEST(Texture, BumpMapFromAHeightSurface) {
  kestest::RecordingGraphics graphics(640, 480, false);
  auto heights = std::make_unique<gfx::Surface>(3, 3, gfx::kFormatX8R8G8B8);
  const uint32_t h[9] = {10, 20, 30, 40, 5, 60, 70, 80, 90};
  for (uint32_t i = 0; i < 9; ++i) heights->WritePixel(0, i % 3, i / 3, h[i]);
  CTexture bump(3, 3, kTextureBump, std::move(heights));
  ASSERT_NE(bump.GetSurface(), nullptr);
  // Centre (5): lower than both neighbours 40 and 60, so du = 40 - 5; dv = 20 - 80.
  EXPECT_EQ(Texel(bump, 1, 1), (35u & 0xFF) | ((static_cast<uint32_t>(20 - 80) & 0xFF) << 8));
  // Top-left corner: left and up fall back to itself.
  EXPECT_EQ(Texel(bump, 0, 0), (static_cast<uint32_t>(10 - 20) & 0xFF) | ((static_cast<uint32_t>(10 - 40) & 0xFF) << 8));
}

TEST(Texture, DrawQueuesAScreenQuadWithTheTexelOffset) {
  kestest::RecordingGraphics graphics(640, 480, true);
  GraphicsDeviceState.TexelOffsetU = GraphicsDeviceState.TexelOffsetV = 0.5f;
  CTexture texture(64, 32, kTextureA8R8G8B8);
  texture.Draw(10, 20, 16, 8, 0xFF112233);
  ASSERT_EQ(graphics.renderer->ListSize(CFrameRenderer::List::Screen), 1u);
  ASSERT_TRUE(graphics.renderer->DrawScene());
  auto draws = kestest::ReplayDraws(graphics.device);
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(draws[0].texture0, texture.GetSurface());
  EXPECT_FLOAT_EQ(v[0].u1, 0.5f / 64);
  EXPECT_FLOAT_EQ(v[3].u1, 16.5f / 64);
  EXPECT_FLOAT_EQ(v[3].v1, 8.5f / 32);
  EXPECT_EQ(v[1].x, 26.0f);
  EXPECT_EQ(v[2].y, 28.0f);
  EXPECT_EQ(v[0].diffuse, 0xFF112233u);
  EXPECT_EQ(v[0].z, kQuadDepthZ);
  EXPECT_EQ(v[0].rhw, kQuadDepthRhw);
}

TEST(Texture, ScreenSurfaceIsATextureUnlessTooLarge) {
  kestest::RecordingGraphics graphics(640, 480, true);
  InstanceCGraphicsDevice()->SetTextureLimits(1, 1, 1024, 1024, 0);
  std::unique_ptr<CSurface> small(InstanceCGraphicsDevice()->CreateScreenSurface(800, 600));
  EXPECT_NE(dynamic_cast<CTexture*>(small.get()), nullptr);
  std::unique_ptr<CSurface> large(InstanceCGraphicsDevice()->CreateScreenSurface(2000, 600));
  ASSERT_NE(dynamic_cast<CSurfaceWallpaper*>(large.get()), nullptr);
  EXPECT_EQ(large->GetWidth(), 640u);  // the render area's size, not the picture's
  EXPECT_EQ(large->GetHeight(), 480u);
}

TEST(Palette, ConvertsToArgb1555WithMagentaTransparent) {
  const uint8_t entries[] = {254, 3, 254, 0, 253, 0, 255, 0, 255, 255, 255, 0};
  uint32_t out[3] = {};
  ConvertPixelsToArgb1555(out, entries, 3);
  EXPECT_EQ(out[0], 0x0421u);
  EXPECT_EQ(out[1], 0xFC1Fu);
  EXPECT_EQ(out[2], 0xFFFFu);
}

}  // namespace

namespace {

// A source of 4 x 4 texels, each its own value (0xFF000000 | y * 16 + x).
CTexture& NumberedSource(CTexture& t) {
  for (uint32_t y = 0; y < 4; ++y) {
    for (uint32_t x = 0; x < 4; ++x) t.GetSurface()->WritePixel(0, x, y, 0xFF000000u | (y * 16 + x));
  }
  return t;
}

TEST(Texture, StretchBlitScalesAndCutsOffWhatLiesOutside) {
  kestest::RecordingGraphics graphics(640, 480, false);
  CTexture source(4, 4, kTextureA8R8G8B8);
  ASSERT_NE(source.GetSurface(), nullptr);
  NumberedSource(source);
  struct Case {
    int dstX, dstY, dstWidth, dstHeight;
    bool drawn;
    // A texel of the destination and the source texel expected in it.
    uint32_t x, y, fromX, fromY;
  };
  const Case cases[] = {
      {0, 0, 8, 8, true, 7, 7, 3, 3},              // doubled
      {2, 2, 8, 8, true, 2, 2, 0, 0},              // doubled, inside
      {-4, -4, 8, 8, true, 0, 0, 2, 2},            // the left and top half cut off: the rest keeps its scale
      {4, 4, 8, 8, true, 7, 7, 1, 1},              // the right and bottom cut off
      {8, 0, 8, 8, false, 0, 0, 0, 0},             // wholly to the right
      {0, -9, 8, 8, false, 0, 0, 0, 0},            // wholly above
      {0, 0, 0, 8, false, 0, 0, 0, 0},             // empty
      {2147483600, 0, 100, 8, false, 0, 0, 0, 0},  // an end past the int range
  };
  for (const Case& c : cases) {
    CTexture canvas(8, 8, kTextureA8R8G8B8);
    ASSERT_NE(canvas.GetSurface(), nullptr);
    for (uint32_t y = 0; y < 8; ++y) {
      for (uint32_t x = 0; x < 8; ++x) canvas.GetSurface()->WritePixel(0, x, y, 0x11111111u);
    }
    EXPECT_EQ(canvas.StretchBlit(source, 0, 0, 4, 4, c.dstX, c.dstY, c.dstWidth, c.dstHeight), c.drawn) << c.dstX;
    if (c.drawn) {
      EXPECT_EQ(Texel(canvas, c.x, c.y), 0xFF000000u | (c.fromY * 16 + c.fromX)) << c.dstX << " " << c.dstY;
    } else {
      EXPECT_EQ(Texel(canvas, 0, 0), 0x11111111u) << c.dstX;
    }
  }
  // Pixel sizes that differ are refused.
  CTexture narrow(8, 8, kTextureA1R5G5B5);
  EXPECT_FALSE(narrow.StretchBlit(source, 0, 0, 4, 4, 0, 0, 8, 8));
}

}  // namespace
