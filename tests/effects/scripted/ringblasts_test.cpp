// The rising motes and the ring blasts: the agility buffs' glow and motes, the frenzies' tint,
// pillar, shake and end, the blast rings by id, the band pulses, and the lens rings by facing and
// by their random place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "core/shell/gamerequestids.h"
#include "effects/scripted/builderscript_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

using AuraMotesTest = kestest::BuilderScriptTest;

TEST_F(AuraMotesTest, TheAgilityBuffsGlowOnceAndRaiseAMoteEveryOtherFrame) {
  struct Case {
    int32_t id;
    const char* wave;
    const char* glow;
    int32_t marker;
  };
  for (const Case& c : {Case{43, "effect\\EF_IncAgiDex.wav", "effect\\dex_agi_up.bmp", 0},
                        Case{37, "effect\\EF_IncAgility.wav", "effect\\agi_up.bmp", 99}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(c.id);
    EXPECT_EQ(Run(effect, 200), 99) << c.id;
    EXPECT_EQ(recorder.waves, std::vector<std::string>{c.wave});
    const std::vector<const CEffectPrim*> glows = Prims(effect, {0});
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->m_texList[0], TextureNamed(c.glow));
    EXPECT_EQ(glows[0]->m_fadeOutFrame, 85);
    EXPECT_EQ(glows[0]->m_layers[0].active, c.marker);
    const std::vector<const CEffectPrim*> motes = Prims(effect, {16});
    EXPECT_EQ(motes.size(), 50u) << c.id;
    for (const CEffectPrim* mote : motes) {
      EXPECT_EQ(mote->m_duration, 50);
      EXPECT_EQ(mote->m_fadeOutFrame, 30);
      EXPECT_EQ(mote->m_layers[0].active, c.marker);
      EXPECT_GE(mote->m_speed, 0.2f);
      EXPECT_LT(mote->m_speed, 0.7f);
    }
  }
}

TEST_F(AuraMotesTest, TheFrenziesTintTheirMasterAndEndAt151) {
  struct Case {
    int32_t id;
    intptr_t tintGreen;
    int32_t moteGreen;
  };
  for (const Case& c : {Case{220, 120, 0}, Case{756, 250, 240}}) {
    struct Message {
      int message;
      int32_t frame;
      intptr_t a2;
    };
    std::vector<Message> messages;
    std::vector<int32_t> shakes;
    CKesEffect& effect = Launch(c.id);
    ActorHooks.gameMessage = [&](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
      if (message == kReqCameraShake && a1 == 1) shakes.push_back(effect.m_frame);
      return 0;
    };
    // The tint messages reach the actor's status-visual family.
    const size_t before = master->calls.size();
    kestest::WaveRecorder recorder;
    std::vector<int32_t> motes;
    int alive = 0;
    for (; alive < 300; ++alive) {
      const size_t prims = Prims(effect, {16}).size();
      const int32_t frame = effect.m_frame;
      const size_t calls = master->calls.size();
      const bool going = effect.Update();
      for (size_t i = calls; i < master->calls.size(); ++i) {
        if (master->calls[i].message == kActorMsgTintOn || master->calls[i].message == kActorMsgTintOff) {
          messages.push_back({master->calls[i].message, frame, 0});
        }
      }
      if (Prims(effect, {16}).size() > prims) motes.push_back(frame);
      if (!going) break;
    }
    EXPECT_EQ(alive, 151) << c.id;
    EXPECT_EQ(shakes, std::vector<int32_t>{18});
    EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\ac_concentration.wav"});
    ASSERT_EQ(motes.size(), 24u);
    EXPECT_EQ(motes.front(), 16);
    EXPECT_EQ(motes.back(), 108);
    for (const CEffectPrim* mote : Prims(effect, {16})) EXPECT_EQ(mote->m_green, c.moteGreen);
    const std::vector<const CEffectPrim*> pillars = Prims(effect, {13});
    ASSERT_EQ(pillars.size(), 1u);
    EXPECT_EQ(pillars[0]->m_heightSpeed, 1.0f);
    EXPECT_EQ(pillars[0]->m_fadeOutFrame, 40);
    ASSERT_EQ(messages.size(), 2u) << c.id << " (" << master->calls.size() - before << " calls)";
    EXPECT_EQ(messages[0].message, kActorMsgTintOn);
    EXPECT_EQ(messages[0].frame, 0);
    EXPECT_EQ(messages[1].message, kActorMsgTintOff);
    EXPECT_EQ(messages[1].frame, 151);
    ActorHooks.gameMessage = keptGameMessage;
  }
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

using RingBlastsTest = kestest::BuilderScriptTest;

TEST_F(RingBlastsTest, TheBlastRingsOfEachIdTakeTheirLivesAndTextures) {
  struct Case {
    int32_t id;
    int32_t lives[3];
    int32_t fadeOuts[3];
    const char* textures[3];
  };
  for (const Case& c :
       {Case{17,
             {30, 30, 30},
             {15, 15, 15},
             {"effect\\ring_yellow.tga", "effect\\\xb4\xeb\xc6\xf8\xb9\xdf.tga", "effect\\ring_yellow.tga"}},
        Case{942, {30, 30, 20}, {10, 10, 10}, {"effect\\ring_blue.tga", "effect\\ice.tga", "effect\\ring_blue.tga"}}}) {
    const std::vector<const CEffectPrim*> prims = Burst(c.id);
    ASSERT_EQ(prims.size(), 3u);
    const int32_t types[] = {12, 14, 12};
    for (size_t i = 0; i < prims.size(); ++i) {
      EXPECT_EQ(prims[i]->m_type, types[i]);
      EXPECT_EQ(prims[i]->m_duration, c.lives[i]) << c.id << " " << i;
      EXPECT_EQ(prims[i]->m_fadeOutFrame, c.fadeOuts[i]) << c.id << " " << i;
      EXPECT_EQ(prims[i]->m_texList[0], TextureNamed(c.textures[i])) << c.id << " " << i;
      EXPECT_EQ(prims[i]->m_alpha, 0.0f);
      EXPECT_FLOAT_EQ(prims[i]->m_alphaSpeed, 254.0f / 15.0f);
      EXPECT_FLOAT_EQ(prims[i]->m_radiusAccel, prims[i]->m_radiusSpeed / static_cast<float>(c.lives[i]) * -0.5f);
    }
  }
}

TEST_F(RingBlastsTest, TheBandsPulseEightTimes) {
  CKesEffect& effect = Launch(36);
  EXPECT_EQ(Run(effect, 200), 99);
  EXPECT_EQ(Prims(effect, {13}).size(), 2u);
  const std::vector<const CEffectPrim*> pulses = Prims(effect, {12});
  EXPECT_EQ(pulses.size(), 8u);
  for (const CEffectPrim* pulse : pulses) {
    EXPECT_EQ(pulse->m_fadeOutFrame, 15);
    EXPECT_EQ(pulse->m_relPos.y, -1.0f);
  }
}

TEST_F(RingBlastsTest, TheLensRingsTurnByTheFacingAndTheSonicOneStandsByItsDraws) {
  struct Case {
    int32_t id;
    float direction;
    float angle;
    int32_t life, fadeOut;
  };
  for (const Case& c :
       {Case{81, 200, 340, 15, 8}, Case{122, 200, 340, 12, 6}, Case{81, 180, 0, 15, 8}, Case{122, 0, 180, 12, 6}}) {
    master->m_direction = c.direction;
    const std::vector<const CEffectPrim*> lenses = Burst(c.id, {13});
    ASSERT_EQ(lenses.size(), 1u);
    EXPECT_EQ(lenses[0]->m_angle, c.angle) << c.id;
    EXPECT_EQ(lenses[0]->m_duration, c.life);
    EXPECT_EQ(lenses[0]->m_fadeOutFrame, c.fadeOut);
  }
  // The sonic lens's place is ((R(10) + 1) / 4, (R(20) + 1) / 2 - 11) in whole numbers.
  for (int n = 0; n < 30; ++n) {
    const CEffectPrim& lens = *Burst(122, {13})[0];
    EXPECT_GE(lens.m_relPos.x, 0.0f);
    EXPECT_LE(lens.m_relPos.x, 2.0f);
    EXPECT_GE(lens.m_relPos.y, -11.0f);
    EXPECT_LE(lens.m_relPos.y, -1.0f);
    EXPECT_EQ(lens.m_relPos.x, std::floor(lens.m_relPos.x));
  }
}

}  // namespace
