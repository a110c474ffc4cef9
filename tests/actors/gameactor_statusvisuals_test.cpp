// The status visuals of message 110 (table rows and the actor's own statuses), the level auras,
// the tint and the fixed effects, on actors whose visual messages reach the base handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"
#include "world/weathermgr.h"

namespace {

// An actor whose messages all reach the base handlers; it notes the sprite jobs it is given and
// can keep message 109 from removing anything (as when the stop reaches a copy the manager holds).
class VisualActor : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
  void SetJobSprite(int32_t job) override { sprites.push_back(job); }
  void SetBodyPalette(int32_t palette) override { palettes.push_back(palette); }
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    if (message == kEffectMsgStop && keepEffects) {
      ++swallowedStops;
      return 0;
    }
    return CGameActor::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<int32_t> sprites;
  std::vector<int32_t> palettes;
  bool keepEffects = false;
  int swallowedStops = 0;
};

using kestest::ScopedClassKinds;

class StatusVisualTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
  }
  void TearDown() override {
    world.reset();
    if (madeEffects) CEffectMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  template <typename T = VisualActor>
  T& Actor(int32_t gid = 10) {
    return AddWorldActor<T>(gid);
  }
  CPlayer& Player() { return AddWorldPlayer<CPlayer>(1); }
  static void Status(CGameActor& actor, int32_t status, intptr_t on, intptr_t value = 0, intptr_t value2 = 0) {
    actor.HandleMessage(nullptr, kActorMsgStatusVisual, status, on, value, value2);
  }
  static int Count(const CGameActor& actor, int32_t effectId) {
    return static_cast<int>(std::count_if(actor.m_effectList.begin(), actor.m_effectList.end(),
                                          [&](const CKesEffect* e) { return e && e->GetEffectId() == effectId; }));
  }
  static CKesEffect* Last(const CGameActor& actor, int32_t effectId) {
    CKesEffect* found = nullptr;
    for (CKesEffect* e : actor.m_effectList) {
      if (e && e->GetEffectId() == effectId) found = e;
    }
    return found;
  }
  static bool HasClass(const CGameActor& actor, int32_t kind) {
    return InstanceCEffectMgr()->HasEffect(actor.m_gid, kind);
  }
  ActorViewState& View() { return InstanceCClientContext()->m_actorView; }

  bool madeEffects = false;
};

TEST_F(StatusVisualTest, AReplaceRowOffRemovesEveryCopyAndOnLeavesOne) {
  VisualActor& actor = Actor();
  for (int i = 0; i < 3; ++i) actor.LaunchEffect(375, {}, 0);
  Status(actor, 110, 0);
  EXPECT_EQ(Count(actor, 375), 0);
  for (int i = 0; i < 3; ++i) actor.LaunchEffect(375, {}, 0);
  Status(actor, 110, 1);
  EXPECT_EQ(Count(actor, 375), 1);
  Status(actor, 473, 1);  // another status of the same effect
  EXPECT_EQ(Count(actor, 375), 1);
}

TEST_F(StatusVisualTest, AReplaceOneRowRemovesOneCopy) {
  VisualActor& actor = Actor();
  actor.LaunchEffect(865, {}, 0);
  actor.LaunchEffect(865, {}, 0);
  Status(actor, 70, 0);
  EXPECT_EQ(Count(actor, 865), 1);
  Status(actor, 70, 1);
  EXPECT_EQ(Count(actor, 865), 1) << "one removed, one launched";
}

TEST_F(StatusVisualTest, ARemovalThatRemovesNothingEndsTheLoop) {
  VisualActor& actor = Actor();
  actor.LaunchEffect(375, {}, 0);
  actor.keepEffects = true;
  Status(actor, 110, 1);  // returns: the stop removed nothing
  EXPECT_EQ(actor.swallowedStops, 1);
  EXPECT_EQ(Count(actor, 375), 2);
  for (int32_t status : {87, 394, 1014}) {
    actor.LaunchEffect(254, {}, 0);
    actor.LaunchEffect(809, {}, 0);
    actor.LaunchEffect(1148, {}, 0);
    Status(actor, status, 0);
  }
  actor.keepEffects = false;
}

TEST_F(StatusVisualTest, PresetRowsGiveTheLaunchedEffectItsPreset) {
  VisualActor& actor = Actor();
  actor.m_isCharacter = 1;  // effect 166 belongs to characters
  Status(actor, 2, 1);
  CKesEffect* effect = Last(actor, 166);
  ASSERT_NE(effect, nullptr);
  // Placement 130 of message 44.
  EXPECT_EQ(effect->m_pos.x, 200.0f);
  EXPECT_EQ(effect->m_pos.y, 200.0f);
  EXPECT_EQ(effect->m_pos.z, 0.0f);
  // Status 445 shows only on actors drawn with a player job.
  actor.m_job = 1002;
  Status(actor, 445, 1);
  EXPECT_EQ(Count(actor, 925), 0);
  actor.m_job = 4001;
  Status(actor, 445, 1);
  EXPECT_EQ(Count(actor, 925), 1);
}

TEST_F(StatusVisualTest, TheStackRowLaunchesBesideAndOffRemovesEvery) {
  VisualActor& actor = Actor();
  Status(actor, 1014, 1);
  Status(actor, 1014, 1);
  EXPECT_EQ(Count(actor, 1148), 2);
  Status(actor, 1014, 0);
  EXPECT_EQ(Count(actor, 1148), 0);
}

TEST_F(StatusVisualTest, ClassRowsMakeAndDeleteTheManagersEffects) {
  ScopedClassKinds kinds({1013, 1139, 1151, 1160, 1097, 1096, 998, 1201});
  VisualActor& actor = Actor(20);
  actor.m_pos = {5, 0, 7};
  Status(actor, 675, 1);
  EXPECT_TRUE(HasClass(actor, 1013));
  EXPECT_EQ(InstanceCEffectMgr()->FindEffect(20, 1013)->GetPosition().x, 0.0f) << "at zero";
  Status(actor, 756, 1);
  EXPECT_EQ(InstanceCEffectMgr()->FindEffect(20, 1139)->GetPosition().x, 5.0f) << "at the actor";
  Status(actor, 675, 0);
  EXPECT_FALSE(HasClass(actor, 1013));
  Status(actor, 1016, 1);
  Status(actor, 1025, 1);
  EXPECT_TRUE(HasClass(actor, 1151));
  EXPECT_TRUE(HasClass(actor, 1160));
  Status(actor, 1016, 0);
  EXPECT_FALSE(HasClass(actor, 1151));
  Status(actor, 1016, 0);  // off only if present: nothing
  // 919: on only while the actor has none.
  Status(actor, 919, 1);
  CEffect* first = InstanceCEffectMgr()->FindEffect(20, 1097);
  Status(actor, 919, 1);
  EXPECT_EQ(InstanceCEffectMgr()->FindEffect(20, 1097), first);
  // 937: the old one always deleted first.
  Status(actor, 937, 1);
  CEffect* old = InstanceCEffectMgr()->FindEffect(20, 1096);
  Status(actor, 937, 1);
  EXPECT_NE(InstanceCEffectMgr()->FindEffect(20, 1096), old);
  // 645: only a registered kind; 1050 plays its wave when on.
  Status(actor, 645, 1);
  EXPECT_TRUE(HasClass(actor, 998));
  TakeSounds();
  Status(actor, 1050, 1);
  EXPECT_TRUE(HasClass(actor, 1201));
  EXPECT_EQ(TakeSounds().size(), 1u);
  Status(actor, 1050, 0);
  EXPECT_FALSE(HasClass(actor, 1201));
  EXPECT_TRUE(TakeSounds().empty());
  InstanceCEffectMgr()->FlushDeleteList();
}

TEST_F(StatusVisualTest, Status152ShowsTheBlindnessLevelsTwoToEleven) {
  CPlayer& player = Player();
  Status(player, 152, 1, 12);
  EXPECT_TRUE(player.m_effectList.empty()) << "a3 of 12: nothing";
  VisualActor& other = Actor();
  Status(other, 152, 1, 3);
  EXPECT_TRUE(other.m_effectList.empty()) << "the local player only";
  player.LaunchEffect(480, {}, 0);
  TakeSounds();
  Status(player, 152, 1, 3);
  EXPECT_EQ(Count(player, 476), 1);
  EXPECT_EQ(Count(player, 487), 1);
  EXPECT_EQ(Count(player, 480), 0);
  EXPECT_EQ(TakeSounds().size(), 1u);
  Status(player, 152, 1, 3);
  EXPECT_EQ(Count(player, 476), 1) << "one level at a time";
  EXPECT_EQ(Count(player, 487), 1) << "already shown: no second start";
}

TEST_F(StatusVisualTest, Status339ShowsOneVariantOfOneToTen) {
  ScopedClassKinds kinds({1300, 1305, 1309, 1467, 1476});
  VisualActor& actor = Actor(30);
  Status(actor, 339, 1, 11);
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 0u);
  Status(actor, 339, 1, 6);
  EXPECT_TRUE(HasClass(actor, 1305));
  Status(actor, 339, 1, 11);
  EXPECT_TRUE(HasClass(actor, 1305)) << "on with 11: nothing";
  View().m_classEffectVariant = 1;
  Status(actor, 339, 1, 10);
  EXPECT_FALSE(HasClass(actor, 1305));
  EXPECT_TRUE(HasClass(actor, 1476));
  InstanceCEffectMgr()->CreateEffect(30, 1300, {}, 0, CEffect::kNoParam, false);
  InstanceCEffectMgr()->CreateEffect(30, 1467, {}, 0, CEffect::kNoParam, false);
  Status(actor, 339, 0, 3);
  for (int32_t kind : {1300, 1309, 1467, 1476}) EXPECT_FALSE(HasClass(actor, kind)) << kind;
  InstanceCEffectMgr()->FlushDeleteList();
}

TEST_F(StatusVisualTest, ASecondTintKeepsTheColourTheFirstSaved) {
  VisualActor& actor = Actor();
  actor.m_color = 0x80102030;
  actor.HandleMessage(nullptr, kActorMsgTintOn, 50, 150, 255, 0);
  EXPECT_EQ(actor.m_color, 0xFF3296FFu);
  EXPECT_EQ(actor.m_isColorLocked, 1);
  const uint8_t saved[4] = {0x80, 0x10, 0x20, 0x30};
  EXPECT_TRUE(std::equal(std::begin(saved), std::end(saved), actor.m_savedColor));
  actor.HandleMessage(nullptr, kActorMsgTintOn, 1, 2, 3, 0);
  EXPECT_TRUE(std::equal(std::begin(saved), std::end(saved), actor.m_savedColor));
  const uint8_t tint[4] = {0xFF, 1, 2, 3};
  EXPECT_TRUE(std::equal(std::begin(tint), std::end(tint), actor.m_tintColor));
  actor.HandleMessage(nullptr, kActorMsgTintOff, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_isColorLocked, 0);
  EXPECT_TRUE(std::all_of(std::begin(actor.m_savedColor), std::end(actor.m_savedColor), [](uint8_t b) { return !b; }));
  Status(actor, 710, 1);  // the blue tint of status 710
  EXPECT_EQ(actor.m_color, 0xFF3296FFu);
}

// The level-aura kinds served by no class while the scope lasts: the actor then launches them as
// scripted effects.
struct NoAuraClasses {
  NoAuraClasses() {
    for (int32_t kind : {200, 976, 977, 978, 979, 1022, 1023, 1226, 1227}) {
      scopes.push_back(std::make_unique<kestest::ScopedEffectClass>(kind, kestest::EffectClassMaker{}));
    }
  }
  std::vector<std::unique_ptr<kestest::ScopedEffectClass>> scopes;
};

TEST_F(StatusVisualTest, AnAuraAlreadyShownForTheMarkerOnlyMarksTheCheck) {
  const NoAuraClasses unserved;
  VisualActor& actor = Actor();
  actor.m_job = 7;
  View().m_generalMarkerNumber = 99;
  actor.m_markerFlag = 99;
  actor.HandleMessage(nullptr, kActorMsgLevelAura, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_markerCheck, 1);
  EXPECT_TRUE(actor.m_effectList.empty());
  // Not shown yet: both effects (no class serves them: launched), and the flag takes the number.
  actor.m_markerFlag = 0;
  actor.HandleMessage(nullptr, kActorMsgLevelAura, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_markerFlag, 99);
  EXPECT_EQ(Count(actor, 200), 1);
  EXPECT_EQ(Count(actor, 976), 1);
  // A number of 128 or more is kept as its low byte and still matches the next time.
  View().m_generalMarkerNumber = 175;
  actor.HandleMessage(nullptr, kActorMsgLevelAura, 0, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgLevelAura, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_markerFlag, 175);
  EXPECT_EQ(Count(actor, 976), 2) << "started once for the new number";
}

TEST_F(StatusVisualTest, AuraPairsFollowTheJobAndTheOverrides) {
  const NoAuraClasses unserved;
  View().m_generalMarkerNumber = -3;  // compared as a signed byte
  InstanceCClientContext()->m_externalSettings.SecondHigh99LvAura_sub = 1256;  // a scripted effect: no class serves it
  struct Case {
    int message;
    int32_t job;
    int32_t first, second;  // -1: none
    int8_t flag;
  };
  for (const Case& c :
       {Case{125, 4008, 200, 1256, -3}, Case{125, 1002, -1, -1, 0}, Case{125, 4000, -1, -1, -3},
        Case{146, 4190, 1022, 1023, -3}, Case{147, 4190, 978, 979, -3}, Case{150, 4060, 1226, 1227, -3}}) {
    VisualActor& actor = Actor();
    actor.m_job = c.job;
    actor.HandleMessage(nullptr, c.message, 0, 0, 0, 0);
    EXPECT_EQ(static_cast<int8_t>(actor.m_markerFlag), c.flag) << c.message << " " << c.job;
    if (c.first < 0) {
      EXPECT_TRUE(actor.m_effectList.empty()) << c.message << " " << c.job;
      continue;
    }
    EXPECT_EQ(Count(actor, c.first), 1) << c.message << " " << c.job;
    EXPECT_EQ(Count(actor, c.second), 1) << c.message << " " << c.job;
  }
  // Without the full aura only the second effect shows; a hidden actor shows none.
  View().m_auraFirstEffect = 0;
  VisualActor& plain = Actor();
  plain.m_job = 7;
  plain.HandleMessage(nullptr, kActorMsgLevelAura, 0, 0, 0, 0);
  EXPECT_EQ(Count(plain, 200), 0);
  EXPECT_EQ(Count(plain, 976), 1);
  VisualActor& hidden = Actor();
  hidden.m_option = 1u << 2;
  hidden.HandleMessage(nullptr, kActorMsgLevelAura, 0, 0, 0, 0);
  EXPECT_TRUE(hidden.m_effectList.empty());
}

TEST_F(StatusVisualTest, Status613TurnsAMountedJobBack) {
  VisualActor& first = Actor();
  first.m_job = 4114;
  first.m_markerFlag = 5;
  Status(first, 613, 0);
  EXPECT_EQ(first.m_job, 25);
  EXPECT_EQ(first.m_isBaby, 0);
  EXPECT_EQ(first.m_markerFlag, 0) << "the attached effects were reset";
  EXPECT_EQ(first.sprites.back(), 25);
  VisualActor& second = Actor();
  second.m_job = 4181;
  Status(second, 613, 0);
  EXPECT_EQ(second.m_job, 4029);
  VisualActor& plain = Actor();
  plain.m_job = 4001;
  plain.m_bodyPalette = 3;
  Status(plain, 613, 1);
  EXPECT_EQ(plain.m_job, 4001);
  EXPECT_EQ(plain.m_isBaby, 1);
  EXPECT_EQ(plain.palettes.back(), 3);
  Status(plain, 613, 0);
  EXPECT_EQ(plain.m_job, 4001) << "not a mounted job";
}

TEST_F(StatusVisualTest, TheMapDarkeningFollowsThePlayersWeatherStatuses) {
  CWeatherMgr* weather = InstanceCWeatherMgr();
  ASSERT_NE(weather, nullptr);
  CPlayer& player = Player();
  for (int32_t status : {149, 160, 1056, 1059}) {
    Status(player, status, 1);
    EXPECT_EQ(weather->m_isDarkening, 1) << status;
    Status(player, status, 0);
    EXPECT_EQ(weather->m_isDarkening, 0) << status;
  }
  VisualActor& other = Actor();
  other.LaunchEffect(424, {}, 0);
  other.LaunchEffect(424, {}, 0);
  Status(other, 149, 1);
  EXPECT_EQ(weather->m_isDarkening, 0) << "another actor's status";
  Status(other, 1057, 0);
  EXPECT_EQ(Count(other, 424), 0);
}

TEST_F(StatusVisualTest, StatusesOfStateAndLook) {
  VisualActor& actor = Actor();
  Status(actor, 933, 1);
  EXPECT_EQ(actor.m_isStatueHeld, 1);
  EXPECT_EQ(actor.m_isMotionFrozen, 1);
  Status(actor, 893, 0);
  EXPECT_EQ(actor.m_state, 48) << "held as a statue";
  Status(actor, 933, 0);
  EXPECT_EQ(actor.m_state, 0);
  EXPECT_EQ(actor.m_isStatueHeld, 0);
  Status(actor, 416, 1);
  EXPECT_EQ(actor.m_color & 0xFFFFFF, 0x404040u);
  EXPECT_EQ(actor.m_isColorLocked, 1);
  Status(actor, 416, 0);
  EXPECT_EQ(actor.m_color & 0xFFFFFF, 0xFFFFFFu);
  Status(actor, 360, 1);
  EXPECT_EQ(actor.m_gaugeSwitch, 0);
  Status(actor, 360, 0);
  EXPECT_EQ(actor.m_gaugeSwitch, 1);
  Status(actor, 672, 1);
  EXPECT_EQ(actor.m_hideNameMode, 1);
  Status(actor, 696, 1, 0, 77);
  EXPECT_EQ(actor.m_hasClanEmblem, 1);
  EXPECT_EQ(actor.m_clanEmblemId, 77);
  Status(actor, 696, 1, 0, 0);
  EXPECT_EQ(actor.m_hasClanEmblem, 0);
  Status(actor, 730, 1);
  EXPECT_EQ(Count(actor, 1040), 3);
  Status(actor, 97, 1);
  Status(actor, 97, 1);
  actor.LaunchEffect(655, {}, 0);
  Status(actor, 97, 0);
  EXPECT_EQ(Count(actor, 655), 0);
  EXPECT_EQ(Count(actor, 656), 2) << "one for each copy removed";
}

TEST_F(StatusVisualTest, TheScreenTurnsOverForThePlayersStatus34) {
  CPlayer& player = Player();
  Status(player, 34, 1);
  EXPECT_EQ(RenderOptions.ScreenEffectKind, 2);
  EXPECT_EQ(RenderOptions.ScreenEffectValue, 10000);
  EXPECT_EQ(view.m_up.y, -1.0f);
  Status(player, 34, 0);
  EXPECT_EQ(RenderOptions.ScreenEffectValue, 0);
  EXPECT_EQ(view.m_up.y, 1.0f);
}

TEST_F(StatusVisualTest, HeadEffectsOfACharacterFollowItsLookBit) {
  CPc& pc = Actor<CPc>();
  pc.m_job = 4001;
  Status(pc, 87, 1);
  EXPECT_EQ(pc.m_pcValue40 & 0x10, 0x10);
  EXPECT_EQ(Count(pc, 254), 1);
  EXPECT_EQ(Count(pc, 1132), 1);
  Status(pc, 235, 0);
  EXPECT_EQ(pc.m_pcValue40 & 0x10, 0);
  EXPECT_EQ(Count(pc, 254), 0);
  EXPECT_EQ(Count(pc, 1132), 0);
  VisualActor& monster = Actor();
  monster.m_job = 1002;
  Status(monster, 87, 1);
  EXPECT_EQ(Count(monster, 254), 1);
}

TEST_F(StatusVisualTest, FixedEffectMessagesLaunchAndStopTheirEffects) {
  VisualActor& actor = Actor();
  for (int message : {20, 36, 126, 139}) actor.HandleMessage(nullptr, message, 0, 0, 0, 0);
  for (int32_t effect : {7, 68, 336, 790}) EXPECT_EQ(Count(actor, effect), 1) << effect;
  actor.HandleMessage(nullptr, 140, 0, 0, 0, 0);
  EXPECT_EQ(Count(actor, 790), 0);
}

}  // namespace
