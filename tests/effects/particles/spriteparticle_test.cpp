// The sprite particle: its motion advances on the draws its frame delay names, play mode 1 ends it
// undrawn, its layers blend by the render flags, it turns with the camera's heading and latitude
// where the plain billboard turns with the heading only, and it holds one use of each resource.
#include "effects/particles/spriteparticle.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/actor_fixture.h"

namespace {

std::vector<RenderPoly> g_filed;

void KeepFiled(RenderPoly* polygon, uint32_t) { g_filed.push_back(*polygon); }

class SpriteParticleTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    g_filed.clear();
    view.m_viewMatrix.MakeIdentity();
    act = MakeAct(kestest::SimpleAct({{-1, -1, -1, -1}}, {}));
    spr = MakeSpr(8, 8);
    ASSERT_NE(act, nullptr);
  }
  // A particle that draws the four-motion action in front of the camera, holding both resources.
  void Hold(CSpriteParticle& particle) {
    particle.m_sprRes = spr;
    particle.m_actRes = act;
    spr->AddRef();
    act->AddRef();
    particle.m_submit = &KeepFiled;
  }

  CActRes* act = nullptr;
  CSprRes* spr = nullptr;
};

TEST_F(SpriteParticleTest, ADelayOfThreeAdvancesAtAgesThreeSixAndNine) {
  CSpriteParticle particle(CVec3{0, 0, 50}, 5);
  Hold(particle);
  particle.m_frameDelay = 3.0f;
  std::vector<int> advancedAt;
  for (int age = 0; age <= 10; ++age) {
    const int before = particle.m_motionIndex;
    particle.m_age = age;
    particle.Render();
    if (particle.m_motionIndex != before) advancedAt.push_back(age);
  }
  EXPECT_EQ(advancedAt, (std::vector<int>{3, 6, 9}));
  particle.m_frameDelay = 0.0f;
  particle.Render();
  EXPECT_EQ(particle.m_motionIndex, 0) << "delay 0 advances every draw; past the last motion it loops";
}

TEST_F(SpriteParticleTest, PlayModeOneEndsUndrawnAndModeTwoHoldsTheLastMotion) {
  for (int32_t mode : {CSpriteParticle::kEndAfterLast, CSpriteParticle::kHoldLast}) {
    CSpriteParticle particle(CVec3{0, 0, 50}, 5);
    Hold(particle);
    particle.m_playMode = mode;
    particle.m_motionIndex = 3;
    g_filed.clear();
    particle.Render();
    if (mode == CSpriteParticle::kEndAfterLast) {
      EXPECT_EQ(particle.m_life, CParticle::kEndedLife);
      EXPECT_TRUE(g_filed.empty());
    } else {
      EXPECT_EQ(particle.m_motionIndex, 3);
      EXPECT_EQ(g_filed.size(), 1u);
    }
  }
}

TEST_F(SpriteParticleTest, RenderFlagsFiveBlendAdditivelyAndOthersByAlpha) {
  for (int32_t flags : {5, 1}) {
    CSpriteParticle particle(CVec3{0, 0, 50}, flags);
    Hold(particle);
    particle.m_playMode = CSpriteParticle::kFrozen;
    g_filed.clear();
    particle.Render();
    ASSERT_EQ(g_filed.size(), 1u);
    EXPECT_EQ(g_filed[0].srcBlend, 5u);
    EXPECT_EQ(g_filed[0].destBlend, flags == 5 ? 2u : 6u) << flags;
  }
}

TEST_F(SpriteParticleTest, TheSpriteTurnsWithTheLatitudeAndTheBillboardDoesNot) {
  const auto spriteCorner = [&](float pitch) {
    view.m_pitch = pitch;
    CSpriteParticle particle(CVec3{0, 0, 50}, 5);
    Hold(particle);
    particle.m_playMode = CSpriteParticle::kFrozen;
    g_filed.clear();
    particle.Render();
    return g_filed.empty() ? -1.0f : g_filed[0].vertices[0].y;
  };
  const auto quadCorner = [&](float pitch, float heading) {
    view.m_pitch = pitch;
    view.m_longitude = heading;
    CParticle particle(CVec3{0, 0, 50}, 1);
    particle.Render(false, 0, 1, 0, 1, 0, true);
    return particle.m_polygon.quad[0].x;
  };
  EXPECT_NE(spriteCorner(-45.0f), spriteCorner(-20.0f));
  EXPECT_FLOAT_EQ(quadCorner(-45.0f, 0.0f), quadCorner(-20.0f, 0.0f));
  EXPECT_NE(quadCorner(-45.0f, 0.0f), quadCorner(-45.0f, 30.0f));
}

TEST_F(SpriteParticleTest, AResetGivesBothResourcesBack) {
  CSpriteParticle particle(CVec3{}, 5);
  Hold(particle);
  ASSERT_EQ(spr->UseCount(), 1);
  particle.Reset();
  EXPECT_EQ(spr->UseCount(), 0);
  EXPECT_EQ(act->UseCount(), 0);
  EXPECT_EQ(particle.m_sprRes, nullptr);
  particle.Reset();
  EXPECT_EQ(spr->UseCount(), 0) << "nothing given back twice";
}

}  // namespace
