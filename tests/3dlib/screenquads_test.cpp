#include "3dlib/screenquads.h"

#include <gtest/gtest.h>

#include "3dlib/graphicsdevice.h"
#include "3dlib/texture.h"
#include "support/gfx_fixture.h"

namespace {

class ScreenQuads : public ::testing::Test {
 protected:
  std::vector<kestest::DrawState> Flush() {
    graphics.device.ClearTrace();
    graphics.renderer->DrawScene();
    return kestest::ReplayDraws(graphics.device);
  }
  kestest::RecordingGraphics graphics{640, 480};
};

TEST_F(ScreenQuads, FilledRectOfAlphaZeroQueuesNothing) {
  DrawFilledRect(1, 2, 3, 4, 0x00FFFFFF);
  EXPECT_EQ(graphics.renderer->QueuedCount(), 0u);
  DrawFilledRect(1, 2, 3, 4, 0x01000000);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  EXPECT_EQ(v[0].diffuse, 0x01000000u);
  EXPECT_FLOAT_EQ(v[3].x, 4.0f);
  EXPECT_FLOAT_EQ(v[3].y, 6.0f);
  EXPECT_FLOAT_EQ(v[0].z, 0.000001f);
  EXPECT_FLOAT_EQ(v[0].rhw, 0.999999f);
}

TEST_F(ScreenQuads, TexturedRectsCoverTheWholeTextureOrItsUsedArea) {
  CTexture texture(64, 32, kTextureA1R5G5B5);
  texture.Upload(0, 0, 40, 20, std::vector<uint32_t>(800, 0xFFFFFFFF).data(), false, 0);
  DrawTextureRect(0, 0, 10, 10, 0xFFFFFFFF, &texture);
  DrawTexturedRect(0.5f, 0, 10, 10, 0xFFFFFFFF, &texture);
  DrawTextureRect(0, 0, 10, 10, 0xFFFFFFFF, nullptr);
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_FLOAT_EQ(draws[0].vertices[3].u1, 1.0f);
  EXPECT_FLOAT_EQ(draws[1].vertices[0].x, 0.5f);
  EXPECT_FLOAT_EQ(draws[1].vertices[0].u1, GraphicsDeviceState.TexelOffsetU / 64);
  EXPECT_FLOAT_EQ(draws[1].vertices[3].u1, (40 + GraphicsDeviceState.TexelOffsetU) / 64);
  EXPECT_FLOAT_EQ(draws[1].vertices[3].v1, (20 + GraphicsDeviceState.TexelOffsetV) / 32);
  EXPECT_EQ(draws[2].texture0, nullptr);  // the default texture draws untextured
}

TEST_F(ScreenQuads, ThickLineIsAQuadAroundTheSegment) {
  DrawThickLine(3, 3, 3, 3, 2, nullptr, 0xFFFFFFFF);
  EXPECT_EQ(graphics.renderer->QueuedCount(), 0u);
  DrawThickLine(0, 0, 10, 0, 2, nullptr, 0xFF00FF00);
  DrawThickLine(0, 10, 0, 0, 1, nullptr, 0xFF00FF00);  // upwards
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 2u);
  const float expected[4][2] = {{0, -2}, {0, 2}, {10, -2}, {10, 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(draws[0].vertices[i].x, expected[i][0], 1e-4) << i;
    EXPECT_NEAR(draws[0].vertices[i].y, expected[i][1], 1e-4) << i;
    EXPECT_FLOAT_EQ(draws[0].vertices[i].z, 0.8f);
  }
  EXPECT_NEAR(draws[1].vertices[0].x, -1.0f, 1e-4);
  EXPECT_NEAR(draws[1].vertices[2].y, 0.0f, 1e-4);
}

}  // namespace
