#include <gtest/gtest.h>

#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/screentext.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/hooks/gamehooks.h"
#include "resources/resourcecache.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"

namespace {

using kestest::ActLayerDesc;
using kestest::ActMotionDesc;
using kestest::ActFileDesc;
using kestest::WriteAct;
using kestest::WriteSpr;

class OverlayTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    graphics = std::make_unique<kestest::RecordingGraphics>(800, 600);
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    PlatformTest::TearDown();
  }
  gfx::Surface& Target() { return *graphics->device.RenderTarget(); }
  std::vector<kestest::DrawState> Flush() {
    graphics->device.ClearTrace();
    graphics->renderer->DrawScene();
    return kestest::ReplayDraws(graphics->device);
  }
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

TEST(GradeMark, FadesInFromTheFullHourAndOutAfterItsTenthSecond) {
  RenderOptions.Overlays = OverlayState{};
  EXPECT_FALSE(StepGradeMark(1, 0));
  EXPECT_FALSE(StepGradeMark(0, 5));  // only the full hour starts it
  EXPECT_TRUE(StepGradeMark(0, 0));
  EXPECT_EQ(RenderOptions.Overlays.gradeAlpha, 1);
  for (int i = 0; i < 300; ++i) StepGradeMark(0, 1);
  EXPECT_EQ(RenderOptions.Overlays.gradeAlpha, 220);
  EXPECT_TRUE(StepGradeMark(0, 10));
  EXPECT_EQ(RenderOptions.Overlays.gradeState, 2);
  EXPECT_EQ(RenderOptions.Overlays.gradeAlpha, 219);
  for (int i = 0; i < 219; ++i) StepGradeMark(3, 0);
  EXPECT_TRUE(StepGradeMark(3, 0));
  EXPECT_EQ(RenderOptions.Overlays.gradeState, 0);
  EXPECT_FALSE(StepGradeMark(0, 12));
  RenderOptions.Overlays = OverlayState{};
}

TEST_F(OverlayTest, TeamScoresShowTwoDigitsOnlyAboveNine) {
  ClientInfo.ServiceType = 1;  // no grade mark
  // Ten digit actions, one motion of one 1 x 1 layer each.
  ActFileDesc digits{0x101, {}, {}, {}};
  for (int d = 0; d < 10; ++d) {
    ActMotionDesc m;
    m.layers.push_back(ActLayerDesc{});
    digits.actions.push_back({m});
  }
  const std::string folder = "\xC0\xCC\xC6\xD1\xC6\xAE\\";  // "이팩트\"
  kestest::WriteDataFile(dir.Path(), "sprite\\" + folder + "RankFont.act", WriteAct(digits));
  kestest::WriteDataFile(dir.Path(), "sprite\\" + folder + "RankFont.spr",
                         WriteSpr(0x101, {{1, 1, {1}, {}}}, {}, {{0, 0, 0}, {255, 255, 255}}));
  RenderOptions.Overlays.teamScores[0] = 3;
  RenderOptions.Overlays.teamScores[1] = 12;
  graphics->renderer->DrawOverlays();
  EXPECT_EQ(graphics->renderer->QueuedCount(), 0u);  // not a team map
  Hooks().mapRuleFlagB = [] { return 1; };
  graphics->renderer->DrawOverlays();
  auto draws = Flush();
  ASSERT_EQ(draws.size(), 5u);  // two emblems, "3", "2" and "1"
  const float W = static_cast<float>(graphics->renderer->GetWidth());
  EXPECT_FLOAT_EQ(draws[0].vertices[0].x, W - 280);
  EXPECT_FLOAT_EQ(draws[1].vertices[0].y, 84);
  const float x[3] = {W - 175 + 0.5f, W - 175 + 0.5f, W - 207 + 0.5f};
  const float y[3] = {50.5f, 108.5f, 108.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(draws[2 + i].vertices[0].x, x[i]) << i;
    EXPECT_FLOAT_EQ(draws[2 + i].vertices[0].y, y[i]) << i;
  }
}

TEST_F(OverlayTest, DistortionRepeatsRowsInBandsForEightFrames) {
  gfx::Surface& target = Target();
  const uint32_t H = target.Height();
  for (uint32_t y = 0; y < H; ++y) {
    for (uint32_t x = 0; x < target.Width(); ++x) target.WritePixel(0, x, y, y);
  }
  RenderOptions.Overlays.distortionCount = 2;
  graphics->renderer->DrawOverlays();
  EXPECT_EQ(target.ReadPixel(0, 7, H - 2), H - 2);
  EXPECT_EQ(target.ReadPixel(0, 7, H - 3), H - 2);  // a band of 2: the row below repeats
  EXPECT_EQ(target.ReadPixel(0, 7, 1), 2u);
  EXPECT_EQ(RenderOptions.Overlays.distortionPhase, 4);
  for (int i = 0; i < 7; ++i) graphics->renderer->DrawOverlays();
  EXPECT_EQ(RenderOptions.Overlays.distortionCount, 1);
  EXPECT_EQ(RenderOptions.Overlays.distortionPhase, 2);
  RenderOptions.Overlays.distortionMode = 2;  // drawn elsewhere
  EXPECT_TRUE(IsAltRenderMode());
  graphics->renderer->DrawOverlays();
  EXPECT_EQ(RenderOptions.Overlays.distortionPhase, 2);
}

TEST_F(OverlayTest, TextOnScreenWritesIntoTheRenderTarget) {
  gfx::Surface& target = Target();
  gfx::ColorFill(target, nullptr, 0);
  EXPECT_EQ(DrawTextOnScreen(4, 4, "Kestrune", 0xFFFFFF), 0);
  int lit = 0;
  for (uint32_t y = 0; y < 30; ++y) {
    for (uint32_t x = 0; x < 100; ++x) lit += (target.ReadPixel(0, x, y) & 0xFFFFFF) == 0xFFFFFF;
  }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(target.ReadPixel(0, 300, 300) & 0xFFFFFF, 0u);
}

}  // namespace
