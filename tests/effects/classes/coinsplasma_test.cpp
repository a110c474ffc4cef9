// The coins: their count kept within 0 to 100, their places on the ring, their face by the camera
// sector and one set however often they are built; the plasma ball's hidden start and flicker.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/classes/jupitelthunderhit.h"
#include "effects/classes/richscoineffect.h"
#include "effects/particles/particle.h"
#include "support/gfx_fixture.h"
#include "support/pooled_effects.h"

namespace {

using CoinsPlasmaTest = kestest::PooledEffectTest;

float CoinRadians(float degrees) { return degrees / 180.0f * 3.141592f; }

TEST_F(CoinsPlasmaTest, TheCountBuildsUpToFiveCoinsAndAGlowForEachAbove) {
  struct Case {
    int32_t count;
    size_t coins, glows;
    int32_t coinStep;
  };
  const Case cases[] = {{-3, 0, 0, 0}, {0, 0, 0, 0},       {1, 1, 0, 360},  {3, 3, 0, 120},
                        {8, 5, 3, 72}, {30000, 5, 95, 72}, {100, 5, 95, 72}};
  for (const Case& c : cases) {
    CRichsCoinEffect coins;
    coins.SetCount(c.count);
    coins.OnCreate();
    EXPECT_EQ(coins.Coins().size(), c.coins) << c.count;
    EXPECT_EQ(coins.Glows().size(), c.glows) << c.count;
    for (size_t k = 0; k < coins.Coins().size(); ++k) {
      EXPECT_FLOAT_EQ(coins.Coins()[k]->m_values[CRichsCoinEffect::kOrbitValue].f,
                      CoinRadians(static_cast<float>(c.coinStep * static_cast<int32_t>(k))) - 10.0f)
          << c.count << " coin " << k;
    }
    for (size_t k = 0; k < coins.Glows().size() && k < 3; ++k) {
      EXPECT_FLOAT_EQ(coins.Glows()[k]->m_values[CRichsCoinEffect::kOrbitValue].f,
                      CoinRadians(72.0f * static_cast<float>(k)) - 10.0f);
      EXPECT_EQ(coins.Glows()[k]->m_alpha, 70);
    }
    EXPECT_TRUE(coins.IsAlive());
    coins.Release();
  }
}

TEST_F(CoinsPlasmaTest, BuildingAgainKeepsOneSetAndNothingLeaks) {
  const size_t parked = ParkedPlain();
  CRichsCoinEffect coins;
  coins.SetCount(8);
  coins.OnCreate();
  coins.OnCreate();
  EXPECT_EQ(coins.Coins().size(), 5u);
  EXPECT_EQ(coins.Glows().size(), 3u);
  coins.Release();
  EXPECT_GE(ParkedPlain(), parked + 8);
  EXPECT_EQ(ParkedPlain() - parked, 8u) << "the first set went back before the second was taken";
}

TEST_F(CoinsPlasmaTest, ACoinsFaceFollowsItsSectorOfThirtySixDegrees) {
  struct Case {
    float degrees, heading;
    int32_t picture;
  };
  const Case cases[] = {{10, 0, 1},  {37, 0, 2},  {71, 0, 2},  {150, 0, 5}, {181, 0, 1},
                        {215, 0, 1}, {400, 0, 2}, {10, 20, 5}, {-30, 0, 5}, {721, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CRichsCoinEffect::PictureFor(CoinRadians(c.degrees), c.heading), c.picture)
        << c.degrees << " " << c.heading;
  }
}

TEST_F(CoinsPlasmaTest, CoinsCircleSevenOutAndTenBelow) {
  CRichsCoinEffect coins;
  coins.SetPosition(CVec3{20, 5, 30});
  coins.SetCount(3);
  coins.OnCreate();
  coins.Update();
  for (const CParticle* coin : coins.Coins()) {
    EXPECT_NEAR(std::hypot(coin->m_position.x - 20, coin->m_position.z - 30), 7.0f, 1e-4f);
    EXPECT_FLOAT_EQ(coin->m_position.y, -5.0f);
    EXPECT_EQ(coin->m_age, 1);
  }
  coins.Release();
}

TEST_F(CoinsPlasmaTest, ThePlasmaBallShowsAfterItsTenthUpdateWithItsSecondPicture) {
  kestest::RecordingGraphics graphics;
  view.m_viewMatrix.MakeTranslation(0.0f, 0.0f, 200.0f);
  CJupitelThunderHit hit;
  hit.SetKind(CJupitelThunderHit::kKind);
  hit.OnCreate();
  ASSERT_EQ(hit.Plasma().size(), 1u);
  CParticle& ball = *hit.Plasma()[0];
  EXPECT_EQ(ball.m_renderFlags, CJupitelThunderHit::kRenderFlags);
  for (int update = 1; update <= 9; ++update) {
    hit.Update();
    hit.Render();
    EXPECT_EQ(ball.m_polygon.quad[0].rhw, 0.0f) << "hidden at update " << update;
  }
  hit.Update();
  hit.Render();
  EXPECT_GT(ball.m_polygon.quad[0].rhw, 0.0f) << "drawn after the tenth update";
  const auto picture = [&] { return hit.Pictures()[static_cast<size_t>(ball.m_values[0].i)]; };
  EXPECT_EQ(picture(), "effect\\thunder_plazma_blast_b.bmp");
  const char* const next[] = {"effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp",
                              "effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp"};
  for (const char* name : next) {
    hit.Update();
    EXPECT_EQ(picture(), name);
  }
  EXPECT_FLOAT_EQ(ball.m_position.y, -5.0f);
  hit.Release();
}

}  // namespace
