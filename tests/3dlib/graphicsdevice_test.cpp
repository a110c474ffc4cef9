#include "3dlib/graphicsdevice.h"

#include <gtest/gtest.h>

#include "3dlib/renderer.h"
#include "3dlib/surface.h"
#include "support/gfx_fixture.h"

namespace {

using gfx::PixelFormat;

TEST(GraphicsDevice, CreationArgumentsAndFailedStepsGiveTheirCodes) {
  kestest::RecordingGraphics graphics(640, 480, false);
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  device->Destroy();
  static const uint8_t guid[16] = {};
  DisplayMode mode{640, 480, 32, 0};
  const HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000));
  EXPECT_EQ(device->Create(nullptr, nullptr, guid, &mode, kDeviceWindowed), static_cast<int32_t>(0x80070057));
  EXPECT_EQ(device->Create(window, nullptr, nullptr, &mode, kDeviceWindowed), static_cast<int32_t>(0x80070057));
  EXPECT_EQ(device->Create(window, nullptr, guid, nullptr, kDeviceWindowed | kDeviceFullScreen),
            static_cast<int32_t>(0x80070057));
  graphics.device.failOpen = gfx::OpenError::PrimarySurface;
  EXPECT_EQ(device->Create(window, nullptr, guid, &mode, kDeviceWindowed), static_cast<int32_t>(0x82000007));
  EXPECT_EQ(device->GetDevice(), nullptr);  // a failed creation leaves everything released
  graphics.device.failOpen = gfx::OpenError::None;
  graphics.device.zBufferFormats = {{gfx::PF_ZBUFFER, 16, 0, 0xFFFF, 0, 0}};
  EXPECT_EQ(device->Create(window, nullptr, guid, &mode, 6 | kDeviceStencil), kGfxZBufferFailed);
  EXPECT_EQ(device->Present(false), kGfxNoPrimary);
  EXPECT_EQ(device->Create(window, nullptr, guid, &mode, kDeviceWindowed), 0);
  EXPECT_EQ(device->Present(false), 0);
}

TEST(GraphicsDevice, InitialStatesMatchTheDesign) {
  kestest::RecordingGraphics graphics(640, 480, false);
  gfx::IDevice* d = InstanceCGraphicsDevice()->GetDevice();
  EXPECT_EQ(d->GetRenderState(gfx::RS_CULLMODE), gfx::CULL_NONE);
  EXPECT_EQ(d->GetRenderState(gfx::RS_ALPHAFUNC), gfx::CMP_GREATEREQUAL);
  EXPECT_EQ(d->GetRenderState(gfx::RS_ALPHAREF), 240u);
  EXPECT_EQ(d->GetRenderState(gfx::RS_DESTBLEND), gfx::BLEND_INVSRCALPHA);
  EXPECT_EQ(d->GetTextureStageState(1, gfx::TSS_COLOROP), gfx::TOP_MODULATEALPHA_ADDCOLOR);
  EXPECT_EQ(d->GetTextureStageState(0, gfx::TSS_ADDRESSU), gfx::TADDRESS_CLAMP);
  EXPECT_EQ(d->GetTextureStageState(0, gfx::TSS_ADDRESSV), gfx::TADDRESS_CLAMP);
  EXPECT_EQ(d->GetTextureStageState(1, gfx::TSS_ADDRESSU), gfx::TADDRESS_BORDER);
  EXPECT_EQ(d->GetTextureStageState(1, gfx::TSS_BORDERCOLOR), 0xFF000000u);
}

TEST(GraphicsDevice, ZBufferChoicePrefersTheFirst16BitFormat) {
  const PixelFormat z24{gfx::PF_ZBUFFER, 24, 0, 0, 0, 0}, z16{gfx::PF_ZBUFFER, 16, 0, 0, 0, 0},
      z32{gfx::PF_ZBUFFER, 32, 0, 0, 0, 0}, s32{gfx::PF_ZBUFFER | gfx::PF_STENCILBUFFER, 32, 0xFF, 0, 0, 0};
  PixelFormat chosen;
  ASSERT_TRUE(ChooseZBufferFormat({z24, z16, z32}, gfx::PF_ZBUFFER, chosen));
  EXPECT_EQ(chosen.bitsPerPixel, 16u);
  ASSERT_TRUE(ChooseZBufferFormat({z24, z32, s32}, gfx::PF_ZBUFFER, chosen));
  EXPECT_EQ(chosen.bitsPerPixel, 32u);
  EXPECT_EQ(chosen.flags, uint32_t{gfx::PF_ZBUFFER});
  EXPECT_FALSE(ChooseZBufferFormat({z24}, gfx::PF_ZBUFFER | gfx::PF_STENCILBUFFER, chosen));
}

struct DisplayCase {
  PixelFormat format;
  const char* message;  // null: none
};

class DisplayFormatWarning : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayFormatWarning, RendererIsCreatedInEveryCase) {
  kestest::RecordingGraphics graphics(640, 480, false);
  InstanceCGraphicsDevice()->Destroy();
  graphics.device.displayFormat = GetParam().format;
  ASSERT_EQ(graphics.CreateDevice(640, 480), 0);
  graphics.CreateRenderer();
  EXPECT_NE(graphics.renderer, nullptr);
  auto shown = graphics.boxes.TakeShown();
  if (GetParam().message) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, GetParam().message);
  } else {
    EXPECT_TRUE(shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DisplayFormatWarning,
    testing::Values(DisplayCase{{gfx::PF_RGB, 16, 0x001F, 0x07E0, 0xF800, 0}, "BGR 565 MODE. NOT SUPPORTED"},
                    DisplayCase{{gfx::PF_RGB, 24, 0xFF0000, 0xFF00, 0xFF, 0}, "NOT SUPPORTED MODE"},
                    DisplayCase{gfx::kFormatR5G6B5, nullptr}, DisplayCase{gfx::kFormatX1R5G5B5, nullptr},
                    DisplayCase{gfx::kFormatX8R8G8B8, nullptr}));

TEST(GraphicsDevice, PackColorUsesTheDisplayFormat) {
  kestest::RecordingGraphics graphics(640, 480, false);
  InstanceCGraphicsDevice()->Destroy();
  graphics.device.displayFormat = gfx::kFormatR5G6B5;
  ASSERT_EQ(graphics.CreateDevice(640, 480), 0);
  EXPECT_EQ(InstanceCGraphicsDevice()->PackColor(255, 0, 255), 0xF81F);
  EXPECT_EQ(InstanceCGraphicsDevice()->PackColor(0, 255, 0), 0x07E0);
  // A plain surface in that format leaves magenta out and converts the rest.
  CSurface surface(4, 4);
  ASSERT_NE(surface.GetSurface(), nullptr);
  const uint32_t pixels[2] = {0x00FF00FF, 0x0000FF00};
  surface.GetSurface()->WritePixel(0, 0, 0, 0x1111);
  surface.Upload(0, 0, 2, 1, pixels, false, 0);
  EXPECT_EQ(surface.GetSurface()->ReadPixel(0, 0, 0), 0x1111u);
  EXPECT_EQ(surface.GetSurface()->ReadPixel(0, 1, 0), 0x07E0u);
  surface.Fill(nullptr, 0x0000FF);  // COLORREF red
  EXPECT_EQ(surface.GetSurface()->ReadPixel(0, 3, 3), 0xF800u);
}

TEST(GraphicsDevice, FrameCopyRestoresTheRenderTarget) {
  kestest::RecordingGraphics graphics(64, 48, false);
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  device->Clear(0xFFFF0000);
  device->SaveFrame();
  device->Clear(0xFF0000FF);
  EXPECT_EQ(graphics.device.RenderTarget()->ReadPixel(0, 10, 10) & 0xFFFFFF, 0x0000FFu);
  device->RestoreFrame();
  EXPECT_EQ(graphics.device.RenderTarget()->ReadPixel(0, 10, 10) & 0xFFFFFF, 0xFF0000u);
}

TEST(Surface, DrawClipsAtTheScreenEdgeAndKeysMagenta) {
  kestest::RecordingGraphics graphics(64, 48, false);
  InstanceCGraphicsDevice()->Clear(0xFF000000);
  CSurface surface(52, 4);
  std::vector<uint32_t> row(52);
  for (uint32_t i = 0; i < 52; ++i) row[i] = i == 12 ? 0xFF00FF : 0x000100 * i;
  surface.Upload(0, 0, 52, 1, row.data(), false, 0);
  surface.Draw(-10, 0, 50, 4, 0);
  gfx::Surface* screen = graphics.device.RenderTarget();
  EXPECT_EQ(screen->ReadPixel(0, 0, 0) & 0xFFFFFF, 0x000A00u);  // source column 10 at screen column 0
  EXPECT_EQ(screen->ReadPixel(0, 39, 0) & 0xFFFFFF, 0x003100u);  // column 49, the last one
  EXPECT_EQ(screen->ReadPixel(0, 40, 0) & 0xFFFFFF, 0u);
  EXPECT_EQ(screen->ReadPixel(0, 2, 0) & 0xFFFFFF, 0u);  // magenta left the screen as it was
  surface.Draw(60, 0, 50, 4, 0);  // runs past the right edge: cut to 4 columns
  EXPECT_EQ(screen->ReadPixel(0, 63, 0) & 0xFFFFFF, 0x000300u);
}

}  // namespace
