// The ground's drawing on the recording device: water textures and colours, the lists its surfaces
// go to, one draw per cell and frame, see-through surfaces and the half-cell overlays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "support/world_fixture.h"
#include "world/ground.h"
#include "world/worldstate.h"

namespace {

using List = CFrameRenderer::List;

// "워터\water" in the client's code page.
const std::string kWaterPrefix = "\xBF\xF6\xC5\xCD\\water";

// The camera of the game at latitude -45 and distance 300 over the origin.
CMatrix CameraView() {
  CMatrix turn;
  turn.MakeXRotation(-45.0f / 180.0f * 3.141592f);
  const CVec3 eye = turn.Transform({0, 0, -300});
  CMatrix view;
  view.MakeLookAt(eye, {0, 0, 0}, {0, 1, 0});
  return view;
}

class GroundRenderTest : public kestest::WorldTest {
 protected:
  void Build(int32_t width, int32_t height) {
    resource = std::make_unique<kestest::GroundResource>(kestest::FlatGround(width, height, 10.0f));
    ASSERT_TRUE(resource->ok);
    const float one[3] = {1, 1, 1}, none[3] = {0, 0, 0};
    ground.Build(resource->res, {0, 1, 0}, one, none);
  }
  std::string WaterName() { return ground.GetWaterTexture()->GetName(); }
  size_t Queued(List list) { return graphics->renderer->ListSize(list); }
  // The draws of the frame whose first texture is the water's.
  std::vector<kestest::DrawState> WaterDraws() {
    const gfx::Surface* water = ground.GetWaterTexture()->GetSurface();
    std::vector<kestest::DrawState> out;
    for (const kestest::DrawState& d : Flush()) {
      if (d.texture0 == water && water) out.push_back(d);
    }
    return out;
  }

  std::unique_ptr<kestest::GroundResource> resource;
  C3dGround15 ground;
};

std::string Frame(int32_t type, int32_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "%d%02d.jpg", type, frame);
  return kWaterPrefix + name;
}

TEST_F(GroundRenderTest, APeriodOfThreeChangesTheWaterTextureEveryThreeTicksThroughAllFrames) {
  Build(2, 2);
  ground.SetWater(-5, 0, 3, 50, 2, 1.0f);
  std::vector<std::string> names;
  for (int tick = 0; tick < 3 * 32 + 3; ++tick) {
    ground.UpdateWater();
    names.push_back(WaterName());
  }
  // The counter starts at 1: frame 0 for two ticks, then three ticks per frame up to 31 and round.
  EXPECT_EQ(names[0], Frame(0, 0));
  EXPECT_EQ(names[1], Frame(0, 0));
  for (int frame = 1; frame < 32; ++frame) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(names[static_cast<size_t>(3 * frame - 1 + k)], Frame(0, frame)) << frame;
  }
  EXPECT_EQ(names[95], Frame(0, 0));
  EXPECT_EQ(names[98], Frame(0, 1));
}

TEST_F(GroundRenderTest, AWaterPeriodOfZeroCountsAsOneTickPerTexture) {
  Build(2, 2);
  ground.SetWater(-5, 0, 0, 50, 2, 1.0f);
  ground.UpdateWater();
  EXPECT_EQ(WaterName(), Frame(0, 1));
  ground.UpdateWater();
  EXPECT_EQ(WaterName(), Frame(0, 2));
}

TEST_F(GroundRenderTest, AWaterTypeWithoutTexturesTakesTheNamesOfItsTypeModuloEight) {
  Build(2, 2);
  ground.SetWater(-5, 12, 3, 50, 2, 1.0f);
  ground.UpdateWater();
  EXPECT_EQ(WaterName(), Frame(4, 0));
  // With its own files the type keeps its names, from the next frame's first tick: each frame's
  // file is looked for once, when the texture steps to it.
  for (int frame : {0, 1}) {
    kestest::WriteDataFile(dir.Path(), "texture\\" + Frame(12, frame), kestest::MakeBmp24(1, 1, {0xFF0000}));
  }
  ground.UpdateWater();
  EXPECT_EQ(WaterName(), Frame(4, 0)) << "frame 0 was looked for at its first tick";
  ground.UpdateWater();
  EXPECT_EQ(WaterName(), Frame(12, 1));
  // New settings look again at once.
  ground.SetWater(-5, 12, 3, 50, 2, 1.0f);
  ground.UpdateWater();
  EXPECT_EQ(WaterName(), Frame(12, 1));
}

// The water's texture is looked up in the cache when its name changes or the cache changed, and
// is otherwise kept, its use stamped at every tick as the cache's look-up stamps it.
TEST_F(GroundRenderTest, TheWaterKeepsItsTextureUntilItsNameOrTheCacheChanges) {
  Build(2, 2);
  for (int frame : {0, 1}) {
    kestest::WriteDataFile(dir.Path(), "texture\\" + Frame(0, frame), kestest::MakeBmp24(1, 1, {0x00FF00}));
  }
  ground.SetWater(-5, 0, 5, 50, 2, 1.0f);  // frame 0 for the first four ticks
  ground.UpdateWater();
  CTexture* first = ground.GetWaterTexture();
  ASSERT_NE(first, &DefaultTexture);
  clock.Advance(40);
  ground.UpdateWater();
  EXPECT_EQ(ground.GetWaterTexture(), first);
  EXPECT_EQ(first->GetLastUse(), timeGetTime());
  // The cache drops the texture: the next tick asks for the name again and gets a live texture.
  InstanceCTextureCache()->ReleaseTexture(first);
  ground.UpdateWater();
  CTexture* next = ground.GetWaterTexture();
  EXPECT_EQ(next, InstanceCTextureCache()->GetTexture(next->GetName(), 0, 0));
  EXPECT_EQ(WaterName(), Frame(0, 0));
  ground.UpdateWater();
  EXPECT_EQ(ground.GetWaterTexture(), next) << "the frame's ticks keep it";
  ground.UpdateWater();
  EXPECT_EQ(WaterName(), Frame(0, 1));
  EXPECT_EQ(ground.GetWaterTexture(), InstanceCTextureCache()->GetTexture(Frame(0, 1).c_str(), 0, 0));
}

TEST_F(GroundRenderTest, TheWavePhaseStaysWithinAHalfTurnForEverySpeed) {
  Build(1, 1);
  for (int32_t speed = 0; speed < 360; ++speed) {
    ground.SetWater(-5, 0, 3, 50, speed, 1.0f);
    for (int tick = 0; tick < 400; ++tick) {
      ground.UpdateWater();
      ASSERT_GE(ground.GetWavePhase(), -180) << speed;
      ASSERT_LE(ground.GetWavePhase(), 180) << speed;
    }
  }
}

// The waves are drawn at the phase they reach at each tick the texture steps, as if moved at every
// tick, and hold it until the next step: the water changes its picture at the texture's rate only.
TEST_F(GroundRenderTest, TheWavesAreDrawnAtTheirTickPhaseOnEachStepOfTheTextureAndHoldBetween) {
  struct Case {
    int32_t period, speed;
  };
  for (const Case& c : {Case{3, 2}, Case{1, 7}, Case{0, 5}, Case{5, -11}, Case{4, 179}, Case{2, 359}}) {
    Build(1, 1);  // the counter and the phases from 0
    ground.SetWater(-5, 0, c.period, 50, c.speed, 1.0f);
    const int32_t period = std::max(c.period, 1);
    int32_t tickPhase = 0, shown = 0, counter = 0;
    std::string lastName;
    int steps = 0, changes = 0;
    for (int tick = 0; tick < 40 * 32; ++tick) {
      // The phase as a plain loop moves it at every tick.
      tickPhase += c.speed % 360;
      if (tickPhase > 180) tickPhase -= 360;
      if (tickPhase < -180) tickPhase += 360;
      counter = counter + 1 >= period * 32 ? 0 : counter + 1;
      const int32_t before = ground.GetWavePhase();
      ground.UpdateWater();
      changes += ground.GetWavePhase() != before;
      // A step: the first tick after the settings, and every tick the texture frame changes.
      if (tick == 0 || WaterName() != lastName) {
        shown = tickPhase;
        ++steps;
      }
      lastName = WaterName();
      ASSERT_EQ(ground.GetWavePhase(), shown) << c.period << " " << c.speed << " tick " << tick;
      ASSERT_EQ(ground.GetWaterFrameCounter(), counter) << c.period << " tick " << tick;
    }
    // One step a texture frame (and the first tick): a period of three draws a third of the ticks.
    EXPECT_LE(steps, 40 * 32 / period + 2) << c.period;
    EXPECT_GE(steps, 40 * 32 / period - 1) << c.period;
    EXPECT_LE(changes, steps) << c.period << " " << c.speed;
    EXPECT_GT(changes, 0) << c.period << " " << c.speed;
  }
}

TEST_F(GroundRenderTest, WaterOfTypeFourIsOpaqueInTheAmbientColourUnlessThePlayerIsBlinded) {
  Build(2, 2);
  RenderOptions.SceneAmbientColor[0] = 0.5f;
  RenderOptions.SceneAmbientColor[1] = 0.25f;
  RenderOptions.SceneAmbientColor[2] = 1.0f;
  struct Case {
    int32_t type;
    int32_t blinded;
    uint32_t colour;
  };
  for (const Case& c : {Case{4, 0, 0xFF7F3FFFu}, Case{4, 1, 0x90FFFFFFu}, Case{3, 0, 0x90FFFFFFu}}) {
    ground.SetWater(-5, c.type, 3, 50, 2, 0.0f);
    ground.UpdateWater();
    WorldState.PlayerBlinded = c.blinded;
    ground.RenderRectWithWater(CameraView(), {0, 0, 1, 1}, false);
    const auto draws = WaterDraws();
    ASSERT_EQ(draws.size(), 4u) << c.type;
    for (const auto& d : draws) EXPECT_EQ(d.vertices[0].diffuse, c.colour) << c.type << " " << c.blinded;
    // Flat water at the level: every corner of the drawn cells stands at -5.
    EXPECT_FLOAT_EQ(ground.GetCell(1, 1)->corners[3].y, -5.0f);
  }
}

TEST_F(GroundRenderTest, WaterRisesAndFallsWithTheWaveOnlyOverGroundBelowIt) {
  Build(3, 1);
  ground.SetWater(-5, 0, 3, 50, 2, 2.0f);
  ground.UpdateWater();  // phase 2
  ground.RenderRectWithWater(CameraView(), {0, 0, 2, 0}, false);
  const GroundCell& cell = *ground.GetCell(1, 0);
  EXPECT_FLOAT_EQ(cell.corners[0].y, -5 + GetSinByDegree(0 + 2) * 2);
  EXPECT_FLOAT_EQ(cell.corners[1].y, -5 + GetSinByDegree(50 + 2) * 2);
  EXPECT_FLOAT_EQ(cell.corners[2].y, cell.corners[1].y);
  EXPECT_FLOAT_EQ(cell.corners[3].y, -5 + GetSinByDegree(100 + 2) * 2);
  EXPECT_EQ(WaterDraws().size(), 3u);
  // Water below the ground (a larger y) is not drawn at all.
  ground.SetWater(5, 0, 3, 50, 2, 0.0f);
  ground.RenderRectWithWater(CameraView(), {0, 0, 2, 0}, false);
  EXPECT_TRUE(WaterDraws().empty());
}

// Water is drawn over exactly the cells where some corner of the ground lies below the wave at the
// cell (a larger y), for waves of every reach, and its corners follow the wave there.
TEST_F(GroundRenderTest, WaterIsDrawnOverExactlyTheCellsWithGroundBelowTheirWave) {
  // Eight cells: flat ones at heights around the level, one sloped across it, one on the edge of
  // the wave's lowest reach.
  const float cellHeights[8][4] = {{-9, -9, -9, -9}, {-7, -7, -7, -7}, {-5, -5, -5, -5},    {-3, -3, -3, -3},
                                   {0, 0, 0, 0},     {-8, -2, -8, -2}, {-7, -7, -7, -6.9f}, {4, 4, 4, 4}};
  struct Case {
    float level, reach;
    int32_t speed;
  };
  const Case cases[] = {{-5, 2, 2},     {-5, 0, 2},   {-5, -2, 40}, {-7, 0, 0},
                        {-9, 0.5f, 90}, {-5, 4, 170}, {5, 1, 3},    {-6, 3, 7}};
  kestest::GndFile file = kestest::FlatGround(8, 1, 10.0f);
  for (size_t c = 0; c < 8; ++c) std::copy(cellHeights[c], cellHeights[c] + 4, file.cubes[c].h);
  resource = std::make_unique<kestest::GroundResource>(file);
  ASSERT_TRUE(resource->ok);
  const float one[3] = {1, 1, 1}, none[3] = {0, 0, 0};
  ground.Build(resource->res, {0, 1, 0}, one, none);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.reach << " " << c.speed);
    ground.SetWater(c.level, 0, 3, 50, c.speed, c.reach);
    ground.UpdateWater();
    const int32_t phase = ground.GetWavePhase();
    size_t expected = 0;
    std::vector<int> wet;
    for (int column = 0; column < 8; ++column) {
      const float wave = c.reach == 0.0f ? c.level : c.level + GetSinByDegree(column * 50 + phase) * c.reach;
      bool below = false;
      for (float h : cellHeights[column]) below = below || wave < h;
      if (below) wet.push_back(column);
      expected += below;
    }
    ground.RenderRectWithWater(CameraView(), {0, 0, 7, 0}, false);
    EXPECT_EQ(WaterDraws().size(), expected);
    for (int column : wet) {
      const GroundCell& cell = *ground.GetCell(column, 0);
      const auto wave = [&](int32_t k) {
        return c.reach == 0.0f ? c.level : c.level + GetSinByDegree(k * 50 + phase) * c.reach;
      };
      EXPECT_EQ(cell.corners[0].y, wave(column - 1)) << column;
      EXPECT_EQ(cell.corners[3].y, wave(column + 1)) << column;
    }
  }
}

TEST_F(GroundRenderTest, SurfacesGoToTheListsOfTheLightmapOptionAndTheDevice) {
  Build(2, 2);
  struct Case {
    int32_t option;
    uint8_t twoStage;
    size_t ground, lightmap, textured;
  };
  for (const Case& c : {Case{1, 1, 4, 0, 0}, Case{1, 0, 0, 4, 4}, Case{0, 1, 0, 0, 4}, Case{0, 0, 0, 0, 4}}) {
    RenderOptions.LightmapOption = c.option;
    GraphicsDeviceState.TwoStageLightmapSupported = c.twoStage;
    ground.SetWater(50, 0, 3, 50, 2, 0.0f);  // no water over this ground
    ground.RenderRectWithWater(CameraView(), {0, 0, 1, 1}, false);
    EXPECT_EQ(Queued(List::Ground), c.ground) << c.option << c.twoStage;
    EXPECT_EQ(Queued(List::Lightmap), c.lightmap) << c.option << c.twoStage;
    EXPECT_EQ(Queued(List::OpaqueGround), c.textured) << c.option << c.twoStage;
    graphics->renderer->ResetLists();
  }
}

TEST_F(GroundRenderTest, BlocksThatOverlapInOneFrameDrawEachSharedCellOnce) {
  Build(4, 4);
  RenderOptions.LightmapOption = 0;
  ground.SetWater(50, 0, 3, 50, 2, 0.0f);
  ground.RenderRectWithWater(CameraView(), {0, 0, 2, 2}, false);
  ground.RenderRectWithWater(CameraView(), {1, 1, 3, 3}, false);
  EXPECT_EQ(Queued(List::OpaqueGround), 9u + 9u - 4u);
  // The next frame draws them again.
  graphics->renderer->ResetLists();
  ground.RenderRectWithWater(CameraView(), {1, 1, 3, 3}, false);
  EXPECT_EQ(Queued(List::OpaqueGround), 9u);
}

// Corners projected (and fogged) once for a camera that stands still: frame after frame, with the
// camera turned, moved back, the block cut or not to the screen, and the fog's range changed, the
// ground files the vertices that a ground projecting everything afresh files.
TEST_F(GroundRenderTest, CornersKeptForAStillCameraEqualThoseProjectedAfresh) {
  Build(6, 6);
  RenderOptions.LightmapOption = 1;
  GraphicsDeviceState.TwoStageLightmapSupported = 1;
  graphics->renderer->SetFogEnable(true);
  ground.SetWater(50, 0, 3, 50, 2, 0.0f);
  const auto camera = [](float latitude, float distance, float shift) {
    CMatrix turn;
    turn.MakeXRotation(latitude / 180.0f * 3.141592f);
    const CVec3 eye = turn.Transform({shift, 0, -distance});
    CMatrix view;
    view.MakeLookAt(eye, {shift, 0, 0}, {0, 1, 0});
    return view;
  };
  struct Look {
    float latitude, distance, shift;
    bool clip;
    float fogEnd;
  };
  const Look looks[] = {{-45, 300, 0, false, 0.3f}, {-45, 300, 0, false, 0.3f},  {-45, 300, 0, true, 0.3f},
                        {-45, 300, 0, true, 0.25f}, {-50, 280, 12, true, 0.25f}, {-50, 280, 12, true, 0.25f},
                        {-45, 300, 0, true, 1.0f},  {-45, 300, 0, false, 1.0f},  {-30, 120, -40, true, 0.3f}};
  const auto frame = [&](C3dGround15& g, const Look& look) {
    RenderOptions.FogStart = 0.0f;
    RenderOptions.FogEnd = look.fogEnd;
    g.RenderRectWithWater(camera(look.latitude, look.distance, look.shift), {0, 0, 5, 5}, look.clip);
    std::vector<gfx::ScreenVertex2> filed;
    for (const kestest::DrawState& d : Flush()) filed.insert(filed.end(), d.vertices.begin(), d.vertices.end());
    return filed;
  };
  for (size_t n = 0; n < std::size(looks); ++n) {
    const std::vector<gfx::ScreenVertex2> kept = frame(ground, looks[n]);
    C3dGround15 fresh;
    const float one[3] = {1, 1, 1}, none[3] = {0, 0, 0};
    fresh.Build(resource->res, {0, 1, 0}, one, none);
    fresh.SetWater(50, 0, 3, 50, 2, 0.0f);
    const std::vector<gfx::ScreenVertex2> afresh = frame(fresh, looks[n]);
    ASSERT_FALSE(afresh.empty()) << "look " << n;
    ASSERT_EQ(kept.size(), afresh.size()) << "look " << n;
    EXPECT_EQ(std::memcmp(kept.data(), afresh.data(), kept.size() * sizeof(gfx::ScreenVertex2)), 0) << "look " << n;
    // The fog reaches the ground: its corners are not all of one factor.
    const auto fogOf = [](const gfx::ScreenVertex2& v) { return v.specular >> 24; };
    const auto [nearest, farthest] = std::minmax_element(
        kept.begin(), kept.end(), [&](const auto& a, const auto& b) { return fogOf(a) < fogOf(b); });
    EXPECT_LT(fogOf(*nearest), fogOf(*farthest)) << "look " << n;
  }
  RenderOptions.FogStart = 0.0f;
  RenderOptions.FogEnd = 1.0f;
  graphics->renderer->SetFogEnable(false);
}

TEST_F(GroundRenderTest, ASeeThroughSurfaceIsHalfTransparentAndUntintedUnlessThePlayerIsBlinded) {
  Build(1, 1);
  RenderOptions.LightmapOption = 0;
  RenderOptions.SceneTint[1] = 0.5f;
  ground.SetWater(50, 0, 3, 50, 2, 0.0f);
  CRay ray{{5, -100, 5}, {0, 1, 0}, 0};
  ground.MarkSurfacesHitByRay(ray, 0, 0, 1000);
  ASSERT_EQ(ground.GetCell(0, 0)->top->seeThrough, 1);
  const uint32_t vertex = ground.GetCell(0, 0)->top->vertices[0].color;
  for (const int32_t blinded : {0, 1}) {
    WorldState.PlayerBlinded = blinded;
    ground.RenderRectWithWater(CameraView(), {0, 0, 0, 0}, false);
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    const uint32_t expected =
        blinded ? (vertex & 0xFFFF00FFu) | (((vertex >> 8) & 0xFF) / 2) << 8 : (vertex & 0x00FFFFFFu) | 0x80000000u;
    EXPECT_EQ(draws[0].vertices[0].diffuse, expected) << blinded;
  }
}

TEST_F(GroundRenderTest, HalfCellOverlaysFollowTheAttributeGridAndStayInsideIt) {
  Build(2, 2);
  auto attr = kestest::FlatAttr(4, 4, -1.0f);
  ground.SetAttr(attr.get());
  ground.RenderGridCell(CameraView(), 1, 2, 0x80FF0000u);
  ASSERT_EQ(Queued(List::Translucent), 1u);
  ground.RenderCellSprite(CameraView(), 4, 0, 0x80FF0000u, nullptr);
  ground.RenderTexturedCell(CameraView(), -1, 0, 0x80FF0000u, nullptr, nullptr);
  EXPECT_EQ(Queued(List::Translucent), 1u);
  ground.RenderCellSprite(CameraView(), 3, 3, 0x80FF0000u, nullptr);
  EXPECT_EQ(Queued(List::Translucent), 2u);
  const auto draws = Flush();
  ASSERT_EQ(draws.size(), 2u);
  // The grid cell: half cell (1, 2) is the right half (-5..0) and top half (0..5) of cell (0, 1),
  // at the attribute height -1.
  ScreenVertex corner{};
  graphics->renderer->ProjectVertex({-5, -1, 0}, CameraView(), corner);
  bool found = false;
  for (const auto& d : draws) {
    for (const auto& v : d.vertices) {
      found = found || (std::abs(v.x - corner.x) < 0.01f && std::abs(v.y - corner.y) < 0.01f);
    }
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(draws[0].vertices[0].diffuse, 0x80FF0000u);
}

}  // namespace
