// The impact bursts of a landed blow: what each id launches on its first frame and the values its
// primitives take, the facing they turn by, the tinted and warning variants, the beats of the
// napalm id, and a burst without a world to launch into. Then the sparkle auras, which share the
// fixture: their periods by the minimal-effects option, their sizes, waves and lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/texturecache.h"
#include "actors/actorhooks.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/hitsplinters.h"
#include "effects/primitives/lensrings.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/screenflares.h"
#include "effects/scripted/builderscript_fixture.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "resources/resourcecache.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/effect_writers.h"
#include "support/image_writers.h"
#include "support/skill_effect_fakes.h"
#include "support/sprite_writers.h"
#include "support/temp_dir.h"
#include "world/worldstate.h"

namespace {

// The rings and splinters of a burst are records of their stores, no primitives.
class HitSparksTest : public kestest::BuilderScriptTest {
 protected:
  struct Launched {
    std::vector<const LensRing*> rings;
    std::vector<const HitSplinter*> splinters, coins;
  };
  // What the id's first update launched into the stores (none of it a primitive).
  Launched BurstRecords(int32_t id) {
    CKesEffect& effect = Launch(id);
    effect.Update();
    EXPECT_TRUE(Prims(effect, {5, 6, 13}).empty()) << id;
    Launched launched;
    launched.rings = LensRings.RecordsOf(effect);
    for (const HitSplinter* splinter : HitSplinters.RecordsOf(effect)) {
      (splinter->falls ? launched.coins : launched.splinters).push_back(splinter);
    }
    return launched;
  }
};

TEST_F(HitSparksTest, TheReferenceBurstIsItsRingAloneWithMinimalEffects) {
  context->m_isMinEffect = 1;
  master->m_direction = 180;
  const Launched burst = BurstRecords(0);
  EXPECT_TRUE(burst.splinters.empty());
  EXPECT_TRUE(burst.coins.empty());
  ASSERT_EQ(burst.rings.size(), 1u);
  const LensRing& ring = *burst.rings[0];
  EXPECT_EQ(ring.duration, 10);
  EXPECT_EQ(ring.top, 10.0f);
  EXPECT_EQ(ring.bottom, 5.0f);
  EXPECT_EQ(ring.height, 3.5f);
  EXPECT_EQ(ring.heightSpeed, 0.0f);
  EXPECT_EQ(ring.fadeOutFrame, 5);
  EXPECT_EQ(ring.relPos.y, -10.0f);
  EXPECT_FLOAT_EQ(ring.speedAccel, -0.5f * 0.7f / 10.0f);
  // Tilted a quarter turn, then turned by the facing (0 here).
  CMatrix tilt;
  tilt.MakeXRotation(DegreeRadians(-90.0f));
  tilt.RotateY(DegreeRadians(0.0f));
  EXPECT_EQ(std::memcmp(&ring.matrix, &tilt, sizeof(CMatrix)), 0);
  EXPECT_EQ(ring.texture, TextureNamed("effect\\ring_blue.tga"));
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(HitSparksTest, WithoutMinimalEffectsSplintersFlyToBothSides) {
  master->m_direction = 180;
  const Launched burst = BurstRecords(0);
  EXPECT_EQ(burst.rings.size(), 1u);
  ASSERT_EQ(burst.splinters.size(), 2u);
  ASSERT_EQ(burst.coins.size(), 2u);
  for (const auto* kind : {&burst.splinters, &burst.coins}) {
    for (const HitSplinter* s : *kind) {
      EXPECT_EQ(s->fadeOutFrame, 0);
      EXPECT_GE(s->duration, 6);
      EXPECT_LE(s->duration, 29);
      EXPECT_GE(s->scale, 0.6f);
      EXPECT_LT(s->scale, 1.6f);
      EXPECT_EQ(s->red, 255) << "plain splinters keep their colour";
      // The trail of three stands at the effect's place, as launched.
      for (const SpriteTrailSegment& segment : s->trail) {
        EXPECT_EQ(segment.scale, s->scale);
        EXPECT_EQ(segment.argb, 0xFEFFFFFFu);
      }
      // It starts 4..7 away along its aim, 10 above it.
      const CVec3 drift = s->relPos + CVec3{0.0f, 10.0f, 0.0f};
      const float reach = std::sqrt(drift.x * drift.x + drift.y * drift.y + drift.z * drift.z);
      EXPECT_GE(reach, 3.99f);
      EXPECT_LE(reach, 7.01f);
    }
  }
  // Facing 0: the flyers spread over -40..39 degrees along their aim; the coins over 140..219,
  // level, thrown upward.
  for (const HitSplinter* s : burst.splinters) {
    const CVec3 drift = s->relPos + CVec3{0.0f, 10.0f, 0.0f};
    const float reach = std::sqrt(drift.x * drift.x + drift.y * drift.y + drift.z * drift.z);
    EXPECT_NEAR(drift.x, s->axis.x * reach, 1e-4f);
    EXPECT_NEAR(drift.y, s->axis.y * reach, 1e-4f);
    EXPECT_NEAR(drift.z, s->axis.z * reach, 1e-4f);
    EXPECT_GT(s->axis.z, DegreeCos(40.0f) * DegreeCos(50.0f) - 1e-4f);
  }
  for (const HitSplinter* side : burst.coins) {
    EXPECT_EQ(side->axis.y, 0.0f);
    EXPECT_LT(side->axis.z, -DegreeCos(40.0f) + 1e-4f);
    EXPECT_LT(side->vSpeed, 0.0f) << "the side splinters are thrown upward";
    EXPECT_FLOAT_EQ(side->vAccel, -2.0f * side->vSpeed / static_cast<float>(side->duration));
  }
}

// The splinters of a burst share the one lookup of their sprite: each holds a use of the cached
// sprite and action, as a splinter that looks their names up itself does.
TEST_F(HitSparksTest, EverySplinterOfABurstHoldsOneUseOfTheCachedParticleSprite) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  const std::string name = "\xC0\xCC\xC6\xD1\xC6\xAE\\particle1";
  kestest::ActFileDesc actFile;
  actFile.actions = {{kestest::ActMotionDesc{}, kestest::ActMotionDesc{}}};
  kestest::SprFrameDesc frame;
  frame.width = frame.height = 4;
  frame.indices.assign(16, 1);
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name + ".act", "sprite\\"),
                         kestest::WriteAct(actFile));
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name + ".spr", "sprite\\"),
                         kestest::WriteSpr(0x101, {frame}, {}, {{0, 0, 0}, {200, 100, 50}}));
  CRes* spr = InstanceCResourceCache()->GetRes((name + ".spr").c_str());
  CRes* act = InstanceCResourceCache()->GetRes((name + ".act").c_str());
  ASSERT_NE(spr, nullptr);
  ASSERT_NE(act, nullptr);
  for (int burst = 1; burst <= 2; ++burst) {
    const Launched launched = BurstRecords(0);
    ASSERT_EQ(launched.splinters.size() + launched.coins.size(), 4u);
    for (const auto* kind : {&launched.splinters, &launched.coins}) {
      for (const HitSplinter* s : *kind) {
        EXPECT_EQ(s->sprites.spr, spr);
        EXPECT_EQ(s->sprites.act, act);
      }
    }
    EXPECT_EQ(spr->UseCount(), 4 * burst) << "one use a splinter";
    EXPECT_EQ(act->UseCount(), 4 * burst);
  }
  // Their effects go: at the next step every splinter lets go of its uses.
  effects.clear();
  HitSplinters.Step();
  EXPECT_EQ(spr->UseCount(), 0);
  EXPECT_EQ(act->UseCount(), 0);
}

TEST_F(HitSparksTest, TheRingTurnsByTheMastersFacing) {
  struct Case {
    float direction;
    float angle;
  };
  for (const Case& c : {Case{180, 0}, Case{190, 350}, Case{0, 180}, Case{90, 90}}) {
    master->m_direction = c.direction;
    const Launched burst = BurstRecords(180);
    ASSERT_EQ(burst.rings.size(), 1u);
    CMatrix turn;
    turn.MakeXRotation(DegreeRadians(-90.0f));
    turn.RotateY(DegreeRadians(c.angle));
    EXPECT_EQ(std::memcmp(&burst.rings[0]->matrix, &turn, sizeof(CMatrix)), 0) << c.direction;
  }
}

TEST_F(HitSparksTest, TheStarIsEightWhiteFlaresOfAlternateLenses) {
  kestest::WaveRecorder recorder;
  CKesEffect& star = Launch(1);
  star.Update();
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_hit2.wav"});
  EXPECT_TRUE(Prims(star).empty()) << "the flares are records of the flare store, no primitives";
  EXPECT_EQ(star.m_prim, nullptr);
  const std::vector<const ScreenFlare*> flares = ScreenFlares.RecordsOf(star);
  ASSERT_EQ(flares.size(), 8u);
  for (size_t i = 0; i < flares.size(); ++i) {
    const ScreenFlare& f = *flares[i];
    EXPECT_TRUE(f.standsOnPos);
    EXPECT_EQ(f.texture, TextureNamed(i % 2 == 0 ? "effect\\lens1.tga" : "effect\\lens2.tga")) << i;
    EXPECT_EQ(f.red, 255);
    EXPECT_EQ(f.green, 255);
    EXPECT_EQ(f.blue, 255);
    EXPECT_EQ(f.alpha, 0.0f);
    EXPECT_FLOAT_EQ(f.alphaSpeed, kPrimRecordMaxAlpha * 0.125f);
    EXPECT_GE(f.duration, 10);
    EXPECT_LE(f.duration, 29);
    EXPECT_FLOAT_EQ(f.widthSpeed, -f.width / static_cast<float>(f.duration)) << "it narrows to nothing";
    // Each flare leaves within 15 degrees of its point of the star.
    const float theta = 45.0f * static_cast<float>(i);
    EXPECT_GE(f.angle, theta - 15.0f);
    EXPECT_LT(f.angle, theta + 15.0f);
    EXPECT_EQ(f.angle3, f.angle);
    EXPECT_LE(f.relPos.y, -20.0f + 4.01f);
    EXPECT_GE(f.relPos.y, -20.0f - 4.01f);
  }
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(HitSparksTest, TheWarningStarIsBlueAndShakesOnItsThreeFrames) {
  kestest::WriteDataFile(
      dir.Path(), "texture\\effect\\sui_explosion.str", kestest::MakeStr([] {
        kestest::StrFile f;
        f.frameCount = 30;
        f.layers = {kestest::StrLayer{}, kestest::StrLayer{{"a"}, {kestest::StrKey(0), kestest::StrKey(29)}}};
        return f;
      }()));
  std::vector<int32_t> shakes;
  CKesEffect effect;
  effect.Init(master, 183, {});
  ActorHooks.gameMessage = [&](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
    if (message == kReqCameraShake && a1 == 1) shakes.push_back(effect.m_frame);
    return 0;
  };
  kestest::WaveRecorder recorder;
  for (int i = 0; i < 25 && effect.Update(); ++i) {
  }
  EXPECT_EQ(shakes, (std::vector<int32_t>{3, 7, 9}));
  EXPECT_TRUE(effect.GetPrimList().empty());
  ASSERT_EQ(ScreenFlares.RecordsOf(effect).size(), 8u);
  for (const ScreenFlare* f : ScreenFlares.RecordsOf(effect)) {
    EXPECT_EQ(f->red, 120);
    EXPECT_EQ(f->green, 120);
    EXPECT_EQ(f->blue, 255);
  }
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(HitSparksTest, TheNapalmBeatsFiveTimesAndBurstsNothing) {
  kestest::WaveRecorder recorder;
  master->m_pos = {40, 0, 60};
  CKesEffect effect;
  effect.Init(master, 401, {});
  std::vector<int32_t> beats;
  for (int i = 0; i < 250; ++i) {
    const size_t heard = recorder.waves.size();
    const int32_t frame = effect.m_frame;
    if (!effect.Update()) break;
    if (recorder.waves.size() > heard) beats.push_back(frame);
  }
  EXPECT_EQ(beats, (std::vector<int32_t>{20, 30, 40, 50, 60}));
  for (const std::string& wave : recorder.waves) EXPECT_EQ(wave, "effect\\EF_NapalmBeat.wav");
  EXPECT_TRUE(effect.GetPrimList().empty());
  EXPECT_EQ(effect.m_pos.x, 40.0f) << "the beat stands on the master";
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(HitSparksTest, ChipsAreDarkAndIgnoreMinimalEffects) {
  context->m_isMinEffect = 1;
  for (int32_t id : {180, 184}) {
    const Launched burst = BurstRecords(id);
    EXPECT_EQ(burst.rings.size(), 1u) << id;
    ASSERT_EQ(burst.splinters.size() + burst.coins.size(), 4u) << id;
    for (const auto* kind : {&burst.splinters, &burst.coins}) {
      for (const HitSplinter* chip : *kind) {
        EXPECT_EQ(chip->red, 20);
        EXPECT_EQ(chip->green, 20);
        EXPECT_EQ(chip->blue, 20);
        EXPECT_EQ(chip->trail[0].argb, 0xFE141414u);
      }
    }
  }
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(HitSparksTest, TheOtherBurstsLaunchTheirRowsAndTheirSounds) {
  struct Case {
    int32_t id;
    const char* wave;
    size_t rings, splinters, flares;
  };
  for (const Case& c : {Case{2, "effect\\EF_hit3.wav", 2, 8, 0}, Case{3, "effect\\EF_hit4.wav", 1, 5, 0},
                        Case{4, "effect\\EF_hit5.wav", 0, 0, 2}, Case{5, "effect\\EF_hit6.wav", 0, 0, 2}}) {
    kestest::WaveRecorder recorder;
    const Launched records = BurstRecords(c.id);
    EXPECT_EQ(records.rings.size(), c.rings) << c.id;
    EXPECT_EQ(records.splinters.size(), c.splinters) << c.id;
    EXPECT_TRUE(records.coins.empty()) << c.id;
    CKesEffect& burst = Launch(c.id);
    burst.Update();
    EXPECT_TRUE(Prims(burst, {0}).empty()) << c.id;
    const std::vector<const ScreenFlare*> flares = ScreenFlares.RecordsOf(burst);
    ASSERT_EQ(flares.size(), c.flares) << c.id;
    if (c.flares == 2) {
      EXPECT_FLOAT_EQ(flares[1]->angle3, flares[0]->angle3 + 90.0f);
      EXPECT_EQ(flares[0]->fadeOutFrame, 9);
      EXPECT_EQ(flares[0]->angle3Speed, -5.0f);
      EXPECT_EQ(flares[0]->duration, 17);
      EXPECT_FALSE(flares[0]->standsOnPos);
      EXPECT_EQ(flares[0]->texture, TextureNamed("effect\\lens2.tga"));
    }
    ASSERT_FALSE(recorder.waves.empty());
    EXPECT_EQ(recorder.waves[0], c.wave);
  }
  for (const HitSplinter* s : BurstRecords(2).splinters) {
    EXPECT_GE(s->speed, 0.8f);
    EXPECT_LT(s->speed, 2.0f);
    EXPECT_FLOAT_EQ(s->scaleSpeed, -s->scale / static_cast<float>(s->duration));
  }
  const Launched lenses = BurstRecords(2);
  ASSERT_EQ(lenses.rings.size(), 2u);
  EXPECT_EQ(lenses.rings[0]->top, 1.5f);
  EXPECT_EQ(lenses.rings[1]->top, 4.0f);
  EXPECT_EQ(lenses.rings[1]->heightSpeed, 0.25f);
  EXPECT_EQ(lenses.rings[1]->heightAccel, 0.2f);
  EXPECT_EQ(lenses.rings[1]->fadeOutFrame, 10);
  EXPECT_EQ(lenses.rings[1]->texture, TextureNamed("effect\\lens2.tga"));
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(HitSparksTest, WithoutAWorldToLaunchIntoABurstLaunchesNothing) {
  const auto kept = ActorHooks.world;
  ActorHooks.world = [] { return static_cast<CWorld*>(nullptr); };
  for (int32_t id : {0, 1, 2, 3, 4, 5, 180}) {
    CKesEffect effect;
    effect.Init(master, id, {});
    EXPECT_TRUE(effect.Update()) << id;
    EXPECT_TRUE(effect.GetPrimList().empty()) << id;
    EXPECT_TRUE(ScreenFlares.RecordsOf(effect).empty()) << id;
    EXPECT_EQ(HitSplinters.CountOf(effect) + LensRings.CountOf(effect), 0u) << id;
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
  ActorHooks.world = kept;
}

}  // namespace

namespace {

using SparkleAurasTest = HitSparksTest;

TEST_F(SparkleAurasTest, TheDetoxicationSparklesRiseEveryFifthFrameOrFifteenthWithMinimalEffects) {
  for (int32_t minimal : {0, 1}) {
    context->m_isMinEffect = minimal;
    kestest::WaveRecorder recorder;
    CKesEffect effect;
    effect.Init(master, 21, {});
    const std::vector<int32_t> frames = EmittingFrames(effect, 31);
    const std::vector<int32_t> expected =
        minimal ? std::vector<int32_t>{0, 15, 30} : std::vector<int32_t>{0, 5, 10, 15, 20, 25, 30};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_Detoxication.wav"});
    for (const CEffectPrim* sparkle : effect.GetPrimList()) {
      EXPECT_EQ(sparkle->m_type, 5);
      EXPECT_EQ(sparkle->m_duration, 40);
      EXPECT_EQ(sparkle->m_fadeOutFrame, 32);
      EXPECT_GE(sparkle->m_scale, 0.4f);
      EXPECT_LT(sparkle->m_scale, 0.9f);
      EXPECT_GE(sparkle->m_speed, 0.3f);
      EXPECT_LT(sparkle->m_speed, 0.6f);
      const float near =
          std::sqrt(sparkle->m_relPos.x * sparkle->m_relPos.x + sparkle->m_relPos.z * sparkle->m_relPos.z);
      EXPECT_GE(near, 1.99f);
      EXPECT_LE(near, 7.01f);
    }
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(SparkleAurasTest, ThePoisonAurasVariantsDifferInPeriodSizeAndSound) {
  context->m_isMinEffect = 1;  // these ids keep their period
  struct Case {
    int32_t id;
    std::vector<int32_t> frames;
    std::vector<std::string> waves;
    float mostScale;
  };
  for (const Case& c :
       {Case{20, {0, 5, 10, 15}, {"effect\\assasin_enchantpoison.wav", "effect\\EF_PoisonAttack.wav"}, 0.9f},
        Case{125, {0, 5, 10, 15}, {"effect\\assasin_enchantpoison.wav", "effect\\EF_PoisonAttack.wav"}, 0.9f},
        Case{772, {0, 9, 18}, {}, 0.53f}, Case{924, {0, 9, 18}, {}, 0.53f}}) {
    kestest::WaveRecorder recorder;
    CKesEffect effect;
    effect.Init(master, c.id, {});
    EXPECT_EQ(EmittingFrames(effect, 19), c.frames) << c.id;
    EXPECT_EQ(recorder.waves, c.waves) << c.id;
    for (const CEffectPrim* sparkle : effect.GetPrimList()) EXPECT_LT(sparkle->m_scale, c.mostScale) << c.id;
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
}

TEST_F(SparkleAurasTest, TheEnchantedPoisonSoundsOnItsSixFramesAndBlinksVioletTo80) {
  kestest::WaveRecorder recorder;
  CKesEffect effect;
  effect.Init(master, 493, {});
  std::vector<int32_t> heard;
  std::vector<int32_t> emitted;
  struct Colour {
    int32_t frame;
    uint32_t rgb;
  };
  std::vector<Colour> colours;
  for (int i = 0; i < 200; ++i) {
    const size_t waves = recorder.waves.size();
    const size_t prims = effect.GetPrimList().size();
    const int32_t frame = effect.m_frame;
    master->m_color = 0xFF010203u;
    const bool alive = effect.Update();
    if (recorder.waves.size() > waves) heard.push_back(frame);
    if (effect.GetPrimList().size() > prims) emitted.push_back(frame);
    if (frame >= 79 && frame <= 82) colours.push_back({frame, master->m_color & 0x00FFFFFFu});
    if (!alive) break;
  }
  EXPECT_EQ(heard, (std::vector<int32_t>{0, 5, 11, 18, 26, 40}));
  for (const std::string& wave : recorder.waves) EXPECT_EQ(wave, "effect\\assasin_enchantpoison.wav");
  ASSERT_FALSE(emitted.empty());
  for (size_t i = 0; i < emitted.size(); ++i) EXPECT_EQ(emitted[i], static_cast<int32_t>(3 * i));
  EXPECT_EQ(emitted.back(), 117) << "its 120 frames hold 40 sparkles";
  for (const CEffectPrim* sparkle : effect.GetPrimList()) {
    EXPECT_GE(sparkle->m_scale, 0.2f);
    EXPECT_LT(sparkle->m_scale, 0.4f);
    EXPECT_GE(sparkle->m_speed, 0.3f);
    EXPECT_LT(sparkle->m_speed, 0.8f);
  }
  // Odd frames white, even frames violet, nothing after frame 80.
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(colours[0].rgb, 0xFFFFFFu);
  EXPECT_EQ(colours[1].rgb, 0xFF00FFu);
  EXPECT_EQ(colours[2].rgb, 0x010203u);
  EXPECT_EQ(colours[3].rgb, 0x010203u);
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(SparkleAurasTest, TheBlessingsSpritesFadeByTheirFrameAndItsGlitterRisesEveryFourth) {
  kestest::WaveRecorder recorder;
  CKesEffect effect;
  effect.Init(master, 42, {});
  const std::vector<int32_t> frames = EmittingFrames(effect, 13);
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 3, 4, 6, 8, 9, 12}));
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_Blessing.wav"});
  std::vector<float> spriteAlphas;
  size_t columns = 0, glitters = 0;
  for (const CEffectPrim* prim : effect.GetPrimList()) {
    if (prim->m_type == 12) {
      ++columns;
      EXPECT_EQ(prim->m_duration, 150);
      EXPECT_EQ(prim->m_fadeOutFrame, 120);
      EXPECT_EQ(prim->m_red, 32);
      EXPECT_EQ(prim->m_blue, 232);
      EXPECT_EQ(prim->m_radius, 10.0f);
    } else if (prim->m_duration == 150) {
      spriteAlphas.push_back(prim->m_alpha);
      EXPECT_EQ(prim->m_frameDelay, 2);
      EXPECT_EQ(prim->m_relPos.y, -25.0f);
    } else {
      ++glitters;
      EXPECT_EQ(prim->m_duration, 80);
      EXPECT_EQ(prim->m_fadeOutFrame, 64);
      EXPECT_NE(prim->m_flags & 0x80u, 0u);
      EXPECT_EQ(prim->m_scale, 0.5f);
      EXPECT_FLOAT_EQ(prim->m_relPos.y, -25.0f);
    }
  }
  EXPECT_EQ(columns, 1u);
  EXPECT_EQ(spriteAlphas, (std::vector<float>{200, 182, 164, 146}));
  EXPECT_EQ(glitters, 4u);
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(SparkleAurasTest, TheYellowRingsStreaksRiseEveryFifthFrameOrFifteenthWithMinimalEffects) {
  for (int32_t minimal : {0, 1}) {
    context->m_isMinEffect = minimal;
    CKesEffect effect;
    effect.Init(master, 9, {});
    const std::vector<int32_t> frames = EmittingFrames(effect, 31);
    const std::vector<int32_t> expected =
        minimal ? std::vector<int32_t>{0, 15, 30} : std::vector<int32_t>{0, 5, 10, 15, 20, 25, 30};
    EXPECT_EQ(frames, expected) << minimal;
    std::vector<int32_t> types;
    for (const CEffectPrim* prim : effect.GetPrimList()) types.push_back(prim->m_type);
    ASSERT_GE(types.size(), 3u);
    EXPECT_EQ(types[0], 12);
    EXPECT_EQ(types[1], 13);
    EXPECT_EQ(std::count(types.begin(), types.end(), 16), static_cast<long>(expected.size()));
    const CEffectPrim& ring = *effect.GetPrimList().front();
    EXPECT_EQ(ring.m_duration, 80);
    EXPECT_EQ(ring.m_fadeOutFrame, 54);
    EXPECT_EQ(ring.m_arcAngle, 22.5f);
    const CEffectPrim& disc = **std::next(effect.GetPrimList().begin());
    EXPECT_FLOAT_EQ(disc.m_heightAccel, 2.0f / 80.0f / -1.5f);
    EXPECT_EQ(disc.m_heightMax, 50.0f);
    for (const CEffectPrim* streak : effect.GetPrimList()) {
      if (streak->m_type != 16) continue;
      EXPECT_EQ(streak->m_duration, 50);
      const float near = std::hypot(streak->m_relPos.x, streak->m_relPos.z);
      EXPECT_GE(near, 1.99f);
      EXPECT_LE(near, 6.01f);
      EXPECT_EQ(streak->m_layers[0].active, 0);
    }
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
}

TEST_F(SparkleAurasTest, TheHealKeepsItsDiscAndSoundButNoSparklesWithMinimalEffects) {
  for (int32_t minimal : {0, 1}) {
    context->m_isMinEffect = minimal;
    kestest::WaveRecorder recorder;
    CKesEffect effect;
    effect.Init(master, 7, {});
    const std::vector<int32_t> frames = EmittingFrames(effect, 200);
    EXPECT_EQ(effect.GetDuration(), 100);
    EXPECT_EQ(recorder.waves, std::vector<std::string>{"_heal_effect.wav"});
    const std::vector<int32_t> expected =
        minimal ? std::vector<int32_t>{0} : std::vector<int32_t>{0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 99};
    EXPECT_EQ(frames, expected) << minimal;
    const CEffectPrim& disc = *effect.GetPrimList().front();
    EXPECT_EQ(disc.m_type, 13);
    EXPECT_EQ(disc.m_fadeOutFrame, 80);
    EXPECT_FLOAT_EQ(disc.m_alphaSpeed, 3.0f);
    for (const CEffectPrim* orbiter : effect.GetPrimList()) {
      if (orbiter->m_type != 7) continue;
      EXPECT_EQ(orbiter->m_duration, 50);
      EXPECT_FLOAT_EQ(orbiter->m_vAccel, -1.2f / 50.0f / -1.5f);
      EXPECT_NEAR(std::hypot(orbiter->m_relPos.x, orbiter->m_relPos.z), 3.0f, 1e-3f);
    }
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
}

TEST_F(SparkleAurasTest, TheGreaterHealSpinsThreeBlueDiscsAndSparklesEveryOtherFrame) {
  context->m_isMinEffect = 1;
  CKesEffect effect;
  effect.Init(master, 14, {});
  const std::vector<int32_t> frames = EmittingFrames(effect, 7);
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 2, 4, 6}));
  std::vector<float> heights;
  for (const CEffectPrim* prim : effect.GetPrimList()) {
    if (prim->m_type != 13) continue;
    heights.push_back(prim->m_height);
    EXPECT_EQ(prim->m_angleSpeed, 5.0f);
    EXPECT_EQ(prim->m_blue, 232);
    EXPECT_FLOAT_EQ(prim->m_alphaSpeed, prim->m_maxAlpha / 30.0f);
  }
  EXPECT_EQ(heights, (std::vector<float>{15, 25, 35}));
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(SparkleAurasTest, TheSprinkleDropsFromFrame65To135AndLivesTo400) {
  kestest::WaveRecorder recorder;
  CKesEffect effect;
  effect.Init(master, 86, {});
  std::vector<int32_t> drops;
  int updates = 0;
  for (; updates < 1000; ++updates) {
    const size_t before = effect.GetPrimList().size();
    const int32_t frame = effect.m_frame;
    if (!effect.Update()) break;
    if (effect.GetPrimList().size() > before) drops.push_back(frame);
  }
  std::vector<int32_t> expected;
  for (int32_t f = 65; f <= 135; f += 5) expected.push_back(f);
  EXPECT_EQ(drops, expected);
  EXPECT_EQ(effect.GetDuration(), 400);
  EXPECT_EQ(updates + 1, 400) << "the drops keep it alive to its 400th update";
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\priest_aspersio.wav"});
  for (const CEffectPrim* drop : effect.GetPrimList()) {
    EXPECT_EQ(drop->m_fadeOutFrame, 30);
    EXPECT_EQ(drop->m_vAccel, 0.01f);
  }
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

}  // namespace
