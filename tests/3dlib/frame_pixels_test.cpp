// One frame with a textured quad, an alpha-tested sprite, an additive quad, fog and a screen
// rectangle: drawn by OpenGL and read back (under Xvfb in CI), and recorded by the recording device.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/screenquads.h"
#include "3dlib/texture.h"
#include "platform/gfx_device.h"
#include "support/gfx_fixture.h"
#include "support/gl_window_fixture.h"

namespace {

constexpr uint32_t kFrameWidth = 256;
constexpr uint32_t kFrameHeight = 192;

struct FrameTextures {
  std::unique_ptr<CTexture> quad;    // 2 x 2: red, green / blue, white
  std::unique_ptr<CTexture> sprite;  // 4 x 4: left half opaque red, right half transparent
};

FrameTextures MakeTextures() {
  FrameTextures t;
  t.quad = std::make_unique<CTexture>(2, 2, kTextureA8R8G8B8);
  const uint32_t quad[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  t.quad->Upload(0, 0, 2, 2, quad, false, 0);
  t.sprite = std::make_unique<CTexture>(4, 4, kTextureA1R5G5B5);
  uint32_t sprite[16];
  for (int i = 0; i < 16; ++i) sprite[i] = (i % 4) < 2 ? 0xFFFF0000 : 0x00000000;
  t.sprite->Upload(0, 0, 4, 4, sprite, false, 0);
  return t;
}

void FileFrame(CFrameRenderer* r, const FrameTextures& t) {
  RenderOptions.FogStart = 0.0f;
  RenderOptions.FogEnd = 1.0f;
  RenderOptions.FogColor = 0xFFFF0000;
  r->SetFogEnable(true);
  r->SetClearColor(0xFF000040);
  r->Clear();
  // Opaque: the textured quad, a grey quad and a white quad at depth 755 (half fogged).
  r->AddScreenQuad(t.quad.get(), 16, 16, 80, 80, 0, 0, 1, 1, 0xFFFFFFFF, 0.5f, 1.0f, 0);
  r->AddScreenQuad(&DefaultTexture, 16, 96, 80, 160, 0, 0, 0, 0, 0xFF808080, 0.5f, 1.0f, 0);
  const float farRhw = 1.0f / 755.0f;
  r->AddScreenQuad(&DefaultTexture, 128, 96, 192, 160, 0, 0, 0, 0, 0xFFFFFFFF, ComputeDepthFromRhw(farRhw), farRhw, 0);
  // Alpha-tested sprite, additive quad over the grey one, and a half-transparent window rectangle.
  r->AddScreenQuad(t.sprite.get(), 96, 16, 160, 80, 0, 0, 1, 1, 0xFFFFFFFF, 0.5f, 1.0f, 0x11);
  r->AddScreenQuad(&DefaultTexture, 48, 96, 112, 160, 0, 0, 0, 0, 0xFF404040, 0.4f, 1.0f, 0x3);
  DrawFilledRect(200, 16, 40, 40, 0x80FFFFFF);
}

struct Sample {
  int x, y;
  uint32_t rgb;
  const char* what;
};

const Sample kSamples[] = {
    {32, 32, 0xFF0000, "textured quad, red texel"},      {64, 32, 0x00FF00, "textured quad, green texel"},
    {32, 64, 0x0000FF, "textured quad, blue texel"},     {64, 64, 0xFFFFFF, "textured quad, white texel"},
    {104, 48, 0xFF0000, "sprite, opaque half"},          {152, 48, 0x000040, "sprite, alpha-tested away"},
    {32, 128, 0x808080, "grey quad"},                    {64, 128, 0xC0C0C0, "additive over grey"},
    {100, 128, 0x404080, "additive over the clear colour"}, {176, 128, 0xFF7F7F, "white quad half fogged red"},
    {220, 36, 0x8080A0, "half-transparent rectangle"},   {240, 180, 0x000040, "clear colour"},
};

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

class GlFrame : public kestest::GlWindowTest {
 protected:
  void SetUp() override {
    if (!OpenGlWindow("pixel", kFrameWidth, kFrameHeight)) return;
    CreateGraphicsDevice(kDeviceWindowed);
  }
};

// Writes the frame as a PPM image when KES_FRAME_DUMP names a file (for looking at it).
void DumpFrame(const gfx::Surface& frame) {
  const char* path = std::getenv("KES_FRAME_DUMP");
  if (!path) return;
  FILE* f = std::fopen(path, "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%u %u\n255\n", frame.Width(), frame.Height());
  for (uint32_t y = 0; y < frame.Height(); ++y) {
    for (uint32_t x = 0; x < frame.Width(); ++x) {
      const uint32_t p = frame.ReadPixel(0, x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                    static_cast<unsigned char>(p)};
      std::fwrite(rgb, 1, 3, f);
    }
  }
  std::fclose(f);
}

TEST_F(GlFrame, DrawnFrameMatchesTheExpectedPixels) {
  FrameTextures textures = MakeTextures();
  FileFrame(m_renderer, textures);
  ASSERT_TRUE(m_renderer->DrawScene());
  gfx::Surface frame(kFrameWidth, kFrameHeight, gfx::kFormatX8R8G8B8);
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));
  DumpFrame(frame);
  for (const Sample& s : kSamples) {
    const uint32_t got = frame.ReadPixel(0, static_cast<uint32_t>(s.x), static_cast<uint32_t>(s.y)) & 0xFFFFFF;
    for (int shift : {16, 8, 0}) {
      EXPECT_NEAR(Channel(got, shift), Channel(s.rgb, shift), 3)
          << s.what << " at (" << s.x << ", " << s.y << "): got 0x" << std::hex << got;
    }
  }
  m_renderer->Flip(false);
  // The render area keeps the frame after the present, and a texture written again re-uploads.
  const uint32_t black[4] = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};
  textures.quad->Upload(0, 0, 2, 2, black, false, 0);
  m_renderer->Clear();
  m_renderer->AddScreenQuad(textures.quad.get(), 16, 16, 80, 80, 0, 0, 1, 1, 0xFFFFFFFF, 0.5f, 1.0f, 0);
  ASSERT_TRUE(m_renderer->DrawScene());
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));
  EXPECT_EQ(frame.ReadPixel(0, 32, 32) & 0xFFFFFF, 0u);
  m_renderer->SetFogEnable(false);
}

// Textures drawn one texel per pixel in abutting pieces, as a window's surface is drawn in tiles:
// every pixel row and column of the pieces shows its own texel, the first and last included, and
// nothing falls outside them, whichever way the rasteriser settles pixels on a quad's edge.
TEST_F(GlFrame, AbuttingQuadsShowEveryTexelOnce) {
  constexpr int kSide = 8, kLeft = 20, kTop = 10;
  // Each texel's colour names its piece, row and column.
  auto texel = [](int piece, int row, int column) {
    return 0xFF000000u | static_cast<uint32_t>(40 + piece * 100) << 16 | static_cast<uint32_t>(row * 30) << 8 |
           static_cast<uint32_t>(column * 30);
  };
  std::unique_ptr<CTexture> pieces[4];
  for (int piece = 0; piece < 4; ++piece) {
    pieces[piece] = std::make_unique<CTexture>(kSide, kSide, kTextureA8R8G8B8);
    uint32_t pixels[kSide * kSide];
    for (int i = 0; i < kSide * kSide; ++i) pixels[i] = texel(piece, i / kSide, i % kSide);
    pieces[piece]->Upload(0, 0, kSide, kSide, pixels, false, 0);
  }
  m_renderer->SetClearColor(0xFF000000);
  m_renderer->Clear();
  // Two across and two down.
  for (int piece = 0; piece < 4; ++piece) {
    pieces[piece]->Draw(kLeft + piece % 2 * kSide, kTop + piece / 2 * kSide, kSide, kSide, 0xFFFFFFFF);
  }
  ASSERT_TRUE(m_renderer->DrawScene());
  gfx::Surface frame(kFrameWidth, kFrameHeight, gfx::kFormatX8R8G8B8);
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));
  DumpFrame(frame);
  for (int y = kTop - 1; y <= kTop + 2 * kSide; ++y) {
    for (int x = kLeft - 1; x <= kLeft + 2 * kSide; ++x) {
      const int dx = x - kLeft, dy = y - kTop;
      const bool inside = dx >= 0 && dy >= 0 && dx < 2 * kSide && dy < 2 * kSide;
      const uint32_t expected = inside ? texel(dy / kSide * 2 + dx / kSide, dy % kSide, dx % kSide) & 0xFFFFFF : 0u;
      const uint32_t got = frame.ReadPixel(0, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) & 0xFFFFFF;
      for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(Channel(got, shift), Channel(expected, shift), 3)
            << "(" << x << ", " << y << "): got 0x" << std::hex << got << ", expected 0x" << expected;
      }
    }
  }
}

TEST_F(GlFrame, FrameCopyAndSurfaceBlitsReachTheRenderArea) {
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  device->Clear(0xFF00FF00);
  device->SaveFrame();
  device->Clear(0xFF0000FF);
  device->RestoreFrame();
  gfx::Surface frame(kFrameWidth, kFrameHeight, gfx::kFormatX8R8G8B8);
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));
  EXPECT_EQ(frame.ReadPixel(0, 100, 100) & 0xFFFFFF, 0x00FF00u);
  // A plain surface blitted with its magenta key: keyed pixels leave the frame as it was.
  CSurface surface(8, 4);
  surface.Fill(nullptr, 0xFF00FF);  // magenta everywhere; the upload leaves its magenta pixels out
  uint32_t pixels[32];
  for (int i = 0; i < 32; ++i) pixels[i] = (i % 8) < 4 ? 0xFF0000 : 0xFF00FF;
  surface.Upload(0, 0, 8, 4, pixels, false, 0);
  surface.Draw(10, 20, 8, 4, 0);
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));
  EXPECT_EQ(frame.ReadPixel(0, 11, 21) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(frame.ReadPixel(0, 16, 21) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(frame.ReadPixel(0, 9, 21) & 0xFFFFFF, 0x00FF00u);
}

// A screen quad as a 4-vertex strip (top-left, top-right, bottom-left, bottom-right).
void Quad(gfx::ScreenVertex* v, float x, float y, float size, uint32_t diffuse) {
  for (int i = 0; i < 4; ++i) {
    v[i] = gfx::ScreenVertex{x + (i & 1) * size,        y + (i >> 1) * size,       0.5f, 1.0f, diffuse, 0xFF000000,
                             static_cast<float>(i & 1), static_cast<float>(i >> 1)};
  }
}

// Draws straight to the device what a frame's flush draws: runs of quads that share a texture,
// state changes between them, triangle lists, a strip and an indexed draw that cannot join, and a
// texture written between two draws of it. Returns the frame read back.
void DrawJoinableSequence(gfx::IDevice& d, gfx::Surface& frame) {
  using namespace gfx;
  Surface a(2, 2, kFormatA8R8G8B8), b(2, 2, kFormatA8R8G8B8), written(2, 2, kFormatA8R8G8B8);
  ColorFill(a, nullptr, 0xFFFF8040);
  ColorFill(b, nullptr, 0xC040A0FF);
  ColorFill(written, nullptr, 0xFFFF0000);
  RECT all{0, 0, static_cast<LONG>(kFrameWidth), static_cast<LONG>(kFrameHeight)};
  d.Clear(all, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF102030, 1.0f, 0);
  ASSERT_TRUE(d.BeginScene());
  d.SetRenderState(RS_ZENABLE, 0);
  d.SetRenderState(RS_CULLMODE, CULL_NONE);
  d.SetRenderState(RS_ALPHATESTENABLE, 0);
  d.SetRenderState(RS_COLORKEYENABLE, 0);
  d.SetRenderState(RS_FOGENABLE, 0);
  d.SetRenderState(RS_ALPHABLENDENABLE, 1);
  d.SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
  d.SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
  d.SetTextureStageState(0, TSS_COLOROP, TOP_MODULATE);
  d.SetTextureStageState(0, TSS_COLORARG1, TA_TEXTURE);
  d.SetTextureStageState(0, TSS_COLORARG2, TA_DIFFUSE);
  d.SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
  d.SetTextureStageState(0, TSS_ALPHAARG1, TA_TEXTURE);
  d.SetTextureStageState(0, TSS_ALPHAARG2, TA_DIFFUSE);
  d.SetTextureStageState(1, TSS_COLOROP, TOP_DISABLE);
  d.SetTextureStageState(1, TSS_ALPHAOP, TOP_DISABLE);
  ScreenVertex v[6];
  // Overlapping translucent quads: the result depends on their order.
  for (int i = 0; i < 200; ++i) {
    d.SetTexture(0, (i / 25) % 2 ? &a : &b);
    Quad(v, static_cast<float>(i * 7 % 190), static_cast<float>(i * 5 % 130), 50,
         (0x60u << 24) | (0x010305u * i & 0xFFFFFF));
    d.DrawPrimitive(PT_TRIANGLESTRIP, kFvfScreen, v, 4);
    if (i == 120) d.SetRenderState(RS_DESTBLEND, BLEND_ONE);
    if (i == 150) d.SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
  }
  // Triangle lists, then a strip of two quads and an indexed quad, which draw on their own.
  d.SetTexture(0, nullptr);
  for (int i = 0; i < 40; ++i) {
    Quad(v, static_cast<float>(i * 11 % 200), static_cast<float>(i * 3 % 150), 30, 0x80FFFFFF - 0x030201u * i);
    ScreenVertex list[6] = {v[0], v[1], v[2], v[2], v[1], v[3]};
    d.DrawPrimitive(PT_TRIANGLELIST, kFvfScreen, list, 6);
    if (i == 20) {
      ScreenVertex strip[6];
      Quad(strip, 100, 100, 40, 0xC000FF00);
      strip[4] = strip[2];
      strip[5] = strip[3];
      strip[4].y += 20;
      strip[5].y += 20;
      d.DrawPrimitive(PT_TRIANGLESTRIP, kFvfScreen, strip, 6);
      const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
      Quad(strip, 120, 40, 30, 0xC0FF0000);
      d.DrawIndexedPrimitive(PT_TRIANGLELIST, kFvfScreen, strip, 4, indices, 6);
    }
  }
  // A texture written between two draws of it: the first quad keeps what it was drawn with.
  d.SetRenderState(RS_ALPHABLENDENABLE, 0);
  d.SetTexture(0, &written);
  Quad(v, 200, 150, 20, 0xFFFFFFFF);
  d.DrawPrimitive(PT_TRIANGLESTRIP, kFvfScreen, v, 4);
  ColorFill(written, nullptr, 0xFF00FF00);
  Quad(v, 225, 150, 20, 0xFFFFFFFF);
  d.DrawPrimitive(PT_TRIANGLESTRIP, kFvfScreen, v, 4);
  d.EndScene();
  d.SetTexture(0, nullptr);
  ASSERT_TRUE(d.ReadRenderTarget(frame));
}

TEST_F(GlFrame, JoinedDrawsGiveTheFrameOfSingleDraws) {
  gfx::Surface single(kFrameWidth, kFrameHeight, gfx::kFormatX8R8G8B8),
      joined(kFrameWidth, kFrameHeight, gfx::kFormatX8R8G8B8);
  gfx::SetGlDrawBatching(false);
  DrawJoinableSequence(*m_device, single);
  gfx::SetGlDrawBatching(true);
  DrawJoinableSequence(*m_device, joined);
  EXPECT_EQ(single.ReadPixel(0, 210, 160) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(single.ReadPixel(0, 235, 160) & 0xFFFFFF, 0x00FF00u);
  int differing = 0;
  for (uint32_t y = 0; y < kFrameHeight; ++y) {
    for (uint32_t x = 0; x < kFrameWidth; ++x) {
      if (single.ReadPixel(0, x, y) != joined.ReadPixel(0, x, y) && ++differing <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << "): single 0x" << std::hex << single.ReadPixel(0, x, y)
                      << ", joined 0x" << joined.ReadPixel(0, x, y);
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(RecordedFrame, SameFrameGivesTheExpectedTrace) {
  kestest::RecordingGraphics graphics(kFrameWidth, kFrameHeight);
  FrameTextures textures = MakeTextures();
  graphics.device.Name(textures.quad->GetSurface(), "quad");
  graphics.device.Name(textures.sprite->GetSurface(), "sprite");
  FileFrame(graphics.renderer, textures);
  ASSERT_TRUE(graphics.renderer->DrawScene());
  std::vector<std::string> binds;
  for (const std::string& line : graphics.device.Lines()) {
    if (line.rfind("TEX", 0) == 0 || line.rfind("UPLOAD", 0) == 0 || line.rfind("DRAW", 0) == 0 ||
        line.rfind("CLEAR", 0) == 0 || line.rfind("TRANSFORM", 0) == 0) {
      binds.push_back(line);
    }
  }
  // The opaque list is sorted by texture: the untextured quads and the textured one in address order.
  const bool untexturedFirst = std::less<const CTexture*>()(&DefaultTexture, textures.quad.get());
  std::vector<std::string> opaque = {"TEX 0 quad", "UPLOAD quad", "DRAW STRIP 4"};
  const std::vector<std::string> untextured = {"TEX 0 null", "DRAW STRIP 4", "DRAW STRIP 4"};
  opaque.insert(untexturedFirst ? opaque.begin() : opaque.end(), untextured.begin(), untextured.end());
  std::vector<std::string> expected = {"CLEAR 3 0xFF000040", "TRANSFORM 1", "TRANSFORM 3", "TRANSFORM 2"};
  expected.insert(expected.end(), opaque.begin(), opaque.end());
  for (const char* line : {"TEX 0 sprite", "UPLOAD sprite", "DRAW STRIP 4", "TEX 0 null", "DRAW STRIP 4",
                           "DRAW STRIP 4"}) {
    expected.push_back(line);
  }
  EXPECT_EQ(binds, expected);

  const auto draws = kestest::ReplayDraws(graphics.device);
  ASSERT_EQ(draws.size(), 6u);
  EXPECT_EQ(draws[0].rs[gfx::RS_FOGENABLE], 1u);
  EXPECT_EQ(draws[0].rs[gfx::RS_FOGCOLOR], 0xFFFF0000u);
  EXPECT_EQ(draws[3].rs[gfx::RS_ALPHAREF], 207u);  // the alpha-tested sprite
  EXPECT_EQ(draws[3].rs[gfx::RS_ALPHABLENDENABLE], 1u);
  EXPECT_EQ(draws[4].rs[gfx::RS_SRCBLEND], gfx::BLEND_ONE);  // additive
  EXPECT_EQ(draws[4].rs[gfx::RS_FOGENABLE], 0u);
  EXPECT_EQ(draws[5].rs[gfx::RS_ZENABLE], 0u);  // the window rectangle
  EXPECT_EQ(draws[5].rs[gfx::RS_SRCBLEND], gfx::BLEND_SRCALPHA);
  // The fogged quad carries fog factor 127 in its specular alpha.
  bool foundFog = false;
  for (const auto& d : draws) foundFog |= (d.vertices[0].specular >> 24) == 127;
  EXPECT_TRUE(foundFog);
  graphics.renderer->SetFogEnable(false);
}

}  // namespace
