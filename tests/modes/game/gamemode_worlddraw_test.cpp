// The game frame's drawing on the demo map, on the recording device: the frame draws the map's
// ground and water and the local player's body and head where the camera looks, not only the
// windows over a cleared screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "core/shell/moderunner.h"
#include "modes/game/gamemode.h"
#include "support/demo_map_mode.h"
#include "support/mapset_writers.h"
#include "support/pc_fixture.h"
#include "world/ground.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

using kestest::ActLayerDesc;

// The red byte of each of the player's two layers: a drawn quad tells which layer it came from.
constexpr uint8_t kBodyRed = 15, kHeadRed = 25;

ActLayerDesc Clip(uint8_t red, int sprIndex = 0) {
  ActLayerDesc clip;
  clip.sprIndex = sprIndex;
  clip.r = red;
  clip.width = clip.height = 8;
  return clip;
}

class GameWorldDraw : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    kestest::WriteDataFiles(dir.Path(), kestest::MakeDemoMap());
    mode = std::make_unique<CGameMode>();
    ASSERT_EQ(kestest::EnterDemoMap(*mode), "");
    DressPlayer();
    // The camera looks at the player at once.
    WorldState.FixedCamera = 1;
    mode->GetView()->Update();
  }
  void TearDown() override {
    WorldState.FixedCamera = 0;
    if (mode && mode->GetWorld()) mode->GetWorld()->Unload();
    mode.reset();
    // The actors' hooks go back to the fixture's own world and camera.
    ActorHooks.world = [this] { return world.get(); };
    ActorHooks.view = [this] { return &view; };
    PcTest::TearDown();
  }

  // A body and a head of the test's own on the world's player, the body drawn first.
  void DressPlayer() {
    kestest::ImfLayers layers(2);
    layers[0].assign(104, {{1, 0, 0}});
    layers[1].assign(104, {{0, 0, 0}});
    Write("draw_test.imf", kestest::MakeImf(1.01f, layers), "imf\\");
    CPlayer& player = *mode->GetWorld()->m_player;
    player.m_imfName = "draw_test.imf";
    WritePair("draw_body.act", "draw_body.spr", kestest::PcActionFile({Clip(kBodyRed)}, 0, -20));
    WritePair("draw_head.act", "draw_head.spr", kestest::PcActionFile({Clip(kHeadRed, -1), Clip(kHeadRed)}, 0, -4));
    player.SetLayerAct(kPcLayerBody, "draw_body.act");
    player.SetLayerSpr(kPcLayerBody, "draw_body.spr");
    player.SetLayerAct(kPcLayerHead, "draw_head.act");
    player.SetLayerSpr(kPcLayerHead, "draw_head.spr");
  }

  // The surfaces of the ground's textures on the drawn cells, and the water's.
  std::set<const gfx::Surface*> GroundSurfaces() const {
    std::set<const gfx::Surface*> out;
    const C3dGround15& ground = *mode->GetWorld()->GetGround();
    for (int32_t row = 0; row < ground.GetHeight(); ++row) {
      for (int32_t column = 0; column < ground.GetWidth(); ++column) {
        const GroundCell* cell = ground.GetCell(column, row);
        if (cell && cell->top && cell->top->texture) out.insert(cell->top->texture->GetSurface());
      }
    }
    return out;
  }

  std::vector<kestest::DrawState> DrawOneFrame() {
    graphics->device.ClearTrace();
    mode->DrawFrame();
    return kestest::ReplayDraws(graphics->device);
  }

  std::unique_ptr<CGameMode> mode;
};

TEST_F(GameWorldDraw, TheFrameDrawsTheGroundAroundThePlayerAndThePondsWater) {
  const std::set<const gfx::Surface*> ground = GroundSurfaces();
  ASSERT_FALSE(ground.empty());
  CTexture* water = mode->GetWorld()->GetGround()->GetWaterTexture();
  ASSERT_NE(water, nullptr);
  // The demo's water is a picture of its own, not the one-texel stand-in of a missing file.
  EXPECT_GT(water->GetWidth(), 1u);
  const auto draws = DrawOneFrame();
  const float midX = static_cast<float>(graphics->renderer->GetWidth()) / 2;
  const float midY = static_cast<float>(graphics->renderer->GetHeight()) / 2;
  size_t groundDraws = 0, waterDraws = 0;
  bool centreCovered = false;
  for (const kestest::DrawState& d : draws) {
    if (d.texture0 == water->GetSurface()) ++waterDraws;
    if (!ground.count(d.texture0) || d.vertices.size() < 3) continue;
    ++groundDraws;
    float left = d.vertices[0].x, right = left, top = d.vertices[0].y, bottom = top;
    for (const auto& v : d.vertices) {
      left = std::min(left, v.x);
      right = std::max(right, v.x);
      top = std::min(top, v.y);
      bottom = std::max(bottom, v.y);
    }
    centreCovered = centreCovered || (left <= midX && midX <= right && top <= midY && midY <= bottom);
  }
  // Many cells of the map lie in view, the player's own under the middle of the screen.
  EXPECT_GT(groundDraws, 100u);
  EXPECT_TRUE(centreCovered);
  EXPECT_GT(waterDraws, 0u) << "the pond lies within the camera's view from the start cell";
}

TEST_F(GameWorldDraw, TheFrameDrawsThePlayersBodyAndHeadInTheMiddleOfTheScreen) {
  const auto draws = DrawOneFrame();
  const float midX = static_cast<float>(graphics->renderer->GetWidth()) / 2;
  int bodies = 0, heads = 0;
  float bodyTop = 0, headTop = 0;
  for (const kestest::DrawState& d : draws) {
    const uint32_t red = d.vertices.empty() ? 0 : (d.vertices[0].diffuse >> 16) & 0xFF;
    if (red != kBodyRed && red != kHeadRed) continue;
    float left = d.vertices[0].x, right = left;
    for (const auto& v : d.vertices) {
      left = std::min(left, v.x);
      right = std::max(right, v.x);
    }
    // The camera follows the player: its sprites stand on the middle of the screen.
    EXPECT_LE(left, midX + 1);
    EXPECT_GE(right, midX - 1);
    if (red == kBodyRed) {
      ++bodies;
      bodyTop = d.vertices[0].y;
    } else {
      ++heads;
      headTop = d.vertices[0].y;
    }
  }
  EXPECT_EQ(bodies, 1);
  EXPECT_EQ(heads, 1);
  EXPECT_LT(headTop, bodyTop) << "the head sits on the body";
}

}  // namespace
