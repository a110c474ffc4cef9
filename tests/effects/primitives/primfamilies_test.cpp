// The families of flat and camera-facing primitives: the facing quads and their trails, the motes,
// the drops, the flat squares, the glow stacks, the boxes and the ground strips, by the rules the
// frame scripts lean on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kFamilyMasterId = 4001;
constexpr int32_t kFamilyLongEffect = 1580;
constexpr int32_t kSownEffect = 416;

class PrimFamilyTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    SRand(7);
    m_oldGameMessage = ActorHooks.gameMessage;
    master = &AddWorldActor<kestest::TestActor>(kFamilyMasterId);
    master->m_pos = {0, 0, 100};  // in front of the camera
    effect = master->LaunchEffect(kFamilyLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    ActorHooks.gameMessage = m_oldGameMessage;
    ActorTest::TearDown();
  }
  void OnMap(const char* name) {
    m_mapName = name;
    ActorHooks.gameMessage = [this](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      return message == kReqGetMapName ? reinterpret_cast<intptr_t>(m_mapName.c_str()) : 0;
    };
  }
  CEffectPrim& Launch(int32_t type, int32_t duration = 1000) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = duration;
    return *prim;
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
  static PrimLayer& Square(CEffectPrim& prim, int32_t k, int16_t alpha = 200, float scale = 5) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = alpha;
    layer.scale = scale;
    layer.points[2] = 100;
    return layer;
  }
  size_t SownEffects() const {
    return static_cast<size_t>(std::count_if(world->m_objectList.begin(), world->m_objectList.end(), [](auto* o) {
      const auto* e = dynamic_cast<const CKesEffect*>(o);
      return e && e->GetEffectId() == kSownEffect;
    }));
  }

  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;

 private:
  decltype(ActorHooks.gameMessage) m_oldGameMessage;
  std::string m_mapName;
};

TEST_F(PrimFamilyTest, OnTheDimFieldAFacingSquareIsDrawnAndKeptAt100) {
  OnMap("ecl_fild01.rsw");
  CEffectPrim& prim = Launch(58);
  Square(prim, 0, 200);
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(prim.m_layers[0].alpha, 100);
  EXPECT_EQ(prim.m_tris[0].vertices[0].diffuse >> 24, 100u);
  OnMap("prontera.rsw");
  prim.m_layers[0].alpha = 200;
  Drawn(prim);
  EXPECT_EQ(prim.m_layers[0].alpha, 200);
}

TEST_F(PrimFamilyTest, ColourCodesPickColourModeAndWhetherAnythingIsDrawn) {
  struct Case {
    uint8_t code, subCode;
    size_t records;
    uint32_t rgb;
  };
  const Case cases[] = {{9, 7, 0, 0},        {9, 1, 2, 0xFF8787}, {5, 0, 0, 0},
                        {1, 0, 2, 0x9696FA}, {99, 0, 0, 0},       {24, 0, 2, 0xCC483F}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(58);
    Square(prim, 0);
    prim.m_layers[0].bytes[2] = c.code;
    prim.m_layers[0].bytes[3] = c.subCode;
    ASSERT_EQ(Drawn(prim), c.records) << int{c.code};
    if (c.records) {
      EXPECT_EQ(prim.m_tris[0].vertices[0].diffuse & 0xFFFFFFu, c.rgb) << int{c.code};
    }
  }
}

TEST_F(PrimFamilyTest, ALobbedShotPeaksHalfwayAndFadesPastItsFlight) {
  struct Case {
    uint8_t flight;
    int32_t peak, firstFade;
  };
  // A flight time of 0 counts as one tick: no division by it.
  for (const Case c : {Case{20, 10, 22}, Case{0, 0, 2}}) {
    CEffectPrim& prim = Launch(53);
    PrimLayer& lead = Square(prim, 0, 200);
    lead.bytes[1] = c.flight;
    lead.bytes[2] = 3;
    float highest = 0;
    int32_t peakTick = 0, fadeTick = 0;
    for (int32_t tick = 1; tick <= 30; ++tick) {
      const int16_t before = lead.alpha;
      Step(prim);
      if (-lead.points[1] > highest) {
        highest = -lead.points[1];
        peakTick = tick;
      }
      if (fadeTick == 0 && lead.alpha < before) fadeTick = tick;
    }
    if (c.peak > 0) {
      EXPECT_EQ(peakTick, c.peak) << int{c.flight};
    }
    EXPECT_EQ(fadeTick, c.firstFade) << int{c.flight};
    EXPECT_TRUE(std::isfinite(lead.points[1]));
  }
}

TEST_F(PrimFamilyTest, AFastBoltShedsItsTrailEveryTickAndOthersEveryThird) {
  struct Case {
    uint8_t code;
    int32_t copies;
  };
  // Over 12 ticks the first copy comes on tick 2: every tick after it, or on ticks 3, 6, 9, 12.
  for (const Case c : {Case{1, 11}, Case{3, 4}}) {
    CEffectPrim& prim = Launch(42);
    PrimLayer& lead = Square(prim, 0, 250);
    lead.bytes[2] = c.code;
    lead.size = 1000;
    lead.values[1] = 1;
    for (int32_t k = 1; k < 4; ++k) Square(prim, k, 0);
    int32_t copies = 0;
    for (int32_t tick = 1; tick <= 12; ++tick) {
      const float before = prim.m_layers[1].points[2];
      Step(prim);
      copies += prim.m_layers[1].points[2] != before;
    }
    EXPECT_EQ(copies, c.copies) << int{c.code};
    EXPECT_EQ(prim.m_layers[1].alpha, std::max(lead.alpha - 150, 0)) << int{c.code};
  }
}

TEST_F(PrimFamilyTest, ASowingBoltLaunchesEvery4TicksOnlyWithALocalPlayer) {
  CEffectPrim& prim = Launch(97);
  Square(prim, 0);
  Step(prim, 12);
  EXPECT_EQ(SownEffects(), 0u) << "no local player, no launch";
  AddWorldPlayer<CPlayer>(1);
  Step(prim, 12);
  EXPECT_EQ(SownEffects(), 3u);
}

TEST_F(PrimFamilyTest, RainReturnsToItsTopAndGreyBubblesShowOnlyTheFirstDrop) {
  CEffectPrim& rain = Launch(29);
  PrimLayer& drops = Square(rain, 0, 0, 1);
  drops.bytes[0] = 14;
  drops.size = 2;
  drops.points[6] = 3;
  drops.points[7] = 0.5f;
  drops.points[8] = 4;
  Step(rain);
  EXPECT_EQ(drops.points[6], 0.0f);
  EXPECT_EQ(drops.points[7], -40.0f + 2.0f);
  EXPECT_EQ(drops.points[8], 0.0f);
  struct Case {
    uint8_t kind;
    size_t records;
    uint32_t rgb;
  };
  for (const Case c : {Case{11, 2, 0x9B9B9B}, Case{0, 16, 0xFFFFFF}, Case{3, 8, 0xFFFF37}}) {
    CEffectPrim& prim = Launch(29);
    PrimLayer& layer = Square(prim, 0, 0, 1);
    layer.bytes[0] = c.kind;
    for (int32_t d = 0; d < 4; ++d) {
      layer.points[3 * d] = 0;
      layer.points[3 * d + 1] = -10;
      layer.points[3 * d + 2] = 100;
    }
    EXPECT_EQ(Drawn(prim), c.records) << int{c.kind};
    EXPECT_EQ(prim.m_tris[0].vertices[0].diffuse & 0xFFFFFFu, c.rgb) << int{c.kind};
  }
}

TEST_F(PrimFamilyTest, SwappedBubblesRespawnAlongZ) {
  CEffectPrim& prim = Launch(80);
  PrimLayer& layer = Square(prim, 0, 0, 1);
  layer.bytes[11] = 1;
  layer.size = 0;
  float widestZ = 0, widestX = 0;
  for (int32_t round = 0; round < 200; ++round) {
    for (int32_t at : {1, 4, 7, 10}) layer.points[at] = -20;
    Step(prim);
    for (int32_t at : {0, 3, 6, 9}) widestX = std::max(widestX, std::fabs(layer.points[at]));
    for (int32_t at : {2, 5, 8, 11}) widestZ = std::max(widestZ, std::fabs(layer.points[at]));
  }
  EXPECT_LE(widestZ, 22.0f);
  EXPECT_GT(widestZ, 12.0f);
  EXPECT_LE(widestX, 5.0f);
}

// The angle of a flat square's first corner, by its stored points.
int32_t FirstCornerAngle(const PrimLayer& layer) {
  return static_cast<int32_t>(std::lround(std::atan2(layer.points[8], layer.points[6]) * 180.0 / M_PI + 360)) % 360;
}

TEST_F(PrimFamilyTest, FlatSquaresFanOutUnlessThePresetTurnsThemByTheirCode) {
  struct Case {
    float preset;
    float behaviour;
    int32_t expected[4];
  };
  const Case cases[] = {
      {5, 0, {0, 23, 46, 69}}, {0, 0, {30, 30, 30, 30}}, {4, 4, {30, 30, 30, 30}}, {4, 0, {0, 23, 46, 69}}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(26);
    prim.m_scale = c.preset;
    for (int32_t k = 0; k < 4; ++k) {
      Square(prim, k, 100, 10).code = 30;
      prim.m_layers[k].values[4] = c.behaviour;
    }
    const size_t twice = c.preset == 100 ? 2 : 1;
    EXPECT_EQ(Drawn(prim), 4u * 2u * twice);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(FirstCornerAngle(prim.m_layers[k]), c.expected[k]) << c.preset;
  }
  CEffectPrim& doubled = Launch(26);
  doubled.m_scale = 101;
  Square(doubled, 0);
  EXPECT_EQ(Drawn(doubled), 4u);
}

TEST_F(PrimFamilyTest, ShrinkingSquaresShrinkUpTo180AndGrowPastIt) {
  struct Case {
    int16_t code;
    float change;
  };
  for (const Case c : {Case{177, -0.3f}, Case{180, 0.3f}}) {
    CEffectPrim& prim = Launch(39);
    PrimLayer& layer = Square(prim, 0, 100, 10);
    layer.values[4] = 10;
    layer.code = c.code;
    Step(prim);
    EXPECT_FLOAT_EQ(layer.scale, 10 + c.change) << c.code;
  }
}

TEST_F(PrimFamilyTest, GlowAlphasRiseToTheirCaps) {
  struct Case {
    int32_t type;
    uint8_t kind;
    float alphas[10];
  };
  const Case cases[] = {{68, 1, {70, 90, 110, 130, 150, 170, 190, 210, 230, 247}},
                        {147, 1, {70, 90, 110, 130, 150, 170, 190, 190, 190, 190}}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(c.type);
    PrimLayer& layer = Square(prim, 0, 0, 20);
    layer.bytes[4] = c.kind;
    Step(prim, 19);
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(layer.values[i + 1], c.alphas[i]) << c.type << " " << i;
  }
}

TEST_F(PrimFamilyTest, AWideGlowIsAdditiveWithABlueHalo) {
  CEffectPrim& prim = Launch(68);
  PrimLayer& layer = Square(prim, 0, 0, 10);
  layer.bytes[4] = 6;
  for (int32_t i = 1; i <= 10; ++i) layer.values[i] = 100;
  ASSERT_EQ(Drawn(prim), 10u * 2u * 2u);
  EXPECT_EQ(prim.m_tris[0].destBlend, 2u) << "additive";
  EXPECT_EQ(prim.m_tris[0].vertices[0].diffuse & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(prim.m_tris[2].vertices[0].diffuse & 0xFFFFFFu, 0x0505FFu);
  // The stored corners are the halo's: 10 % beyond the square, which is wider than high.
  EXPECT_FLOAT_EQ(layer.points[6], 1.1f * (10 + 9 * 3) * GetCosByDegree(35));
  EXPECT_GT(std::fabs(layer.points[6]), std::fabs(layer.points[8]));
}

TEST_F(PrimFamilyTest, WallsBreatheFasterUnderCode1) {
  struct Case {
    float code;
    int32_t period;
  };
  for (const Case c : {Case{1, 90}, Case{2, 180}}) {
    CEffectPrim& prim = Launch(48);
    PrimLayer& layer = Square(prim, 0);
    layer.values[0] = c.code;
    Step(prim);
    const float first = layer.size;
    Step(prim, c.period);
    EXPECT_FLOAT_EQ(layer.size, first) << c.code;
    Step(prim, c.period / 2);
    EXPECT_NE(layer.size, first) << c.code;
  }
}

TEST_F(PrimFamilyTest, SweepStripsOfUnknownCodesAreNotDrawnAndTheirOffsetWraps) {
  CEffectPrim& prim = Launch(56);
  PrimLayer& layer = Square(prim, 0);
  layer.bytes[0] = 5;
  layer.values[1] = 199;
  layer.values[3] = 3;
  EXPECT_EQ(Drawn(prim), 0u);
  Step(prim);
  EXPECT_FLOAT_EQ(layer.values[1], 2.0f);
  layer.bytes[0] = 30;
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(prim.m_tris[0].vertices[0].z, 1e-9f) << "codes 30 to 32 in front";
}

TEST_F(PrimFamilyTest, ARisingBoxFadesInThenEndsAfterTick30) {
  CEffectPrim& prim = Launch(37);
  PrimLayer& layer = Square(prim, 0, 0, 4);
  layer.size = 20;
  layer.values[0] = layer.values[1] = 3;
  Step(prim, 9);
  EXPECT_EQ(layer.alpha, 81);
  // Four walls and the floor twice.
  EXPECT_EQ(Drawn(prim), 6u * 2u);
  EXPECT_EQ(prim.m_tris[8].vertices[0].diffuse >> 24, 40u);
  Step(prim, 81);
  EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(layer.active, 0);
  Step(prim, 400);
  EXPECT_TRUE(std::isfinite(layer.values[2]));
}

TEST_F(PrimFamilyTest, EveryFamilyTypeStepsAndDrawsFiniteCorners) {
  for (const int32_t type : {26, 28, 29, 33, 37, 39, 42, 45, 47, 48,  49,  53,  55,  56, 58,
                             59, 64, 66, 67, 68, 80, 87, 88, 97, 116, 123, 127, 147, 161}) {
    CEffectPrim& prim = Launch(type);
    for (int32_t k = 0; k < 4; ++k) {
      PrimLayer& layer = Square(prim, k, 120, 4);
      layer.size = 10;
      layer.values[1] = 1;
      for (int32_t i = 1; i <= 10; ++i) layer.values[i] += 50;
      // Centres given in world coordinates stand in front of the camera too.
      for (const int32_t z : {5, 8, 11}) layer.points[z] = 100;
    }
    Step(prim, 5);
    const size_t drawn = Drawn(prim);
    for (size_t r = 0; r < drawn; ++r) {
      for (const PrimVertex& v : prim.m_tris[r].vertices) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << type;
      }
    }
  }
}

TEST_F(PrimFamilyTest, TheBobbingOrbsPulseAngleTurnsOnFromAnyStoredValue) {
  struct Case {
    float stored, turned;
  };
  // Past an int the angle is held to INT32_MAX or INT32_MIN, and 5 more is taken round the turn.
  const Case cases[] = {{355, 0},
                        {10, 15},
                        {-7, 358},
                        {1e10f, 132},
                        {std::numeric_limits<float>::infinity(), 132},
                        {-1e10f, 237},
                        {std::numeric_limits<float>::quiet_NaN(), 5}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(47);
    PrimLayer& lead = Square(prim, 0, 120, 4);
    lead.values[8] = c.stored;
    Step(prim);
    EXPECT_EQ(lead.values[8], c.turned) << c.stored;
  }
}

}  // namespace
