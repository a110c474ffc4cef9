// The level-99 family and the light sphere: the lightning's texture and tint on every particle, the
// ring's last column dipping below its rim, the orbs' first steps and their wobble past a turn, and
// the sphere that outlives its master until it has faded, in the colours of its kind.
#include "effects/classes/level99effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "3dlib/texturecache.h"
#include "core/syslib/random.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "support/actor_fixture.h"

namespace {

class Level99EffectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    SRand(5);
  }
  void TearDown() override {
    effects.clear();
    CEffectMemoryMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  template <class T>
  T& Make(int32_t kind, int32_t master = 0) {
    auto effect = std::make_unique<T>();
    T& made = *effect;
    made.SetKind(kind);
    made.SetMaster(master);
    made.SetPosition(CVec3{0.0f, 0.0f, 40.0f});
    made.OnCreate();
    effects.push_back(std::move(effect));
    return made;
  }
  std::vector<std::unique_ptr<CEffect>> effects;
};

TEST_F(Level99EffectTest, TheLightningsTextureAndTintReachSparklesAndRings) {
  auto& level = Make<CLevel99Effect>(200);
  ASSERT_EQ(level.Sparkles().size(), 2u);
  ASSERT_EQ(level.Rings().size(), 66u);
  level.SetTextureName("effect\\\xB9\xF8\xB0\xB3\x33.bmp");
  level.SetTint(80, 80, 255);
  CTexture* lightning = InstanceCTextureCache()->GetTexture("effect\\\xB9\xF8\xB0\xB3\x33.bmp", 0, 0);
  for (const auto* list : {&level.Sparkles(), &level.Rings()}) {
    for (const CParticle* p : *list) {
      EXPECT_EQ(p->m_texture, lightning);
      EXPECT_EQ(p->m_red, 80);
      EXPECT_EQ(p->m_blue, 255);
    }
  }
}

TEST_F(Level99EffectTest, ARingsLastColumnDipsBelowItsRimAndTheRingsTurnByRing) {
  auto& level = Make<CLevel99Effect>(200);
  for (const CParticle* column : level.Rings()) {
    const int32_t c = column->m_tags[2];
    const float h = std::sin(9.0f * static_cast<float>(c) * 3.14159265f / 180.0f);
    // The top lies above the bottom (negative y) while sin(9c) is positive, below it past 180.
    const float rise = column->m_corners[3].y - column->m_corners[1].y;
    if (c == 21) {
      EXPECT_LT(rise, 0.0f) << "dips";
    } else if (c > 0 && c < 20) {
      EXPECT_GT(rise, 0.0f) << c;
      EXPECT_GT(h, 0.0f) << c;
    }
  }
  const float before[3] = {level.Rings()[0]->m_angle, level.Rings()[22]->m_angle, level.Rings()[44]->m_angle};
  level.Step(0);
  for (int n = 0; n < 3; ++n) {
    EXPECT_FLOAT_EQ(level.Rings()[static_cast<size_t>(22 * n)]->m_angle, before[n] + 3.0f + static_cast<float>(n));
  }
  // The two sparkles breathe in opposite phase.
  EXPECT_EQ((level.Sparkles()[1]->m_values[1].i - level.Sparkles()[0]->m_values[1].i + 360) % 360, 180);
}

TEST_F(Level99EffectTest, AnOrbStartingAtTheTopShowsFromItsSecondStep) {
  for (int32_t kind : {976, 977}) {
    std::unique_ptr<CLevel99OrbEffect> orbs;
    if (kind == 976) orbs = std::make_unique<CLevel99Orb1Effect>();
    else orbs = std::make_unique<CLevel99Orb2Effect>();
    orbs->SetPosition(CVec3{0.0f, 0.0f, 40.0f});
    orbs->OnCreate();
    ASSERT_EQ(orbs->Orbs().size(), 16u);
    std::vector<float> start;
    for (int i = 0; i < 16; ++i) start.push_back(orbs->OrbOffset(i).y);
    orbs->Step(0);
    orbs->Step(0);
    for (int i = 0; i < 16; ++i) {
      const CParticle& orb = *orbs->Orbs()[static_cast<size_t>(i)];
      EXPECT_NEAR(orbs->OrbOffset(i).y, start[static_cast<size_t>(i)] - 0.3f, 1e-4f) << kind;
      // Waiting below its start height it stays dark; one that started at 0 shines from step 2.
      EXPECT_EQ(orb.m_alpha, start[static_cast<size_t>(i)] == 0.0f ? 255 : 0) << kind << " orb " << i;
    }
    for (int step = 0; step < 1500; ++step) orbs->Step(0);
    for (int i = 0; i < 16; ++i) {
      const CVec3& o = orbs->OrbOffset(i);
      EXPECT_TRUE(std::isfinite(o.x) && std::isfinite(o.z)) << kind;
      EXPECT_GE(o.y, -30.0f - 0.16f) << kind;
    }
    orbs->Release();
  }
}

TEST_F(Level99EffectTest, ALightSphereOutlivesItsMasterUntilItHasFadedInItsKindsColours) {
  struct SphereCase {
    int32_t kind;
    int16_t coreBlue;
    int16_t paleRayRed;
  };
  for (const SphereCase& k : {SphereCase{1197, 128, 255}, SphereCase{1198, 55, 255}, SphereCase{1199, 255, 109}}) {
    auto& sphere = Make<CLightSphereEffect>(k.kind, 424242);  // a master that is not in the world
    ASSERT_EQ(sphere.Cores().size(), 4u);
    ASSERT_EQ(sphere.Rays().size(), 640u);
    EXPECT_EQ(sphere.Cores().front()->m_blue, k.coreBlue);
    bool paleSeen = false;
    for (const CParticle* ray : sphere.Rays()) paleSeen = paleSeen || ray->m_red == k.paleRayRed;
    EXPECT_TRUE(paleSeen) << k.kind;
    int steps = 0;
    while (sphere.IsAlive() && steps < 1000) {
      sphere.Step(424242);
      ++steps;
    }
    EXPECT_EQ(steps, 555) << k.kind << ": the cores fade out last";
    for (const CParticle* ray : sphere.Rays()) {
      ASSERT_FLOAT_EQ(ray->m_corners[0].x, ray->m_corners[1].x);
      ASSERT_FLOAT_EQ(ray->m_corners[2].y, -10.0f);
    }
  }
}

}  // namespace
