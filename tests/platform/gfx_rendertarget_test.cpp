// Off-screen render targets of the null and recording devices: clears reach the target set, and a
// copy writes the target's pixels into a texture surface.
#include <gtest/gtest.h>

#include "platform/gfx_device.h"
#include "platform/gfx_recording.h"

namespace {

class NullTargets : public testing::Test {
 protected:
  void SetUp() override {
    device.defaultWidth = 16;
    device.defaultHeight = 8;
    ASSERT_EQ(device.Open(gfx::DisplayRequest{}), gfx::OpenError::None);
  }
  gfx::RecordingDevice device;
};

TEST_F(NullTargets, ClearsGoToTheTargetSetAndCopiesReachTheTexture) {
  std::unique_ptr<gfx::OffscreenTarget> target = device.CreateRenderTarget(4, 4);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Width(), 4u);
  ASSERT_TRUE(device.SetRenderTarget(target.get()));
  EXPECT_EQ(device.GetRenderTarget(), target.get());
  device.Clear(RECT{0, 0, 4, 4}, gfx::CLEAR_TARGET, 0x8000FF00, 1.0f, 0);
  gfx::Surface texture(8, 8, gfx::kFormatA8R8G8B8);
  device.Name(&texture, "tex");
  ASSERT_TRUE(device.CopyRenderTarget(*target, texture, RECT{0, 0, 4, 4}));
  EXPECT_EQ(texture.ReadPixel(0, 3, 3), 0x8000FF00u);
  EXPECT_EQ(texture.ReadPixel(0, 4, 4), 0u);
  // The render area was left alone, and takes the clears again once it is the target.
  EXPECT_EQ(device.RenderTarget()->ReadPixel(0, 1, 1) & 0xFFFFFF, 0u);
  ASSERT_TRUE(device.SetRenderTarget(nullptr));
  device.Clear(RECT{0, 0, 16, 8}, gfx::CLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
  EXPECT_EQ(device.RenderTarget()->ReadPixel(0, 1, 1) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(device.Lines(), (std::vector<std::string>{"TARGET 4x4", "CLEAR 1 0x8000FF00", "COPYTARGET tex 0 0 4 4",
                                                      "TARGET SCREEN", "CLEAR 1 0xFFFF0000"}));
}

TEST_F(NullTargets, CopiesAreCutToBothSurfaces) {
  std::unique_ptr<gfx::OffscreenTarget> target = device.CreateRenderTarget(6, 6);
  device.SetRenderTarget(target.get());
  device.Clear(RECT{-5, -5, 100, 100}, gfx::CLEAR_TARGET, 0xFF123456, 1.0f, 0);
  gfx::Surface small(4, 2, gfx::kFormatA8R8G8B8);
  EXPECT_TRUE(device.CopyRenderTarget(*target, small, RECT{0, 0, 6, 6}));
  EXPECT_EQ(small.ReadPixel(0, 3, 1), 0xFF123456u);
  gfx::Surface sixteenBit(8, 8, gfx::kFormatA1R5G5B5);
  EXPECT_FALSE(device.CopyRenderTarget(*target, sixteenBit, RECT{0, 0, 6, 6}));
  device.SetRenderTarget(nullptr);
}

TEST_F(NullTargets, NoTargetWithoutAnOpenDeviceOrWhenCreationFails) {
  device.failRenderTargets = true;
  EXPECT_EQ(device.CreateRenderTarget(4, 4), nullptr);
  device.failRenderTargets = false;
  EXPECT_EQ(device.CreateRenderTarget(0, 4), nullptr);
  std::unique_ptr<gfx::OffscreenTarget> target = device.CreateRenderTarget(4, 4);
  device.SetRenderTarget(target.get());
  device.Close();
  EXPECT_EQ(device.GetRenderTarget(), nullptr);
  EXPECT_FALSE(device.SetRenderTarget(target.get()));
  EXPECT_EQ(device.CreateRenderTarget(4, 4), nullptr);
}

TEST(NullDeviceTarget, DrawsLeaveTheTargetAsItsClearMadeIt) {
  gfx::NullDevice device;
  device.defaultWidth = 8;
  device.defaultHeight = 8;
  ASSERT_EQ(device.Open(gfx::DisplayRequest{}), gfx::OpenError::None);
  std::unique_ptr<gfx::OffscreenTarget> target = device.CreateRenderTarget(4, 4);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(device.SetRenderTarget(target.get()));
  device.Clear(RECT{0, 0, 4, 4}, gfx::CLEAR_TARGET, 0, 1.0f, 0);
  const gfx::ScreenVertex v[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                                  {4, 0, 0.5f, 1, 0xFFFFFFFF, 0, 1, 0},
                                  {0, 4, 0.5f, 1, 0xFFFFFFFF, 0, 0, 1},
                                  {4, 4, 0.5f, 1, 0xFFFFFFFF, 0, 1, 1}};
  device.DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
  ASSERT_TRUE(device.SetRenderTarget(nullptr));
  gfx::Surface texture(4, 4, gfx::kFormatA8R8G8B8);
  gfx::ColorFill(texture, nullptr, 0xFF00FF00);
  ASSERT_TRUE(device.CopyRenderTarget(*target, texture, RECT{0, 0, 4, 4}));
  for (uint32_t y = 0; y < 4; ++y) {
    for (uint32_t x = 0; x < 4; ++x) EXPECT_EQ(texture.ReadPixel(0, x, y), 0u) << x << ", " << y;
  }
  device.Close();
}

}  // namespace
