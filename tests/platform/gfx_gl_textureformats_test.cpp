// Textures of every format the device offers reach OpenGL texel for texel (under Xvfb in CI): a
// texture of random values, drawn one texel to a pixel with point sampling, reads back as the
// format's own conversion of each value gives it, for small textures and for large ones (which the
// device converts through a table of all values of a 16-bit format), and a colour key drops exactly
// the texels whose value lies in the key's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "platform/gfx_device.h"
#include "support/gl_window_fixture.h"

namespace {

using namespace gfx;

constexpr uint32_t kFormatsWidth = 128;
constexpr uint32_t kFormatsHeight = 96;
constexpr uint32_t kFormatsClear = 0xFF3C1E7Bu;  // no texel of the cases reads back as this

struct FormatCase {
  const char* name;
  PixelFormat format;
  uint32_t side;  // of the square texture
  bool keyed;     // magenta (as the format stores it) is the key, and the key state is on
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class GlTextureFormats : public kestest::GlWindowTest, public testing::WithParamInterface<FormatCase> {
 protected:
  void SetUp() override {
    if (!OpenGlWindow("texture formats", kFormatsWidth, kFormatsHeight)) return;
    OpenDevice();
  }
  void TearDown() override {
    if (m_device) m_device->Close();
    GlWindowTest::TearDown();
  }
};

TEST_P(GlTextureFormats, ReadBackAsTheFormatConvertsEachTexel) {
  if (!m_device || !m_device->IsOpen()) return;
  const FormatCase& c = GetParam();
  const PixelFormat& f = c.format;
  Surface texture(c.side, c.side, f);
  const uint32_t key = ArgbToPixel(f, 0xFFFF00FFu);
  if (c.keyed) texture.SetColorKey(key, key);
  std::mt19937 random(c.side * 31 + f.bitsPerPixel);
  const uint32_t valueMask = f.bitsPerPixel == 16 ? 0xFFFFu : 0xFFFFFFFFu;
  for (uint32_t y = 0; y < c.side; ++y) {
    for (uint32_t x = 0; x < c.side; ++x) {
      // One texel in seven is the key's value, so that both kinds lie side by side.
      texture.WritePixel(0, x, y, (x + 3 * y) % 7 == 0 ? key : random() & valueMask);
    }
  }
  texture.MarkDirty(0, {0, 0, static_cast<LONG>(c.side), static_cast<LONG>(c.side)});

  m_device->SetRenderState(RS_ZENABLE, 0);
  m_device->SetRenderState(RS_LIGHTING, 0);
  m_device->SetRenderState(RS_CULLMODE, CULL_NONE);
  m_device->SetRenderState(RS_ALPHABLENDENABLE, 0);
  m_device->SetRenderState(RS_ALPHATESTENABLE, 0);
  m_device->SetRenderState(RS_COLORKEYENABLE, c.keyed ? 1 : 0);
  m_device->SetTextureStageState(0, TSS_COLOROP, TOP_SELECTARG1);
  m_device->SetTextureStageState(0, TSS_COLORARG1, TA_TEXTURE);
  m_device->SetTextureStageState(0, TSS_ALPHAOP, TOP_SELECTARG1);
  m_device->SetTextureStageState(0, TSS_ALPHAARG1, TA_TEXTURE);
  m_device->SetTextureStageState(0, TSS_MINFILTER, TFILTER_POINT);
  m_device->SetTextureStageState(0, TSS_MAGFILTER, TFILTER_POINT);
  m_device->SetTextureStageState(1, TSS_COLOROP, TOP_DISABLE);
  m_device->SetTexture(0, &texture);
  const RECT area{0, 0, static_cast<LONG>(kFormatsWidth), static_cast<LONG>(kFormatsHeight)};
  ASSERT_TRUE(m_device->BeginScene());
  m_device->Clear(area, CLEAR_TARGET, kFormatsClear, 1.0f, 0);
  const float s = static_cast<float>(c.side);
  const ScreenVertex v[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                             {s, 0, 0.5f, 1, 0xFFFFFFFF, 0, 1, 0},
                             {0, s, 0.5f, 1, 0xFFFFFFFF, 0, 0, 1},
                             {s, s, 0.5f, 1, 0xFFFFFFFF, 0, 1, 1}};
  m_device->DrawPrimitive(PT_TRIANGLESTRIP, kFvfScreen, v, 4);
  m_device->EndScene();
  m_device->SetTexture(0, nullptr);
  Surface frame(kFormatsWidth, kFormatsHeight, kFormatA8R8G8B8);
  ASSERT_TRUE(m_device->ReadRenderTarget(frame));

  uint32_t wrong = 0, dropped = 0;
  const uint32_t shown = std::min(c.side, kFormatsHeight);
  for (uint32_t y = 0; y < shown; ++y) {
    for (uint32_t x = 0; x < shown; ++x) {
      const uint32_t raw = texture.ReadPixel(0, x, y);
      const bool keyedOut = c.keyed && texture.IsKey(raw) && !f.aMask;
      const uint32_t expected = (keyedOut ? kFormatsClear : PixelToArgb(f, raw)) & 0xFFFFFFu;
      const uint32_t read = frame.ReadPixel(0, x, y) & 0xFFFFFFu;
      if (keyedOut) ++dropped;
      if (read != expected && wrong++ < 4) {
        ADD_FAILURE() << "at " << x << ", " << y << ": value " << std::hex << raw << " reads back " << read << ", not "
                      << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
  if (c.keyed && !f.aMask) {
    EXPECT_GT(dropped, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, GlTextureFormats,
                         testing::Values(FormatCase{"A1R5G5B5Small", kFormatA1R5G5B5, 16, false},
                                         FormatCase{"A1R5G5B5Large", kFormatA1R5G5B5, 96, false},
                                         FormatCase{"A4R4G4B4Large", kFormatA4R4G4B4, 96, false},
                                         FormatCase{"R5G6B5KeyedSmall", kFormatR5G6B5, 16, true},
                                         FormatCase{"R5G6B5KeyedLarge", kFormatR5G6B5, 96, true},
                                         FormatCase{"X1R5G5B5KeyedLarge", kFormatX1R5G5B5, 96, true},
                                         FormatCase{"X1R5G5B5Large", kFormatX1R5G5B5, 96, false},
                                         FormatCase{"A8R8G8B8Large", kFormatA8R8G8B8, 96, false},
                                         FormatCase{"X8R8G8B8KeyedSmall", kFormatX8R8G8B8, 16, true},
                                         FormatCase{"X8R8G8B8Large", kFormatX8R8G8B8, 96, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
