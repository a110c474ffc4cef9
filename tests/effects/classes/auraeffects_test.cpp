// The auras: the level aura's refusal on a master with the lightning, its bands' fade and restart,
// its tint and blend on every particle, the undrawn first column; the sub rings' late start and
// growth; the petals' wait, rise, fade and restart, and their drift whatever the angle's range.
#include "effects/classes/auraeffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/syslib/random.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "effects/particles/particle.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"

namespace {

class AuraEffectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    SRand(9);
  }
  void TearDown() override {
    effects.clear();
    CEffectMemoryMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  template <class T>
  T& Make(int32_t kind) {
    auto effect = std::make_unique<T>();
    T& made = *effect;
    made.SetKind(kind);
    made.SetPosition(CVec3{0.0f, 0.0f, 40.0f});
    made.OnCreate();
    effects.push_back(std::move(effect));
    return made;
  }
  std::vector<std::unique_ptr<CEffect>> effects;
};

TEST_F(AuraEffectTest, TheBlueAuraIsRefusedOnAMasterWithTheLightningAndTheOthersAreMade) {
  const bool made = !InstanceCEffectMgr() && CEffectMgr::CreateInstance();
  CEffectMgr* manager = InstanceCEffectMgr();
  ASSERT_NE(manager, nullptr);
  kestest::ScopedClassKinds lightning({200});
  constexpr int32_t kAuraMaster = 4711;
  AddWorldActor<kestest::TestActor>(kAuraMaster);
  ASSERT_NE(manager->CreateEffect(kAuraMaster, 200, CVec3{}, 0, CEffect::kNoParam, false), nullptr);
  for (const auto& [kind, allowed] : {std::pair{978, false}, std::pair{979, false}, std::pair{1022, true},
                                      std::pair{1023, true}, std::pair{1226, true}}) {
    EXPECT_EQ(manager->CreateEffect(kAuraMaster, kind, CVec3{}, 0, CEffect::kNoParam, false) != nullptr, allowed)
        << kind;
  }
  manager->ClearAll();
  if (made) CEffectMgr::DestroyInstance();
}

TEST_F(AuraEffectTest, BandsFadeByThreeAndRestartWhenSpent) {
  auto& aura = Make<CLevel150Effect>(978);
  ASSERT_EQ(aura.Bands().size(), 176u);
  ASSERT_EQ(aura.Rings().size(), 4u);
  struct BandCase {
    size_t band;  // first band of an arm
    int32_t alpha;
    int restartStep;
  };
  // The second set's last arm has alpha 25, the first set's first arm 180.
  const std::vector<BandCase> cases = {{0, 180, 60}, {7 * 22, 25, 9}};
  for (const BandCase& k : cases) EXPECT_EQ(aura.Bands()[k.band]->m_alpha, k.alpha);
  std::vector<int> restarted(cases.size(), 0);
  for (int step = 1; step <= 70; ++step) {
    aura.Step(0);
    for (size_t c = 0; c < cases.size(); ++c) {
      const CParticle& band = *aura.Bands()[cases[c].band];
      if (restarted[c] == 0 && band.m_alpha == 0) {
        restarted[c] = step;
        EXPECT_FLOAT_EQ(band.m_scale, 2.87f);
        EXPECT_EQ(band.m_values[1].i, 74);
      }
      if (restarted[c] == 0) {
        ASSERT_EQ(band.m_alpha, cases[c].alpha - 3 * step) << c << " step " << step;
      }
    }
  }
  for (size_t c = 0; c < cases.size(); ++c) EXPECT_EQ(restarted[c], cases[c].restartStep) << c;
  // After a restart the band brightens by 10 a step until it is full size again.
  const CParticle& quick = *aura.Bands()[7 * 22];
  EXPECT_GT(quick.m_alpha, 0);
}

TEST_F(AuraEffectTest, TintAndBlendReachEveryParticleAndMinusOneKeepsAComponent) {
  for (int32_t kind : {978, 1022, 1226}) {
    auto& aura = Make<CLevel150Effect>(kind);
    auto& sub = Make<CLevel150SubEffect>(kind + 1);
    std::vector<CParticle*> all = aura.Bands();
    all.insert(all.end(), aura.Rings().begin(), aura.Rings().end());
    all.insert(all.end(), sub.Rings().begin(), sub.Rings().end());
    std::vector<std::pair<int16_t, int16_t>> before;
    for (const CParticle* p : all) before.emplace_back(p->m_red, p->m_green);
    aura.SetTint(-1, -1, 0);
    sub.SetTint(-1, -1, 0);
    aura.SetDestBlend(-1);
    sub.SetDestBlend(6);
    for (size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(all[i]->m_blue, 0) << kind;
      EXPECT_EQ(all[i]->m_red, before[i].first) << kind;
      EXPECT_EQ(all[i]->m_green, before[i].second) << kind;
    }
    for (const CParticle* p : aura.Bands()) EXPECT_EQ(p->m_destBlend, CParticle::kDefaultDestBlend);
    for (const CParticle* p : sub.Rings()) EXPECT_EQ(p->m_destBlend, 6);
  }
}

TEST_F(AuraEffectTest, TheFirstColumnOfEachArmIsNeverDrawn) {
  auto& aura = Make<CLevel150Effect>(1022);
  aura.Step(0);
  aura.Render();
  for (const CParticle* band : aura.Bands()) {
    EXPECT_EQ(band->m_polygon.quad[0].diffuse != 0, band->m_tags[2] >= 1 && band->m_alpha > 0) << band->m_tags[2];
  }
  Flush();
}

TEST_F(AuraEffectTest, SubRingsStartLayerByLayerAndGrowByTwoPercent) {
  auto& sub = Make<CLevel150SubEffect>(979);
  ASSERT_EQ(sub.Rings().size(), 8u);
  const CParticle& late = *sub.Rings()[6];  // layer 3
  EXPECT_EQ(late.m_age, -60);
  for (int step = 1; step <= 61; ++step) {
    sub.Step(0);
    ASSERT_TRUE(late.m_localMatrix.IsIdentity()) << step;
  }
  sub.Step(0);
  EXPECT_FLOAT_EQ(late.m_values[3].f, static_cast<float>(10.0 * 1.02));
  const CParticle& first = *sub.Rings()[0];
  for (int step = 0; step < 40; ++step) sub.Step(0);
  EXPECT_LT(first.m_alpha, 200) << "past 20 it fades";
}

TEST_F(AuraEffectTest, PetalsWaitRiseFadeAndRestart) {
  auto& petals = Make<CCherryBlossomEffect>(1013);
  ASSERT_EQ(petals.Petals().size(), 16u);
  std::vector<bool> shown(16, false), restarted(16, false);
  std::vector<float> lowest(16, 0.0f);
  for (int step = 0; step < 1000; ++step) {
    petals.Step(0);
    for (int i = 0; i < 16; ++i) {
      const CParticle& petal = *petals.Petals()[static_cast<size_t>(i)];
      const CVec3& o = petals.PetalOffset(i);
      ASSERT_TRUE(std::isfinite(o.x) && std::isfinite(o.z));
      ASSERT_GE(o.y, -30.0f - 0.16f) << i;
      if (o.y >= -0.15f + 1e-4f) {
        ASSERT_EQ(petal.m_alpha, 0) << "waiting unseen";
      }
      shown[static_cast<size_t>(i)] = shown[static_cast<size_t>(i)] || petal.m_alpha == 255;
      if (o.y > lowest[static_cast<size_t>(i)] + 20.0f) restarted[static_cast<size_t>(i)] = true;
      lowest[static_cast<size_t>(i)] = std::min(lowest[static_cast<size_t>(i)], o.y);
    }
  }
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(shown[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(restarted[static_cast<size_t>(i)]) << i;
  }
  petals.Render();
  Flush();
}

}  // namespace
