// The particle pools and the plain particle: first in, first out with defaults restored, flags and
// pool numbers kept, one manager only; colours by component and the depth of a drawn quad.
#include "effects/particles/particle.h"

#include <gtest/gtest.h>

#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/spriteparticle.h"
#include "support/actor_fixture.h"

namespace {

class ParticlePoolTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    pools = InstanceCEffectMemoryMgr();
  }
  void TearDown() override {
    CEffectMemoryMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  CEffectMemoryMgr* pools = nullptr;
};

TEST_F(ParticlePoolTest, ParticlesComeBackInTheOrderGivenWithTheirDefaults) {
  CParticle* taken[3];
  for (CParticle*& p : taken) p = pools->NewParticle(CVec3{}, 1);
  for (CParticle* p : taken) {
    p->m_alpha = 7;
    p->m_scale = 3.0f;
    p->SetRgb(1, 2, 3);
    p->m_destBlend = 9;
    CEffectMemoryMgr::FreeParticle(p);
  }
  for (CParticle* expected : taken) {
    CParticle* p = pools->NewParticle(CVec3{4, 5, 6}, 5);
    ASSERT_EQ(p, expected);
    EXPECT_EQ(p->m_alpha, 255);
    EXPECT_EQ(p->m_scale, 1.0f);
    EXPECT_EQ(p->m_green, 255);
    EXPECT_EQ(p->m_destBlend, CParticle::kDefaultDestBlend);
    EXPECT_EQ(p->m_renderFlags, 5);
    EXPECT_FLOAT_EQ(p->m_position.z, 6.0f);
    EXPECT_EQ(p->m_polygon.vertices, p->m_polygon.quad) << "the fresh polygon draws its own quad";
  }
  for (CParticle* p : taken) CEffectMemoryMgr::FreeParticle(p);
}

TEST_F(ParticlePoolTest, ANewParticleKeepsItsFlagsAndPoolAndASecondManagerIsRefused) {
  CParticle* sprite = pools->NewSpriteParticle(CVec3{}, 5);
  ASSERT_NE(dynamic_cast<CSpriteParticle*>(sprite), nullptr);
  EXPECT_EQ(sprite->m_renderFlags, 5);
  EXPECT_EQ(sprite->m_poolNumber, CEffectMemoryMgr::kSpritePool);
  CEffectMemoryMgr::FreeParticle(sprite);
  EXPECT_FALSE(CEffectMemoryMgr::CreateInstance());
  EXPECT_EQ(InstanceCEffectMemoryMgr(), pools);
  EXPECT_EQ(pools->ParkedCount(CEffectMemoryMgr::kSpritePool), 1u) << "the parked particle is still there";
  EXPECT_EQ(pools->Alloc(4), nullptr);
  EXPECT_EQ(pools->Alloc(-1), nullptr);
}

TEST_F(ParticlePoolTest, AParticleGoesBackToThePoolItsNumberNames) {
  for (int32_t pool : {CEffectMemoryMgr::kStrPool, CEffectMemoryMgr::kMultiTexPool}) {
    CParticle* plain = pools->NewParticle(CVec3{}, 1);
    plain->m_poolNumber = pool;
    const size_t before = pools->ParkedCount(pool);
    CEffectMemoryMgr::FreeParticle(plain);
    EXPECT_EQ(pools->ParkedCount(pool), before + 1) << pool;
    EXPECT_EQ(pools->ParkedCount(CEffectMemoryMgr::kPlainPool), 0u) << pool;
  }
  // A pool number of none of the four: the particle is deleted, not parked.
  CParticle* stray = pools->NewParticle(CVec3{}, 1);
  stray->m_poolNumber = 9;
  CEffectMemoryMgr::FreeParticle(stray);
  EXPECT_EQ(pools->ParkedCount(CEffectMemoryMgr::kPlainPool), 0u);
}

TEST_F(ParticlePoolTest, WithoutAManagerAParticleGivenBackIsDeleted) {
  CParticle* plain = pools->NewParticle(CVec3{}, 1);
  CEffectMemoryMgr::DestroyInstance();
  CEffectMemoryMgr::FreeParticle(plain);  // the sanitizer build holds that nothing leaks
  EXPECT_EQ(InstanceCEffectMemoryMgr(), nullptr);
  ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
  pools = InstanceCEffectMemoryMgr();
  EXPECT_EQ(pools->ParkedCount(CEffectMemoryMgr::kPlainPool), 0u) << "fresh, empty pools";
}

TEST_F(ParticlePoolTest, PoolsMadeOutOfTheirOrderAreRefusedWithABox) {
  // The table holds its four pools already: pool 0 would go fifth.
  EXPECT_FALSE(pools->CreatePools());
  // The recording graphics device answers the boxes while it lives.
  const auto boxes = graphics->boxes.TakeShown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Input sequence is incorrect.");
  EXPECT_EQ(boxes[0].caption, "CEffectMemoryMgr error");
  CParticle* served = pools->NewParticle(CVec3{}, 1);
  EXPECT_NE(served, nullptr) << "the pools made first still serve";
  CEffectMemoryMgr::FreeParticle(served);
}

TEST_F(ParticlePoolTest, SetRgbKeepsTheComponentsGivenAsMinusOne) {
  CParticle particle(CVec3{}, 1);
  particle.SetRgb(10, 20, 30);
  particle.SetRgb(-1, 128, -1);
  EXPECT_EQ(particle.m_red, 10);
  EXPECT_EQ(particle.m_green, 128);
  EXPECT_EQ(particle.m_blue, 30);
}

TEST_F(ParticlePoolTest, AQuadDrawnWithoutDepthLiesAtZeroAndWithDepthAtItsOwn) {
  view.m_viewMatrix.MakeIdentity();
  for (bool useDepth : {false, true}) {
    CParticle particle(CVec3{0, 0, 50}, 1);
    particle.Render(false, 0, 1, 0, 1, 0, useDepth);
    for (const ScreenVertex& v : particle.m_polygon.quad) {
      EXPECT_EQ(v.z, useDepth ? ComputeDepthFromRhw(v.rhw) : 0.0f) << useDepth;
      EXPECT_GT(v.rhw, 0.0f);
    }
    EXPECT_EQ(particle.m_polygon.quad[0].diffuse, 0xFFFFFFFFu);
  }
  CParticle collapsed(CVec3{0, 0, 50}, 1);
  for (ScreenVertex& c : collapsed.m_corners) c.x = c.y = c.z = 0.0f;
  collapsed.m_polygon.quad[0].rhw = -3.0f;
  collapsed.Render(false, 0, 1, 0, 1, 0, true);
  EXPECT_EQ(collapsed.m_polygon.quad[0].rhw, -3.0f) << "a collapsed quad is not drawn";
}

}  // namespace
