// The inline launchers: the four halos' orbit angles, the frost rune after its ice bursts, the
// smoke puff's draws and fade frame, the sight ring's steps, the streak bursts and their builder
// calls, and the afterimage trail kept on the object list with its count bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/blurpc.h"
#include "actors/pc.h"
#include "context/interfacestate.h"
#include "core/syslib/random.h"
#include "effects/manager/effectmgr.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/effect_class_scope.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kLauncherMasterId = 4801;

class InlineLaunchersTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
    master = &AddWorldActor<kestest::TestActor>(kLauncherMasterId);
    master->m_pos = {0, 0, 100};
    WorldState.g_logicTickCount = 1;
    BuilderCalls().Reset();
    SRand(7);
  }
  void TearDown() override {
    BuilderCalls().Reset();
    world.reset();
    if (madeEffects) CEffectMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  CKesEffect& Run(int32_t id, int32_t updates, CGameActor* on = nullptr) {
    CKesEffect* effect = (on ? on : master)->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr);
    for (int32_t i = 0; i < updates; ++i) effect->Update();
    return *effect;
  }
  static std::vector<const CEffectPrim*> PrimsOf(const CKesEffect& effect, int32_t type) {
    std::vector<const CEffectPrim*> out;
    for (const CEffectPrim* prim : effect.GetPrimList()) {
      if (prim->m_type == type) out.push_back(prim);
    }
    return out;
  }
  static size_t ClassEffects() { return InstanceCEffectMgr()->EffectCount(); }
  static bool HasKind(int32_t kind) { return InstanceCEffectMgr()->HasEffect(0, kind); }
  void SetMinimal(int32_t on) {
    if (InterfaceState* options = ContextInterface()) options->m_isMinEffect = on;
  }

  kestest::ScopedClientContext context;
  kestest::ScopedClassKinds kinds{{1285, 1447, 1533, 1544}};
  kestest::TestActor* master = nullptr;
  bool madeEffects = false;
};

TEST_F(InlineLaunchersTest, FourHalosHangAtFourSidesOnFrameZeroOnly) {
  CKesEffect& effect = Run(1051, 5);
  const std::vector<const CEffectPrim*> halos = PrimsOf(effect, 171);
  ASSERT_EQ(halos.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(halos[k]->m_layers[0].values[6], 90.0f * static_cast<float>(k));
    EXPECT_EQ(halos[k]->m_layers[0].values[7], -8.0f);
    EXPECT_EQ(halos[k]->m_layers[0].scale, 8.0f);
    EXPECT_EQ(halos[k]->m_texList.size(), 1u);
  }
  EXPECT_EQ(effect.GetPrimList().size(), 4u);
}

TEST_F(InlineLaunchersTest, TheFrostRuneComesAtFrameZeroAfterBurstsThatComeEvery40Frames) {
  SetMinimal(0);
  const size_t before = ClassEffects();
  CKesEffect& effect = Run(1448, 1);
  EXPECT_EQ(ClassEffects(), before + 3);
  EXPECT_TRUE(HasKind(1447));
  EXPECT_FALSE(HasKind(1544));
  ASSERT_EQ(PrimsOf(effect, 15).size(), 1u);
  const CEffectPrim& rune = *PrimsOf(effect, 15)[0];
  EXPECT_EQ(rune.m_width, 40.0f);
  EXPECT_EQ(rune.m_changeFrame, 20);
  for (int32_t i = 1; i < 40; ++i) effect.Update();
  EXPECT_EQ(ClassEffects(), before + 3);
  effect.Update();
  EXPECT_EQ(ClassEffects(), before + 6) << "frame 40: bursts only";
  EXPECT_EQ(PrimsOf(effect, 15).size(), 1u);
  SetMinimal(1);
  Run(1448, 1);
  EXPECT_EQ(ClassEffects(), before + 9);
  EXPECT_TRUE(HasKind(1544)) << "the minimal bursts";
  SetMinimal(0);
}

TEST_F(InlineLaunchersTest, TheSmokePuffDrawsItsTiltTurnAndSpeedInThatOrderAndFadesFromFrame34) {
  CKesEffect* effect = master->LaunchEffect(373, {}, 0);
  ASSERT_NE(effect, nullptr);
  SRand(99);
  Rand();
  Rand();
  const int speed = Rand() % 3;  // the third draw, after the tilt's and the turn's
  SRand(99);
  for (int32_t i = 0; i < 3; ++i) effect->Update();
  const std::vector<const CEffectPrim*> puffs = PrimsOf(*effect, 5);
  ASSERT_EQ(puffs.size(), 1u) << "once";
  EXPECT_EQ(puffs[0]->m_duration, 50);
  EXPECT_EQ(puffs[0]->m_fadeOutFrame, 34);
  EXPECT_FLOAT_EQ(puffs[0]->m_speed, static_cast<float>(3 + speed) / 10.0f);
  EXPECT_EQ(puffs[0]->m_relPos.y, -9.0f);
}

TEST_F(InlineLaunchersTest, TheSightRingStepsTenDegreesAnEvenFrame) {
  CKesEffect& effect = Run(601, 5);
  const std::vector<const CEffectPrim*> sights = PrimsOf(effect, 5);
  ASSERT_EQ(sights.size(), 3u) << "frames 0, 2 and 4";
  EXPECT_NEAR(sights[0]->m_relPos.x, 0.0f, 1e-5f);
  EXPECT_EQ(sights[0]->m_relPos.y, -20.0f);
  EXPECT_NEAR(sights[0]->m_relPos.z, -15.0f, 1e-5f);
  EXPECT_NEAR(sights[1]->m_relPos.x, GetSinByDegree(350) * 15.0f, 1e-5f);
}

TEST_F(InlineLaunchersTest, StreakBurstsComeEvery30FramesAndTheBuilderFourTimesAnUpdate) {
  // Every call of the table, its builder built or not.
  static std::vector<BuilderCallLog::Call> watched;
  watched.clear();
  SetBuilderCallWatcher([](int32_t id, const char* name, const BuilderArgs& args) {
    watched.push_back({id, name ? name : "?", args});
  });
  SetMinimal(0);
  const size_t before = ClassEffects();
  CKesEffect& effect = Run(1286, 1);
  EXPECT_EQ(ClassEffects(), before + 1);
  EXPECT_TRUE(HasKind(1285)) << "master 0";
  ASSERT_EQ(watched.size(), 4u);
  EXPECT_EQ(watched[0].name, "ScriptForId1286");
  EXPECT_EQ(watched[0].args.Int(0), 45);
  EXPECT_EQ(watched[1].args.Float(3), 3.0f);
  EXPECT_EQ(watched[3].args.Float(3), 8.0f);
  for (int32_t i = 1; i < 30; ++i) effect.Update();
  EXPECT_EQ(ClassEffects(), before + 1);
  EXPECT_EQ(watched.size(), 4u * 30);
  effect.Update();
  SetBuilderCallWatcher(nullptr);
  EXPECT_EQ(ClassEffects(), before + 2);
}

TEST_F(InlineLaunchersTest, AfterimagesGoOnTheObjectListOnePerUpdateAndStayBounded) {
  auto& pc = AddWorldActor<CPc>(4802);
  pc.m_pos = {0, 0, 100};
  auto copies = [&] {
    return std::count_if(world->m_objectList.begin(), world->m_objectList.end(),
                         [](const CGameObject* o) { return dynamic_cast<const CHalluPC2*>(o) != nullptr; });
  };
  CKesEffect& effect = Run(1004, 1, &pc);
  EXPECT_EQ(copies(), 1);
  effect.Update();
  EXPECT_EQ(copies(), 2);
  EXPECT_EQ(world->FindActor(4802), &pc) << "the copies are no actors";
  for (int32_t i = 0; i < 10000; ++i) world->Update();
  const auto settled = copies();
  for (int32_t i = 0; i < 100; ++i) world->Update();
  EXPECT_EQ(copies(), settled) << "each copy fades by its own update";
  EXPECT_LT(settled, 200);
  EXPECT_EQ(world->FindActor(4802), &pc);
  const auto beforeMonster = copies();
  Run(1004, 5);  // on a monster
  EXPECT_EQ(copies(), beforeMonster) << "a monster's effect leaves none";
}

}  // namespace
