// The heal family on a seeded sequence and real or refusing pools: what each kind builds and when,
// the twinkle and the dim map of the sparks, the rise and fade of the walls, the first frame's flat
// walls, the stand-still of a culled heal, the end after 100 updates and the particles given back.
#include "effects/classes/healeffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/texturecache.h"
#include "actors/actorhooks.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "support/actor_fixture.h"

namespace {

constexpr int kLife = CHealEffect::kDuration;

// A plain pool that makes at most healPoolLimit particles (negative: any number).
int healPoolMade = 0;
int healPoolLimit = -1;
ParticlePoolClass LimitedHealPool() {
  return {[]() -> CParticle* {
            if (healPoolLimit >= 0 && healPoolMade >= healPoolLimit) return nullptr;
            ++healPoolMade;
            return new CParticle(CVec3{}, -1);
          },
          [](CParticle& particle) { particle.Reset(); }};
}

class HealEffectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    healPoolMade = 0;
    healPoolLimit = -1;
    ASSERT_TRUE(CEffectMemoryMgr::SetPoolClass(CEffectMemoryMgr::kPlainPool, LimitedHealPool()));
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    SRand(7);
    m_oldGameMessage = ActorHooks.gameMessage;
  }
  void TearDown() override {
    ActorHooks.gameMessage = m_oldGameMessage;
    heals.clear();
    CEffectMemoryMgr::DestroyInstance();
    CEffectMemoryMgr::SetPoolClass(CEffectMemoryMgr::kPlainPool, PoolClassOf<CParticle>());
    ActorTest::TearDown();
  }
  CHealEffect& Make(int32_t kind, CVec3 at = CVec3{0.0f, 0.0f, 40.0f}) {
    heals.push_back(std::make_unique<CHealEffect>());
    CHealEffect& heal = *heals.back();
    heal.SetKind(kind);
    heal.SetPosition(at);
    heal.OnCreate();
    heal.OnStart();
    return heal;
  }
  void OnMap(const char* name) {
    m_mapName = name;
    ActorHooks.gameMessage = [this](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      return message == kReqGetMapName ? reinterpret_cast<intptr_t>(m_mapName.c_str()) : 0;
    };
  }
  static size_t Total(const CHealEffect& heal) {
    return heal.WallRings().size() + heal.ConeRings().size() + heal.Sparks().size();
  }

  std::vector<std::unique_ptr<CHealEffect>> heals;

 private:
  decltype(ActorHooks.gameMessage) m_oldGameMessage;
  std::string m_mapName;
};

struct HealBuildCase {
  int32_t kind;
  size_t walls, cones;
  std::vector<int32_t> sparkCounters;  // the spawn counters at which four sparks are added
};

class HealBuilds : public HealEffectTest, public ::testing::WithParamInterface<HealBuildCase> {};

TEST_P(HealBuilds, EachKindBuildsItsRingsAtOnceAndItsSparksOnSchedule) {
  const HealBuildCase& k = GetParam();
  CHealEffect& heal = Make(k.kind);
  std::vector<int32_t> sparkCounters;
  for (int tick = 0; tick < kLife; ++tick) {
    const size_t before = heal.Sparks().size();
    const int32_t counter = heal.GetSpawnCounter();
    heal.Step(0);
    const size_t added = heal.Sparks().size() - before;
    if (added == 0) continue;
    EXPECT_EQ(added, static_cast<size_t>(CHealEffect::kSparksPerBuild)) << counter;
    sparkCounters.push_back(counter);
  }
  EXPECT_EQ(heal.WallRings().size(), k.walls);
  EXPECT_EQ(heal.ConeRings().size(), k.cones);
  EXPECT_EQ(sparkCounters, k.sparkCounters);
}

const std::vector<int32_t> kEverySixth = {0, 6, 12, 18, 24, 30, 36, 42, 48};

INSTANTIATE_TEST_SUITE_P(
    Kinds, HealBuilds,
    ::testing::Values(HealBuildCase{253, 42, 42, {}}, HealBuildCase{312, 42, 0, kEverySixth},
                      HealBuildCase{313, 42, 42, kEverySixth}, HealBuildCase{320, 42, 0, {0, 6, 12, 18, 24}},
                      HealBuildCase{325, 84, 84, {0, 2, 6, 11, 12, 18, 20, 24, 29, 30, 36, 38, 42, 47, 48}},
                      HealBuildCase{1113, 42, 0, kEverySixth}, HealBuildCase{1143, 42, 0, kEverySixth},
                      HealBuildCase{1144, 42, 0, kEverySixth}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(HealEffectTest, HealSparksOfKind312KeepTheirStarWhileOthersTwinkleInTurn) {
  CTextureCache* cache = InstanceCTextureCache();
  ASSERT_NE(cache, nullptr);
  CTexture* star = cache->GetTexture("effect\\pok1.tga", 0, 0);
  CTexture* twinkle = cache->GetTexture("effect\\pok3.tga", 0, 0);
  ASSERT_NE(star, twinkle);
  for (int32_t kind : {312, 313}) {
    CHealEffect& heal = Make(kind);
    bool twinkled[4] = {};
    for (int tick = 0; tick < kLife; ++tick) {
      heal.Step(0);
      for (const CParticle* spark : heal.Sparks()) {
        const int32_t index = spark->m_tags[2];
        const int32_t age = spark->m_age - 1;  // the age it was updated at
        const bool due = kind != 312 && (age == 35 - 7 * index || age == 36 - 7 * index);
        EXPECT_EQ(spark->m_texture, due ? twinkle : star) << kind << " index " << index << " age " << age;
        twinkled[index] = twinkled[index] || spark->m_texture == twinkle;
      }
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(twinkled[i], kind != 312) << kind << " index " << i;
  }
}

TEST_F(HealEffectTest, HealSparksPeakAt132AndStayAtOrBelow100OnTheDimMap) {
  for (const auto& [map, peak] :
       {std::pair{"prontera.rsw", 132}, std::pair{"ecl_fild01.rsw", 100}, std::pair{"ecl_fild01.gat", 132}}) {
    OnMap(map);
    CHealEffect& heal = Make(313);
    int32_t highest = 0;
    for (int tick = 0; tick < kLife; ++tick) {
      heal.Step(0);
      for (const CParticle* spark : heal.Sparks()) highest = std::max(highest, spark->m_alpha);
    }
    EXPECT_EQ(highest, peak) << map;
  }
}

TEST_F(HealEffectTest, AHealWallRisesByFiveToEightyAndFallsByTwoFromItsFadeFrame) {
  CHealEffect& heal = Make(312);  // fade frame 60
  for (int updates = 1; updates <= kLife; ++updates) {
    heal.Step(0);
    const int32_t want = updates <= 16 ? 5 * updates : updates <= 60 ? 80 : std::max(0, 80 - 2 * (updates - 60));
    for (const CParticle* wall : heal.WallRings()) ASSERT_EQ(wall->m_alpha, want) << "after " << updates;
  }
}

TEST_F(HealEffectTest, TheFirstHealUpdateDrawsFlatWallsThatGrowLater) {
  CHealEffect& heal = Make(325);
  heal.Step(0);
  ASSERT_FALSE(heal.WallRings().empty());
  for (const auto* list : {&heal.WallRings(), &heal.ConeRings()}) {
    for (const CParticle* column : *list) {
      EXPECT_FLOAT_EQ(column->m_corners[1].y, 0.0f) << "top right at the ground";
      EXPECT_FLOAT_EQ(column->m_corners[3].y, 0.0f);
    }
  }
  for (int tick = 0; tick < 30; ++tick) heal.Step(0);
  for (const CParticle* column : heal.WallRings()) EXPECT_LT(column->m_corners[1].y, -1.0f) << "risen";
}

TEST_F(HealEffectTest, ACulledHealStandsStillUntilInRangeAgain) {
  CHealEffect& heal = Make(312, CVec3{200.0f, 0.0f, 0.0f});
  for (int tick = 0; tick < 10; ++tick) heal.Step(0);
  EXPECT_TRUE(heal.IsCulled());
  EXPECT_EQ(heal.GetSpawnCounter(), 0);
  EXPECT_EQ(Total(heal), 0u);
  heal.SetPosition(CVec3{0.0f, 0.0f, 40.0f});
  heal.Step(0);
  EXPECT_EQ(heal.GetSpawnCounter(), 1);
  EXPECT_EQ(heal.WallRings().size(), 42u);
  heal.SetPosition(CVec3{0.0f, 0.0f, 140.0f});
  heal.Step(0);
  EXPECT_EQ(heal.GetSpawnCounter(), 1);
  EXPECT_EQ(heal.WallRings().front()->m_age, 1);
}

TEST_F(HealEffectTest, AHealEndsAfter100UpdatesAndGivesBackItsParticles) {
  CHealEffect& heal = Make(325);
  for (int tick = 0; tick < kLife - 1; ++tick) heal.Step(0);
  EXPECT_TRUE(heal.IsAlive());
  heal.Step(0);
  EXPECT_FALSE(heal.IsAlive());
  const size_t held = Total(heal);
  EXPECT_EQ(held, 84u + 84u + 60u);
  heal.Release();
  EXPECT_EQ(Total(heal), 0u);
  EXPECT_EQ(InstanceCEffectMemoryMgr()->ParkedCount(CEffectMemoryMgr::kPlainPool), held);
}

TEST_F(HealEffectTest, ParticlesThePoolRefusesAreSkippedAndTheRestJoinUp) {
  healPoolLimit = 30;
  CHealEffect& heal = Make(325);
  for (int tick = 0; tick < 10; ++tick) heal.Step(0);
  EXPECT_EQ(heal.WallRings().size(), 30u);
  EXPECT_EQ(heal.ConeRings().size(), 0u);
  EXPECT_EQ(heal.Sparks().size(), 0u);
  heal.Render();
  Flush();
}

TEST_F(HealEffectTest, TheDrainAndHealKindsCueTheirWaveAndTheOthersNone) {
  for (const auto& [kind, wave] : {std::pair{253, "effect\\\xC8\xED\xB1\xE2.wav"}, std::pair{312, "_heal_effect.wav"},
                                   std::pair{313, "_heal_effect.wav"}, std::pair{320, "_heal_effect.wav"},
                                   std::pair{325, "_heal_effect.wav"}, std::pair{1113, ""}, std::pair{1144, ""}}) {
    const CHealEffect& heal = Make(kind);
    if (*wave == '\0') {
      EXPECT_TRUE(heal.GetCues().empty()) << kind;
      continue;
    }
    ASSERT_EQ(heal.GetCues().size(), 1u) << kind;
    EXPECT_EQ(heal.GetCues()[0].wave, wave) << kind;
    EXPECT_EQ(heal.GetCues()[0].frame, 0) << kind;
    EXPECT_EQ(heal.GetCues()[0].kind, CEffect::kCueWave) << kind;
  }
}

TEST_F(HealEffectTest, AHealDrawsItsColumnsFromOneAndEverySpark) {
  CHealEffect& heal = Make(312);
  for (int tick = 0; tick < 20; ++tick) heal.Step(0);
  heal.Render();
  size_t filed = 0;
  for (const CParticle* wall : heal.WallRings()) {
    filed += wall->m_polygon.quad[0].diffuse != 0 ? 1 : 0;
    EXPECT_EQ(wall->m_polygon.quad[0].diffuse != 0, wall->m_tags[2] >= 1);
  }
  EXPECT_EQ(filed, 40u);
  for (const CParticle* spark : heal.Sparks()) EXPECT_EQ(spark->m_polygon.quad[0].diffuse, spark->Colour());
  Flush();
}

}  // namespace
