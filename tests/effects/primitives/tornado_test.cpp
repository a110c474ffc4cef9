// The tornado, flame beam, flashing squares, flat ring and swinging carrier: the tower's narrowing
// and fades, the flame flipbook's loop, the flashes' restarts and shades, the ring's ten segments
// and the carrier's launches, asked for while drawing and made in the next update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effects/primitives/primtypetest.h"

namespace {

constexpr int32_t kSwingTargetId = 4601;

class TornadoTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Layer(CEffectPrim& prim, int32_t k = 0, int16_t alpha = 0) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = alpha;
    return layer;
  }
  size_t EffectsOf(int32_t id) const {
    return static_cast<size_t>(std::count_if(world->m_objectList.begin(), world->m_objectList.end(), [id](auto* o) {
      const auto* e = dynamic_cast<const CKesEffect*>(o);
      return e && e->GetEffectId() == id;
    }));
  }
};

TEST_F(TornadoTest, TheTowerNarrowsLevelByLevelFrom40To18Point4) {
  CEffectPrim& prim = Launch(103);
  PrimLayer& tower = Layer(prim, 0, 100);
  tower.size = 40;
  tower.scale = 2;
  tower.values[0] = 50;
  tower.values[1] = 5;
  tower.bytes[0] = 10;
  ASSERT_EQ(Drawn(prim), 20u);
  float width = 40;
  for (int32_t k = 0; k < 10; ++k) {
    if (k >= 1) width -= 4.4f - 0.4f * static_cast<float>(k);
    EXPECT_NEAR(QuadDiagonal(prim, k), std::sqrt(4 * width * width + 1), 0.05f) << k;
  }
  EXPECT_NEAR(width, 18.4f, 1e-4f);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x3232FFu);
  tower.bytes[4] = 11;
  ASSERT_EQ(Drawn(prim), 40u) << "kind 11 lays a second square over each level";
  EXPECT_EQ(Alpha(prim.m_tris[0]), 33u);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0xFF3737u);
  EXPECT_EQ(Alpha(prim.m_tris[2]), 100u);
  tower.bytes[4] = 9;
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(TornadoTest, TheTowerFadesInFor40TicksAndOutByItsMode) {
  struct Case {
    uint8_t fade;
    int16_t at100;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 40}, Case{10, 40}}) {
    CEffectPrim& prim = Launch(103);
    PrimLayer& tower = Layer(prim);
    tower.bytes[5] = c.fade;
    Step(prim, 40);
    EXPECT_EQ(tower.alpha, 40) << int{c.fade};
    Step(prim, 60);
    EXPECT_EQ(tower.alpha, c.at100) << int{c.fade};
  }
}

TEST_F(TornadoTest, TheFlameFlipbookLoopsEvery52TicksOf13Frames) {
  CEffectPrim& prim = Launch(133);
  PrimLayer& beam = Layer(prim);
  beam.scale = 10;
  beam.points[0] = 50;
  prim.m_texCount = 13;
  Step(prim, 4);
  EXPECT_EQ(beam.bytes[0], 1);
  Step(prim, 44);
  EXPECT_EQ(beam.bytes[0], 12);
  Step(prim, 4);
  EXPECT_EQ(beam.bytes[0], 0) << "tick 52";
  EXPECT_EQ(beam.alpha, 255);
  EXPECT_EQ(Drawn(prim), 28u) << "fourteen sprites";
  beam.bytes[2] = 5;
  EXPECT_EQ(Drawn(prim), 0u);
  beam.bytes[2] = 4;
  prim.m_texCount = 0;
  Step(prim, 4);
  EXPECT_EQ(beam.bytes[0], 0) << "without textures the frame stays 0";
  ASSERT_EQ(Drawn(prim), 28u);
  EXPECT_EQ(prim.m_tris[0].texture, nullptr);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFF9696u);
}

TEST_F(TornadoTest, FlashesOfTheFirstKindsComeBackForeverAndTheOthersStopPast300) {
  struct Case {
    float kind;
    bool lasts;
  };
  for (const Case& c : {Case{1, true}, Case{3, false}}) {
    CEffectPrim& prim = Launch(132);
    PrimLayer& flash = Layer(prim, 0, 200);
    flash.size = 10;
    flash.values[5] = c.kind;
    Step(prim, 300);
    EXPECT_EQ(flash.active, 1) << c.kind;
    Step(prim, 1700);
    EXPECT_EQ(flash.active == 1, c.lasts) << c.kind;
  }
}

TEST_F(TornadoTest, AFlashTakesItsColourFromKindAndShadeAndNoneOutsideTheShades) {
  struct Case {
    float kind, shade;
    uint32_t rgb;
  };
  CEffectPrim& prim = Launch(132);
  PrimLayer& flash = Layer(prim, 0, 200);
  flash.counter = 1;
  flash.values[2] = 10;
  flash.values[4] = 10;
  for (const Case& c :
       {Case{2, 0, 0x69FF69}, Case{3, 1, 0x0505FF}, Case{8, 2, 0x373737}, Case{8, 3, 0xFFFFFF}, Case{0, 3, 0x9B9BFF}}) {
    flash.values[5] = c.kind;
    flash.values[3] = c.shade;
    ASSERT_EQ(Drawn(prim), 2u) << c.kind << " " << c.shade;
    EXPECT_EQ(Rgb(prim.m_tris[0]), c.rgb) << c.kind << " " << c.shade;
    EXPECT_EQ(prim.m_tris[0].vertices[0].rhw == 1.0f, c.kind == 2) << "kind 2 is drawn in front";
  }
  for (const float shade : {4.0f, -1.0f, NAN}) {
    flash.values[3] = shade;
    EXPECT_EQ(Drawn(prim), 0u) << shade;
  }
}

TEST_F(TornadoTest, TheFlatRingClosesInTenSegments) {
  CEffectPrim& prim = Launch(129);
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& ring = Layer(prim, k, 100);
    ring.values[0] = 5;
    ring.code = 380;
    for (int32_t at : {5, 11}) ring.points[at] = 100;
  }
  Step(prim);
  EXPECT_EQ(prim.m_layers[0].code, 20);
  EXPECT_EQ(Drawn(prim), 40u);
  const CVec3 first = Unprojected(prim.m_tris[0].vertices[0]);
  const CVec3 last = Unprojected(prim.m_tris[18].vertices[1]);
  EXPECT_NEAR(first.x, last.x, 0.01f) << "the last segment ends where the first began";
  EXPECT_NEAR(first.z, last.z, 0.01f);
}

TEST_F(TornadoTest, TheCarrierLaunchesOncePerDrawingInItsNextUpdateUntilTick180) {
  auto& target = AddWorldActor<kestest::TestActor>(kSwingTargetId);
  target.m_pos = master->m_pos;
  CEffectPrim& prim = Launch(109);
  prim.m_targetId = kSwingTargetId;
  PrimLayer& glow = Layer(prim);
  glow.scale = 2.5f;
  glow.values[10] = 999;  // the float copy is not read when the whole id is given
  Step(prim);
  const size_t before = EffectsOf(506);
  for (int32_t draw = 0; draw < 10; ++draw) EXPECT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(EffectsOf(506), before) << "nothing is made in the draw walk";
  Step(prim);
  EXPECT_EQ(EffectsOf(506), before + 4) << "at most four a tick";
  Drawn(prim);
  Step(prim);
  EXPECT_EQ(EffectsOf(506), before + 5);
  glow.counter = 180;
  Drawn(prim);
  Step(prim);
  EXPECT_EQ(EffectsOf(506), before + 5) << "none from tick 180";
  glow.counter = 10;
  prim.m_targetId = 999999;
  Drawn(prim);
  Step(prim);
  EXPECT_EQ(EffectsOf(506), before + 5) << "none without the target";
  EXPECT_EQ(prim.m_pendingLaunchCount, 0);
}

TEST_F(TornadoTest, TheCarriersSwingReaches359AndStays) {
  CEffectPrim& prim = Launch(109);
  PrimLayer& glow = Layer(prim);
  Step(prim, 146);
  EXPECT_LT(glow.points[3], 359.0f);
  Step(prim);
  EXPECT_EQ(glow.points[3], 359.0f);
  Step(prim, 30);
  EXPECT_EQ(glow.points[3], 359.0f);
  EXPECT_NEAR(glow.points[6], 359 / 6.0f - 30, 1e-4f);
  EXPECT_EQ(glow.values[13], 200 - 5 * 7) << "bright to tick 10, fading from 171";
}

}  // namespace
