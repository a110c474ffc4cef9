#include "effects/particles/strlayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/texturecache.h"
#include "support/effect_writers.h"
#include "support/gfx_fixture.h"
#include "support/platform_fixture.h"

namespace {

using kestest::ParsedStr;
using kestest::StrFile;
using kestest::StrKey;
using kestest::StrLayer;

CEZKeyFrame At(int32_t frame, int32_t kind, float x) {
  CEZKeyFrame key = StrKey(frame, kind);
  key.pos[0] = x;
  return key;
}

// Plays frames 0 .. frames - 1 and records, per frame, whether the layer showed and its x.
struct Played {
  std::vector<bool> active;
  std::vector<float> x;
  std::vector<int32_t> finished;
};
Played Play(const StrFile& file, int layer, int frames) {
  ParsedStr str(file);
  EXPECT_TRUE(str.parsed);
  StrLayerState state;
  RestartStrLayers(state, str.res);
  Played out;
  for (int frame = 0; frame < frames; ++frame) {
    StepStrLayers(state, str.res, frame);
    out.active.push_back(state.active[layer]);
    out.x.push_back(state.values[layer].pos[0]);
    out.finished.push_back(state.finishedLayers);
  }
  return out;
}

StrFile OneLayer(std::vector<CEZKeyFrame> keys, int textures = 1) {
  StrFile f;
  f.frameCount = 20;
  f.layers = {{std::vector<std::string>(static_cast<size_t>(textures), "t"), std::move(keys)}};
  return f;
}

class StrLayers : public kestest::PlatformTest {};

TEST_F(StrLayers, ALayerShowsFromItsFirstKeyFrameOn) {
  const Played p = Play(OneLayer({At(10, 0, 7), At(15, 0, 9)}), 0, 12);
  for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(p.active[frame]) << frame;
  EXPECT_TRUE(p.active[10]);
  EXPECT_EQ(p.x[10], 7.0f);
}

TEST_F(StrLayers, TheLastKeyFrameShowsOnceAndFinishesTheLayer) {
  const Played p = Play(OneLayer({At(0, 0, 1), At(3, 0, 5)}), 0, 6);
  EXPECT_EQ(p.x[2], 1.0f);
  EXPECT_TRUE(p.active[3]);
  EXPECT_EQ(p.x[3], 5.0f);
  EXPECT_EQ(p.finished[2], 0);
  EXPECT_EQ(p.finished[3], 1);
  EXPECT_FALSE(p.active[4]);
  EXPECT_FALSE(p.active[5]);
  EXPECT_EQ(p.finished[5], 1);
}

TEST_F(StrLayers, ADeltaFrameOnTheSameFrameAddsFromTheNextFrameOn) {
  const Played p = Play(OneLayer({At(0, 0, 100), At(0, 1, 2), At(6, 0, 0)}), 0, 4);
  EXPECT_EQ(p.x[0], 100.0f);
  EXPECT_EQ(p.x[1], 102.0f);
  EXPECT_EQ(p.x[2], 104.0f);
  EXPECT_EQ(p.x[3], 106.0f);
}

TEST_F(StrLayers, ALayerOfOneKeyFrameNeverFinishes) {
  const Played p = Play(OneLayer({At(0, 0, 3)}), 0, 30);
  EXPECT_TRUE(p.active.back());
  EXPECT_EQ(p.finished.back(), 0);
}

TEST_F(StrLayers, AnEmptyLayerZeroIsLeftOutOfTheRun) {
  StrFile f = OneLayer({At(0, 0, 1), At(2, 0, 2)});
  f.layers.insert(f.layers.begin(), StrLayer{});
  ParsedStr str(f);
  ASSERT_TRUE(str.parsed);
  StrLayerState state;
  RestartStrLayers(state, str.res);
  EXPECT_EQ(state.layersToFinish, 1);
  for (int frame = 0; frame < 2; ++frame) {
    StepStrLayers(state, str.res, frame);
    EXPECT_FALSE(state.IsRunOver());
    EXPECT_FALSE(state.active[0]);
  }
  StepStrLayers(state, str.res, 2);
  EXPECT_TRUE(state.IsRunOver());

  // A restart starts every layer over; a layer 0 with key frames must finish too.
  RestartStrLayers(state, str.res);
  EXPECT_EQ(state.keyIndex[1], 0);
  EXPECT_FALSE(state.IsRunOver());
  f.layers[0] = f.layers[1];
  ParsedStr both(f);
  RestartStrLayers(state, both.res);
  EXPECT_EQ(state.layersToFinish, 2);
}

struct IndexCase {
  const char* name;
  int32_t mode;
  float start;
  float step;  // the key's delay (its texture index in mode 1)
  int32_t textures;
  int32_t sinceKey;
  float expected;
};

class StrTextureIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(StrTextureIndex, FollowsTheKeysMode) {
  const IndexCase& c = GetParam();
  CEZKeyFrame key = StrKey(0, 1);
  key.texAnimKind = c.mode;
  key.texAnimStep = c.step;
  key.texFrame = c.step;
  EXPECT_FLOAT_EQ(StepStrTextureIndex(c.start, key, c.textures, c.sinceKey), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, StrTextureIndex,
                         testing::Values(IndexCase{"AddsTheKeysIndex", 1, 2.0f, 1.5f, 4, 0, 3.5f},
                                         IndexCase{"OnceForward", 2, 1.5f, 1.5f, 4, 0, 3.0f},
                                         IndexCase{"OnceHoldsTheLast", 2, 3.0f, 1.5f, 4, 0, 3.0f},
                                         IndexCase{"LoopWraps", 3, 3.0f, 1.5f, 4, 0, 0.5f},
                                         IndexCase{"LoopWrapsManyTurns", 3, 1.0f, 9.0f, 4, 0, 2.0f},
                                         IndexCase{"BackwardWrapsBelowZero", 4, 0.5f, 1.0f, 4, 0, 3.5f},
                                         IndexCase{"BackwardStepLargerThanTheCount", 4, 1.0f, 10.0f, 4, 0, 3.0f},
                                         IndexCase{"PingPongUp", 5, 0.0f, 1.0f, 4, 2, 2.0f},
                                         IndexCase{"PingPongBack", 5, 0.0f, 1.0f, 4, 4, 2.0f},
                                         IndexCase{"PingPongAgainUp", 5, 0.0f, 1.0f, 4, 7, 1.0f},
                                         IndexCase{"PingPongOnOneTextureIsZero", 5, 3.0f, 1.0f, 1, 5, 0.0f},
                                         IndexCase{"PingPongOnNoTextureIsZero", 5, 3.0f, 1.0f, 0, 5, 0.0f},
                                         IndexCase{"LoopOnNoTextureIsZero", 3, 3.0f, 1.0f, 0, 0, 0.0f},
                                         IndexCase{"OtherModesKeepIt", 7, 2.5f, 1.0f, 4, 3, 2.5f}),
                         [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(StrTextureIndexData, HugeOrNoNumbersStayInRange) {
  CEZKeyFrame key = StrKey(0, 1);
  key.texAnimKind = 5;
  key.texAnimStep = 3e38f;
  const float pingPong = StepStrTextureIndex(0.0f, key, 3, 1000000);
  EXPECT_GE(pingPong, 0.0f);
  EXPECT_LE(pingPong, 2.0f);
  key.texAnimStep = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(StepStrTextureIndex(0.0f, key, 3, 1), 0.0f);

  StrLayerValues look{};
  look.texFrame = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(StrTextureSlot(look), 0);
  look.texFrame = 1e20f;
  EXPECT_EQ(StrTextureSlot(look), INT32_MAX);
  look.texFrame = -5.0f;
  EXPECT_EQ(StrTextureSlot(look), 0);
  look.texFrame = 2.9f;
  EXPECT_EQ(StrTextureSlot(look), 2);
  EXPECT_EQ(ClampToInt32(-1e12), INT32_MIN);
  EXPECT_EQ(ClampToInt32(-7.8), -7);
}

StrLayerValues Square() {
  StrLayerValues look{};
  look.pos[0] = 320;
  look.pos[1] = 240;
  const float xs[4] = {-10, 10, -10, 10}, ys[4] = {-20, -20, 20, 20};
  for (int i = 0; i < 4; ++i) {
    look.cornerX[i] = xs[i];
    look.cornerY[i] = ys[i];
  }
  look.uv[0] = 0.25f;
  look.uv[1] = 0.5f;
  look.uv[2] = 0.5f;
  look.uv[3] = 0.25f;
  const float rgba[4] = {255, 128, 1, 200};
  for (int i = 0; i < 4; ++i) look.color[i] = rgba[i];
  return look;
}

struct QuadCase {
  const char* name;
  bool mirrorX, mirrorY;
  float x[4], y[4], u[4], v[4];
};

class StrLayerQuad : public testing::TestWithParam<QuadCase> {};

// A canvas of scale 2 centred on (100, 50): corner (X, Y) of a centred layer lands at 100 + 2X,
// 50 + 2Y; u and v are halved by the used part of the texture.
TEST_P(StrLayerQuad, PlacesTheCornersInStripOrder) {
  const QuadCase& c = GetParam();
  StrLayerValues look = Square();
  if (c.mirrorX) {
    std::swap(look.cornerX[0], look.cornerX[1]);
    std::swap(look.cornerX[2], look.cornerX[3]);
  }
  if (c.mirrorY) {
    std::swap(look.cornerY[1], look.cornerY[2]);
    std::swap(look.cornerY[0], look.cornerY[3]);
  }
  StrCanvas canvas;
  canvas.anchorX = 100;
  canvas.anchorY = 50;
  canvas.scale = 2;
  canvas.rhw = 0.125f;
  ScreenVertex v[4];
  MakeStrLayerQuad(look, canvas, 0.5f, 2.0f, v);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(v[i].x, c.x[i]) << i;
    EXPECT_FLOAT_EQ(v[i].y, c.y[i]) << i;
    EXPECT_FLOAT_EQ(v[i].u, c.u[i]) << i;
    EXPECT_FLOAT_EQ(v[i].v, c.v[i]) << i;
    EXPECT_EQ(v[i].z, 0.00003102122f);
    EXPECT_EQ(v[i].rhw, 0.125f);
    EXPECT_EQ(v[i].diffuse, 0xC8FF8001u);
    EXPECT_EQ(v[i].specular, 0xFFFFFFFFu);
  }
}

INSTANTIATE_TEST_SUITE_P(Corners, StrLayerQuad,
                         testing::Values(QuadCase{"Plain",
                                                  false,
                                                  false,
                                                  {120, 80, 80, 120},
                                                  {90, 10, 90, 10},
                                                  {0.125f, 0.125f, 0.375f, 0.375f},
                                                  {1.5f, 1.0f, 1.5f, 1.0f}},
                                         QuadCase{"MirroredLeftToRight",
                                                  true,
                                                  false,
                                                  {120, 80, 80, 120},
                                                  {90, 10, 90, 10},
                                                  {0.375f, 0.375f, 0.125f, 0.125f},
                                                  {1.5f, 1.0f, 1.5f, 1.0f}},
                                         QuadCase{"MirroredTopToBottom",
                                                  false,
                                                  true,
                                                  {120, 80, 80, 120},
                                                  {90, 10, 90, 10},
                                                  {0.125f, 0.125f, 0.375f, 0.375f},
                                                  {1.0f, 1.5f, 1.0f, 1.5f}}),
                         [](const testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

TEST(StrLayerQuadTurns, AngleAltModeAndExtraRotation) {
  StrLayerValues look = Square();
  look.angle = 256;  // a quarter turn: (X, Y) goes to (-Y, X)
  StrCanvas canvas;
  canvas.anchorX = 100;
  canvas.anchorY = 50;
  canvas.pointX = 100;
  canvas.pointY = 130;
  ScreenVertex v[4];
  MakeStrLayerQuad(look, canvas, 1, 1, v);
  // Vertex 1 is corner 0, (-10, -20).
  EXPECT_NEAR(v[1].x, 120.0f, 1e-3f);
  EXPECT_NEAR(v[1].y, 40.0f, 1e-3f);

  // The alternative mode mirrors the canvas about the projected point: 2 x 130 - 50 - (-10).
  canvas.altRenderMode = true;
  MakeStrLayerQuad(look, canvas, 1, 1, v);
  EXPECT_NEAR(v[1].y, 220.0f, 1e-3f);

  // An extra quarter turn about the point (100, 130): the offset (20, 90) becomes (-90, 20).
  canvas.extraRotation = 90;
  MakeStrLayerQuad(look, canvas, 1, 1, v);
  EXPECT_NEAR(v[1].x, 10.0f, 1e-3f);
  EXPECT_NEAR(v[1].y, 150.0f, 1e-3f);

  // Colour values past a byte keep their low 8 bits.
  look.color[3] = 300;
  look.color[0] = -1;
  MakeStrLayerQuad(look, canvas, 1, 1, v);
  EXPECT_EQ(v[0].diffuse >> 24, 44u);
  EXPECT_EQ((v[0].diffuse >> 16) & 0xFF, 0xFFu);
}

TEST_F(StrLayers, OnlyShownLayersFromOneOnAreFiledWithTheirBlends) {
  kestest::RecordingGraphics graphics;
  CEZKeyFrame shown = At(0, 0, 320);
  shown.blend[0] = 5;
  shown.blend[1] = 2;
  shown.blend[2] = 9;
  StrFile f;
  f.layers = {{{"a"}, {shown}}, {{"b"}, {shown}}, {{"c"}, {At(4, 0, 0)}}, {{"d"}, {shown}}};
  ParsedStr str(f);
  ASSERT_TRUE(str.parsed);
  StrLayerState state;
  RestartStrLayers(state, str.res);
  StepStrLayers(state, str.res, 0);
  EXPECT_TRUE(state.active[0]);
  EXPECT_FALSE(state.active[2]);
  std::vector<RenderPoly> filed;
  RenderStrLayers(state, str.res, StrCanvas{}, "", [&](RenderPoly* polygon) { filed.push_back(*polygon); });
  ASSERT_EQ(filed.size(), 2u);
  for (const RenderPoly& poly : filed) {
    EXPECT_EQ(poly.vertexCount, 4);
    EXPECT_EQ(poly.srcBlend, 5u);
    EXPECT_EQ(poly.destBlend, 2u);
    EXPECT_EQ(poly.blendPreset, 9u);
  }
  EXPECT_EQ(filed[0].texture, str.res.GetTexture(1, 0));
  EXPECT_EQ(filed[1].texture, str.res.GetTexture(3, 0));
  str.res.Reset();
  InstanceCTextureCache()->Clear();
}

}  // namespace
