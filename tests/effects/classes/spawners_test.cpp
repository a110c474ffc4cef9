// The map's effect makers and the effect launchers: the maker's period and first start by its
// rate (effect 45 randomised), its counter while the player is far, the parameters each start
// takes and the rates that are no count; the launcher's lifetime in frames of 24 ms, the parameter
// that lifetime 333 hands on, a class effect's launcher and an age across the clock's wrap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "3dlib/mathtables.h"
#include "actors/actormessages.h"
#include "actors/player.h"
#include "core/syslib/random.h"
#include "effects/classes/dummyeffectlauncher.h"
#include "effects/classes/effectmaker.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"

namespace {

class SpawnerTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
    player = &AddWorldPlayer<CPlayer>(1);
  }
  void TearDown() override {
    world.reset();
    if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
    ActorTest::TearDown();
  }
  template <class T>
  T& Add() {
    auto* object = new T();
    world->m_objectList.push_back(object);
    return *object;
  }
  CEffectMaker& Maker(int32_t id, float rate) {
    RswEffect source;
    source.name = "spring";
    source.id = id;
    source.emitSpeed = rate;
    source.position = {0, 0, 0};
    source.params[0] = 11;
    source.params[3] = 44;
    CEffectMaker& maker = Add<CEffectMaker>();
    maker.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&source), 0, 0, 0);
    return maker;
  }
  static size_t Launched(const CAbleToMakeEffect& owner) { return owner.m_effectList.size(); }

  CPlayer* player = nullptr;
};

TEST_F(SpawnerTest, Effect45GetsARandomPeriodAndPhaseOthersTheirRateAndAShortPhase) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SRand(seed);
    const CEffectMaker& random = Maker(45, 100);
    EXPECT_GE(random.m_period, 95u) << seed;
    EXPECT_LE(random.m_period, 104u) << seed;
    EXPECT_LE(random.m_counter, 100u) << seed;
    const CEffectMaker& plain = Maker(300, 50);
    EXPECT_EQ(plain.m_period, 50u);
    EXPECT_GE(plain.m_counter, 27u) << seed;
    EXPECT_LE(plain.m_counter, 50u) << seed;
  }
}

TEST_F(SpawnerTest, ARateThatIsNoCountKeepsTheDefault) {
  for (float rate : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f, 1e20f}) {
    for (int32_t id : {45, 300}) {
      const CEffectMaker& maker = Maker(id, rate);
      EXPECT_EQ(maker.m_period, CEffectMaker::kStartCount) << rate;
      EXPECT_EQ(maker.m_counter, CEffectMaker::kStartCount) << rate;
    }
  }
}

TEST_F(SpawnerTest, FarAwayTheCounterRunsAndNearItFiresAtOnceWithTheParameters) {
  CEffectMaker& maker = Maker(300, 50);
  player->m_pos = {200, 0, 0};
  for (int i = 0; i < 60; ++i) maker.Update();
  EXPECT_EQ(Launched(maker), 0u);
  EXPECT_GE(maker.m_counter, maker.m_period);
  player->m_pos = {129, 0, 0};
  maker.Update();
  ASSERT_EQ(Launched(maker), 1u);
  const CKesEffect* effect = maker.m_effectList.front();
  EXPECT_EQ(effect->GetEffectId(), 300);
  EXPECT_EQ(effect->m_param0.word, 11u);
  EXPECT_EQ(effect->m_param3.word, 44u);
  // The next start comes a period of calls later.
  for (uint32_t i = 1; i < maker.m_period; ++i) maker.Update();
  EXPECT_EQ(Launched(maker), 1u);
  maker.Update();
  EXPECT_EQ(Launched(maker), 2u);
}

TEST_F(SpawnerTest, ALauncherLivesItsLifetimeInFramesOf24Ms) {
  struct Case {
    int32_t lifetime;
    uint32_t frames;
  };
  for (const Case& c : {Case{0, 300}, Case{10, 10}, Case{600, 600}}) {
    CDummyEffectLauncher& launcher = Add<CDummyEffectLauncher>();
    const CVec3 at{1, 2, 3};
    launcher.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 372, c.lifetime, 0);
    EXPECT_EQ(Launched(launcher), 1u);
    EXPECT_FLOAT_EQ(launcher.m_pos.z, 3);
    clock.Sleep(c.frames * 24 + 23);
    EXPECT_TRUE(launcher.Update()) << c.lifetime;
    clock.Sleep(1);
    EXPECT_FALSE(launcher.Update()) << c.lifetime;
  }
}

TEST_F(SpawnerTest, Lifetime333HandsTheParameterOn) {
  CDummyEffectLauncher& launcher = Add<CDummyEffectLauncher>();
  const CVec3 at{};
  launcher.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 372, 333, 7);
  ASSERT_EQ(Launched(launcher), 1u);
  const CKesEffect* effect = launcher.m_effectList.front();
  // Message 14 handed the value as its offset.
  EXPECT_FLOAT_EQ(effect->GetOffset().x, 7.0f);
  EXPECT_FLOAT_EQ(effect->GetOffset().y, 0.0f);
}

TEST_F(SpawnerTest, AClassEffectsLauncherStartsItAndEndsAtItsFirstStep) {
  const kestest::ScopedClassKinds kinds({141});
  CDummyEffectLauncher& launcher = Add<CDummyEffectLauncher>();
  const CVec3 at{};
  launcher.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 141, 0, 0);
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 1u);
  EXPECT_EQ(Launched(launcher), 0u);
  EXPECT_FALSE(launcher.Update());
}

TEST_F(SpawnerTest, ALaunchersAgeCountsAcrossTheClocksWrap) {
  clock.Sleep(0xFFFFFFFFu - clock.Milliseconds() - 100);
  CDummyEffectLauncher& launcher = Add<CDummyEffectLauncher>();
  const CVec3 at{};
  launcher.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 372, 10, 0);
  clock.Sleep(200);  // past the wrap: 200 ms old, 8 frames
  EXPECT_TRUE(launcher.Update());
  clock.Sleep(100);
  EXPECT_FALSE(launcher.Update());
}

}  // namespace
