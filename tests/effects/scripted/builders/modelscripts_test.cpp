// The model builder and the endless restart: the spell bursts of frame 0, the two words of three
// letters by variant, and the restart of endless effects.
#include <gtest/gtest.h>

#include <string>

#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/restart.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::Args;
using kestest::IntArg;

class ModelBuilderTest : public kestest::BuilderTest {};

TEST_F(ModelBuilderTest, Frame0ChimesAndOpensTwoWhiteBurstsLastingAtLeast350) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(328, 100);
  EXPECT_TRUE(Run(effect, "ScriptForId328", Args({IntArg(0)}), 0));
  EXPECT_EQ(effect.GetDuration(), 350);
  EXPECT_EQ(Prims(effect, 30).size(), 2u);
  EXPECT_EQ(effect.m_pos.x, master->m_pos.x);
  EXPECT_EQ(recorder.waves, (std::vector<std::string>{"effect\\EF_BeginSpell.wav"}));
  EXPECT_EQ(UnbuiltAmong({328}), "");
}

TEST_F(ModelBuilderTest, TheVariantSizesTheFirstWord) {
  struct Case {
    int32_t variant;
    float heights[3];
    float radius;
    uint8_t style;
    const char* textures[3];
  };
  const Case cases[] = {
      {0, {-6, -18, -30}, 18, 0, {"effect\\asura3.tga", "effect\\asura2.tga", "effect\\asura1.tga"}},
      {1, {-8, -24, -40}, 24, 3, {"effect\\asura13.tga", "effect\\asura12.tga", "effect\\asura11.tga"}},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(510, 400);
    Run(effect, "ScriptForId328", Args({IntArg(c.variant)}), 1);
    ASSERT_EQ(Prims(effect, 68).size(), 1u) << c.variant;
    const CEffectPrim& prim = *effect.m_prim;
    EXPECT_EQ(prim.m_renderFlags, 5);
    EXPECT_EQ(prim.m_duration, 400);
    EXPECT_EQ(prim.m_texCount, 3);
    EXPECT_EQ(prim.m_scale, 0.0f);
    for (int32_t k = 0; k < 3; ++k) {
      const PrimLayer& layer = prim.m_layers[k];
      EXPECT_EQ(layer.active, 1);
      EXPECT_EQ(layer.counter, -40 + 20 * k) << c.variant << " letter " << k;
      EXPECT_EQ(layer.values[0], c.heights[k]) << c.variant << " letter " << k;
      EXPECT_EQ(layer.scale, c.radius);
      EXPECT_EQ(layer.bytes[0], k);
      EXPECT_EQ(layer.bytes[4], c.style);
      EXPECT_EQ(prim.TextureAt(k), TextureNamed(c.textures[k]));
    }
    EXPECT_EQ(prim.m_layers[3].active, 0);
  }
}

TEST_F(ModelBuilderTest, TheSecondWordComesOnFrame21AboveAndLater) {
  CKesEffect& effect = Launch(328, 400);
  for (int32_t frame = 2; frame < 21; ++frame) Run(effect, "ScriptForId328", Args({IntArg(0)}), frame);
  EXPECT_TRUE(Prims(effect).empty());
  Run(effect, "ScriptForId328", Args({IntArg(0)}), 21);
  ASSERT_NE(effect.m_prim, nullptr);
  const float heights[] = {6, 18, 30};
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(effect.m_prim->m_layers[k].counter, -40 - 20 * k);
    EXPECT_EQ(effect.m_prim->m_layers[k].values[0], heights[k]);
  }
  EXPECT_EQ(effect.m_prim->TextureAt(0), TextureNamed("effect\\asura4.tga"));
}

TEST_F(ModelBuilderTest, TheEndlessRestartWaitsForItsFrame) {
  CKesEffect& effect = Launch(328, 50);
  effect.m_frame = kEndlessRestartFrame - 1;
  EXPECT_FALSE(RestartAt(effect));
  EXPECT_EQ(effect.GetDuration(), 50);
  effect.m_frame = kEndlessRestartFrame;
  EXPECT_TRUE(RestartAt(effect));
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(effect.GetDuration(), kEndlessDuration);
  effect.m_frame = kShortWrapFrame;
  EXPECT_TRUE(WrapAt(effect));
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(effect.GetDuration(), kEndlessDuration);
}

}  // namespace
