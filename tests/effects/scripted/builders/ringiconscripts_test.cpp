// The ring, circle and icon builders: the light fans of one case's calls, the skill icons, the
// floating pictures and safety lines by variant, the timed falling light, the fire wall that stays
// behind, and every id of the table running its builder.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/skillinforecord.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/builders/builder_fixture.h"
#include "platform/log.h"
#include "support/context_fixture.h"

namespace {

using kestest::Args;
using kestest::FloatArg;
using kestest::IntArg;
using kestest::TexArg;

class RingIconBuilderTest : public kestest::BuilderTest {};

TEST_F(RingIconBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {416, 367, 487, 334, 475, 484, 467, 473, 328, 510, 441, 557,  558, 559, 560, 517,
                    242, 404, 671, 672, 280, 285, 783, 784, 318, 319, 405, 1088, 278, 279, 281, 282,
                    284, 286, 288, 289, 291, 293, 370, 674, 283, 277, 287, 290,  292, 294};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(RingIconBuilderTest, TwelveFanCallsLaunchTwelveBladesSevenDegreesApartOnFrame0Only) {
  CKesEffect& effect = Launch(386);
  for (int32_t blade = 0; blade < 12; ++blade) {
    Run(effect, "ScriptForId366", Args({TexArg("effect\\alpha_center.tga"), FloatArg(blade), IntArg(3)}), 0);
  }
  const auto blades = Prims(effect, 89);
  ASSERT_EQ(blades.size(), 12u);
  for (size_t b = 0; b < blades.size(); ++b) {
    for (int32_t k = 0; k < 4; ++k) {
      const PrimLayer& layer = blades[b]->m_layers[k];
      EXPECT_EQ(layer.phase, 90 * k + 7 * static_cast<int32_t>(b)) << b << " record " << k;
      EXPECT_EQ(layer.counter, 0);
      EXPECT_EQ(layer.values[4], 3.0f);
      EXPECT_EQ(layer.values[0], -12.0f);
    }
  }
  for (int32_t blade = 0; blade < 12; ++blade) {
    Run(effect, "ScriptForId366", Args({TexArg("effect\\alpha_center.tga"), FloatArg(blade), IntArg(3)}), 1);
  }
  EXPECT_EQ(Prims(effect, 89).size(), 12u);
}

TEST_F(RingIconBuilderTest, OtherFanKindsStartLateAndStepBy22) {
  CKesEffect& effect = Launch(366);
  Run(effect, "ScriptForId366", Args({TexArg("effect\\alpha_center.tga"), FloatArg(2), IntArg(0)}), 0);
  ASSERT_NE(effect.m_prim, nullptr);
  EXPECT_EQ(effect.m_prim->m_layers[1].phase, 90 + 44);
  EXPECT_EQ(effect.m_prim->m_layers[1].counter, -24);
}

TEST_F(RingIconBuilderTest, Mode2ShowsTheIconOfSkill2285WhateverTheNumber) {
  const std::string icon =
      "\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\item\\" + GetSkillIdNameById(2285) + ".bmp";
  for (int32_t number : {1, 31, 121}) {
    CKesEffect& effect = Launch(808);
    Run(effect, "ScriptForId467", Args({TexArg(""), IntArg(number), IntArg(2)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    EXPECT_EQ(effect.m_prim->TextureAt(0), TextureNamed(icon.c_str())) << number;
    EXPECT_EQ(effect.m_prim->m_layers[0].scale, 5.0f);
    EXPECT_EQ(effect.m_prim->m_layers[0].bytes[4], 4);
  }
  CKesEffect& moon = Launch(467);
  Run(moon, "ScriptForId467", Args({TexArg("effect\\hanmoon1.tga"), IntArg(0), IntArg(0)}), 0);
  ASSERT_NE(moon.m_prim, nullptr);
  EXPECT_EQ(moon.m_prim->TextureAt(0), TextureNamed("effect\\hanmoon1.tga"));
  EXPECT_EQ(moon.m_prim->m_layers[0].scale, 18.0f);
  EXPECT_EQ(moon.m_prim->m_layers[0].bytes[4], 1);
}

TEST_F(RingIconBuilderTest, TheFloatingPictureTakesItsVariantsFlags) {
  struct Case {
    int32_t variant;
    uint8_t flag2, flag3;
    float radius;
    int32_t recordsOn;
  };
  const Case cases[] = {{3, 3, 0, 3, 1}, {9, 9, 6, 1.5f, 1}, {6, 4, 0, 8, 1}, {2, 2, 0, 3, 4}, {1, 2, 0, 5, 1}};
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(279);
    Run(effect, "ScriptForId278", Args({TexArg("effect\\pocket.bmp"), IntArg(c.variant)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    const CEffectPrim& prim = *effect.m_prim;
    EXPECT_EQ(prim.m_type, 47);
    EXPECT_EQ(prim.m_layers[0].bytes[2], c.flag2) << c.variant;
    EXPECT_EQ(prim.m_layers[0].bytes[3], c.flag3) << c.variant;
    EXPECT_EQ(prim.m_layers[0].scale, c.radius) << c.variant;
    EXPECT_EQ(prim.m_layers[0].points[7], master->m_pos.y - 6);
    int32_t on = 0;
    for (const PrimLayer& layer : prim.m_layers) on += layer.active;
    EXPECT_EQ(on, c.recordsOn) << c.variant;
  }
}

TEST_F(RingIconBuilderTest, TheEmptyNameIdsDrawTheirPictureFromTheirOwnList) {
  for (int32_t variant : {2, 5, 8}) {
    CKesEffect& effect = Launch(281);
    Run(effect, "ScriptForId278", Args({TexArg(""), IntArg(variant)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    EXPECT_NE(effect.m_prim->TextureAt(0), TextureNamed("")) << variant;
  }
}

TEST_F(RingIconBuilderTest, TheSafetyLineDrawsTwoMarksOrOneForVariant1) {
  for (int32_t variant : {0, 1}) {
    CKesEffect& effect = Launch(283);
    Run(effect, "ScriptForId283", Args({TexArg("effect\\safeline.bmp"), IntArg(variant)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    const CEffectPrim& prim = *effect.m_prim;
    EXPECT_EQ(prim.m_layers[0].active, 1);
    EXPECT_EQ(prim.m_layers[1].active, variant == 0 ? 1 : 0);
    EXPECT_EQ(prim.m_layers[2].active, 0);
    EXPECT_EQ(prim.m_layers[0].bytes[1], variant);
  }
}

TEST_F(RingIconBuilderTest, TheTimedFallingLightTakesItsStyleFromTheDuration) {
  struct Case {
    int32_t variant, duration;
    int16_t style;
  };
  for (const Case& c : {Case{10, 40000, 30000}, Case{10, 500, 410}, Case{11, 30090, 30000}, Case{0, 500, 2415}}) {
    CKesEffect& effect = Launch(715, c.duration);
    Run(effect, "ScriptForId374", Args({TexArg("effect\\ring_blue.tga"), IntArg(c.variant)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    for (const PrimLayer& layer : effect.m_prim->m_layers) {
      EXPECT_EQ(layer.active, 1);
      EXPECT_EQ(layer.angle, c.style) << c.variant << " " << c.duration;
    }
  }
}

TEST_F(RingIconBuilderTest, TheFallingLightSizesItsRingsByVariant) {
  CKesEffect& effect = Launch(374);
  Run(effect, "ScriptForId374", Args({TexArg("effect\\alpha_down.tga"), IntArg(1)}), 0);
  ASSERT_NE(effect.m_prim, nullptr);
  const PrimLayer* layers = effect.m_prim->m_layers;
  EXPECT_FLOAT_EQ(layers[0].size, 20);
  EXPECT_FLOAT_EQ(layers[1].values[0], 14.4f);
  EXPECT_FLOAT_EQ(layers[2].scale, 26.6f);
  EXPECT_FLOAT_EQ(layers[3].scale, 79.8f);
  EXPECT_EQ(layers[3].alpha, 15);
  EXPECT_EQ(layers[0].alpha, 32);
  EXPECT_EQ(layers[0].angle, 2385);
}

TEST_F(RingIconBuilderTest, TheFireWallCircleStaysWhereItBegan) {
  CKesEffect& effect = Launch(537);
  Run(effect, "ScriptForId537", Args({TexArg("effect\\ring_black.tga"), IntArg(33)}), 0);
  const CVec3 start = master->m_pos;
  master->m_pos = {90, -4, 10};
  Run(effect, "ScriptForId537", Args({TexArg("effect\\ring_black.tga"), IntArg(33)}), 1);
  EXPECT_EQ(effect.m_pos.x, start.x);
  EXPECT_EQ(effect.m_pos.z, start.z);
  ASSERT_EQ(Prims(effect, 118).size(), 1u);
  EXPECT_EQ(effect.m_prim->m_layers[3].spin, 360);
  EXPECT_FLOAT_EQ(effect.m_prim->m_layers[1].scale, 2.7f);
}

TEST_F(RingIconBuilderTest, AnUnknownWaterfallVariantTakesTheFirstCurtains) {
  CKesEffect& effect = Launch(557);
  Run(effect, "ScriptForId557", Args({IntArg(0), IntArg(0), IntArg(7)}), 0);
  ASSERT_NE(effect.m_prim, nullptr);
  EXPECT_EQ(effect.m_prim->m_texCount, 3);
  EXPECT_EQ(effect.m_prim->TextureAt(2), TextureNamed("effect\\waterfall13.tga"));
  EXPECT_EQ(effect.m_prim->m_layers[2].values[19], 760.0f);
  EXPECT_EQ(effect.m_prim->m_layers[2].size, 54.0f);
}

TEST_F(RingIconBuilderTest, TheBlackRingsComeOnFrames1And2) {
  CKesEffect& effect = Launch(487);
  for (int32_t frame = 0; frame < 5; ++frame)
    Run(effect, "ScriptForId487", Args({TexArg("effect\\ring_black.tga")}), frame);
  const auto rings = Prims(effect, 107);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[1]->m_layers[0].code - rings[0]->m_layers[0].code, 1);
  EXPECT_FLOAT_EQ(rings[1]->m_layers[3].scale, 10.2f);
}

// Skill icon names come from the data scripts and become paths below the icon folder.
class SkillIconNameTest : public RingIconBuilderTest {
 protected:
  bool IconNamesAre(const std::string& name) {
    return kestest::UseContextScript(*context, ("function GetSkillIdName(id) return [[" + name + "]] end").c_str());
  }
  // The icon primitive of a fresh effect, after `ticks` updates of the world, and what it then draws.
  size_t IconDrawnAfter(int32_t number, int32_t mode, int ticks, CEffectPrim*& icon) {
    CKesEffect& effect = Launch(808);
    Run(effect, "ScriptForId467", Args({TexArg(""), IntArg(number), IntArg(mode)}), 0);
    icon = effect.m_prim;
    if (!icon) return 0;
    for (int tick = 0; tick < ticks; ++tick) RegisteredPrimTypes().Find(icon->m_type)->step(*icon);
    CMatrix view;
    view.tz = 100;
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(icon->m_type)->draw(*icon, view);
    return graphics->renderer->QueuedCount() - before;
  }

  kestest::ScopedClientContext context;
};

TEST_F(SkillIconNameTest, AnIconNameLeavingTheFolderOpensNothingDrawsNothingAndIsNotedOnce) {
  ASSERT_TRUE(IconNamesAre("SK_ICON"));
  CEffectPrim* icon = nullptr;
  ASSERT_GT(IconDrawnAfter(1, 2, 30, icon), 0u) << "a name inside the folder draws its icon";
  ASSERT_EQ(icon->m_texList.size(), 1u);
  EXPECT_EQ(icon->TextureAt(0),
            TextureNamed("\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\item\\SK_ICON.bmp"));
  for (const char* refused : {"..\\..\\x", "../x", "/etc/x", "\\x", "C:x", "a\\..\\..\\b", "a\x01"}) {
    ASSERT_TRUE(IconNamesAre(refused)) << refused;
    plat::LogCapture log;
    // The fixed icon of mode 2 and a random one of a numbered call, each twice.
    for (const auto& [number, mode] : {std::pair{1, 2}, std::pair{31, 0}, std::pair{1, 2}, std::pair{61, 0}}) {
      EXPECT_EQ(IconDrawnAfter(number, mode, 30, icon), 0u) << refused;
      ASSERT_NE(icon, nullptr) << "the builder goes on";
      EXPECT_TRUE(icon->m_texList.empty()) << refused;
      for (const PrimLayer& layer : icon->m_layers) EXPECT_EQ(layer.active, 0) << refused;
    }
    size_t notes = 0;
    for (const plat::LogLine& line : log.Lines()) notes += line.text.find("skill icon name") != std::string::npos;
    EXPECT_EQ(notes, 1u) << refused;
  }
}

}  // namespace
