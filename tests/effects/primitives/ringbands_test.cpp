// The ring bands: the one arc walk (steps, closing, short spans), the lifts of the drawing, and
// the rules of the plain and the cycling rings that the frame scripts lean on.
#include "effects/primitives/ringbands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kRingMasterId = 4001;
constexpr int32_t kRingLongEffect = 1580;

struct WalkedQuad {
  int32_t cell;
  int32_t toAngle;
  int32_t toIndex;
};

// The quads of a walk, with the angle and index of each quad's later point.
std::vector<WalkedQuad> Walk(int16_t start, int16_t span, const RingBandSteps& steps) {
  PrimLayer layer;
  layer.code = start;
  layer.spin = span;
  std::vector<WalkedQuad> quads;
  WalkRingBand(
      layer, steps,
      [](int32_t a, int32_t j) {
        return BandPoint{{static_cast<float>(a), 0, 0}, {static_cast<float>(j), 0, 0}};
      },
      [&](int32_t cell, const BandPoint&, const BandPoint& to) {
        quads.push_back({cell, static_cast<int32_t>(to.inner.x), static_cast<int32_t>(to.outer.x)});
      });
  return quads;
}

TEST(RingBandWalk, StepsSpansAndTheClosingPoint) {
  BuildTrigTables();
  struct Case {
    const char* name;
    int16_t start, span;
    const RingBandSteps* steps;
    size_t quads;
    int32_t lastAngle, lastCell, lastIndex;
  };
  const Case cases[] = {
      {"a full band closes on its start", 37, 360, &kBandOf20, 20, 37, 19, 20},
      {"315 leaves a 45 degree gap", 37, 315, &kBandOf20, 21, 352, 19, 20},
      {"359 takes 22 points, the last reusing point 20", 0, 359, &kBandOf20, 21, 357, 19, 20},
      {"a span of 0 is one point", 10, 0, &kBandOf20, 0, 0, 0, 0},
      {"a span of 5 steps by 1", 10, 5, &kBandOf20, 5, 15, 4, 5},
      {"a span of 19 steps by 1, the index held at 20", 10, 19, &kBandOf20, 19, 29, 18, 19},
      {"a full swirl leaves its last step open", 0, 360, &kSwirlOf9, 8, 320, 7, 8},
      {"a swirl span of 5 steps by 1", 0, 5, &kSwirlOf9, 4, 4, 3, 4},
      {"a full cloud band closes twice on its start", 90, 360, &kCloudOf21, 21, 90, 19, 20},
      {"the coarse band closes at point 10", 0, 360, &kBandOf10, 10, 0, 9, 10},
      {"a coarse span of 3 steps by 1", 0, 3, &kBandOf10, 3, 3, 2, 3},
      {"a negative start turns into 0 to 359", -30, 20, &kBandOf20, 20, 350, 19, 20},
  };
  for (const Case& c : cases) {
    const std::vector<WalkedQuad> quads = Walk(c.start, c.span, *c.steps);
    ASSERT_EQ(quads.size(), c.quads) << c.name;
    if (quads.empty()) continue;
    EXPECT_EQ(quads.back().toAngle, c.lastAngle) << c.name;
    EXPECT_EQ(quads.back().cell, c.lastCell) << c.name;
    EXPECT_EQ(quads.back().toIndex, c.lastIndex) << c.name;
  }
  // 359: step 17, and the 22nd point (d 357) repeats index 20 with cell 19 after point 20 (d 340).
  const std::vector<WalkedQuad> quads = Walk(0, 359, kBandOf20);
  EXPECT_EQ(quads[0].toAngle, 17);
  EXPECT_EQ(quads[19].toAngle, 340);
  EXPECT_EQ(quads[19].toIndex, 20);
}

class RingBandTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kRingMasterId);
    master->m_pos = {0, 0, 100};  // in front of the camera
    effect = master->LaunchEffect(kRingLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  CEffectPrim& Launch(int32_t type, int32_t duration = 1000) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = duration;
    prim->m_scale = 5;
    return *prim;
  }
  static PrimLayer& Ring(CEffectPrim& prim, int32_t k, int16_t span = 360, float size = 10, float radius = 4) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.spin = span;
    layer.size = size;
    layer.scale = radius;
    layer.phase = 80;
    return layer;
  }
  static void Step(CEffectPrim& prim, int32_t ticks = 1) {
    const PrimTypeEntry* entry = RegisteredPrimTypes().Find(prim.m_type);
    ASSERT_NE(entry, nullptr) << prim.m_type;
    for (int32_t i = 0; i < ticks; ++i) entry->step(prim);
  }
  // The records the primitive's drawing files.
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(prim.m_type)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }

  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
};

TEST_F(RingBandTest, BandsOfTheLiftSizesStandAboveTheCentre) {
  struct Case {
    float size, lift;
  };
  for (const Case c : {Case{6.001f, 2}, Case{6.0f, 0}, Case{24.001f, 1}}) {
    CEffectPrim& prim = Launch(23);
    prim.m_pos = {0, 0, 100};
    Ring(prim, 0, 360, c.size, 10).phase = 0;
    EXPECT_EQ(Drawn(prim), 40u) << c.size;
    // The first corner is the inner point at angle 0.
    PrimVertex expected{};
    CEffectPrim::InitVertex(expected, identity, 10, -c.lift, 100);
    EXPECT_FLOAT_EQ(prim.m_tris[0].vertices[0].y, expected.y) << c.size;
  }
}

TEST_F(RingBandTest, AFrozenCircleStillDrawsItsFirstThreeLayers) {
  CEffectPrim& prim = Launch(23);
  prim.m_scale = 3;
  for (int32_t k = 0; k < 4; ++k) Ring(prim, k);
  Step(prim, 5);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(prim.m_layers[k].counter, 0) << k;
    EXPECT_EQ(prim.m_layers[k].code, 0) << k;
  }
  EXPECT_EQ(prim.m_layers[3].counter, 5);
  EXPECT_GT(prim.m_layers[3].alpha, 0);
  EXPECT_EQ(Drawn(prim), 4u * 40u);
  // Unfrozen, layer k turns by k + 3 a tick and rises into a dome.
  prim.m_scale = 5;
  Step(prim, 90);
  EXPECT_EQ(prim.m_layers[1].code, 4 * 90 % 360);
  EXPECT_FLOAT_EQ(prim.m_layers[0].values[10], 10.0f);
  EXPECT_FLOAT_EQ(prim.m_layers[0].values[0], 0.0f);
  EXPECT_EQ(prim.m_layers[0].alpha, 180);
}

TEST_F(RingBandTest, RingsOf30RestartByTheirVariantButNotInTheLastTicks) {
  struct Case {
    int16_t angle;
    int16_t restartTilt;
  };
  for (const Case c : {Case{22, 64}, Case{0, 74}}) {
    CEffectPrim& prim = Launch(30, 200);
    PrimLayer& layer = Ring(prim, 0, 360, 20, 3.37f);
    layer.angle = c.angle;
    layer.phase = 80;
    int32_t restarts = 0, lastRestart = 0;
    for (int32_t tick = 1; tick <= 200; ++tick) {
      const float before = layer.scale;
      Step(prim);
      if (layer.scale < before) {
        ++restarts;
        lastRestart = tick;
        EXPECT_EQ(layer.phase, c.restartTilt) << c.angle;
        EXPECT_FLOAT_EQ(layer.scale, 3.37f);
      }
    }
    EXPECT_GT(restarts, 0) << c.angle;
    EXPECT_LT(lastRestart, 200 - 30) << c.angle;
  }
}

TEST_F(RingBandTest, AHeldBackLayerOf30WaitsForItsCounter) {
  CEffectPrim& prim = Launch(30);
  PrimLayer& layer = Ring(prim, 2, 360, 20, 3.37f);
  layer.counter = -10;
  Step(prim, 10);
  EXPECT_FLOAT_EQ(layer.scale, 3.37f);
  EXPECT_EQ(layer.phase, 80);
  Step(prim);
  EXPECT_EQ(layer.phase, 79);
}

TEST_F(RingBandTest, AlphaWithoutACeilingStopsAtTheBoundsAndDrawsOpaque) {
  CEffectPrim& prim = Launch(34);
  PrimLayer& layer = Ring(prim, 0);
  layer.alpha = 32760;
  Step(prim, 5);
  EXPECT_EQ(layer.alpha, 32767);
  // Long past a turn the heights are still the sine of the counter's degree.
  Step(prim, 400);
  EXPECT_FLOAT_EQ(layer.values[0], layer.size * GetSinByDegree(405 % 360));
  layer.alpha = 300;
  layer.active = 1;
  ASSERT_GT(Drawn(prim), 0u);
  EXPECT_EQ(prim.m_tris[0].vertices[0].diffuse >> 24, 255u);
}

TEST_F(RingBandTest, PulsingRingsOfTheShortModesStopAfter120Ticks) {
  struct Case {
    int16_t mode;
    bool stops;
  };
  for (const Case c : {Case{1, true}, Case{4, true}, Case{0, false}, Case{3, false}}) {
    CEffectPrim& prim = Launch(63);
    Ring(prim, 0, 360, 10, c.mode == 3 ? 14.0f : 0.0f);
    prim.m_layers[3].angle = c.mode;
    Step(prim, 400);
    EXPECT_EQ(prim.m_layers[0].active == 0, c.stops) << c.mode;
    // Layer 3 counts the ticks in which layer 0 was on.
    EXPECT_EQ(prim.m_layers[3].counter < 400, c.stops) << c.mode;
  }
}

TEST_F(RingBandTest, CodedRingsFadeByTheirAngleAndFlashWithin45) {
  for (const int32_t type : {60, 110}) {
    CEffectPrim& prim = Launch(type);
    PrimLayer& never = Ring(prim, 0);
    never.angle = -1;
    never.bytes[0] = 1;
    never.bytes[5] = 2;
    PrimLayer& fading = Ring(prim, 1);
    fading.angle = 20;
    fading.bytes[0] = 1;
    Step(prim, 15);
    const int16_t peak = never.alpha;
    EXPECT_EQ(peak, 75) << type;
    EXPECT_GT(never.values[5], 0.0f) << type;
    Step(prim, 46 - 15);
    EXPECT_EQ(never.values[5], 0.0f) << type;
    Step(prim, 200);
    EXPECT_EQ(never.alpha, peak) << type;
    EXPECT_EQ(fading.alpha, 0) << type;
    EXPECT_GT(Drawn(prim), 0u) << type;
  }
}

TEST_F(RingBandTest, CloudBandsOpenByTheirKind) {
  struct Case {
    int16_t kind;
    int32_t ticks;
    int16_t span;
  };
  for (const Case c : {Case{0, 30, 120}, Case{0, 60, 120}, Case{2, 50, 180}, Case{2, 40, 150}}) {
    CEffectPrim& prim = Launch(62);
    PrimLayer& layer = Ring(prim, 0, 30, 1.5f, 5);
    layer.angle = c.kind;
    Step(prim, c.ticks);
    EXPECT_EQ(layer.spin, c.span) << c.kind << " " << c.ticks;
    EXPECT_EQ(layer.code, 5 * c.ticks % 360) << c.kind;
    if (c.kind == 0) {
      EXPECT_FLOAT_EQ(layer.scale, 5.0f);
    }
  }
}

TEST_F(RingBandTest, EveryRingTypeStepsAndDrawsItsLayers) {
  for (const int32_t type :
       {23, 24, 25, 50, 108, 113, 118, 30, 31, 34, 36, 41, 57, 60, 62, 63, 65, 107, 110, 139, 169}) {
    CEffectPrim& prim = Launch(type);
    for (int32_t k = 0; k < 4; ++k) {
      Ring(prim, k).alpha = 100;
      prim.m_layers[k].counter = 1;
    }
    Step(prim, 3);
    const size_t drawn = Drawn(prim);
    EXPECT_GT(drawn, 0u) << type;
    for (size_t r = 0; r < drawn; ++r) {
      for (const PrimVertex& v : prim.m_tris[r].vertices) ASSERT_TRUE(std::isfinite(v.x)) << type;
    }
  }
}

TEST_F(RingBandTest, TheColourCycleOf139ChangesEvery25Ticks) {
  CEffectPrim& prim = Launch(139);
  Ring(prim, 0);
  const float expected[] = {6, 7, 8, 4};
  for (const float preset : expected) {
    Step(prim, 25);
    EXPECT_EQ(prim.m_scale, preset);
  }
}

}  // namespace

namespace {

bool NoStep(CEffectPrim&) { return true; }

TEST(RingBandRegistry, ASecondRegistrationOfARingTypeNamesBothFiles) {
  PrimTypeRegistry registry = RegisteredPrimTypes();
  ASSERT_TRUE(registry.Faults().empty());
  EXPECT_FALSE(registry.Register(23, NoStep, RenderRingBand, kPrimFollowsMaster | kPrimDraws, "elsewhere.cpp", 7));
  ASSERT_EQ(registry.Faults().size(), 1u);
  EXPECT_NE(registry.Faults()[0].find("ringbandtypes.cpp"), std::string::npos) << registry.Faults()[0];
  EXPECT_NE(registry.Faults()[0].find("elsewhere.cpp:7"), std::string::npos) << registry.Faults()[0];
  EXPECT_FALSE(CheckPrimTypes(registry));
}

}  // namespace
