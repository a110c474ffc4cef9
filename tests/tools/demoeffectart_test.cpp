// The demo's red potion as the client plays it: an empty layer 0, a red glow that swells, rises and
// fades in half a second of ticks, and sparks that cycle their two textures; and the level-up's
// gold ring and climbing stars.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/file/filesystem.h"
#include "effects/particles/strlayers.h"
#include "resources/ezeffectres.h"
#include "resources/resourcecache.h"
#include "support/gfx_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

// "빨간포션.str" in CP949.
constexpr const char* kRedPotion = "\xBB\xA1\xB0\xA3\xC6\xF7\xBC\xC7.str";

class DemoEffectArt : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
    graphics = std::make_unique<kestest::RecordingGraphics>(640, 480, false);
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    InstanceCTextureCache()->Clear();
    graphics.reset();
    PlatformTest::TearDown();
  }
  kestest::ScopedFileSystem files;
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

TEST_F(DemoEffectArt, TheRedPotionGlowsRisesAndEndsInHalfASecond) {
  auto* potion = static_cast<CEZeffectRes*>(InstanceCResourceCache()->GetRes(kRedPotion));
  ASSERT_NE(potion, nullptr);
  ASSERT_EQ(potion->GetLayerCount(), 6);
  EXPECT_EQ(potion->GetKeyFrameCount(0), 0);
  StrLayerState state;
  RestartStrLayers(state, *potion);
  int32_t frame = 0;
  float firstY = 0;
  uint32_t sparkTextures = 0;
  for (; frame < 60 && !state.IsRunOver(); ++frame) {
    StepStrLayers(state, *potion, frame);
    const StrLayerValues& glow = state.values[1];
    if (frame == 0) firstY = glow.pos[1];
    if (frame == 15) {
      EXPECT_TRUE(state.active[1]);
      EXPECT_GT(glow.color[3], 64.0f);
      EXPECT_GT(glow.color[0], 2 * glow.color[1]);
      EXPECT_LT(glow.pos[1], firstY);
      EXPECT_GT(glow.cornerX[1] - glow.cornerX[0], 20.0f);
    }
    if (state.active[2]) sparkTextures |= 1u << StrTextureSlot(state.values[2]);
  }
  EXPECT_EQ(frame, 30);
  EXPECT_EQ(sparkTextures, 0x3u);

  // The layers' textures lie beside the animation in the pack.
  CTexture* glowTexture = potion->GetTexture(1, 0);
  ASSERT_NE(glowTexture, &DefaultTexture);
  EXPECT_EQ(glowTexture->GetUsedWidth(), 64u);
  EXPECT_NE(potion->GetTexture(2, 1), &DefaultTexture);
}

// The level-up of effect 157: an empty layer 0, a gold ring that swells and is gone by frame 30,
// and stars that climb until the animation ends at frame 90.
TEST_F(DemoEffectArt, TheLevelUpRingSwellsAndFadesWhileTheStarsClimb) {
  auto* levelUp = static_cast<CEZeffectRes*>(InstanceCResourceCache()->GetRes("LevelUP.str"));
  ASSERT_NE(levelUp, nullptr);
  EXPECT_EQ(levelUp->GetKeyFrameCount(0), 0);
  StrLayerState state;
  RestartStrLayers(state, *levelUp);
  int32_t frame = 0;
  float ringWidth = 0, starY = 0;
  for (; frame < 200 && !state.IsRunOver(); ++frame) {
    StepStrLayers(state, *levelUp, frame);
    const StrLayerValues& ring = state.values[1];
    if (frame == 0) {
      ringWidth = ring.cornerX[1] - ring.cornerX[0];
      starY = state.values[2].pos[1];
    }
    if (frame == 15) {
      EXPECT_GT(ring.cornerX[1] - ring.cornerX[0], ringWidth);
      EXPECT_GT(ring.color[3], 64.0f);
      EXPECT_GT(ring.color[1], 2 * ring.color[2]) << "gold";
    }
    if (frame == 60) {
      EXPECT_FALSE(state.active[1]) << "the ring is gone";
      EXPECT_LT(state.values[2].pos[1], starY - 40) << "the stars climb";
    }
  }
  EXPECT_EQ(frame, 90);
  EXPECT_NE(levelUp->GetTexture(1, 0), &DefaultTexture);
}

// The thunderstorm of effect 30: three flashes one after another, a second in all.
TEST_F(DemoEffectArt, TheThunderstormStrikesThreeFlashesInASecond) {
  auto* storm = static_cast<CEZeffectRes*>(InstanceCResourceCache()->GetRes("ThunderStorm.str"));
  ASSERT_NE(storm, nullptr);
  ASSERT_EQ(storm->GetLayerCount(), 4);
  StrLayerState state;
  RestartStrLayers(state, *storm);
  int32_t frame = 0;
  for (; frame < 200 && !state.IsRunOver(); ++frame) {
    StepStrLayers(state, *storm, frame);
    for (int32_t layer = 1; layer <= 3; ++layer) {
      EXPECT_EQ(state.active[layer], frame / 20 == layer - 1) << "frame " << frame << ", flash " << layer;
    }
  }
  EXPECT_EQ(frame, 60);
  EXPECT_NE(storm->GetTexture(1, 0), &DefaultTexture);
}

// The casting circle's band and chime (effect 54): the band texture loads by the name the frame
// script gives, and the chime is where its cue looks.
TEST_F(DemoEffectArt, TheCastingCircleHasItsBlueBandAndItsChime) {
  CTexture* band = InstanceCTextureCache()->GetTexture("effect\\ring_blue.tga", 0, 0);
  ASSERT_NE(band, nullptr);
  EXPECT_NE(band, &DefaultTexture);
  EXPECT_EQ(band->GetUsedWidth(), 84u) << "21 cells of the band strip";
  EXPECT_NE(InstanceCResourceCache()->GetRes("effect\\EF_BeginSpell.wav"), nullptr);
}

// The yellow ring bursts (effect 12) find their band by the name the cue rows give, upper case
// too (the pack's names are found without regard to case).
TEST_F(DemoEffectArt, TheRingBurstsHaveTheirYellowBand) {
  for (const char* name : {"effect\\ring_yellow.tga", "EFFECT\\RING_YELLOW.TGA"}) {
    CTexture* band = InstanceCTextureCache()->GetTexture(name, 0, 0);
    ASSERT_NE(band, nullptr) << name;
    EXPECT_NE(band, &DefaultTexture) << name;
    EXPECT_EQ(band->GetUsedWidth(), 84u) << name;
  }
}

}  // namespace
