#include "actors/renderobject.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "3dlib/mathtables.h"
#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/mousepointer.h"
#include "actors/renderobject_quads.h"
#include "data/championmonstermgr.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"
#include "support/actor_fixture.h"
#include "support/hand_drawn_layers.h"
#include "support/sprite_writers.h"

namespace {

using kestest::DrawState;
using kestest::SimpleAct;

class RenderObjectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
  }
  // An object at (0, 0, 100) in front of the camera, drawn from a 10 x 10 sprite.
  void Place(CRenderObject& object, const kestest::ActFileDesc& desc, uint32_t paletteEntry = 0) {
    object.UseResources(MakeSpr(10, 10, paletteEntry), MakeAct(desc));
    object.m_pos = {0, 0, 100};
  }
  void Advance(uint32_t ms) { clock.Sleep(ms); }
};

TEST_F(RenderObjectTest, PlayOnceHoldsTheLastFrameAndFinishesAfterItsPlayCount) {
  struct Case {
    float playCount;
    uint32_t holdsAt, finishedAt;
  };
  // Four frames of one tick (24 ms): one pass is 96 ms.
  for (const Case& c : {Case{1, 96, 96}, Case{3, 100, 288}}) {
    CRenderObject object;
    Place(object, SimpleAct({{-1, -1, -1, -1}}, {}));
    object.m_stateStartTime = clock.Milliseconds();
    object.SetAction(0, 0, 1);
    object.m_playCount = c.playCount;
    Advance(72);
    object.ProcessMotion();
    EXPECT_EQ(object.m_curMotion, 3);
    EXPECT_FALSE(object.m_isMotionFinished);
    Advance(c.holdsAt - 72);
    object.ProcessMotion();
    EXPECT_EQ(object.m_curMotion, 3) << c.playCount;
    EXPECT_EQ(object.m_isMotionFinished != 0, c.holdsAt == c.finishedAt) << c.playCount;
    Advance(c.finishedAt + 10 - c.holdsAt);
    object.ProcessMotion();
    EXPECT_EQ(object.m_curMotion, 3);
    EXPECT_TRUE(object.m_isMotionFinished) << c.playCount;
  }
}

TEST_F(RenderObjectTest, SetActionKeepsASpeedForNoDelayAndRaisesOneBelowOne) {
  kestest::ActFileDesc desc = SimpleAct({{-1}, {-1}, {-1}}, {});
  desc.delays = {3.0f, 0.0f, 0.25f};
  CRenderObject object;
  Place(object, desc);
  object.SetAction(0, 0, 0);
  EXPECT_FLOAT_EQ(object.m_motionSpeed, 3.0f);
  object.SetAction(1, 0, 0);
  EXPECT_FLOAT_EQ(object.m_motionSpeed, 3.0f);
  object.m_motionSpeed = 0.5f;
  object.SetAction(2, 0, 0);
  EXPECT_FLOAT_EQ(object.m_motionSpeed, 1.0f);
}

TEST_F(RenderObjectTest, FrameSoundsPlayOncePerFramePassedAndFrameZeroOnlyOnAWrap) {
  CRenderObject object;
  Place(object, SimpleAct({{0, 1, 2, 3}, {0, 1, 2, 3}}, {"a.wav", "b.wav", "atk", "d.wav"}));
  object.SetAction(0, 0, 0);
  object.m_curMotion = 3;
  object.PlayFrameSounds();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"b.wav", "d.wav"}));  // "atk" is no wave
  object.PlayFrameSounds();
  EXPECT_TRUE(TakeSounds().empty());
  object.m_curMotion = 1;  // wrapped
  object.PlayFrameSounds();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"a.wav", "b.wav"}));
  // After an action change the frames count from 0 again.
  object.SetAction(1, 0, 0);
  object.m_curAction = 1;
  object.m_curMotion = 1;
  object.PlayFrameSounds();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"b.wav"}));
  // Frame numbers far past the action's frames (as an entry record can set them) play the frames
  // there are and stop there, also when the count wraps from the largest number.
  object.m_curMotion = INT32_MAX;
  object.PlayFrameSounds();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"d.wav"}));
  object.m_curMotion = 0;
  object.PlayFrameSounds();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"a.wav"}));
}

TEST_F(RenderObjectTest, DirectionIndexAgainstTheCamera) {
  struct Case {
    float c;  // the angle seen from the camera
    int sector, rounded;
  };
  view.m_longitude = 0;
  for (const Case& c : {Case{337.6f, 7, 0}, Case{22.4f, 0, 0}, Case{22.5f, 0, 1}, Case{45.0f, 1, 1}, Case{300.0f, 6, 7},
                        Case{359.9f, 7, 0}}) {
    // c = -longitude - angle, so the angle is -c (and any whole turn more).
    for (float turns : {0.0f, -720.0f, 360.0f}) {
      EXPECT_EQ(GetDirectionIndex(-c.c + turns, false), c.sector) << c.c << " " << turns;
      EXPECT_EQ(GetDirectionIndex(-c.c + turns, true), c.rounded) << c.c << " " << turns;
    }
  }
  ActorHooks.view = []() -> CView* { return nullptr; };
  EXPECT_EQ(GetDirectionIndex(100.0f, true), 0);
}

TEST_F(RenderObjectTest, ShrinkGrowthAndFlashFactors) {
  EXPECT_FLOAT_EQ(ShrinkFactor(0), 1.0f);
  EXPECT_NEAR(ShrinkFactor(23), 0.7413f, 1e-4f);
  EXPECT_FLOAT_EQ(ShrinkFactor(45), 0.5f);
  EXPECT_FLOAT_EQ(ShrinkFactor(90), 0.5f);
  EXPECT_FLOAT_EQ(GrowthFactor(0), 1.0f);
  EXPECT_FLOAT_EQ(GrowthFactor(45), 1.5f);
  EXPECT_EQ(FlashCopyColor(3) >> 24, 150u);
  EXPECT_EQ(FlashCopyColor(7), 0xFFFFFFFFu);
  EXPECT_EQ(FlashCopyColor(9), 0xAFFFFFFFu);
  EXPECT_EQ(FlashCopyColor(10), 0x5FFFFFFFu);
  EXPECT_EQ(FlashCopyColor(11), 0x0FFFFFFFu);
  EXPECT_EQ(FlashCopyColor(12), 0u);
}

TEST_F(RenderObjectTest, AScreenFixedLayerHasItsFixedDepthAndColourTimesLayer) {
  CRenderObject object;
  kestest::ActFileDesc desc = SimpleAct({{-1}}, {});
  desc.actions[0][0].layers[0].a = 128;
  Place(object, desc);
  object.m_isScreenFixedDepth = 1;
  object.m_color = 0xFF8080FF;
  object.RenderBody(CMatrix(), 0);
  const auto draws = Flush();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_NEAR(draws[0].vertices[0].rhw, 0.09982f, 1e-6f);
  EXPECT_NEAR(draws[0].vertices[3].rhw, 0.09982f, 1e-6f);
  EXPECT_EQ(draws[0].vertices[0].diffuse, 0x808080FFu);  // alpha 255 x 128 / 255, red 128 ...
}

// The layers of one anchor share its depth; the edges' depths equal the plain quotients for every
// anchor, whether it repeats, changes, or is none (zero, minus zero, no number), and for two objects
// drawn in turns that cross, swap their depths or stand at one depth (the keys the depth order of
// the scene is sorted by).
TEST_F(RenderObjectTest, LayerEdgeDepthsFollowTheAnchorAsItRepeatsAndChanges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int object;
    float rhw;
    int layer;
    int32_t depthBias;
  };
  const Case cases[] = {{0, 0.01f, 0, 0},
                        {0, 0.01f, 1, 0},
                        {0, 0.01f, 2, 3},
                        {0, 0.0125f, 0, 0},
                        {0, 0.01f, 0, 0},
                        {0, 0.0f, 1, 0},
                        {0, -0.0f, 0, 0},
                        {0, nan, 0, 0},
                        {0, 0.01f, 2, 0},
                        {0, 1e-6f, 0, -2},
                        {0, 1e-6f, 1, 0},
                        {0, 0.5f, 0, 0},
                        {0, 0.0125f, 1, 1},
                        {0, 0.0125f, 1, 1},
                        // Two objects in turns: apart, crossing (each takes the other's depth), then at one depth.
                        {0, 0.02f, 0, 0},
                        {1, 0.03f, 0, 0},
                        {0, 0.02f, 1, 0},
                        {1, 0.03f, 1, 0},
                        {0, 0.03f, 0, 0},
                        {1, 0.02f, 0, 0},
                        {0, 0.03f, 2, 0},
                        {1, 0.02f, 2, 0},
                        {0, 0.025f, 0, 0},
                        {1, 0.025f, 0, 0},
                        {0, 0.025f, 1, 0},
                        {1, 0.025f, 1, 0}};
  CRenderObject objects[2];
  CActDrawRecord record{};
  record.extent[0] = -5;
  record.extent[1] = -30;
  record.extent[2] = 5;
  record.extent[3] = 2;
  record.xScale = record.yScale = 1;
  const CSpriteLayer layer;
  for (const Case& c : cases) {
    CRenderObject& object = objects[c.object];
    object.m_depthBias = c.depthBias;
    object.m_screenZoom = 2.0f;
    LayerQuad quad;
    ASSERT_TRUE(object.ComputeLayerQuad(record, layer, 300, 200, c.rhw, 1.5f, c.layer, false, quad));
    const float k = static_cast<float>(c.depthBias + 3 + c.layer) * kLayerDepthStep + 2.0f * 3.6e-5f;
    const float w = c.rhw > 0 ? 1.0f / c.rhw : 0.0f;
    const float top = 200 + record.extent[1] * 1.5f, bottom = 200 + record.extent[3] * 1.5f;
    const float topRhw = 1.0f / (w + (200 - top) * 0.16f) + k, bottomRhw = 1.0f / (w + (200 - bottom) * 0.16f) + k;
    EXPECT_EQ(std::bit_cast<uint32_t>(quad.topRhw), std::bit_cast<uint32_t>(topRhw))
        << c.object << " " << c.rhw << " " << c.layer;
    EXPECT_EQ(std::bit_cast<uint32_t>(quad.bottomRhw), std::bit_cast<uint32_t>(bottomRhw))
        << c.object << " " << c.rhw << " " << c.layer;
  }
}

TEST_F(RenderObjectTest, AChampionMonsterIsDrawnLargerByItsFactor) {
  ASSERT_TRUE(CChampionMonsterMgr::CreateInstance());
  InstanceCChampionMonsterMgr()->AddItem(1002, 2.0f);
  float widths[2] = {};
  for (int i = 0; i < 2; ++i) {
    CRenderObject object;
    Place(object, SimpleAct({{-1}}, {}));
    object.m_renderJob = i == 0 ? 1003 : 1002;
    object.RenderBody(CMatrix(), 0);
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    widths[i] = draws[0].vertices[1].x - draws[0].vertices[0].x;
  }
  CChampionMonsterMgr::DestroyInstance();
  EXPECT_GT(widths[0], 0);
  EXPECT_NEAR(widths[1], 2 * widths[0], 0.01f * widths[0]);
}

TEST_F(RenderObjectTest, AnObjectWhollyOffScreenDrawsNothingButKeepsItsScreenPosition) {
  CRenderObject object;
  Place(object, SimpleAct({{-1}}, {}));
  object.m_pos = {-100000, 0, 100};
  object.m_screenX = 12345;
  object.RenderBody(CMatrix(), 0);
  EXPECT_TRUE(Flush().empty());
  EXPECT_LT(object.m_screenX, 0);
  EXPECT_EQ(object.m_wasRendered, 1);
}

TEST_F(RenderObjectTest, AScreenOffsetWithoutANumberOrBeyondAnyScreenIsTheCorner) {
  struct Case {
    float x, y;
    int32_t screenX, screenY;
  };
  const float nan = std::nanf("");
  const float inf = INFINITY;
  const Case cases[] = {
      {12.7f, -3.9f, 12, -3}, {nan, 5.0f, 0, 5}, {5.0f, -nan, 5, 0}, {inf, -inf, 0, 0}, {3e9f, -3e9f, 0, 0},
  };
  for (const Case& c : cases) {
    CRenderObject object;
    object.SetOffset2d(c.x, c.y);
    EXPECT_EQ(object.m_screenX, c.screenX) << c.x;
    EXPECT_EQ(object.m_screenY, c.screenY) << c.y;
  }
}

TEST_F(RenderObjectTest, FlashBitDrawsAnAdditiveCopyInItsColour) {
  CRenderObject object;
  Place(object, SimpleAct({{-1}}, {}));
  object.m_renderFlags = kRenderFxFlash;
  object.m_effectTick = 3;
  object.RenderBody(CMatrix(), 0);
  const auto draws = Flush();
  ASSERT_EQ(draws.size(), 2u);
  std::vector<uint32_t> colours = {draws[0].vertices[0].diffuse, draws[1].vertices[0].diffuse};
  EXPECT_NE(std::find(colours.begin(), colours.end(), 0x96FFFFFFu), colours.end());
  EXPECT_NE(std::find(colours.begin(), colours.end(), 0xFFFFFFFFu), colours.end());
}

TEST_F(RenderObjectTest, TheMirroredSceneTurnsEachLayerAboutItsCentre) {
  // Drawn upright, then in the alternate render mode: every corner lands where the opposite one
  // was (top-left on bottom-right), with its own texture coordinates.
  struct Corner {
    float x, y, u;
  };
  std::vector<Corner> corners[2];
  for (int mode = 0; mode < 2; ++mode) {
    RenderOptions.Overlays.distortionCount = mode;
    RenderOptions.Overlays.distortionMode = 2;
    CRenderObject object;
    Place(object, SimpleAct({{-1}}, {}));
    object.m_pos = {3, 0, 100};
    object.RenderBody(CMatrix(), 0);
    const auto draws = Flush();  // its vertices live until the next flush
    ASSERT_EQ(draws.size(), 1u);
    for (const auto& v : draws[0].vertices) corners[mode].push_back({v.x, v.y, v.u1});
  }
  ASSERT_EQ(corners[0].size(), 4u);
  ASSERT_EQ(corners[1].size(), 4u);
  const std::vector<Corner>& upright = corners[0];
  const std::vector<Corner>& turned = corners[1];
  const float cx = (upright[0].x + upright[3].x) / 2, cy = (upright[0].y + upright[3].y) / 2;
  EXPECT_NE(upright[0].x, upright[3].x);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(turned[k].x, 2 * cx - upright[k].x, 1e-3f) << k;
    EXPECT_NEAR(turned[k].y, 2 * cy - upright[k].y, 1e-3f) << k;
    // Each draw has its own page cell: the corners keep their place in the image.
    EXPECT_FLOAT_EQ(turned[k].u - turned[0].u, upright[k].u - upright[0].u) << k;
  }
}

TEST_F(RenderObjectTest, TheBobRisesTowardTheStatesAmplitudeEveryThirtyDegrees) {
  struct Case {
    int state;
    int calls;     // from a fresh object
    float height;  // the bob in units of 400 / camera distance
  };
  const Case cases[] = {
      {0, 14, 1},    // 28 degrees: 4 sin = 1.88, no step yet
      {0, 16, 3},    // 32 degrees: 2.12 and one step
      {0, 580, 23},  // 1,160 degrees (80): 3.94 and the amplitude held at 20
      {6, 580, 41},  // resting climbs all 38 steps toward 100
      {3, 580, 3},   // other states stay at 0: only the sine
      {3, 135, 0},   // 270 degrees: below 0 gives 0
  };
  for (const Case& c : cases) {
    CRenderObject object;
    object.m_state = c.state;
    float bob = 0;
    for (int i = 0; i < c.calls; ++i) bob = object.GetBobOffset();
    const float unit = 400.0f / (view.m_distance > 0 ? view.m_distance : 300.0f);
    EXPECT_NEAR(bob, c.height * unit, 1e-4f) << c.state << " after " << c.calls;
  }
}

TEST_F(RenderObjectTest, TheSpinMovesAPointOnlyWithItsBit) {
  CRenderObject object;
  object.m_effectTick = 10;  // spin angle 180 - 180 cos 50 = 64 degrees
  const double c = 64 * 3.14159265358979 / 180;
  float x = 10, y = 20, outX = -1, outY = -1;
  object.GetSpinOffset(1, x, y, outX, outY);
  EXPECT_EQ(x, 10);  // without the bit
  object.m_renderFlags = kRenderFxSpin;
  object.GetSpinOffset(1, x, y, outX, outY);
  EXPECT_NEAR(x, 10 + 40 * std::sin(c), 1e-2);
  EXPECT_NEAR(y, 20 + 40 - 40 * std::cos(c), 1e-2);
  EXPECT_EQ(outX, x);
  EXPECT_EQ(outY, y);
  float x2 = 10, y2 = 20, out2X = -1, out2Y = -1;
  object.GetSpinOffset(2, x2, y2, out2X, out2Y);
  EXPECT_NEAR(x2, 10 + 10 * std::sin(c), 1e-2);
  EXPECT_NEAR(y2, 20 + 10 - 10 * std::cos(c), 1e-2);
  EXPECT_EQ(out2X, -1);  // only kind 1 writes the point out
}

TEST_F(RenderObjectTest, TheColourKeyPalettePullsInTheRightEdge) {
  float right[2] = {};
  for (int i = 0; i < 2; ++i) {
    CRenderObject object;
    Place(object, SimpleAct({{-1}}, {}), i == 0 ? 0 : 0x0000D77B);
    object.RenderBody(CMatrix(), 0);
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    right[i] = draws[0].vertices[1].u1 - draws[0].vertices[0].u1;  // the quad's texture width
  }
  EXPECT_NEAR(right[0] - right[1], 0.002f, 1e-6f);
}

// Keeps what a draw hands to the pick tree.
class PickKeepingObject : public CRenderObject {
 public:
  void AddToPickTree(const ObjectBounds& bounds, float, float) override {
    picked = bounds;
    ++pickCount;
  }
  ObjectBounds picked{};
  int pickCount = 0;
};

// Drawn by hand, layer by layer: what RenderBody is expected to file.
using LayerByLayerObject = kestest::HandDrawnLayers<PickKeepingObject>;

TEST_F(RenderObjectTest, TheBodysLayersFileWhatDrawingThemOneByOneFiles) {
  struct Case {
    const char* name;
    int32_t flags, angle;
    uint8_t alpha;
    uint32_t color, paletteEntry;
    uint8_t perspective, overridden;
    // The layers' own scales (x, y) and the object's: each side of the box takes its own.
    float xScale = 1.0f, yScale = 1.0f, objectScale = 1.0f;
    // Where the third layer lies across: far enough, it is off the screen and not filed.
    int32_t thirdX = -9;
    // The second layer's own colour (red, green, blue) and image (-1: none, drawn over).
    uint8_t layerRgb[3] = {255, 255, 255};
    int32_t secondImage = 0;
    // The object's own turn and render flags (each layer takes them).
    int32_t rotation = 0, extraFlags = 0;
    // Where the third layer lies up or down: far enough, it is off the screen and not filed.
    int32_t thirdY = 5;
  };
  constexpr int32_t kFar = 100000;  // a layer this far from the object lies off the screen
  const Case cases[] = {
      {"upright", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0},
      {"mirrored, tinted", 1, 0, 255, 0xFF80C040, 0, 0, 0},
      {"translucent layer", 0, 0, 100, 0xFFFFFFFF, 0, 0, 0},
      {"depth by perspective", 0, 0, 255, 0xFFFFFFFF, 0, 1, 0},
      {"override colour", 0, 0, 255, 0xFFFFFFFF, 0, 0, 1},
      {"turned layer", 0, 30, 255, 0xFFFFFFFF, 0, 0, 0},
      {"colour-key palette", 0, 0, 255, 0xFFFFFFFF, 0x0000D77B, 0, 0},
      {"own scales, object scale", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, 1.75f, 0.6f, 1.3f},
      {"mirrored, own scales", 1, 0, 255, 0xFFFFFFFF, 0, 1, 0, 0.8f, 1.45f, 0.9f},
      {"third layer off the screen", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, 1.0f, 1.0f, 1.0f, -kFar},
      {"coloured layer", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, 1.0f, 1.0f, 1.0f, -9, {200, 90, 30}},
      {"coloured layer, tinted, translucent", 0, 0, 140, 0xC080C040, 0, 0, 0, 1.0f, 1.0f, 1.0f, -9, {17, 250, 128}},
      {"turned across by a negative scale", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, -1.0f, 1.0f, 1.0f},
      {"second layer without an image", 1, 0, 255, 0xFFFFFFFF, 0, 0, 0, 1.2f, 0.9f, 1.0f, -9, {255, 255, 255}, -1},
      {"turned object", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, 1.0f, 1.0f, 1.0f, -9, {255, 255, 255}, 0, 45},
      {"turned object, turned layer", 0, 315, 255, 0xFFFFFFFF, 0, 0, 0, 1.0f, 1.0f, 1.0f, -9, {255, 255, 255}, 0, 45},
      {"own render flags",
       0,
       0,
       255,
       0xFFFFFFFF,
       0,
       0,
       0,
       1.0f,
       1.0f,
       1.0f,
       -9,
       {255, 255, 255},
       0,
       0,
       static_cast<int32_t>(kRenderAlphaTested)},
      {"own render flags, translucent layer",
       0,
       0,
       90,
       0xFFFFFFFF,
       0,
       0,
       0,
       1.0f,
       1.0f,
       1.0f,
       -9,
       {255, 255, 255},
       0,
       0,
       static_cast<int32_t>(kRenderAlphaTested)},
      // Off each side of the screen in turn; turned across by a negative scale, its left edge is
      // the rightmost one.
      {"third layer off the right", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, 1.0f, 1.0f, 1.0f, kFar},
      // Over every side of the screen at once: on it.
      {"wider and taller than the screen", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, 5000.0f, 5000.0f, 1.0f},
      {"turned across, wider and taller than the screen", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, -5000.0f, 5000.0f, 1.0f},
      {"turned across, third layer off the left", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, -1.0f, 1.0f, 1.0f, -kFar},
      {"turned across, third layer off the right", 0, 0, 255, 0xFFFFFFFF, 0, 0, 0, -1.0f, 1.0f, 1.0f, kFar},
      {"mirrored, third layer off the left", 1, 0, 255, 0xFFFFFFFF, 0, 0, 0, 1.0f, 1.0f, 1.0f, -kFar},
      {"third layer off the top",
       0,
       0,
       255,
       0xFFFFFFFF,
       0,
       0,
       0,
       1.0f,
       1.0f,
       1.0f,
       -9,
       {255, 255, 255},
       0,
       0,
       0,
       -kFar},
      {"third layer off the bottom",
       0,
       0,
       255,
       0xFFFFFFFF,
       0,
       0,
       0,
       1.0f,
       1.0f,
       1.0f,
       -9,
       {255, 255, 255},
       0,
       0,
       0,
       kFar},
  };
  for (const Case& c : cases) {
    kestest::ActFileDesc desc = SimpleAct({{-1}}, {});
    auto& layers = desc.actions[0][0].layers;
    layers[0].flags = c.flags;
    layers[0].angle = c.angle;
    layers[0].xScale = c.xScale;
    layers[0].yScale = c.yScale;
    layers.push_back(layers[0]);
    layers[1].x = 7;
    layers[1].y = -12;
    layers[1].a = c.alpha;
    layers[1].r = c.layerRgb[0];
    layers[1].g = c.layerRgb[1];
    layers[1].b = c.layerRgb[2];
    layers[1].sprIndex = c.secondImage;
    // A third layer, placed apart from the other two.
    layers.push_back(layers[0]);
    layers[2].x = c.thirdX;
    layers[2].y = c.thirdY;
    const bool thirdOff = std::abs(c.thirdX) >= kFar || std::abs(c.thirdY) >= kFar;
    const size_t onScreen = (thirdOff ? 2u : 3u) - (c.secondImage == -1 ? 1u : 0u);
    // Copied out: a flush's vertices live only until the next flush.
    struct Filed {
      std::vector<gfx::ScreenVertex2> vertices;
      std::vector<uint32_t> states;
    };
    // Drawn first, the body looks each layer up and files it at once; drawn after the layers by
    // hand, it finds every record held.
    for (const bool bodyFirst : {true, false}) {
      std::vector<Filed> filed[2];
      ObjectBounds picked[2];
      // One sprite for both ways: the same page cell, the same texture coordinates.
      CSprRes* spr = MakeSpr(10, 10, c.paletteEntry);
      CActRes* act = MakeAct(desc);
      for (const int way : {bodyFirst ? 0 : 1, bodyFirst ? 1 : 0}) {
        PickKeepingObject body;
        LayerByLayerObject layered;
        PickKeepingObject& object = way == 0 ? body : static_cast<PickKeepingObject&>(layered);
        object.UseResources(spr, act);
        object.m_isPickable = 1;
        object.m_color = c.color;
        object.m_depthByPerspective = c.perspective;
        object.m_useOverrideColor = c.overridden;
        object.m_overrideColor = 0x80102030;
        object.m_scale = c.objectScale;
        object.m_rotation = c.rotation;
        object.m_extraPolyFlags = c.extraFlags;
        object.m_pos = {4, -3, 90};
        if (way == 0) {
          object.RenderBody(CMatrix(), 0);
        } else {
          layered.DrawByHand(CMatrix());
        }
        ASSERT_EQ(object.pickCount, 1) << c.name;
        picked[way] = object.picked;
        for (const DrawState& draw : Flush()) {
          filed[way].push_back(
              {{draw.vertices.begin(), draw.vertices.end()}, {std::begin(draw.rs), std::end(draw.rs)}});
        }
      }
      // The pick rectangle spans every filed layer alike, mirrored or not.
      EXPECT_EQ(picked[0].left, picked[1].left) << c.name;
      EXPECT_EQ(picked[0].top, picked[1].top) << c.name;
      EXPECT_EQ(picked[0].right, picked[1].right) << c.name;
      EXPECT_EQ(picked[0].bottom, picked[1].bottom) << c.name;
      EXPECT_EQ(picked[0].extra, picked[1].extra) << c.name;
      EXPECT_LT(picked[0].left, picked[0].right) << c.name;
      ASSERT_EQ(filed[0].size(), onScreen) << c.name;
      ASSERT_EQ(filed[1].size(), filed[0].size()) << c.name;
      for (size_t d = 0; d < filed[0].size(); ++d) {
        ASSERT_EQ(filed[0][d].vertices.size(), filed[1][d].vertices.size()) << c.name;
        for (size_t k = 0; k < filed[0][d].vertices.size(); ++k) {
          const gfx::ScreenVertex2 &a = filed[0][d].vertices[k], &b = filed[1][d].vertices[k];
          const auto where = [&] {
            return ::testing::Message() << c.name << (bodyFirst ? "" : ", held") << " draw " << d << " corner " << k;
          };
          EXPECT_EQ(a.x, b.x) << where();
          EXPECT_EQ(a.y, b.y) << where();
          EXPECT_EQ(a.z, b.z) << where();
          EXPECT_EQ(a.rhw, b.rhw) << where();
          EXPECT_EQ(a.diffuse, b.diffuse) << where();
          EXPECT_EQ(a.u1, b.u1) << where();
          EXPECT_EQ(a.v1, b.v1) << where();
        }
        EXPECT_EQ(filed[0][d].states, filed[1][d].states) << c.name << " draw " << d;
      }
    }
  }
}

// The shadow filed under the body (about the body's anchor) is the very shadow the object files
// drawn on its own (its anchor projected).
TEST_F(RenderObjectTest, TheShadowUnderTheBodyIsTheShadowDrawnOnItsOwn) {
  struct Case {
    const char* name;
    uint32_t paletteEntry;
    uint8_t alpha;
    float scale, shadowFactor;
    int32_t offsetY, extraFlags;
    float xScale = 1.0f, yScale = 1.0f;  // the shadow layer's own
  };
  const Case cases[] = {
      {"plain", 0, 255, 1.0f, 1.0f, 0, 0},
      {"colour-key palette", 0x0000D77B, 255, 1.0f, 1.0f, 0, 0},
      {"translucent shadow layer", 0, 120, 1.0f, 1.0f, 0, 0},
      {"scaled, lifted, own flags", 0, 255, 1.5f, 0.6f, 12, static_cast<int32_t>(kRenderAlphaTested)},
      {"stretched shadow layer", 0, 255, 1.2f, 0.8f, 0, 0, 1.6f, 0.55f},
  };
  for (const Case& c : cases) {
    kestest::ActFileDesc desc = SimpleAct({{-1}}, {});
    desc.actions[0][0].layers[0].x = 3;
    desc.actions[0][0].layers[0].y = -5;
    desc.actions[0][0].layers[0].a = c.alpha;
    desc.actions[0][0].layers[0].xScale = c.xScale;
    desc.actions[0][0].layers[0].yScale = c.yScale;
    UseShadowLook(MakeSpr(12, 6, c.paletteEntry), MakeAct(desc));
    // The body draws nothing: only the shadow is filed.
    kestest::ActFileDesc bodyDesc = SimpleAct({{-1}}, {});
    bodyDesc.actions[0][0].layers[0].sprIndex = -1;
    CSprRes* bodySpr = MakeSpr(10, 10);
    CActRes* bodyAct = MakeAct(bodyDesc);
    // Copied out: a flush's vertices live only until the next flush.
    struct Filed {
      std::vector<gfx::ScreenVertex2> vertices;
      std::vector<uint32_t> states;
    };
    std::vector<Filed> filed[2];
    for (int way = 0; way < 2; ++way) {
      CRenderObject object;
      object.UseResources(bodySpr, bodyAct);
      object.m_hasShadow = 1;
      object.m_scale = c.scale;
      object.m_shadowFactor = c.shadowFactor;
      object.m_offsetY = c.offsetY;
      object.m_extraPolyFlags = c.extraFlags;
      object.m_pos = {-6, 2, 80};
      if (way == 0) {
        object.Render(CMatrix());
      } else {
        object.RenderShadow(CMatrix(), object.m_scale);
      }
      for (const DrawState& draw : Flush()) {
        filed[way].push_back({{draw.vertices.begin(), draw.vertices.end()}, {std::begin(draw.rs), std::end(draw.rs)}});
      }
    }
    ASSERT_EQ(filed[0].size(), 1u) << c.name;
    ASSERT_EQ(filed[1].size(), 1u) << c.name;
    const Filed &a = filed[0][0], &b = filed[1][0];
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << c.name;
    for (size_t k = 0; k < a.vertices.size(); ++k) {
      EXPECT_EQ(a.vertices[k].x, b.vertices[k].x) << c.name << " corner " << k;
      EXPECT_EQ(a.vertices[k].y, b.vertices[k].y) << c.name << " corner " << k;
      EXPECT_EQ(a.vertices[k].z, b.vertices[k].z) << c.name << " corner " << k;
      EXPECT_EQ(a.vertices[k].rhw, b.vertices[k].rhw) << c.name << " corner " << k;
      EXPECT_EQ(a.vertices[k].diffuse, b.vertices[k].diffuse) << c.name << " corner " << k;
      EXPECT_EQ(a.vertices[k].u1, b.vertices[k].u1) << c.name << " corner " << k;
      EXPECT_EQ(a.vertices[k].v1, b.vertices[k].v1) << c.name << " corner " << k;
    }
    EXPECT_EQ(a.states, b.states) << c.name;
  }
  UseShadowLook(nullptr, nullptr);
}

TEST_F(RenderObjectTest, TheShadowTakesItsLayersColourAsTheActionFileNowHasIt) {
  // One action object read again with another colour (as a patched file is): the next shadow
  // takes the new colour, whatever an earlier draw found.
  const uint8_t colours[][4] = {{255, 255, 255, 200}, {40, 160, 220, 255}, {40, 160, 220, 90}};
  kestest::ActFileDesc desc = SimpleAct({{-1}}, {});
  CActRes* shadowAct = MakeAct(desc);
  UseShadowLook(MakeSpr(12, 6), shadowAct);
  kestest::ActFileDesc bodyDesc = SimpleAct({{-1}}, {});
  bodyDesc.actions[0][0].layers[0].sprIndex = -1;  // only the shadow is filed
  CRenderObject object;
  Place(object, bodyDesc);
  object.m_hasShadow = 1;
  for (const auto& c : colours) {
    kestest::ActLayerDesc& layer = desc.actions[0][0].layers[0];
    layer.r = c[0], layer.g = c[1], layer.b = c[2], layer.a = c[3];
    const std::vector<uint8_t> bytes = kestest::WriteAct(desc);
    ASSERT_TRUE(shadowAct->Parse(bytes.data(), static_cast<uint32_t>(bytes.size()), "shadow.act"));
    for (int frame = 0; frame < 2; ++frame) {
      object.Render(CMatrix());
      const auto draws = Flush();
      ASSERT_EQ(draws.size(), 1u);
      const uint32_t argb = static_cast<uint32_t>(c[3]) << 24 | static_cast<uint32_t>(c[0]) << 16 |
                            static_cast<uint32_t>(c[1]) << 8 | c[2];
      for (const auto& v : draws[0].vertices) EXPECT_EQ(v.diffuse, argb) << int(c[0]) << " frame " << frame;
    }
  }
  UseShadowLook(nullptr, nullptr);
}

TEST_F(RenderObjectTest, TheShadowTakesItsLayersOwnScaleAcrossAndDown) {
  // The shadow frame's shape (across over down) at the layer's scales, against its shape unscaled:
  // the x scale stretches it across, the y scale down.
  const float scales[][2] = {{1.0f, 1.0f}, {2.0f, 0.5f}, {0.75f, 1.8f}};
  float unscaled = 0;
  for (const auto& scale : scales) {
    kestest::ActFileDesc desc = SimpleAct({{-1}}, {});
    desc.actions[0][0].layers[0].xScale = scale[0];
    desc.actions[0][0].layers[0].yScale = scale[1];
    UseShadowLook(MakeSpr(12, 6), MakeAct(desc));
    kestest::ActFileDesc bodyDesc = SimpleAct({{-1}}, {});
    bodyDesc.actions[0][0].layers[0].sprIndex = -1;  // only the shadow is filed
    CRenderObject object;
    Place(object, bodyDesc);
    object.m_hasShadow = 1;
    object.Render(CMatrix());
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0].vertices;
    const float across = v[1].x - v[0].x, down = v[2].y - v[0].y;
    ASSERT_GT(down, 0) << scale[0] << " x " << scale[1];
    EXPECT_EQ(v[3].x, v[1].x) << scale[0] << " x " << scale[1];
    EXPECT_EQ(v[3].y, v[2].y) << scale[0] << " x " << scale[1];
    if (unscaled == 0) {
      unscaled = across / down;
      continue;
    }
    EXPECT_NEAR(across / down / unscaled, scale[0] / scale[1], 1e-3f) << scale[0] << " x " << scale[1];
  }
  UseShadowLook(nullptr, nullptr);
}

// Setting the alpha alone leaves the colour as setting it with the colour's own other parts does.
TEST_F(RenderObjectTest, SettingTheAlphaAloneMatchesSettingEveryPart) {
  for (uint32_t start : {0xFFFFFFFFu, 0x00000000u, 0x80C0E0F0u, 0x12345678u}) {
    for (int a : {-1, 0, 5, 128, 255, 256, 300, -2, -300}) {
      CRenderObject alone, every;
      alone.m_color = every.m_color = start;
      alone.SetArgb(a, -1, -1, -1);
      every.SetArgb(a, static_cast<int>((start >> 16) & 0xFF), static_cast<int>((start >> 8) & 0xFF),
                    static_cast<int>(start & 0xFF));
      EXPECT_EQ(alone.GetArgb(), every.GetArgb()) << std::hex << start << std::dec << ", alpha " << a;
    }
  }
}

TEST_F(RenderObjectTest, ColourArithmeticClampsAndRespectsTheLock) {
  CRenderObject object;
  object.SetArgb(-1, 10, -1, 300);
  EXPECT_EQ(object.GetArgb(), 0xFF0AFF2Cu);  // 300 keeps its low byte: SetArgb stores, AddArgb clamps
  object.AddArgb(-300, 250, -20, 0);
  EXPECT_EQ(object.GetArgb(), 0x00FFEB2Cu);
  object.m_isColorLocked = 1;
  object.AddArgb(100, 0, 0, 0);
  EXPECT_EQ(object.GetArgb(), 0x00FFEB2Cu);
}

TEST_F(RenderObjectTest, FacingTowardAPointAndNotTowardItsOwnPlace) {
  CRenderObject object;
  object.m_direction = 33;
  object.FaceToward(0, 0);
  EXPECT_FLOAT_EQ(object.m_direction, 33);
  object.FaceToward(10, 0);
  EXPECT_NEAR(object.m_direction, 90, 1e-3);
  object.FaceToward(0, 10);
  EXPECT_NEAR(object.m_direction, 180, 1e-3);
  object.FaceToward(-10, 0);
  EXPECT_NEAR(object.m_direction, 270, 1e-3);
}

TEST_F(RenderObjectTest, APairSequenceStepsThenEndsAtItsTime) {
  CRenderObject object;
  Place(object, SimpleAct({{-1, -1, -1, -1}}, {}));
  object.m_scriptTicksPerStep = 2;
  object.StartPairSequence(0, 1, 3, 0, 3, 1, 500, 0);
  const int expected[] = {1, 2, 2, 3, 3, 3};
  for (int want : expected) {
    object.ProcessMotion();
    EXPECT_EQ(object.m_curMotion, want);
  }
  Advance(500);
  object.ProcessMotion();
  EXPECT_FALSE(object.m_scriptPairActive);
  EXPECT_TRUE(object.m_isMotionFinished);
  EXPECT_EQ(object.m_motionType, 1);
}

TEST_F(RenderObjectTest, ABareRenderObjectLeavesOnItsFirstUpdate) {
  CRenderObject object;
  EXPECT_FALSE(object.Update());
}

TEST_F(RenderObjectTest, ThePointerTakesThePlaceAndHidesAfterItsCountdown) {
  CMousePointer pointer;
  EXPECT_FALSE(pointer.m_isVisible);
  const float point[2] = {12.0f, 34.0f};
  pointer.HandleMessage(nullptr, kObjectMsgPointerMove, reinterpret_cast<intptr_t>(point), 1, 0, 0);
  EXPECT_TRUE(pointer.m_isVisible);
  EXPECT_EQ(pointer.m_pos.x, 12.0f);
  EXPECT_EQ(pointer.m_pos.z, 34.0f);
  EXPECT_EQ(pointer.GetArgb(), 0xFFFF0000u);
  pointer.HandleMessage(nullptr, kObjectMsgPointerTarget, 1, 0, 0, 0);
  EXPECT_TRUE(pointer.Update());
  EXPECT_FALSE(pointer.m_isVisible);
  pointer.HandleMessage(nullptr, kObjectMsgPointerMove, reinterpret_cast<intptr_t>(point), 0, 0, 0);
  EXPECT_EQ(pointer.GetArgb(), 0xFFFFFFFFu);
  pointer.HandleMessage(nullptr, kObjectMsgPointerTarget, 0, 0, 0, 0);
  EXPECT_FALSE(pointer.m_isVisible);
}

}  // namespace
