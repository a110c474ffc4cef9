// Off-screen render targets of the OpenGL device (under Xvfb in CI): clears and draws reach the
// target and not the render area, the copy into a texture keeps the image's top row first, the
// texture keeps the copied pixels over later writes of its memory copy, and targets of a closed
// device are lost.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx_device.h"
#include "support/gl_window_fixture.h"

namespace {

constexpr uint32_t kTargetWidth = 96;
constexpr uint32_t kTargetHeight = 64;

class GlTargets : public kestest::GlWindowTest {
 protected:
  void SetUp() override {
    if (!OpenGlWindow("render target", kTargetWidth, kTargetHeight) || !OpenDevice()) return;
    // Pre-transformed, unlit, untested quads in their diffuse colour (an unbound stage reads white).
    m_device->SetRenderState(gfx::RS_ZENABLE, 0);
    m_device->SetRenderState(gfx::RS_LIGHTING, 0);
    m_device->SetRenderState(gfx::RS_CULLMODE, gfx::CULL_NONE);
  }

  // A quad from x0, y0 to x1, y1 in the colour, showing the whole bound texture.
  void DrawQuad(float x0, float y0, float x1, float y1, uint32_t color) {
    const gfx::ScreenVertex v[4] = {
        {x0, y0, 0.5f, 1.0f, color, 0xFF000000, 0.0f, 0.0f},
        {x1, y0, 0.5f, 1.0f, color, 0xFF000000, 1.0f, 0.0f},
        {x0, y1, 0.5f, 1.0f, color, 0xFF000000, 0.0f, 1.0f},
        {x1, y1, 0.5f, 1.0f, color, 0xFF000000, 1.0f, 1.0f},
    };
    m_device->DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
  }

  std::unique_ptr<gfx::Surface> ReadFrame() {
    auto frame = std::make_unique<gfx::Surface>(kTargetWidth, kTargetHeight, gfx::kFormatX8R8G8B8);
    EXPECT_TRUE(m_device->ReadRenderTarget(*frame));
    return frame;
  }

  static uint32_t Rgb(const gfx::Surface& frame, uint32_t x, uint32_t y) { return frame.ReadPixel(0, x, y) & 0xFFFFFF; }
};

TEST_F(GlTargets, TargetTakesTheDrawsAndItsCopyShowsTheRightWayUp) {
  const RECT area{0, 0, static_cast<LONG>(kTargetWidth), static_cast<LONG>(kTargetHeight)};
  ASSERT_TRUE(m_device->BeginScene());
  m_device->Clear(area, gfx::CLEAR_TARGET, 0xFF000000, 1.0f, 0);
  std::unique_ptr<gfx::OffscreenTarget> target = m_device->CreateRenderTarget(32, 16);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(m_device->SetRenderTarget(target.get()));
  EXPECT_EQ(m_device->GetRenderTarget(), target.get());
  // Red, with a green quarter at the top left, in the target's own pixels.
  m_device->SetTexture(0, nullptr);
  m_device->Clear(RECT{0, 0, 32, 16}, gfx::CLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
  DrawQuad(0, 0, 16, 8, 0xFF00FF00);
  ASSERT_TRUE(m_device->SetRenderTarget(nullptr));
  EXPECT_EQ(m_device->GetRenderTarget(), nullptr);

  gfx::Surface texture(32, 16, gfx::kFormatA8R8G8B8);
  ASSERT_TRUE(m_device->CopyRenderTarget(*target, texture, RECT{0, 0, 32, 16}));
  // The memory copy is stale from now on: what is written there does not reach the texture.
  gfx::ColorFill(texture, nullptr, 0xFF0000FF);
  texture.MarkDirty(0, {0, 0, 32, 16});
  // The texture drawn 1:1 at 40, 24 of the render area, whose place and size are back.
  m_device->SetTexture(0, &texture);
  DrawQuad(40, 24, 72, 40, 0xFFFFFFFF);
  m_device->SetTexture(0, nullptr);
  m_device->EndScene();

  std::unique_ptr<gfx::Surface> frame = ReadFrame();
  EXPECT_EQ(Rgb(*frame, 44, 26), 0x00FF00u) << "copied green quarter, top left";
  EXPECT_EQ(Rgb(*frame, 68, 26), 0xFF0000u) << "copied red, top right";
  EXPECT_EQ(Rgb(*frame, 44, 38), 0xFF0000u) << "copied red, bottom left";
  // The target's clear and draw never reached the render area.
  EXPECT_EQ(Rgb(*frame, 4, 4), 0u);
  EXPECT_EQ(Rgb(*frame, 90, 60), 0u);
  target.reset();
}

TEST_F(GlTargets, PartOfATargetCopiesIntoTheSamePlaceOfTheTexture) {
  std::unique_ptr<gfx::OffscreenTarget> target = m_device->CreateRenderTarget(16, 16);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(m_device->BeginScene());
  m_device->Clear(RECT{0, 0, static_cast<LONG>(kTargetWidth), static_cast<LONG>(kTargetHeight)}, gfx::CLEAR_TARGET,
                  0xFF000000, 1.0f, 0);
  ASSERT_TRUE(m_device->SetRenderTarget(target.get()));
  m_device->Clear(RECT{0, 0, 16, 16}, gfx::CLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
  ASSERT_TRUE(m_device->SetRenderTarget(nullptr));
  // A blue texture of which only the bottom-right quarter takes the green target.
  gfx::Surface texture(16, 16, gfx::kFormatA8R8G8B8);
  gfx::ColorFill(texture, nullptr, 0xFF0000FF);
  texture.MarkDirty(0, {0, 0, 16, 16});
  ASSERT_TRUE(m_device->CopyRenderTarget(*target, texture, RECT{8, 8, 100, 100}));
  m_device->SetTexture(0, &texture);
  DrawQuad(8, 8, 24, 24, 0xFFFFFFFF);
  m_device->SetTexture(0, nullptr);
  m_device->EndScene();
  std::unique_ptr<gfx::Surface> frame = ReadFrame();
  EXPECT_EQ(Rgb(*frame, 10, 10), 0x0000FFu);
  EXPECT_EQ(Rgb(*frame, 21, 10), 0x0000FFu);
  EXPECT_EQ(Rgb(*frame, 10, 21), 0x0000FFu);
  EXPECT_EQ(Rgb(*frame, 21, 21), 0x00FF00u);
  // An empty rectangle copies nothing.
  EXPECT_FALSE(m_device->CopyRenderTarget(*target, texture, RECT{20, 0, 30, 16}));
}

TEST_F(GlTargets, NoTargetBeyondTheTextureLimitsAndNoneLivesPastTheDevice) {
  const gfx::DeviceCaps caps = m_device->Caps();
  EXPECT_EQ(m_device->CreateRenderTarget(0, 16), nullptr);
  EXPECT_EQ(m_device->CreateRenderTarget(caps.maxTextureWidth + 1, 16), nullptr);
  std::unique_ptr<gfx::OffscreenTarget> target = m_device->CreateRenderTarget(8, 8);
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(target->IsLost());
  ASSERT_TRUE(m_device->SetRenderTarget(target.get()));
  m_device->Close();
  EXPECT_TRUE(target->IsLost());
  EXPECT_EQ(m_device->GetRenderTarget(), nullptr);
  EXPECT_FALSE(m_device->SetRenderTarget(target.get()));
  gfx::Surface texture(8, 8, gfx::kFormatA8R8G8B8);
  EXPECT_FALSE(m_device->CopyRenderTarget(*target, texture, RECT{0, 0, 8, 8}));
  EXPECT_EQ(m_device->CreateRenderTarget(8, 8), nullptr);
  // A lost target goes without touching the closed device.
  target.reset();
}

}  // namespace
