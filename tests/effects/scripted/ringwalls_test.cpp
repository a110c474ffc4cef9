// The rings and walls: the values of the ring pair and the turning rings, the triple ring's heights
// and textures, the explosion ring's two firings and its end, the cages by the master's facing, and
// the light sheet's variants with the steps their ids add.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/scripted/builderscript_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

using RingWallsTest = kestest::BuilderScriptTest;

BuilderArgs IntArg(int32_t value) {
  BuilderArgs args;
  args.count = 1;
  args.arg[0] = {BuilderArgKind::kInt, value, static_cast<float>(value), nullptr};
  return args;
}

TEST_F(RingWallsTest, TheRingPairTurnsApartAndFadesFromItsShares) {
  const std::vector<const CEffectPrim*> rings = Burst(6);
  ASSERT_EQ(rings.size(), 2u);
  struct Case {
    float angleSpeed, size2;
    int32_t fadeOut;
    float arc;
  };
  const Case cases[] = {{-10, 6, 44, 36}, {10, 4.5f, 37, 45}};
  for (size_t i = 0; i < rings.size(); ++i) {
    EXPECT_EQ(rings[i]->m_type, 13);
    EXPECT_EQ(rings[i]->m_duration, 55);
    EXPECT_EQ(rings[i]->m_angleSpeed, cases[i].angleSpeed) << i;
    EXPECT_EQ(rings[i]->m_size2, cases[i].size2) << i;
    EXPECT_EQ(rings[i]->m_fadeOutFrame, cases[i].fadeOut) << i;
    EXPECT_EQ(rings[i]->m_arcAngle, cases[i].arc) << i;
    EXPECT_EQ(rings[i]->m_texList[0], TextureNamed("effect\\ring_blue.tga"));
  }
  EXPECT_FLOAT_EQ(rings[1]->m_heightAccel, -2.0f * 2.5f / 55.0f);
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(RingWallsTest, TheSecondTurningRingIsShorterTurnedFurtherAndFainter) {
  master->m_direction = 170;  // facing 10
  CKesEffect& effect = Launch(73);
  EXPECT_EQ(EmittingFrames(effect, 10), (std::vector<int32_t>{0, 5}));
  const std::vector<const CEffectPrim*> rings = Prims(effect, {13});
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0]->m_duration, 20);
  EXPECT_EQ(rings[1]->m_duration, 15);
  EXPECT_EQ(rings[0]->m_angle, 10.0f);
  EXPECT_EQ(rings[1]->m_angle, 110.0f);
  EXPECT_EQ(rings[0]->m_alpha, 240.0f);
  EXPECT_EQ(rings[1]->m_alpha, 205.0f);
  EXPECT_EQ(rings[1]->m_fadeOutFrame, 8);
  const std::vector<const CEffectPrim*> ground = Prims(effect, {12});
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_EQ(ground[0]->m_changeFrame, 20);
  EXPECT_EQ(ground[0]->m_pendingSpeed, 0.08f);
  EXPECT_NE(ground[0]->m_renderFlags & 0x200, 0);
  EXPECT_FLOAT_EQ(ground[0]->m_radiusAccel, -0.7f / 30.0f);
}

TEST_F(RingWallsTest, TheTripleRingStacksThreeBandsRedOrWhite) {
  struct Case {
    int32_t id;
    const char* texture;
  };
  for (const Case& c : {Case{138, "effect\\magic_red.tga"}, Case{718, "effect\\ring_white.tga"}}) {
    const std::vector<const CEffectPrim*> rings = Burst(c.id, {13});
    ASSERT_EQ(rings.size(), 3u) << c.id;
    const float heights[] = {27.5f, 15.5f, 7.5f};
    for (size_t i = 0; i < rings.size(); ++i) {
      EXPECT_EQ(rings[i]->m_height, heights[i]) << c.id;
      EXPECT_EQ(rings[i]->m_size2, static_cast<float>(i) + 4.0f) << c.id;
      EXPECT_EQ(rings[i]->m_texList[0], TextureNamed(c.texture)) << c.id;
      EXPECT_EQ(rings[i]->m_duration, c.id == 138 ? 8000 : 90);
    }
  }
}

TEST_F(RingWallsTest, TheExplosionRingFiresAt7And20AndEndsBy300) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(170);
  effect.SetDuration(5000);
  std::vector<int32_t> waves;
  std::vector<int32_t> fired;
  int alive = 0;
  for (; alive < 1000; ++alive) {
    const size_t heard = recorder.waves.size();
    const size_t prims = effect.GetPrimList().size();
    const int32_t frame = effect.m_frame;
    if (!effect.Update()) break;
    if (recorder.waves.size() > heard) waves.push_back(frame);
    if (effect.GetPrimList().size() == prims + 2) fired.push_back(frame);
  }
  EXPECT_EQ(fired, (std::vector<int32_t>{7, 20}));
  EXPECT_EQ(waves, (std::vector<int32_t>{7, 20}));
  for (const std::string& wave : recorder.waves) EXPECT_EQ(wave, "effect\\EF_MagnumBreak.wav");
  EXPECT_EQ(effect.m_frame, 300) << "its false result ends it at frame 300";
  for (const CEffectPrim* blast : Prims(effect, {14})) {
    EXPECT_EQ(blast->m_fadeOutFrame, 5);
    EXPECT_FLOAT_EQ(blast->m_alphaSpeed, 240.0f / 7.0f);
  }
}

TEST_F(RingWallsTest, TheCagesStandSquareAroundTheMasterByItsFacing) {
  struct Case {
    int32_t id;
    float direction;
    float dA, dB;
    float firstAngle;
    const char* texture;
  };
  for (const Case& c :
       {Case{137, 180, 2.5f, 2.5f, 0, "effect\\magic_green.tga"}, Case{114, 180, 5, 5, 0, "effect\\magic_violet.tga"},
        Case{13, 180, 2.6f, 3, 0, "effect\\ring_blue.tga"}, Case{137, 90, 2.5f, 2.5f, 90, "effect\\magic_green.tga"}}) {
    master->m_direction = c.direction;
    CKesEffect& effect = Launch(c.id);
    effect.Update();
    const std::vector<const CEffectPrim*> walls = Prims(effect, {15});
    ASSERT_EQ(walls.size(), 4u) << c.id;
    // Pieces A at z = +-dA facing the angle + 90, pieces B at x = +-dB facing the angle, when the
    // facing angle is 0; a facing of 90 turns them a quarter.
    const float turn = c.firstAngle * 3.14159265f / 180.0f;
    const float side[] = {1, 1, -1, -1};
    for (size_t i = 0; i < walls.size(); ++i) {
      const bool pieceA = i % 2 == 0;
      const float along = side[i] * (pieceA ? c.dA : c.dB);
      const float localX = pieceA ? 0.0f : along, localZ = pieceA ? along : 0.0f;
      EXPECT_NEAR(walls[i]->m_relPos.x, localX * std::cos(turn) + localZ * std::sin(turn), 1e-3f) << c.id << " " << i;
      EXPECT_NEAR(walls[i]->m_relPos.z, -localX * std::sin(turn) + localZ * std::cos(turn), 1e-3f) << c.id << " " << i;
      EXPECT_EQ(walls[i]->m_angle, c.firstAngle + (pieceA ? 90.0f : 0.0f)) << c.id;
      EXPECT_EQ(walls[i]->m_flags, 0x28u);
      EXPECT_EQ(walls[i]->m_flipPeriod, 50);
      EXPECT_EQ(walls[i]->m_texList[0], TextureNamed(c.texture));
    }
    if (c.id != 13) {
      EXPECT_EQ(effect.GetDuration(), 9999);
      EXPECT_EQ(walls[0]->m_fadeOutFrame, 9964);
      EXPECT_EQ(walls[0]->m_alpha, c.id == 137 ? 180.0f : 0.0f);
    } else {
      EXPECT_EQ(walls[0]->m_width, 3.0f);
      EXPECT_EQ(walls[1]->m_width, 2.6f);
      EXPECT_EQ(walls[0]->m_height, 40.0f);
      EXPECT_EQ(walls[0]->m_fadeOutFrame, effect.GetDuration() - 6);
    }
  }
}

TEST_F(RingWallsTest, TheLightSheetTakesItsVariantsRowAndAnUnknownOneIsSilentWhite) {
  struct Case {
    int32_t variant;
    const char* wave;
    int32_t red, green, blue;
    int32_t change, fadeOut;
  };
  for (const Case& c :
       {Case{0, "effect\\hunter_detecting.wav", 255, 255, 255, 17, 40}, Case{1, nullptr, 255, 255, 255, 17, 40},
        Case{3, nullptr, 255, 255, 255, 10, 30}, Case{4, "effect\\cru_grand cross.wav", 255, 140, 140, 17, 40},
        Case{6, nullptr, 10, 10, 10, 10, 30}, Case{8, nullptr, 140, 255, 140, 17, 40},
        Case{9, nullptr, 255, 255, 255, 17, 40}, Case{-3, nullptr, 255, 255, 255, 17, 40},
        Case{200, nullptr, 255, 255, 255, 17, 40}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(119);
    CallBuilder(effect, "ScriptForId119", IntArg(c.variant));
    const std::vector<const CEffectPrim*> sheets = Prims(effect, {15});
    ASSERT_EQ(sheets.size(), 1u) << c.variant;
    const CEffectPrim& sheet = *sheets[0];
    EXPECT_EQ(sheet.m_red, c.red) << c.variant;
    EXPECT_EQ(sheet.m_green, c.green) << c.variant;
    EXPECT_EQ(sheet.m_blue, c.blue) << c.variant;
    EXPECT_EQ(sheet.m_changeFrame, c.change) << c.variant;
    EXPECT_EQ(sheet.m_fadeOutFrame, c.fadeOut) << c.variant;
    EXPECT_EQ(sheet.m_duration, 57);
    EXPECT_EQ(sheet.m_velocity.y, -0.5f);
    EXPECT_FLOAT_EQ(sheet.m_pendingWidthAccel, 0.1f / 30.0f);
    EXPECT_EQ(recorder.waves, c.wave ? std::vector<std::string>{c.wave} : std::vector<std::string>{}) << c.variant;
  }
}

TEST_F(RingWallsTest, TheSheetIdsPlayTheirVariantsAndTheirOwnSteps) {
  struct Case {
    int32_t id;
    std::vector<std::string> waves;
    int32_t red;
  };
  for (const Case& c : {Case{725, {"effect\\priest_benedictio.wav"}, 255}, Case{778, {}, 255},
                        Case{780, {"effect\\cru_grand cross.wav"}, 255}, Case{786, {"effect\\ANALYZE.wav"}, 210},
                        Case{722, {}, 250}, Case{724, {"effect\\wl_siennaexecrate.wav"}, 140}, Case{812, {}, 10}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(c.id);
    for (int i = 0; i < 3; ++i) effect.Update();
    const std::vector<const CEffectPrim*> sheets = Prims(effect, {15});
    ASSERT_EQ(sheets.size(), 1u) << c.id;
    EXPECT_EQ(sheets[0]->m_red, c.red) << c.id;
    EXPECT_EQ(recorder.waves, c.waves) << c.id;
  }
}

// The builders the sheet calls, with their second argument, whether they have landed or not.
std::vector<std::pair<std::string, int32_t>>& WatchedMarks() {
  static std::vector<std::pair<std::string, int32_t>> calls;
  return calls;
}

TEST_F(RingWallsTest, TheAnalyzeSheetBlinksWhiteFrom10To90AndCallsItsMarks) {
  WatchedMarks().clear();
  SetBuilderCallWatcher([](int32_t, const char* name, const BuilderArgs& args) {
    WatchedMarks().emplace_back(name ? name : "?", args.Int(1));
  });
  CKesEffect& effect = Launch(786);
  for (int32_t frame = 0; frame < 95; ++frame) {
    master->m_color = 0xFF000000u;
    ASSERT_TRUE(effect.Update());
    const bool lit = frame >= 10 && frame <= 90;
    const uint32_t expected = !lit ? 0xFF000000u : frame % 2 ? 0xFFFFFFFFu : 0xFFFAFAFAu;
    EXPECT_EQ(master->m_color, expected) << frame;
  }
  SetBuilderCallWatcher(nullptr);
  ASSERT_FALSE(WatchedMarks().empty());
  EXPECT_EQ(WatchedMarks()[0].first, "ScriptForId348");
  EXPECT_EQ(WatchedMarks()[0].second, 21);
}

TEST_F(RingWallsTest, TheDarkSheetFlickersThenLocksAMarkedCharacterPink) {
  struct Case {
    int32_t isCharacter;
    uint32_t option;
    bool locked;
  };
  for (const Case& c : {Case{1, 0x1, true}, Case{1, 0x2, false}, Case{0, 0x1, false}}) {
    master->m_isCharacter = c.isCharacter;
    master->m_option = c.option;
    master->m_isColorLocked = 0;
    CKesEffect& effect = Launch(812);
    std::vector<uint32_t> colours;
    for (int32_t frame = 0; frame <= 61; ++frame) {
      master->m_color = 0xFF123456u;
      ASSERT_TRUE(effect.Update());
      if (frame == 5 || frame == 6 || frame == 7 || frame == 61) colours.push_back(master->m_color);
    }
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[0], 0xFF123456u);
    EXPECT_EQ(colours[1], 0xFF000000u);
    EXPECT_EQ(colours[2], 0xFFFFFFFFu);
    EXPECT_EQ(colours[3], c.locked ? 0xFFFF80FFu : 0xFF123456u) << c.option;
    EXPECT_EQ(master->m_isColorLocked, c.locked ? 1 : 0);
  }
}

}  // namespace
