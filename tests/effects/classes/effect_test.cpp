// The effect base's step and draw decisions: culling at 130 units, the counter that resumes, cues in
// order, the effects-shown option, a hidden 3D-model master, and the stepped random numbers.
#include "effects/classes/effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/grannygameactor.h"
#include "actors/item.h"
#include "actors/player.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/manager/effectmgr.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"

namespace {

class CountingEffect : public CEffect {
 public:
  CountingEffect() : CEffect(59000) {}
  void Update() override { ++updates; }
  void Render() override { ++draws; }
  int updates = 0;
  int draws = 0;
};

class EffectStepTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    context = std::make_unique<kestest::ScopedClientContext>();
    (*context)->m_isEffectOn = 1;
    ActorHooks.gameMessage = [this](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      messages.push_back(message);
      return 0;
    };
    AddWorldPlayer<CPlayer>(1);
  }
  void TearDown() override {
    ActorHooks.gameMessage = [](int, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t { return 0; };
    context.reset();
    ActorTest::TearDown();
  }

  std::unique_ptr<kestest::ScopedClientContext> context;
  std::vector<int> messages;
};

TEST_F(EffectStepTest, AnEffect130AwayIsCulledAndItsCounterResumesWhenItComesBack) {
  CountingEffect effect;
  effect.SetPosition({130.0f, 0, 0});
  effect.Step(0);
  EXPECT_TRUE(effect.IsCulled());
  EXPECT_EQ(effect.updates, 0);
  EXPECT_EQ(effect.GetFrameCounter(), 0);
  effect.SetPosition({129.99f, 0, 0});
  effect.Step(0);
  effect.Step(0);
  EXPECT_EQ(effect.updates, 2);
  EXPECT_EQ(effect.GetFrameCounter(), 2);
  effect.SetPosition({0, 200.0f, 0});
  effect.Step(0);
  effect.RenderIfVisible();
  EXPECT_EQ(effect.GetFrameCounter(), 2) << "paused";
  EXPECT_EQ(effect.draws, 0);
}

TEST_F(EffectStepTest, CuesOfAFrameFireInOrderAndAnEmptyWaveOnlyPlaysNothing) {
  CountingEffect effect;
  effect.AddCue(CEffect::kCueWave, "effect\\a.wav", 1, 0.0f);
  effect.AddCue(CEffect::kCueWave, nullptr, 2, 0.0f);
  effect.AddCue(CEffect::kCueShake, nullptr, 2, 0.0f);
  effect.AddCue(CEffect::kCueWave, "effect\\b.wav", 1, 0.0f);
  effect.AddCue(7, "effect\\c.wav", 1, 0.0f);
  effect.Step(0);
  EXPECT_TRUE(TakeSounds().empty());
  effect.Step(0);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect\\a.wav", "effect\\b.wav"}));
  EXPECT_TRUE(messages.empty());
  effect.Step(0);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(messages, (std::vector<int>{kReqCameraShake}));
}

TEST_F(EffectStepTest, WithEffectsOffOnlyForcedEffectsAreDrawnButAllStep) {
  (*context)->m_isEffectOn = 0;
  CountingEffect plain, forced;
  forced.SetForceRender(true);
  for (CountingEffect* effect : {&plain, &forced}) {
    effect->Step(0);
    effect->RenderIfVisible();
  }
  EXPECT_EQ(plain.updates, 1);
  EXPECT_EQ(plain.draws, 0);
  EXPECT_EQ(forced.draws, 1);
}

TEST_F(EffectStepTest, AFollowedMasterMovesTheEffectAndIdZeroIsAlwaysAlive) {
  kestest::TestActor& master = AddWorldActor<kestest::TestActor>(40);
  master.m_pos = {3, 4, 5};
  CountingEffect effect;
  effect.SetMaster(40);
  EXPECT_TRUE(effect.IsMasterAlive());
  effect.Step(40);
  EXPECT_FLOAT_EQ(effect.GetPosition().z, 5.0f);
  effect.SetMaster(41);
  EXPECT_FALSE(effect.IsMasterAlive());
  effect.SetMaster(0);
  EXPECT_TRUE(effect.IsMasterAlive());
  // A dropped item is found by its own id.
  auto* item = new CItem();
  item->m_itemGid = 70;
  item->m_pos = {7, 8, 9};
  world->m_objectList.push_back(item);
  world->m_itemList.push_back(item);
  effect.SetMaster(70);
  EXPECT_TRUE(effect.IsMasterAlive());
  effect.Step(70);
  EXPECT_FLOAT_EQ(effect.GetPosition().x, 7.0f);
}

TEST(TruncToInt32, ClampsWhatAnInt32CannotHold) {
  const struct {
    float in;
    int32_t out;
  } cases[] = {{2.9f, 2},
               {-2.9f, -2},
               {3e9f, std::numeric_limits<int32_t>::max()},
               {-3e9f, std::numeric_limits<int32_t>::min()},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()}};
  for (const auto& c : cases) EXPECT_EQ(TruncToInt32(c.in), c.out) << c.in;
}

TEST_F(EffectStepTest, AHidden3dModelMasterHidesItsEffectButDoesNotEndIt) {
  auto* model = new C3dGrannyGameActor("model.gr2");
  model->m_gid = 60;
  world->m_objectList.push_back(model);
  world->m_actorList.push_back(model);
  C3dGrannyGameActor& master = *model;
  master.m_option = 1u << 2;
  CountingEffect effect;
  effect.SetMaster(60);
  effect.Step(60);
  effect.RenderIfVisible();
  EXPECT_EQ(effect.draws, 0);
  EXPECT_FALSE(effect.CheckAlive());
  master.m_option = 0;
  master.m_isShown = 0;
  effect.RenderIfVisible();
  EXPECT_EQ(effect.draws, 0) << "a visibility flag clear";
  master.m_isShown = 1;
  effect.RenderIfVisible();
  EXPECT_EQ(effect.draws, 1);
}

TEST_F(EffectStepTest, RandomRangeStepsByATenthFromTheFirstBound) {
  SRand(3);
  const int before = Rand();
  SRand(3);
  EXPECT_EQ(RandomRange(1.0f, 1.0f), 1.0f);
  EXPECT_EQ(Rand(), before) << "equal bounds draw nothing";
  struct Case {
    float a, b, lo, hi;
  } cases[] = {{0.0f, 0.5f, 0.0f, 0.5f}, {2.0f, -1.0f, 2.0f, 5.0f}};
  for (const Case& c : cases) {
    std::set<int> tenths;
    for (int i = 0; i < 400; ++i) {
      const float r = RandomRange(c.a, c.b);
      EXPECT_GE(r, c.lo - 1e-4f);
      EXPECT_LE(r, c.hi + 1e-4f);
      tenths.insert(static_cast<int>(r * 10.0f + 0.5f));
    }
    EXPECT_EQ(tenths.size(), static_cast<size_t>((c.hi - c.lo) * 10.0f + 1.5f)) << c.a << " " << c.b;
  }
  EXPECT_FLOAT_EQ(VectorAngleDegrees(0.0f, -1.0f), 270.0f);
  // Bounds from data beyond what an int32 holds draw within the clamped range.
  const float huge = RandomRange(-3e38f, 3e38f);
  EXPECT_TRUE(std::isfinite(huge));
  EXPECT_NEAR(VectorAngleDegrees(1.0f, 1.0f), 45.0f, 1e-3f);
}

}  // namespace
