// The whisper window's back panel: a translucent dark panel one pixel inside the window's screen
// place and a lighter band under its title.
#include "windows/social/whisperwnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "3dlib/graphicsdevice.h"
#include "support/gfx_fixture.h"

namespace {

TEST(WhisperBackPanel, PanelThenTitleBandAtTheScreenPlace) {
  kestest::RecordingGraphics graphics{640, 480};
  UIWhisperWnd whisper;
  whisper.Create(UIWhisperWnd::kWidth, UIWhisperWnd::kHeight);
  whisper.Move(100, 50);
  graphics.device.ClearTrace();
  whisper.DrawBackPanel();
  graphics.renderer->DrawScene();
  const std::vector<kestest::DrawState> draws = kestest::ReplayDraws(graphics.device);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].vertices[0].diffuse, UIWhisperWnd::kBackPanelColour);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 101.0f);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].y, 51.0f);
  EXPECT_FLOAT_EQ(draws[0].vertices[3].x, 101.0f + UIWhisperWnd::kWidth - 2);
  EXPECT_FLOAT_EQ(draws[0].vertices[3].y, 51.0f + UIWhisperWnd::kHeight);
  EXPECT_EQ(draws[1].vertices[0].diffuse, UIWhisperWnd::kTitleBandColour);
  EXPECT_FLOAT_EQ(draws[1].vertices[3].y, 51.0f + UIWhisperWnd::kTitleBandHeight);
}

}  // namespace
